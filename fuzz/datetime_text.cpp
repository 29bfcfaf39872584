// Any text through DATETIME's text constructor and its month names: either
// every part of the object lies in its range, or an ERROR of module 161 comes
// back and the object is left as it was.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/datetime_object.h"
#include "language/objects/system_objects.h"
#include "module/sp/input_processor.h"

using krv::fuzzing::require;

namespace {

// Keeps the module half of what ZEKQER splits out of an error token; the message number is
// dropped.
int32_t module_of(int32_t token) {
    int32_t module = 0;
    int32_t message = 0;
    krv::ZEKQER(token, module, message);
    return module;
}

}  // namespace

// Runs once, before the first input. The streams are silenced first, so whatever the two start-up
// calls report is dropped too.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    krv::CISCIN();
    krv::DTOINI();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 256));
    std::vector<int32_t> words(text.begin(), text.end());
    // Where char is signed, byte 0xE9 arrives as -23; the mask turns it back into 233, so every
    // word lies in 0 to 255.
    for (int32_t& word : words) word &= 0xFF;
    const int32_t string = krv::ZEKCV(" ", 1, "STRING", 6, false);
    krv::ZEKSSV(string, words, static_cast<int32_t>(words.size()));
    const int32_t object = krv::ZEKCV(" ", 1, "DATETIME", 8, false);
    std::array<double, 6> before{};
    // Must be read ahead of DTNEW: the refusal branch compares each part with these values
    // exactly.
    for (std::size_t i = 0; i < before.size(); ++i) krv::ZEKGOR(object, krv::kDatetimeMembers[i], before[i]);
    const std::array<int32_t, 2> call{object, string};
    int32_t count = 2;
    int32_t error = 0;
    const int32_t result = krv::DTNEW(call, count, error);
    // Success is the object's own token coming back; any other result is taken as an error token.
    if (result == object) {
        constexpr std::array<std::pair<double, double>, 6> kRanges = {
            {{1901, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}}};
        for (std::size_t i = 0; i < kRanges.size(); ++i) {
            // -1.0 lies below every lower bound, so a part that is never written fails the range
            // check.
            double value = -1.0;
            require(krv::ZEKGOR(object, krv::kDatetimeMembers[i], value), "a made object has every part");
            require(value >= kRanges[i].first && value <= kRanges[i].second, "every part lies in its range");
        }
    } else {
        require(module_of(result) == 161, "a refused text gives an error of module 161");
        for (std::size_t i = 0; i < before.size(); ++i) {
            double value = -1.0;
            krv::ZEKGOR(object, krv::kDatetimeMembers[i], value);
            require(value == before[i], "a refused text leaves the object as it was");
        }
        // Only a refusal brings a token of its own to give up here. On success result is object
        // itself, which is given up once at the end.
        krv::ZEKDVT(result);
    }
    int32_t month = 0;
    int32_t refused = 0;
    // At most the first ten characters are tried as a month name; an empty text gives an empty
    // name.
    if (krv::DTCTOI(text.substr(0, 10), month, refused)) {
        require(month >= 1 && month <= 13, "a month name gives a month or 13");
    } else {
        require(module_of(refused) == 161, "a refused name gives an error of module 161");
        krv::ZEKDVT(refused);
    }
    // Both tokens are made anew for each input, so they are given up here on either outcome.
    krv::ZEKDVT(object);
    krv::ZEKDVT(string);
    return 0;
}
