#include "database/project/mdblib/mdb_search.h"

#include <array>
#include <span>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/name_table.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kWorldType = name_code("WORL");

DB_Element current_element() {
    std::array<int32_t, 2> words{};
    if (db_get_reference(name_code("REF"), words) == 0) {
        db_clear_error();
        return DB_Element();
    }
    return DB_Element(DB_Ref(words[0], words[1]));
}

DB_Element world_of(int32_t dbno) {
    std::array<int32_t, 2> words{};
    if (db_get_name_table_entry(dbno, kNameTable, "/*", 2, words) == 0) {
        db_clear_error();
        return DB_Element();
    }
    return DB_Element(DB_Ref(words[0], words[1]));
}

DB_Element end_member(const DB_Element& world, bool forward) {
    if (world.isNull()) return DB_Element();
    return forward ? world->mrbFirstMember() : world->mrbLastMember();
}

bool go_to_element(const DB_Element& element) {
    const std::array<int32_t, 2> words{element->asPointer()[0], element->asPointer()[1]};
    DGOTO(words);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

// Ends a failed search: the caller's element back and the code set.
void fail(const DB_Element& caller, int32_t code) {
    db_clear_error();
    if (!caller.isNull()) go_to_element(caller);
    set_kernel_error(code);
}


// The world of the first (last) usable database of the type that holds a
// top-level element, and its position; null when none.
DB_Element outermost_world(int32_t type, bool first) {
    if (const int32_t admin = admin_dbno_of_type(type); admin != 0) return world_of(admin);
    for (int32_t position = mdb_usable_from(first ? 1 : MDBNDB(), first ? 1 : -1, type); position != 0;
         position = mdb_usable_from(position + (first ? 1 : -1), first ? 1 : -1, type)) {
        const DB_Element world = world_of(MDBINO(position));
        if (!end_member(world, first).isNull()) return world;
    }
    return DB_Element();
}

}  // namespace

void MDFIND(int32_t direction, int32_t type) {
    const DB_Element caller = current_element();
    const bool forward = direction == kDbDirectionFromStart || direction == kDbDirectionForward;
    const bool admin = admin_dbno_of_type(type) != 0;
    DB_Element found;
    int32_t position = 0;
    if (direction == kDbDirectionFromStart || direction == kDbDirectionFromEnd) {
        if (admin) {
            found = end_member(world_of(admin_dbno_of_type(type)), forward);
        } else {
            position = mdb_usable_from(forward ? 1 : MDBNDB(), forward ? 1 : -1, type);
            if (position == 0) return fail(caller, kNoFurtherElement);
            found = end_member(world_of(MDBINO(position)), forward);
        }
    } else if (direction == kDbDirectionForward || direction == kDbDirectionBackward) {
        if (caller.isNull()) return fail(caller, kNoFurtherElement);
        if (is_element_of_type(caller, kWorldType)) {
            found = end_member(caller, forward);
        } else {
            found = forward ? caller->mrbNext() : caller->mrbPrev();
        }
        position = mdb_current_position();
    } else {
        return fail(caller, kBadDirection);
    }
    while (found.isNull()) {
        if (admin) return fail(caller, kNoFurtherElement);
        position = mdb_usable_from(position + (forward ? 1 : -1), forward ? 1 : -1, type);
        if (position == 0) return fail(caller, kNoFurtherElement);
        found = end_member(world_of(MDBINO(position)), forward);
    }
    if (!go_to_element(found)) return fail(caller, kNoFurtherElement);
    KERSET(0);
}

void MDFINW(int32_t direction, int32_t type, int32_t attribute, int32_t low, int32_t high) {
    const DB_Element caller = current_element();
    int32_t step = direction;
    for (;;) {
        MDFIND(step, type);
        if (KERGET() != 0) {
            const int32_t code = KERGET();
            return fail(caller, code);
        }
        if (step == kDbDirectionFromStart) step = kDbDirectionForward;
        if (step == kDbDirectionFromEnd) step = kDbDirectionBackward;
        int32_t value = 0;
        if (db_get_integer(attribute, value) == 0) {
            db_clear_error();
            continue;
        }
        if (value >= low && value <= high) return;
    }
}

void MDMEMB(int32_t& position) {
    position = 0;
    const DB_Element current = current_element();
    if (is_element_of_type(current, kWorldType)) {
        const int32_t type = mdb_current_type();
        if (const int32_t admin = admin_dbno_of_type(type); admin != 0) {
            for (DB_Element e = end_member(world_of(admin), true); !e.isNull(); e = e->mrbNext()) ++position;
            return;
        }
        for (int32_t at = mdb_usable_from(1, 1, type); at != 0; at = mdb_usable_from(at + 1, 1, type)) {
            for (DB_Element e = end_member(world_of(MDBINO(at)), true); !e.isNull(); e = e->mrbNext()) ++position;
        }
        return;
    }
    int32_t state = 0;
    DLOCN(state, position);
    if (db_last_error() == 0 && state == 0) return;
    db_clear_error();
    DBEFOR();
    // An element without a members list has no position in one.
    if (db_last_error() != 0) {
        db_clear_error();
        position = 0;
        return;
    }
    DLOCN(state, position);
    db_clear_error();
}

void MDAFTE() {
    const DB_Element current = current_element();
    if (!is_element_of_type(current, kWorldType)) {
        DAFTER();
        return;
    }
    const DB_Element world = outermost_world(mdb_current_type(), false);
    if (world.isNull() || !go_to_element(world)) return;
    DAFTER();
}

void MDBEFO() {
    const DB_Element current = current_element();
    if (!is_element_of_type(current, kWorldType)) {
        DBEFOR();
        return;
    }
    const DB_Element world = outermost_world(mdb_current_type(), true);
    if (world.isNull() || !go_to_element(world)) return;
    DBEFOR();
}

}  // namespace krv
