// The texts of a pick: a p-point, a p-line and the pick line, and a p-line's
// key; each cut to the room it is given.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/pick/pick_command.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "query/query_frame.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using TextTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kPickTextModule = 61;
constexpr int32_t kPinText = 491;
constexpr int32_t kPpointText = 490;
constexpr int32_t kDpointText = 462;
constexpr int32_t kPlineText = 487;
constexpr int32_t kDirectionText = 485;
constexpr int32_t kPositionText = 486;
constexpr int32_t kPickKeyAttribute = name_code("PKEY");
constexpr std::size_t kShortText = 50;
constexpr std::size_t kLineText = 100;
constexpr int32_t kQueryLine = 120;

// The inserts must be set before the call. The buffer starts blank, so trimming drops whatever the
// message did not fill.
std::string message_text(int32_t number, std::size_t room) {
    std::string text(room, ' ');
    MRMESS(kPickTextModule, number, std::span<char>(text.data(), text.size()));
    return std::string(trim_right(text));
}

// The first line the query buffer makes of what the filler appends.
template <typename Fill>
std::string query_line(Fill fill) {
    // The filler must append between QUINI and QUFIN, and the line is copied into local words
    // before QUFIN ends the query.
    QUINI();
    QUMODE(2);
    QURAW(false);
    fill();
    std::array<int32_t, kQueryLine> line{};
    int32_t count = 0;
    int32_t position = 0;
    QUGTLN(kQueryLine, line, count, position);
    QUFIN();
    // The line holds one character code a word. The clamp keeps a negative count, or one past 120,
    // from running outside the array.
    return std::string(line.begin(), line.begin() + std::clamp<int32_t>(count, 0, kQueryLine));
}

std::string key_text(int32_t key) {
    std::array<int32_t, 32> words{};
    int32_t length = 0;
    HSHTXT(key, words, static_cast<int32_t>(words.size()), length);
    return std::string(words.begin(), words.begin() + std::clamp<int32_t>(length, 0, 32));
}

// The key of the p-line; false, the kernel error cleared, when it cannot be
// read.
bool pline_key(std::span<const int32_t, 2> pline, int32_t& key) {
    // Declared ahead of the move to the p-line, so the guard is destroyed on either return.
    const DB_StackGuard keep;
    if (!go_to_reference(pline) || !read_integer(kPickKeyAttribute, key)) {
        db_clear_error();
        return false;
    }
    return true;
}

}  // namespace

// The capacity includes the count word: "ABCDE" with capacity 4 becomes 3, A, B, C. A capacity of
// 1 or less gives the count 0 alone.
CountedText counted_text(std::string_view text, int32_t capacity) {
    const auto room = static_cast<std::size_t>(std::max(capacity - 1, 0));
    const std::string_view kept = text.substr(0, std::min(room, text.size()));
    CountedText counted{static_cast<int32_t>(kept.size())};
    counted.insert(counted.end(), kept.begin(), kept.end());
    return counted;
}

void PKCVPT(std::span<const int32_t, 2> element, int32_t number, CountedText& text, int32_t capacity) {
    const TextTrace trace("krv_pick/PKCVPT");
    int32_t message = kPinText;
    // A null element means a pin, whose message takes the number as its sole insert.
    if (element[0] == 0 && element[1] == 0) {
        MRSINT(1, number);
    } else {
        message = number >= 0 ? kPpointText : kDpointText;
        // Negative numbers are shown counted from zero: -1 becomes 0 and -3 becomes 2, under the
        // message for negative points.
        MRSINT(1, number >= 0 ? number : -number - 1);
        MRSINT(2, element[0]);
        MRSINT(3, element[1]);
    }
    text = counted_text(message_text(message, kShortText), capacity);
}

void PKCVPL(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, CountedText& text,
            int32_t capacity) {
    const TextTrace trace("krv_pick/PKCVPL");
    int32_t key = 0;
    // When the key cannot be read, text keeps what the caller had in it, and no insert has been
    // set.
    if (!pline_key(pline, key)) return;
    MRSNCH(1, key_text(key), -1);
    MRSINT(2, element[0]);
    MRSINT(3, element[1]);
    text = counted_text(message_text(kPlineText, kShortText), capacity);
}

void PKCVP2(std::span<const int32_t, 2> pline, CountedText& text, int32_t capacity) {
    const TextTrace trace("krv_pick/PKCVP2");
    int32_t key = 0;
    // Here too an unreadable key leaves the caller's text as it was.
    if (!pline_key(pline, key)) return;
    text = counted_text(key_text(key), capacity);
}

void PKCVLN(std::span<const float, 3> position, std::span<const float, 3> direction, CountedText& text,
            int32_t capacity) {
    const TextTrace trace("krv_pick/PKCVLN");
    // Both messages take their line through insert 1, so the direction message must be composed
    // before the position line overwrites the insert.
    MRSNCH(1, query_line([&] { QADDIR(direction, 0); }), -1);
    const std::string along = message_text(kDirectionText, kLineText);
    MRSNCH(1, query_line([&] { QADPOS(position); }), -1);
    const std::string through = message_text(kPositionText, kLineText);
    // The direction comes first, so a small capacity cuts the position before it.
    text = counted_text(along + " " + through, capacity);
}

}  // namespace krv
