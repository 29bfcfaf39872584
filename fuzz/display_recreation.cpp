// The display-recreation macro's file as outside input reaches it: the file
// name typed with the command and the lines the section writers build, of
// any length. The name is made inside the scratch directory (plainly, in a
// folder that does not exist, or with the new file's place beside it taken);
// the lines go into the query buffer as the writers put them and DERCND
// copies them out. A written file holds every line whole and then "$.", with
// no temporary twin left; a refused or failed one leaves the earlier file as
// it was. Graphics and a design are not needed for this: the writers only
// append to the buffer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "fuzz/scratch_directory.h"
#include "graphics/drawlist/recreate/display_recreation.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

using krv::fuzzing::require;

namespace {

constexpr std::string_view kEarlierMacro = "$P the earlier macro\n";
constexpr std::size_t kLongestTypedName = 121;
// Longer than a marker's expression of 1,000 characters with its words.
constexpr std::size_t kLongestLine = 3000;
constexpr std::string_view kNameAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";

std::string read_back(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string lines = text.str();
    std::erase(lines, '\r');
    return lines;
}

// A line as the writers build it: printable characters, whose trailing
// blanks the copy drops.
std::string line_of(std::string_view piece, int32_t repeats) {
    std::string line;
    for (int32_t r = 0; r < repeats && line.size() < kLongestLine; ++r) {
        for (const char c : piece) line.push_back(static_cast<char>(' ' + static_cast<unsigned char>(c) % 95));
    }
    if (line.size() > kLongestLine) line.resize(kLongestLine);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    krv::fuzzing::start_kernel(200);
    int32_t status = -1;
    krv::MROPEN("/" KRV_MESSAGE_FILE, status);
    require(status == 0, "the message file opens");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const int32_t place = input.small(0, 2);
    std::string file_name;
    for (const char c : input.text_until('\n')) {
        file_name.push_back(kNameAlphabet[static_cast<unsigned char>(c) % kNameAlphabet.size()]);
    }
    if (file_name.empty() || file_name == "." || file_name == "..") file_name = "state.mac";

    const std::filesystem::path folder = krv::fuzzing::scratch_directory().file("recreate");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directory(folder);
    const std::filesystem::path target = (place == 1 ? folder / "missing" : folder) / file_name;
    if (place != 1) std::ofstream(target, std::ios::binary) << kEarlierMacro;
    if (place == 2) std::filesystem::create_directory(folder / (file_name + ".krvnew"), ignored);
    // A name token keeps its leading "/" in front of the path.
    const std::string typed = "/" + target.string();

    std::vector<std::string> lines;
    while (!input.empty()) {
        const int32_t repeats = input.small(1, 64);
        lines.push_back(line_of(input.text_until('\n'), repeats));
    }

    int32_t file = 0;
    const bool begun = krv::DERCBG(typed, file);
    require(!begun || typed.size() <= kLongestTypedName, "a name too long for the command is refused");
    bool written = false;
    if (begun) {
        for (const std::string& line : lines) {
            krv::QADCHS(line);
            krv::QADNL();
        }
        written = krv::DERCND(file);
    }
    if (written) {
        std::string expected;
        for (std::string line : lines) {
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) expected += line + "\n";
        }
        expected += "$.\n";
        // Whether the buffer keeps a line that is empty or blank depends on
        // where it stands; an empty line does nothing in a macro, so the
        // file is compared without them.
        std::string got = read_back(target);
        for (std::size_t at; (at = got.find("\n\n")) != std::string::npos;) got.erase(at, 1);
        if (got.starts_with('\n')) got.erase(0, 1);
        require(got == expected, "the written file holds every line whole, then the end");
    } else if (place != 1) {
        require(read_back(target) == kEarlierMacro, "a file not written leaves the earlier one");
    }
    if (place != 2) {
        require(!std::filesystem::exists(folder / (file_name + ".krvnew")), "no temporary twin is left");
    }
    require(!std::filesystem::exists(folder / "missing"), "no folder is made");
    return 0;
}
