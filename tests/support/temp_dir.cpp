#include "support/temp_dir.h"
#include "support/temporary_root.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace krv::testing {

namespace {

// The directories still in use, each with the process that made it. A death
// test's child that the threadsafe style starts afresh makes its fixture's
// directory itself and ends in exit(), which unwinds no stack: the list's own
// end at exit removes what that process made. A child forked in the fast
// style inherits its parent's entries and leaves them to the parent.
class LiveDirs {
public:
    void add(const std::filesystem::path& path) {
        const std::lock_guard<std::mutex> lock(mutex_);
        dirs_.emplace_back(::getpid(), path);
    }
    void remove(const std::filesystem::path& path) {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(dirs_, [&](const auto& dir) { return dir.second == path; });
    }
    ~LiveDirs() {
        const pid_t self = ::getpid();
        for (const auto& [maker, path] : dirs_) {
            std::error_code ignored;
            if (maker == self) std::filesystem::remove_all(path, ignored);
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<pid_t, std::filesystem::path>> dirs_;
};

LiveDirs& live_dirs() {
    static LiveDirs dirs;
    return dirs;
}

}  // namespace

// Under the system's temporary directory, never the build tree: a checkout's
// path can be of any length, and the names the tests hand to the product
// must not grow with it.
TempDir::TempDir() {
    const std::string root = temporary_root();
    std::string pattern = root + "/krv-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory in " + root);
    path_ = pattern;
    live_dirs().add(path_);
}

TempDir::~TempDir() {
    live_dirs().remove(path_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

WorkingFolder::WorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::string read_whole_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void keep_sample_model_and_catalogue(const std::filesystem::path& data_folder) {
    const std::filesystem::path list = data_folder / "databases.txt";
    const std::string text = read_whole_file(list);
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        if (line.find("abc003.txt") == std::string_view::npos && line.find("abc004.txt") == std::string_view::npos &&
            line.find("abc005.txt") == std::string_view::npos) {
            kept.append(line).append("\n");
        }
        start = end + 1;
    }
    write_whole_file(list, kept);
}

}  // namespace krv::testing
