// Runs a libFuzzer target without libFuzzer: over the files named on the command line, or
// else over deterministic pseudo-random inputs and mutations of the target's seeds, bounded
// by a count and a time budget (TARVO_FUZZ_RUNS, TARVO_FUZZ_SECONDS). A crash or sanitizer
// report fails the test; the input that caused it is written to fuzz-crash-<name>.bin first.
#include "FuzzSeeds.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Being weak, this is null when the target does not define it, and main checks for that before
// calling.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

// Holds the input currently running, so the signal handler can write it out.
std::string g_current;
std::string g_crashPath;

// Restoring the default SIGABRT action before aborting makes the abort here end the process
// instead of re-entering this handler.
void saveCurrent(int) {
    std::ofstream(g_crashPath, std::ios::binary).write(g_current.data(), std::streamsize(g_current.size()));
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void runOne(const std::string &input) {
    g_current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.data()), input.size());
}

// A value that is not a number gives 0. For example, TARVO_FUZZ_RUNS=0 runs the seeds only.
long envNumber(const char *name, long fallback) {
    const char *value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

class Generator {
public:
    explicit Generator(std::vector<std::string> seeds) : m_seeds(std::move(seeds)) {}

    // One call in three, or every call when there are no seeds, returns fresh random bytes.
    // Otherwise it returns a seed copy changed by 1 to 4 mutations.
    std::string next() {
        if (m_seeds.empty() || m_rng() % 3 == 0)
            return randomBytes(randomLength());
        std::string s = m_seeds[m_rng() % m_seeds.size()];
        const int mutations = 1 + int(m_rng() % 4);
        for (int i = 0; i < mutations; ++i)
            mutate(s);
        return s;
    }

private:
    // The lengths sit on either side of 16, 32 and 64, plus empty and 4096.
    static constexpr size_t kLengths[] = {0, 1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 4096};
    static constexpr uint8_t kBytes[] = {0x00, 0x01, 0x02, 0x0A, 0x21, 0x22, 0x31, 0x7F, 0x80, 0x9C, 0xFF};

    // Half of the lengths come from the table and half are uniform in 0 to 299.
    size_t randomLength() {
        if (m_rng() % 2)
            return kLengths[m_rng() % std::size(kLengths)];
        return m_rng() % 300;
    }

    std::string randomBytes(size_t length) {
        std::string s(length, '\0');
        // About one byte in four is taken from kBytes, and the rest are uniform.
        for (char &c : s)
            c = char(m_rng() % 4 == 0 ? kBytes[m_rng() % std::size(kBytes)] : uint8_t(m_rng()));
        return s;
    }

    void mutate(std::string &s) {
        switch (m_rng() % 6) {
        case 0: // flip a bit
            if (!s.empty())
                s[m_rng() % s.size()] ^= char(1u << (m_rng() % 8));
            break;
        case 1: // set an interesting byte
            if (!s.empty())
                s[m_rng() % s.size()] = char(kBytes[m_rng() % std::size(kBytes)]);
            break;
        case 2: // truncate
            // Always shorter than before, so a one-byte string becomes empty.
            s.resize(s.empty() ? 0 : m_rng() % s.size());
            break;
        case 3: // insert random bytes
            // The insert position lies in 0 to size-1, so this mutation never appends at the end.
            s.insert(s.empty() ? 0 : m_rng() % s.size(), randomBytes(1 + m_rng() % 8));
            break;
        case 4: // append another seed
            // m_seeds is non-empty here, because next() returns random bytes before mutating when
            // there are no seeds.
            s += m_seeds[m_rng() % m_seeds.size()];
            break;
        default: // erase a range
            if (!s.empty()) {
                const size_t at = m_rng() % s.size();
                // Removes at least one byte and never goes past the end. For a 10-byte string with
                // at = 7, it removes 1 to 3 bytes.
                s.erase(at, 1 + m_rng() % (s.size() - at));
            }
            break;
        }
    }

    std::vector<std::string> m_seeds;
    // A fixed seed makes every run generate the same inputs, so a failure can be reproduced.
    std::mt19937_64 m_rng{0x7a72766f};
};

} // namespace

int main(int argc, char **argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    // With files given, no signal handlers are installed, so a crash here writes no crash file.
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::ifstream file(argv[i], std::ios::binary);
            runOne(std::string(std::istreambuf_iterator<char>(file), {}));
        }
        std::printf("ran %d input files\n", argc - 1);
        return 0;
    }

    const std::string self = argv[0];
    // Uses the base name of argv[0]: "./build/foo" gives "fuzz-crash-foo.bin". With no slash,
    // npos+1 wraps to 0 and the whole name is used.
    g_crashPath = "fuzz-crash-" + self.substr(self.find_last_of('/') + 1) + ".bin";
    std::signal(SIGABRT, saveCurrent);
    std::signal(SIGSEGV, saveCurrent);

    const long runs = envNumber("TARVO_FUZZ_RUNS", 5000);
    const auto budget = std::chrono::seconds(envNumber("TARVO_FUZZ_SECONDS", 60));
    const auto start = std::chrono::steady_clock::now();

    std::vector<std::string> seeds = tarvoFuzzSeeds ? tarvoFuzzSeeds() : std::vector<std::string>();
    long done = 0;
    // Every seed runs first, whatever the run count or time budget, and each one counts toward the
    // runs.
    for (const std::string &seed : seeds) {
        runOne(seed);
        ++done;
    }
    Generator generator(seeds);
    for (; done < runs; ++done) {
        // The budget is checked before each generated input, so one slow input can run past it.
        if (std::chrono::steady_clock::now() - start > budget)
            break;
        runOne(generator.next());
    }
    std::printf("ran %ld inputs\n", done);
    return 0;
}
