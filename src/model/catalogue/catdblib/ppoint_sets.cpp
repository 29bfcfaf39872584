// The p-point set of a catalogue component and its members by number.
#include <array>

#include "database/changes/ppoint_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = catalogue_names;

constexpr int32_t kKernelNotFound = 5;

// Down from the current element to its first member of the type; status 201
// when there is none, 223 for any other kernel error.
int32_t find_member(int32_t type) {
    DFINDI(kDbDirectionFromStart, names::kElementType, type, type);
    const int32_t error = db_last_error();
    if (error == 0) return 0;
    db_clear_error();
    return error == kKernelNotFound ? catalogue_status::kMissing : catalogue_status::kNullReference;
}

// An element that owns its component instead of referring to one: its first
// component member's first p-point set.
int32_t owned_ppoint_set() {
    CatalogueStack stack;
    int32_t status = find_member(names::kComponent);
    if (status == 0) status = find_member(ppoint_attributes::kSetType);
    if (status == 0) stack.keep();
    return status;
}

}  // namespace

void GTGOPS(int32_t type, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GTGOPS");
    {
        CatalogueStack stack;
        GATGOC(type, status);
        std::array<int32_t, 2> set{};
        if (status == 0) {
            if (catalogue_reference(ppoint_attributes::kSetReference, set) && catalogue_go_to(set)) {
                stack.keep();
                return;
            }
            status = catalogue_status::kMissing;
        }
        db_clear_error();
    }
    if (type != names::kImpliedTube) status = owned_ppoint_set();
}

void GATGOP(int32_t type, int32_t number, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("catdblib/GATGOP");
    GTGOPS(type, status);
    if (status != 0) return;
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            status = catalogue_status::kMissing;
            return;
        }
        int32_t held = 0;
        DGETI(ppoint_attributes::kNumber, held);
        if (db_last_error() == 0 && held == number) return;
        db_clear_error();
        DRETUR();
        db_clear_error();
    }
}

}  // namespace krv
