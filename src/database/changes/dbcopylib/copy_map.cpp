/*
 * Keeps the pairs of source element and copy in the one shared DB_DTable, translating between the
 * two-word references of the routines and DB_Element. Two zero words stand for no element
 * throughout. COPINI comes before a new copy, since the table and the kept attribute lists are
 * shared by all callers.
 */
#include "database/changes/dbcopylib/copy_map.h"

#include "database/changes/dbcopylib/copy_lists.h"
#include "database/changes/element_copies.h"
#include "database/objects/db_dtable.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

DB_Element element_of(std::span<const int32_t, 2> words) { return DB_Element(DB_Ref(words[0], words[1])); }

std::array<int32_t, 2> words_of(const DB_Element& element) {
    if (element.isNull()) return {0, 0};
    const int32_t* words = element->ref().asPointer();
    return {words[0], words[1]};
}

}  // namespace

void COPINI() {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPINI");
    DB_DTable::instance().initialise();
    forget_copy_lists();
}

void copy_map_insert(std::span<const int32_t, 2> source, std::span<const int32_t, 2> copy) {
    DB_DTable::instance().insert(element_of(source), element_of(copy));
}

bool copy_map_find(std::span<const int32_t, 2> source, std::array<int32_t, 2>& copy) {
    if (source[0] == 0 && source[1] == 0) return false;
    // The result is overwritten even when the answer is false; only a null source leaves it
    // untouched.
    copy = words_of(DB_DTable::instance()[element_of(source)]);
    return copy[0] != 0 || copy[1] != 0;
}

// The caller's source is the walk's only state. With pairs A to A2 and B to B2 in table order, a
// zero source gives A, passing A gives B, and passing B answers false with both arguments
// unchanged.
bool copy_map_next(std::array<int32_t, 2>& source, std::array<int32_t, 2>& copy) {
    DB_DTable& table = DB_DTable::instance();
    DB_DTable::iterator at;
    if (source[0] == 0 && source[1] == 0) {
        at = table.begin();
    } else {
        // The kernel's walk goes on from the key it gave last.
        at = table.find(element_of(source));
        // A key no longer in the table stays at the end and finishes the walk; stepping on from
        // there would be undefined.
        if (at != table.end()) ++at;
    }
    if (at == table.end()) return false;
    source = words_of(at->first);
    copy = words_of(at->second);
    return true;
}

}  // namespace krv
