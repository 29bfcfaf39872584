// The reads that the transform routines share.
#include "database/changes/dbreflib/frame_reads.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/catalogue/catalogue_context.h"

namespace krv::frame_reads {

Transform identity_transform() { return {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}; }
Matrix identity_matrix() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

bool three_reals(int32_t attribute, Vector& values) {
    values = {0.0F, 0.0F, 0.0F};
    int32_t count = 3;
    DGETRA(attribute, values, count);
    const bool read = db_last_error() == 0 && count == 3;
    db_clear_error();
    if (!read) values = {0.0F, 0.0F, 0.0F};
    return read;
}

bool go_to_owner() {
    const ElementRef owner = current_owner();
    return !is_null_reference(owner) && go_to_reference(owner);
}

CatalogueContextKeeper::CatalogueContextKeeper() { CGTCT2(reference_, word_); }
CatalogueContextKeeper::~CatalogueContextKeeper() { CSTCT2(reference_, word_); }

int32_t owner_type() {
    const DB_StackGuard keep;
    return go_to_owner() ? current_element_type() : 0;
}

}  // namespace krv::frame_reads
