// The kernel steps shared by the catalogue routines.
#include "model/catalogue/catdblib/catalogue_walk.h"

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/catalogue_names.h"

namespace krv {

namespace names = catalogue_names;

CatalogueStack::CatalogueStack() {
    saved_ = db_save_stack(number_) != 0;
    // After a failed save saved_ stays false, so neither the destructor nor keep() touches
    // number_. The error is cleared so that the next db_last_error test judges its own call.
    if (!saved_) db_clear_error();
}

CatalogueStack::~CatalogueStack() {
    if (saved_ && db_restore_stack(number_) == 0) db_clear_error();
}

void CatalogueStack::keep() {
    if (saved_ && db_destroy_stack(number_) == 0) db_clear_error();
    // Dropped even when the destroy call fails, so the destructor no longer restores and the
    // element reached stays current.
    saved_ = false;
}

bool catalogue_go_to(std::span<const int32_t, 2> reference) {
    if (catalogue_null(reference)) return false;
    DGOTO(reference);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

bool catalogue_reference(int32_t attribute, std::array<int32_t, 2>& reference) {
    reference = {0, 0};
    DGETF(attribute, reference);
    if (db_last_error() == 0) return true;
    db_clear_error();
    // Zeroed again because the failed read may have written into it: a caller that ignores the
    // false still finds a null reference.
    reference = {0, 0};
    return false;
}

void for_each_member(const std::function<void()>& visit) {
    DBEFOR();
    db_clear_error();
    for (;;) {
        // An error here is how the loop ends, so it is cleared and not reported.
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            return;
        }
        visit();
        // Steps back up to the owner so that the next DFIND goes on among its members. The visit
        // must therefore end on the member it began on, as the nested calls from walk_below do.
        DRETUR();
        db_clear_error();
    }
}

int32_t catalogue_current_type() {
    int32_t type = 0;
    DGETI(names::kElementType, type);
    if (db_last_error() == 0) return type;
    db_clear_error();
    return 0;
}

int32_t catalogue_spec_attribute(int32_t type_word, int32_t actual_type) {
    // The actual type counts for the implied tube word alone: that word on a branch gives
    // kBranchTube, while any other word on the same branch gives kSpecReference.
    if (type_word != names::kImpliedTube) return names::kSpecReference;
    if (IPCOMP(actual_type) > 0) return names::kComponentTube;
    if (actual_type == names::kBranch) return names::kBranchTube;
    if (actual_type == names::kHanger) return names::kHangerTube;
    return names::kSpecReference;
}

}  // namespace krv
