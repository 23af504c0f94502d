#pragma once

#include <QString>

// Where the installed program finds its files: beside its own executable, so that a package in
// /usr, a `make install` in /usr/local and a test's temporary prefix all work, and a build tree
// falls back to its own copies.
namespace InstallLayout {
// `relativeToExecutable` as the build records it (for instance "../libexec/tarvo/helper"),
// resolved against the folder of the running executable; empty when nothing is there.
QString installedFile(const char *relativeToExecutable);
// The installed file, else `buildTreeFile` when it exists; empty when neither does.
QString installedOrBuilt(const char *relativeToExecutable, const char *buildTreeFile);
} // namespace InstallLayout
