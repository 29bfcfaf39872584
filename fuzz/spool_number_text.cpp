// Spool-number texts read back: the shared backward scan of a text's
// trailing number and SPLGSP's number and prefix, over texts of 0 to 130
// characters, each checked against a plain reading of the same rule.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "drawings/spool/spool_number_text.h"
#include "drawings/spool/splnum/spool_number_texts.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

namespace {

// Ten more than the 120 characters a counted text holds, so the cut is exercised as well.
constexpr std::size_t kLongestText = 130;

// At most one of the two flags is set; neither means the tail is no number at all. The offset
// counts from the start of the tail, not of the text.
struct Reading {
    bool integer = false;
    bool too_large = false;
    long long value = 0;
    std::size_t digits_at = 0;
};

// Whether the tail is blanks, an optional sign and digits only, and what it holds.
Reading read(std::string_view tail) {
    Reading reading;
    std::size_t at = tail.find_first_not_of(' ');
    if (at == std::string_view::npos) return reading;
    const bool negative = tail[at] == '-';
    // One sign at most, with the digits straight after it: "+-5" and "- 5" both fail the digit
    // test below.
    if (tail[at] == '-' || tail[at] == '+') ++at;
    const std::string_view digits = tail.substr(at);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return reading;
    reading.digits_at = at;
    // Leading zeros are dropped before the length is judged, so "00000000000042" is 42 and not too
    // large. All zeros leave nothing significant and read as 0.
    const std::size_t first = digits.find_first_not_of('0');
    const std::string_view significant = first == std::string_view::npos ? std::string_view{} : digits.substr(first);
    // The largest 32-bit integer has 10 digits, so more are too large whatever they are. Stopping
    // here also keeps std::stoll within its range, where it would otherwise throw.
    if (significant.size() > 10) {
        reading.too_large = true;
        return reading;
    }
    const long long magnitude = significant.empty() ? 0 : std::stoll(std::string(significant));
    reading.value = negative ? -magnitude : magnitude;
    const long long low = std::numeric_limits<int32_t>::min();
    const long long high = std::numeric_limits<int32_t>::max();
    reading.too_large = reading.value < low || reading.value > high;
    reading.integer = !reading.too_large;
    return reading;
}

// Both flags can be set: "52147483647" first finds 2147483647 with a prefix of 1, then the
// eleventh digit overflows.
struct Expected {
    bool found = false;
    bool overflow = false;
    long long value = 0;
    std::size_t prefix = 0;
};

// The rule read plainly: every tail from the last non-blank character on.
Expected expected(std::string_view text) {
    Expected answer;
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    // Tails grow leftwards, each longer one replacing the answer. In "A-12" the tails "2" and "12"
    // are recorded, "-12" is an integer but negative and so passed over, and "A-12" ends the loop:
    // 12, with the prefix "A-".
    for (std::size_t start = end; start-- > 0;) {
        const Reading reading = read(text.substr(start, end - start));
        if (reading.too_large) {
            answer.overflow = true;
            break;
        }
        if (!reading.integer) break;
        if (reading.value >= 0) {
            answer.found = true;
            answer.value = reading.value;
            answer.prefix = start + reading.digits_at;
        }
    }
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, kLongestText));
    const krv::TrailingNumber tail = krv::scan_trailing_number(text);
    const Expected plain = expected(text);
    require(tail.found == plain.found, "the scan finds a number where the plain reading does");
    require(tail.overflow == plain.overflow, "the scan stops at a tail too large where the plain reading does");
    require(!plain.found || tail.value == plain.value, "the scan's number is the plain reading's");
    require(!plain.found || tail.prefix_length == plain.prefix, "the scan's prefix is the plain reading's");

    // SPLGSP reads the counted text, which holds the first 120 characters.
    krv::SpoolNumberText counted{};
    krv::assign_counted(counted, text);
    const std::string kept = krv::counted_string(counted);
    // The rule is read again on the kept text, because a cut inside the digits changes the
    // trailing number.
    const Expected held = expected(kept);
    // Neither branch below accepts -1, so a call that leaves the number unwritten fails.
    int32_t number = -1;
    krv::SpoolNumberText before{};
    const bool ends_in_number = krv::SPLGSP(counted, number, before);
    // An overflow refuses the whole text, even where a shorter tail was found.
    require(ends_in_number == (held.found && !held.overflow),
            "SPLGSP answers a number exactly when the text ends in one that an integer holds");
    if (ends_in_number) {
        require(number == held.value, "SPLGSP's number is the plain reading's");
        require(krv::counted_string(before) == kept.substr(0, held.prefix), "the prefix is the text before the digits");
    } else {
        require(number == 0 && before[0] == 0, "no number leaves a zero and an empty prefix");
    }
    return 0;
}
