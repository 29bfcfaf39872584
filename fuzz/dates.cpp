// The date and time reader: the input as one text, and split at its first
// new line into two texts compared with each other. A stamp read without
// failure must name a real moment.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "system/text/dates/dates.h"

using krv::fuzzing::require;

namespace {

void read_one(std::string_view text, int32_t length) {
    const std::vector<int32_t> words = krv::fuzzing::words_of(text);
    krv::DateStamp stamp{};
    int32_t status = -1;
    krv::DATAIN(words, length, stamp, status);
    if (status != 0) return;
    require(stamp[1] >= 1 && stamp[1] <= 12, "a date read has a real month");
    require(stamp[2] >= 24 && stamp[2] <= 32 * 24, "a date read has a real day and hour");
    require(stamp[3] >= 0 && stamp[3] < 3600, "a date read has a real minute and second");
    std::array<char, 17> shown{};
    int32_t shown_length = 0;
    krv::DECDAT(stamp, shown, shown_length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    // A stated length beyond the text, as callers may pass, reads no further than it.
    const int32_t slack = input.small(0, 3);
    const std::string_view whole = input.rest();
    read_one(whole, static_cast<int32_t>(whole.size()) + slack);

    krv::fuzzing::FuzzInput halves(reinterpret_cast<const uint8_t*>(whole.data()), whole.size());
    const std::vector<int32_t> first = krv::fuzzing::words_of(halves.text_until('\n'));
    const std::vector<int32_t> second = krv::fuzzing::words_of(halves.rest());
    int32_t status = 0;
    krv::AFTERD(first, static_cast<int32_t>(first.size()), second, static_cast<int32_t>(second.size()), status);
    return 0;
}
