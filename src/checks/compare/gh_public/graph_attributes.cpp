// The attribute lists of objects and graphs, read through the public
// interface.
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace graph_status;

// The list of a valid object or graph (0 for none); false for any other
// handle.
bool list_of(int32_t handle, int32_t& list) {
    // The handle's kind picks which check is run, so an object handle goes to GHOBCK and a graph
    // handle to GHGRCK. A handle of another kind fails without either check.
    const int32_t kind = GHWOZ(handle);
    const bool valid = (kind == handle_kind::kObject && GHOBCK(handle)) || (kind == handle_kind::kGraph && GHGRCK(handle));
    // Word 4 holds the attribute list in object and graph records alike, so one read serves both.
    // For an invalid handle the caller's list is left as it was.
    if (valid) list = HGETI1(handle, 4);
    return valid;
}

// The list an attribute routine works on: false, with the status, for a
// handle that is neither, or (with no_list) for one without a list.
bool target_list(int32_t handle, int32_t no_list, int32_t& list, int32_t& status) {
    if (!list_of(handle, list)) {
        status = kNeitherObjectNorGraph;
        return false;
    }
    // Each caller passes the status that fits its own question, because a missing list means a
    // missing label to one routine and an index out of range to another.
    if (list == 0) {
        status = no_list;
        return false;
    }
    return true;
}

}  // namespace

// Gives the caller a list separate from the handle's own: a copy when there is one, otherwise a
// newly created list. The new list is not stored in word 4, so the handle still has no list
// afterwards.
void GHGATL(int32_t handle, int32_t& list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHGATL");
    list = 0;
    int32_t own = 0;
    if (!list_of(handle, own)) {
        status = kNeitherObjectNorGraph;
        return;
    }
    if (own == 0) {
        ALCREA(list, status);
    } else {
        ALCOPY(own, list, status);
    }
}

void GHGETL(int32_t handle, std::span<char> label, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHGETL");
    int32_t list = 0;
    if (!target_list(handle, attribute_list_status::kNoLabel, list, status)) return;
    int32_t length = 0;
    ALGETL(list, label, length, status);
}

void GHGETA(int32_t handle, int32_t name, std::string_view key, std::span<char> value, int32_t& value_type,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHGETA");
    int32_t list = 0;
    if (!target_list(handle, attribute_list_status::kAbsent, list, status)) return;
    int32_t length = 0;
    ALGETA(list, name, key, value, length, value_type, status);
}

void GHGETI(int32_t handle, int32_t name, std::string_view key, int32_t& value, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHGETI");
    int32_t list = 0;
    if (!target_list(handle, attribute_list_status::kAbsent, list, status)) return;
    ALGETI(list, name, key, value, status);
}

// Calls list_of directly instead of target_list because a missing list must also set count to 0.
// For a handle that is neither object nor graph, count keeps its old value.
void GHNATT(int32_t handle, int32_t name, int32_t& count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHNATT");
    int32_t list = 0;
    if (!list_of(handle, list)) {
        status = kNeitherObjectNorGraph;
        return;
    }
    if (list == 0) {
        count = 0;
        status = attribute_list_status::kNotInList;
        return;
    }
    ALNATT(list, name, count, status);
}

void GHNTHA(int32_t handle, int32_t name, int32_t n, std::span<char> key, std::span<char> value,
            int32_t& value_type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_public/GHNTHA");
    int32_t list = 0;
    // Without a list no n can be in range, so even n = 1 gives kOutOfRange.
    if (!target_list(handle, attribute_list_status::kOutOfRange, list, status)) return;
    int32_t key_length = 0;
    int32_t value_length = 0;
    ALNTHA(list, name, n, key, key_length, value, value_length, value_type, status);
}

}  // namespace krv
