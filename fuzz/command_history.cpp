// Command lines into the history: any bytes, as lines of the input. Whatever
// a line holds, the history keeps at most 256 characters of it, and a line
// whose first word is USER never comes back with anything after the user name
// but the mask.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/project/muvo_mrb/command_history.h"
#include "fuzz/fuzz_input.h"
#include "system/process/command_mask.h"

using krv::fuzzing::require;

namespace {

bool starts_with_user(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.size() - start < 4) return false;
    std::string word(line.substr(start, 4));
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    const bool ends = line.size() - start == 4 || line[start + 4] == ' ' || line[start + 4] == '\t' ||
                      line[start + 4] == '/';
    return word == "USER" && ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    while (!input.empty()) {
        const std::string_view line = input.text_until('\n');
        const std::vector<int32_t> words = krv::fuzzing::words_of(line);
        krv::CMDPUT(words, static_cast<int32_t>(words.size()));

        const std::string masked = krv::mask_command_line(line);
        if (starts_with_user(line) && masked != line) {
            require(masked.size() >= 4 && masked.compare(masked.size() - 4, 4, "/***") == 0,
                    "a masked login line ends in the mask");
            require(line.compare(0, masked.size() - 4, masked, 0, masked.size() - 4) == 0,
                    "a masked login line keeps only what came before the password");
        }
        std::array<char, 256> kept{};
        int32_t length = -1;
        krv::CMDLST(kept, length);
        require(length >= 0 && length <= 256, "the history gives at most 256 characters");
        // The history holds the masked line, cut at 256, from its first non-blank.
        std::string_view expected = std::string_view(masked).substr(0, 256);
        expected.remove_prefix(std::min(expected.find_first_not_of(' '), expected.size()));
        if (expected.find_first_not_of(' ') == std::string_view::npos) expected = {};
        require(std::string_view(kept.data(), static_cast<std::size_t>(length)) == expected,
                "the history gives the masked line back");
        krv::CMDPRV(input.small(-2, 22), kept, length);
        require(length >= 0 && length <= 256, "an earlier line is at most 256 characters");
    }
    return 0;
}
