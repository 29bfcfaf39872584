#pragma once
#include <filesystem>
#include <string>

namespace krv::testing {

// A fresh directory for one test, removed with everything in it afterwards.
// It lies under KRV_TEST_TMP when set (the build tree), else under the
// system's temporary directory.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Whole content of a file as bytes in a string ("" when it cannot be read).
std::string read_whole_file(const std::filesystem::path& path);
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace krv::testing
