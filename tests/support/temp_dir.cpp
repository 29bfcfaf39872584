#include "support/temp_dir.h"
#include "support/temporary_root.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace krv::testing {

// Under the system's temporary directory, never the build tree: a checkout's
// path can be of any length, and the names the tests hand to the product
// must not grow with it.
TempDir::TempDir() {
    const std::string root = temporary_root();
    std::string pattern = root + "/krv-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory in " + root);
    path_ = pattern;
}

TempDir::~TempDir() {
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
