/*
 * Reads the leading count, then copies the remaining fields one by one until the text or the
 * buffer runs out.
 */
#include "database/project/plurionlib/session_reply.h"

#include <algorithm>
#include <charconv>

namespace krv {

bool unpack_session_reply(std::string_view text, std::span<char> reply, int32_t& count) {
    count = 0;
    const std::size_t bar = std::min(text.find('|'), text.size());
    const std::string_view head = text.substr(0, bar);
    // The number must fill the whole head: from_chars stops at the first non-digit, so "2x|A" is
    // refused by the end test and "-1|A" by the sign test.
    const auto [end, failure] = std::from_chars(head.data(), head.data() + head.size(), count);
    if (head.empty() || failure != std::errc() || end != head.data() + head.size() || count < 0) {
        count = 0;
        return false;
    }
    std::fill(reply.begin(), reply.end(), ' ');
    std::size_t at = 0;
    for (std::size_t from = bar; from < text.size();) {
        const std::size_t next = std::min(text.find('|', from + 1), text.size());
        // The index from sits on a bar: in "1|USRN|u-1" it is 1, next is 6 and the field is
        // "USRN".
        const std::string_view field = text.substr(from + 1, next - from - 1);
        if (at + field.size() + 1 > reply.size()) break;
        std::copy(field.begin(), field.end(), reply.begin() + static_cast<std::ptrdiff_t>(at));
        at += field.size();
        reply[at++] = '\0';
        from = next;
    }
    return true;
}

}  // namespace krv
