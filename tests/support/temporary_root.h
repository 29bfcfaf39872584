#pragma once
// The folder the tests and the fuzz targets make their temporary directories
// in: TMPDIR, or /tmp when it is unset. The product's own names have fixed
// lengths (a text file's name, a search path's folder, a claim helper's path),
// which the files made there must fit whatever TMPDIR says, so a TMPDIR longer
// than those names leave room for gives way to /tmp.
#include <cstddef>
#include <cstdlib>
#include <string>

namespace krv::testing {

inline constexpr std::size_t kLongestTemporaryRoot = 40;

inline std::string temporary_root() {
    const char* base = std::getenv("TMPDIR");
    std::string root = base != nullptr && *base != '\0' ? base : "/tmp";
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root.size() > kLongestTemporaryRoot ? std::string("/tmp") : root;
}

}  // namespace krv::testing
