// The five actions of an edit program on the working text: cursor moves,
// deletions, searches, deletions up to a text and insertions.
#include <algorithm>
#include <cstring>

#include "checks/compare/txlib/edit_strings.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using namespace edit_status;

namespace {

// The checks every action makes first.
bool action_state_valid(char direction, int32_t length, int32_t cursor) {
    // Positions are 1-based, and length + 1 is the place just behind the text. A text of 5
    // characters allows cursors 1 to 6, an empty one only 1.
    return (direction == '+' || direction == '-') && length >= 0 && length <= kEditTextLength && cursor >= 1 &&
           cursor <= length + 1;
}

bool matches_at(const EditText& text, int32_t limit, int32_t q, std::string_view argument) {
    const auto m = static_cast<int32_t>(argument.size());
    // The range test comes first, so memcmp never reads beyond limit. With a limit of 10 and an
    // argument of 3 characters, the last possible start is 8.
    return q >= 1 && q + m - 1 <= limit && std::memcmp(text.data() + q - 1, argument.data(), argument.size()) == 0;
}

// The first match at or after `from` within the text, 0 when none.
int32_t find_forward(const EditText& text, int32_t length, int32_t from, std::string_view argument) {
    // A cursor behind the last character is valid for an action but leaves nothing to search.
    if (from < 1 || from > length) return 0;
    const std::size_t at = std::string_view(text.data(), static_cast<std::size_t>(length)).find(argument, static_cast<std::size_t>(from - 1));
    return at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1;
}

// The nearest match starting before `before`; it may run past the text's
// end into the blanks that pad it.
int32_t find_backward(const EditText& text, int32_t before, std::string_view argument) {
    // Starting one before the given position means a match at the cursor itself is not found
    // again, so repeated searches keep moving left.
    for (int32_t q = before - 1; q >= 1; --q) {
        if (matches_at(text, kEditTextLength, q, argument)) return q;
    }
    return 0;
}

// Removes the characters first..last (1-based, inclusive) and pads the end.
void erase(EditText& text, int32_t& length, int32_t first, int32_t last) {
    // Callers pass last = first - 1 when there is nothing to remove.
    if (last < first) return;
    const auto begin = text.begin() + (first - 1);
    // Removing 2..3 from "abcdef" moves "def" to position 2 and gives a length of 4. Copying
    // forward is right here because the target lies before the source.
    std::copy(text.begin() + last, text.begin() + length, begin);
    length -= last - first + 1;
    // Everything behind the length must stay blank, since the backward search compares those
    // characters too.
    std::fill(text.begin() + length, text.end(), ' ');
}

bool argument_action_valid(char direction, std::string_view argument, int32_t length, int32_t cursor,
                           int32_t& status) {
    // Status is 0 after a passed check, so a later false from a search means "not found" and not a
    // bad call.
    status = action_state_valid(direction, length, cursor) && !argument.empty() &&
                     argument.size() <= static_cast<std::size_t>(kEditTextLength)
                 ? 0
                 : kOutOfRange;
    return status == 0;
}

}  // namespace

bool TXACTC(char direction, int32_t count, EditText& /*text*/, int32_t& length, int32_t& cursor, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXACTC");
    if (!action_state_valid(direction, length, cursor)) {
        status = kOutOfRange;
        return false;
    }
    status = 0;
    // The sum is formed in 64 bits so that a large count cannot overflow before the clamp. With
    // length 5 and cursor 3, a count of 10 ends at 6 going forward and at 1 going back.
    const int64_t moved = direction == '+' ? int64_t{cursor} + count : int64_t{cursor} - count;
    cursor = static_cast<int32_t>(std::clamp<int64_t>(moved, 1, length + 1));
    return true;
}

bool TXACTD(char direction, int32_t count, EditText& text, int32_t& length, int32_t& cursor, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXACTD");
    if (!action_state_valid(direction, length, cursor)) {
        status = kOutOfRange;
        return false;
    }
    status = 0;
    // A negative count deletes nothing; it does not reverse the direction.
    const int32_t n = std::max(count, 0);
    if (direction == '+') {
        // Deletion goes from the cursor to the right, and the cursor stays. With length 6, cursor
        // 5 and count 9, only the 2 characters 5..6 exist and are removed.
        erase(text, length, cursor, cursor + std::min(n, length - cursor + 1) - 1);
    } else {
        const int32_t k = std::min(n, cursor - 1);
        erase(text, length, cursor - k, cursor - 1);
        // The characters removed stood before the cursor, so it moves back by as many and still
        // points at the same character.
        cursor -= k;
    }
    return true;
}

bool TXACTS(char direction, int32_t count, std::string_view argument, EditText& text, int32_t& length,
            int32_t& cursor, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXACTS");
    if (!argument_action_valid(direction, argument, length, cursor, status)) return false;
    for (int32_t i = 0; i < count; ++i) {
        // The first search may match at the cursor itself, and each later one starts a character
        // further on. Matches may overlap: "aa" in "aaaa" from cursor 1 is found at 1, 2 and 3.
        const int32_t q = direction == '+' ? find_forward(text, length, i == 0 ? cursor : cursor + 1, argument)
                                           : find_backward(text, cursor, argument);
        // Status stays 0, and the cursor remains on the last match that was found.
        if (q == 0) return false;
        cursor = q;
    }
    return true;
}

bool TXACTZ(char direction, int32_t count, std::string_view argument, EditText& text, int32_t& length,
            int32_t& cursor, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXACTZ");
    if (!argument_action_valid(direction, argument, length, cursor, status)) return false;
    const auto m = static_cast<int32_t>(argument.size());
    for (int32_t i = 0; i < count; ++i) {
        if (direction == '+') {
            const int32_t q = find_forward(text, length, i == 0 ? cursor : cursor + 1, argument);
            if (q == 0) return false;
            // The match itself stays and the cursor now stands on it. For "abcXdefX" with "X" and
            // count 2 from cursor 1, the first pass leaves "XdefX"; the second searches from 2,
            // finds 5 and leaves "X".
            erase(text, length, cursor, q - 1);
        } else {
            const int32_t q = find_backward(text, cursor, argument);
            if (q == 0) return false;
            // Only the characters between the end of the match and the cursor go. In "aXbc" with
            // cursor 5, "X" is found at 2, 3..4 are removed and the cursor moves to 2. A match
            // that reaches the cursor gives an empty range.
            erase(text, length, q + m, cursor - 1);
            cursor = q;
        }
    }
    return true;
}

bool TXACTI(char direction, int32_t count, std::string_view argument, EditText& text, int32_t& length,
            int32_t& cursor, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXACTI");
    if (!argument_action_valid(direction, argument, length, cursor, status)) return false;
    const auto m = static_cast<int32_t>(argument.size());
    for (int32_t i = 0; i < count; ++i) {
        // The room is checked for each copy, so copies already inserted stay when a later one does
        // not fit.
        if (length + m > kEditTextLength) {
            status = kTooLong;
            return false;
        }
        const auto at = text.begin() + (cursor - 1);
        // The tail moves right over itself and must be copied from its end, or it would overwrite
        // characters not yet moved.
        std::copy_backward(at, text.begin() + length, text.begin() + length + m);
        std::copy(argument.begin(), argument.end(), at);
        length += m;
        // Going forward the cursor ends behind the inserted text, otherwise before it. Inserting
        // "x" twice at cursor 2 of "PQ" gives "PxxQ" both ways, with the cursor at 4 or still at
        // 2.
        if (direction == '+') cursor += m;
    }
    return true;
}

}  // namespace krv
