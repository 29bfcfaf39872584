#pragma once
#include <filesystem>
#include <string>

namespace krv::testing {

// A fresh directory for one test under temporary_root() (TMPDIR, or /tmp when
// it is unset or too long for the product's names), removed with everything in
// it afterwards.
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

// The process works in the given folder while this lives. Tests about the
// size of a name field hand the product names relative to it, so that the
// length of the temporary root does not decide what fits.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// Whole content of a file as bytes in a string ("" when it cannot be read).
std::string read_whole_file(const std::filesystem::path& path);
void write_whole_file(const std::filesystem::path& path, std::string_view bytes);
// Takes the spooling, schematic and dictionary databases out of a copy of the sample's
// data folder: for a fixture whose own system text describes the model and
// catalogue databases alone.
void keep_sample_model_and_catalogue(const std::filesystem::path& data_folder);

}  // namespace krv::testing
