#include "drawings/spool/spool_number_text.h"

#include <limits>

namespace krv {
namespace {

// A tail reads as an integer when it is blanks, an optional sign and at least
// one digit, and nothing else.
enum class TailRead { integer, not_integer, too_large };

TailRead read_tail(std::string_view tail, int64_t& value) {
    std::size_t at = 0;
    while (at < tail.size() && tail[at] == ' ') ++at;
    bool negative = false;
    if (at < tail.size() && (tail[at] == '+' || tail[at] == '-')) {
        negative = tail[at] == '-';
        ++at;
    }
    if (at == tail.size()) return TailRead::not_integer;
    int64_t magnitude = 0;
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
    for (; at < tail.size(); ++at) {
        const char c = tail[at];
        if (c < '0' || c > '9') return TailRead::not_integer;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return TailRead::too_large;
    }
    value = negative ? -magnitude : magnitude;
    return TailRead::integer;
}

}  // namespace

TrailingNumber scan_trailing_number(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    TrailingNumber answer;
    for (std::size_t start = end; start-- > 0;) {
        int64_t value = 0;
        const TailRead read = read_tail(text.substr(start, end - start), value);
        if (read == TailRead::too_large) {
            answer.overflow = true;
            break;
        }
        if (read == TailRead::not_integer) break;
        if (value >= 0) {
            answer.found = true;
            answer.value = static_cast<int32_t>(value);
            answer.prefix_length = start;
        }
    }
    return answer;
}

}  // namespace krv
