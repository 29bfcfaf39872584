// The fields of a point or plane entry, and the positions of the fields
// changed in place.
#include <array>

#include "database/access/intersection_lists.h"
#include "database/access/krvgetattlib/intersection_list_walk.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using intersection::copy_item;
using intersection::EntryCursor;
using intersection::kIdentifierItemWords;
using intersection::kValueItemWords;

constexpr int32_t kWrongType = 566;

// Empties an item output: its length word 0.
void clear(std::span<int32_t> out) {
    if (!out.empty()) out[0] = 0;
}

// The after field: 106 with its identifier, or 108 (or any other word,
// handed back as it stands) without one.
int32_t read_after(EntryCursor& entry, int32_t& tag, std::span<int32_t> after) {
    if (entry.take(intersection::kAfter)) {
        tag = intersection::kAfter;
        return copy_item(entry.item(), after, kIdentifierItemWords);
    }
    tag = entry.next_word();
    return 0;
}

// The first status of the copies, the cursor's 565 before all: a broken
// entry has no fields to speak of.
int32_t outcome(const EntryCursor& entry, std::initializer_list<int32_t> copies) {
    if (entry.broken()) return intersection::kNotInList;
    for (const int32_t s : copies) {
        if (s != 0) return s;
    }
    return 0;
}

// The entry's cursor after its type word, or the status that ends the read.
int32_t open_entry(int32_t entry, int32_t type, std::array<int32_t, kIntersectionListWords>& list,
                   EntryCursor& cursor) {
    int32_t position = 0;
    int32_t status = 0;
    QIPCOU(entry, list, position, status);
    if (status != 0) return status;
    cursor = EntryCursor(list, position);
    if (cursor.broken()) return intersection::kNotInList;
    return cursor.next_word() == type ? 0 : kWrongType;
}

// The position of the item at the cursor, for a caller that writes over
// it: only an item that lies whole within the entry is answered.
void answer_item_position(EntryCursor& cursor, int32_t& position, int32_t& status) {
    const int32_t at = cursor.position();
    cursor.item();
    if (cursor.broken()) return;
    position = at;
    status = 0;
}

// Past a plane entry's plane (an element's identifier, or a value plane's
// tags and three items) and its 113 flag, to where the after field begins.
void skip_plane_head(EntryCursor& cursor) {
    if (cursor.take(intersection::kOfElement)) {
        cursor.item();
    } else {
        cursor.next_word();
        cursor.item();
        cursor.item();
        cursor.next_word();
        cursor.item();
        cursor.next_word();
    }
    cursor.take(intersection::kInfinite);
}

}  // namespace

void QIPPNS(int32_t entry, std::span<int32_t> position, bool& has_direction, std::span<int32_t> direction,
            bool& has_leave, std::span<int32_t> leave, int32_t& after_tag, std::span<int32_t> after, bool& fixed,
            bool& at_element, std::span<int32_t> element, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QIPPNS");
    has_direction = has_leave = fixed = at_element = false;
    after_tag = 0;
    for (const auto out : {position, direction, leave, after, element}) clear(out);
    std::array<int32_t, kIntersectionListWords> list{};
    EntryCursor cursor(list, 0);
    status = open_entry(entry, intersection::kPoint, list, cursor);
    if (status != 0) return;
    at_element = cursor.take(intersection::kAtElement);
    const int32_t point = at_element ? copy_item(cursor.item(), element, kIdentifierItemWords)
                       : copy_item(cursor.item(), position, kValueItemWords);
    int32_t first = 0;
    int32_t second = 0;
    if (cursor.take(intersection::kDirection)) {
        has_direction = true;
        first = copy_item(cursor.item(), direction, kValueItemWords);
        if (cursor.take(intersection::kDirection)) {
            has_leave = true;
            second = copy_item(cursor.item(), leave, kValueItemWords);
        }
    }
    if (!has_leave) cursor.take(intersection::kEndOfDirections);
    const int32_t later = read_after(cursor, after_tag, after);
    fixed = cursor.take(intersection::kFixed);
    status = outcome(cursor, {point, first, second, later});
}

void QIPPLS(int32_t entry, bool& of_element, std::span<int32_t> element, std::span<int32_t> first,
            std::span<int32_t> second, std::span<int32_t> third, int32_t& after_tag, std::span<int32_t> after,
            bool& infinite, bool& fixed, std::span<int32_t> last, std::span<int32_t> offset, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QIPPLS");
    of_element = infinite = fixed = false;
    after_tag = 0;
    for (const auto out : {element, first, second, third, after, last, offset}) clear(out);
    std::array<int32_t, kIntersectionListWords> list{};
    EntryCursor cursor(list, 0);
    status = open_entry(entry, intersection::kPlane, list, cursor);
    if (status != 0) return;
    std::array<int32_t, 3> plane{};
    of_element = cursor.take(intersection::kOfElement);
    if (of_element) {
        plane[0] = copy_item(cursor.item(), element, kIdentifierItemWords);
    } else {
        // A value plane: a tag, two items, a tag, the third item, a tag.
        cursor.next_word();
        plane[0] = copy_item(cursor.item(), first, kValueItemWords);
        plane[1] = copy_item(cursor.item(), second, kValueItemWords);
        cursor.next_word();
        plane[2] = copy_item(cursor.item(), third, kValueItemWords);
        cursor.next_word();
    }
    infinite = cursor.take(intersection::kInfinite);
    const int32_t later = read_after(cursor, after_tag, after);
    const int32_t last_status =
        cursor.take(intersection::kLast) ? copy_item(cursor.item(), last, kIdentifierItemWords) : 0;
    const int32_t offset_status =
        cursor.take(intersection::kOffset) ? copy_item(cursor.item(), offset, kValueItemWords) : 0;
    fixed = cursor.take(intersection::kFixed);
    status = outcome(cursor, {plane[0], plane[1], plane[2], later, last_status, offset_status});
}

void QIPAFT(int32_t p, IntersectionListIn list, int32_t& position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QIPAFT");
    position = 0;
    status = intersection::kNotInList;
    EntryCursor cursor(list, p);
    if (cursor.next_word() == intersection::kPlane) {
        skip_plane_head(cursor);
    } else {
        cursor.take(intersection::kAtElement);  // an element's identifier or a position: one item either way
        cursor.item();
        for (int32_t k = 0; k < 2 && cursor.take(intersection::kDirection); ++k) cursor.item();
        cursor.take(intersection::kEndOfDirections);
    }
    if (!cursor.take(intersection::kAfter)) return;
    answer_item_position(cursor, position, status);
}

void QIPLST(int32_t p, IntersectionListIn list, int32_t& position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QIPLST");
    position = 0;
    status = intersection::kNotInList;
    EntryCursor cursor(list, p);
    if (cursor.next_word() != intersection::kPlane) return;
    skip_plane_head(cursor);
    if (!cursor.take(intersection::kNoAfter) && cursor.take(intersection::kAfter)) cursor.item();
    if (!cursor.take(intersection::kLast)) return;
    answer_item_position(cursor, position, status);
}

}  // namespace krv
