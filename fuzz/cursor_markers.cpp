// Command lines with cursor markers: random lines of "@", "$@", "$" and
// other characters, each marker found in turn and replaced by a random
// value standing for many words or none. The line never grows past the
// reader's room, nothing is written beyond it, and the scan always moves on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "ui/gadgets/line_source.h"

using krv::fuzzing::require;

namespace {

constexpr int32_t kGuard = -77;
constexpr std::array<char, 6> kPieces{'@', '$', ' ', 'E', '1', '&'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const int32_t room = input.small(0, 120);
    std::vector<int32_t> line(static_cast<std::size_t>(room) + 4, kGuard);
    int32_t count = input.small(0, room);
    for (int32_t i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = kPieces[input.byte() % kPieces.size()];
    int32_t position = 0;
    for (int round = 0; round < 20 && !input.empty(); ++round) {
        const int32_t before = position;
        if (!krv::IMATSC(line, room, count, position)) break;
        require(position > before && position <= count, "a marker lies after the position and in the line");
        const std::string value(static_cast<std::size_t>(input.small(0, 60)), 'V');
        const int32_t words = input.small(-3, 12);
        int32_t status = -1;
        krv::put_cursor_value(line, room, count, position, value, words, status);
        require(count >= 0 && count <= room, "the line stays inside the room");
        if (status != 0) break;
    }
    for (std::size_t i = static_cast<std::size_t>(room); i < line.size(); ++i) {
        require(line[i] == kGuard, "nothing is written past the room");
    }
    return 0;
}
