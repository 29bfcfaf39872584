// Stored selections come back from element attributes and rule records, so
// their printer reads words it cannot trust: the input's words, most of them
// item codes and small lengths in the shapes the SELECT actions write, some
// raw, printed as one selection and as a run into a field of random room.
// Whatever the words, the printer answers a status, never writes past the
// room and never reads outside the array.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "query/selection_text.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr std::array<int32_t, 36> kWords = {
    100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100010, 100011, 100012,
    100013, 100014, 100015, 100016, 100017, 100018, 100019, 100020, 100023, 100024, 100025, 100026,
    100027, 100028, 100029, 100030, 100031, 100032, 100033, 100034, 549344, 1, 2, 3};
constexpr std::size_t kGuard = 16;

void print(void (*printer)(std::span<const int32_t>, std::span<char>, int32_t&, int32_t&),
           const std::vector<int32_t>& words, std::size_t room) {
    std::vector<char> field(room + kGuard, '#');
    int32_t length = -1;
    int32_t status = 0;
    printer(words, std::span<char>(field).first(room), length, status);
    require(length >= 0 && static_cast<std::size_t>(length) <= room, "the length stays in the room");
    for (std::size_t i = room; i < field.size(); ++i) require(field[i] == '#', "nothing written past the room");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::size_t room = static_cast<std::size_t>(input.small(0, 255)) * 8;
    std::vector<int32_t> words;
    while (!input.empty() && words.size() < 4000) {
        const int32_t kind = input.small(0, 3);
        if (kind == 0) {
            words.push_back(input.word());
        } else if (kind == 1) {
            words.push_back(input.small(0, 40));
        } else {
            words.push_back(kWords[static_cast<std::size_t>(input.small(0, kWords.size() - 1))]);
        }
    }
    // Mostly a plausible header, so the items are reached.
    if (words.size() >= 3 && (words[0] & 1) == 0) {
        words[0] = static_cast<int32_t>(words.size());
        words[1] = 100016;
        words[2] = 1;
    }
    print(krv::ATTRTX, words, room);
    print(krv::ATTRT2, words, room);
    return 0;
}
