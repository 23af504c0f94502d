#pragma once

#include <string>
#include <vector>

// A fuzz target may define this to give the standalone driver valid inputs to mutate.
// libFuzzer ignores it; pass a corpus folder there instead.
__attribute__((weak)) std::vector<std::string> tarvoFuzzSeeds();
