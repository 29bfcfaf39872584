/*
 * Hands the user-defined attribute code three callbacks into the MDB: two searches and a reader of
 * a database's name. Each turns the kernel's error state into a plain result and clears it, so a
 * miss leaves no error for the caller.
 */
#include "database/project/mdblib/dictionary_walk.h"

#include <array>
#include <span>

#include "database/access/getattlib/database_readers.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_search.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

bool find_top(int32_t direction, int32_t type) {
    // The error word is the only sign of a miss, so an old error must be cleared first or it would
    // pass for one.
    KERSET(0);
    MDFIND(direction, type);
    const bool found = KERGET() == 0;
    KERSET(0);
    db_clear_error();
    return found;
}

bool find_named(std::span<int32_t, 2> reference, std::span<const int32_t> counted, int32_t capacity) {
    KERSET(0);
    DENCOD(reference, counted, capacity);
    const bool found = KERGET() == 0;
    KERSET(0);
    db_clear_error();
    return found;
}

// The name of the element's database, as the limit reports give it.
void database_text(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length) {
    length = 0;
    const DB_StackGuard guard;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    bool found = false;
    int32_t status = 0;
    // Goes in as the room in text and comes back as the length; a failed read resets it to 0.
    length = static_cast<int32_t>(text.size());
    GATRTX(name_code("DBNA"), text, length, found, status);
    if (!found || status != 0) length = 0;
    db_clear_error();
}

}  // namespace

void install_dictionary_walk() { install_uda_database_walk({find_top, find_named, database_text}); }

}  // namespace krv
