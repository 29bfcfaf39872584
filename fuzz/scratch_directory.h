#pragma once
// A private temporary directory for targets whose routines read or write
// files: made once per process under temporary_root() (TMPDIR, or /tmp when it
// is unset or too long for the product's names), and removed with its
// contents when the process ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "tests/support/temporary_root.h"

namespace krv::fuzzing {

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = testing::temporary_root() + "/krvfuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string file(std::string_view name) const { return (path_ / name).string(); }

    // Writes bytes as the whole content of the named file; answers its path.
    std::string write(std::string_view name, std::string_view bytes) const {
        const std::string path = file(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

private:
    std::filesystem::path path_;
};

// The process's one scratch directory.
inline const ScratchDirectory& scratch_directory() {
    static const ScratchDirectory directory;
    return directory;
}

// The scratch directory as the current folder while one input runs, for
// routines that read or write files named relative to it; the folder the
// fuzzer started in (where it names its corpus from) comes back after.
class InScratchFolder {
public:
    InScratchFolder() : started_in_(std::filesystem::current_path()) {
        std::filesystem::current_path(scratch_directory().file(""));
    }
    ~InScratchFolder() { std::filesystem::current_path(started_in_); }
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

private:
    std::filesystem::path started_in_;
};

}  // namespace krv::fuzzing
