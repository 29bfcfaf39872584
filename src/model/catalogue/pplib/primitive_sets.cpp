// The walk over the primitives of a catalogue component's geometry sets:
// each primitive of the set, then the negative primitives it owns.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/primitive_roles.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace prim = primitive_roles;

// The next member in the current list, passing over the skipped type.
bool next_member() {
    // Each step down enters the next member of the current list. A skipped member has to be left
    // again, or the following step would search among its own members. On true the member found is
    // the current element.
    while (move_down(kDbDirectionForward, 1)) {
        if (current_element_type() != prim::kSkippedMember) return true;
        if (!return_up()) return false;
    }
    return false;
}

// Back in the set, the set's next member.
void on_in_set(int32_t& type, int32_t& status) {
    // Leaves the finished primitive for the set that owns it. At the end of the set type keeps its
    // old value, so callers must look at status first.
    if (!return_up() || !next_member()) {
        status = kNoFurtherPrimitive;
        return;
    }
    type = current_element_type();
}

bool one_of_types(std::span<const int32_t> types, int32_t type) {
    for (const int32_t t : types) {
        if (t == type) return true;
    }
    return false;
}

}  // namespace

// The place in the walk is the current element itself, so the caller must have it back where the
// last call left it. With first true the set must be current. A set of A, owning negatives a1 and
// a2, and B gives A, a1, a2, B and then kNoFurtherPrimitive.
void GTPRIM(int32_t& type, bool& first, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/GTPRIM");
    status = 0;
    if (first) {
        first = false;
        if (!next_member()) {
            status = kNoFurtherPrimitive;
            return;
        }
        type = current_element_type();
        return;
    }
    const int32_t here = current_element_type();
    const bool primitive = IGMCOM(here) > 0;
    const bool negative = INGCOM(here) > 0;
    if (!primitive && !negative) return on_in_set(type, status);
    // A negative's neighbours are members of its primitive, so the walk goes up to that primitive
    // before stepping on.
    if (negative || here == prim::kSkippedMember) {
        if (!return_up()) {
            status = db_last_error();
            db_clear_error();
            return;
        }
    }
    // From a primitive this enters its first negative; after a negative, the one following it.
    if (next_member()) {
        type = current_element_type();
        return;
    }
    on_in_set(type, status);
}

void GOSSET(int32_t attribute, int32_t /*ignored*/, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/GOSSET");
    const ElementRef self = current_reference();
    const int32_t type = current_element_type();
    CSTCT2(self, type);
    std::array<int32_t, 2> set{};
    int32_t read = 0;
    GATRF1(self, type, attribute, set, read);
    // A design element holds no set of its own: its catalogue component does.
    if (read != 0) GATCAT(self, type, attribute, set, read);
    // On success the set is the current element, which is where the first call of GTPRIM has to
    // start.
    status = read == 0 && !is_null_reference(set) && go_to_reference(set) ? 0 : kPrimitiveSetUnreachable;
    // The first read may have failed before the component gave the set, so its error must not
    // outlast a success.
    db_clear_error();
}

void GOGEOM(int32_t ignored, int32_t& status) {
    const int32_t type = current_element_type();
    const bool alternative = one_of_types(prim::kAlternativeGeometryTypes, type) || IPRCOM(type) > 0;
    GOSSET(alternative ? prim::kAlternativeGeometrySet : prim::kGeometrySet, ignored, status);
}

void GONVGM(int32_t ignored, int32_t& status) {
    // Types outside the list are turned away before anything is read, and the current element does
    // not move.
    if (!one_of_types(prim::kNegativeGeometryTypes, current_element_type())) {
        status = kNoNegativeSet;
        return;
    }
    GOSSET(prim::kNegativeGeometrySet, ignored, status);
}

}  // namespace krv
