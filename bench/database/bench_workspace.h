#pragma once
// A folder of the benchmark run's own below the temporary directory, removed
// when the run ends, for the database files a benchmark writes.
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

class BenchWorkspace {
public:
    explicit BenchWorkspace(std::string_view prefix) {
        std::random_device entropy;
        folder_ = std::filesystem::temp_directory_path() / (std::string(prefix) + std::to_string(entropy()));
        std::filesystem::create_directories(folder_);
    }
    ~BenchWorkspace() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchWorkspace(const BenchWorkspace&) = delete;
    BenchWorkspace& operator=(const BenchWorkspace&) = delete;

    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};
