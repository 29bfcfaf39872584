#include "database/changes/krvdblib/component_lists.h"

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

// A logical of the current element; false when it cannot be read.
bool read_logical(int32_t attribute, int32_t& value) {
    DGETL(attribute, value);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

}  // namespace

bool switched_off_member() {
    if (current_element_type() != kSkippableMemberType) return false;
    int32_t included = 0;
    return read_logical(kInclusionFlag, included) && (included & 1) == 0;
}

bool tube_follows_current() {
    // Through the getter: the modelling database computes the flag from the
    // geometry, a schema that stores it answers what it holds.
    int32_t flag = 0;
    int32_t status = 0;
    GATLG1(current_reference(), current_element_type(), kTubeFlag, flag, status);
    db_clear_error();
    return status == 0 && (flag & 1) != 0;
}

}  // namespace krv
