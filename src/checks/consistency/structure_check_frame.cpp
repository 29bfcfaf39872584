// The frame of the structural checks and the frame-element lookup they share.
#include "checks/consistency/structure_check_frame.h"

#include <algorithm>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv::datacon {

// stack_ is the first member, so it is constructed before go_to moves the current element. The
// reference insert is set even when go_to fails, and callers have to test entered() before
// reading.
StructuralCheck::StructuralCheck(std::span<const int32_t, 2> reference, int32_t type) : type_(type) {
    std::copy(reference.begin(), reference.end(), reference_.begin());
    entered_ = go_to(reference_);
    MRSREF(1, reference_);
}

// The body runs before the members are destroyed, so the kernel error is cleared before stack_
// goes. Resetting headerDone keeps one element's header state from carrying over to the next.
StructuralCheck::~StructuralCheck() {
    db_clear_error();
    check_state().headerDone = false;
}

// count_ lives as long as the object, so the reports of one check share it and another check
// starts again from 0.
void StructuralCheck::report(int32_t module, int32_t msgno) { STRERR(reference_, type_, module, msgno, count_); }

void StructuralCheck::back() const {
    DGOTO(reference_);
    kernel_ok();
}

bool frame_element(CheckReference& frame) {
    // The climb moves the current element, and this object covers the failing returns as well as
    // the last one.
    const KeptStack kept;
    int32_t status = 0;
    CLIMBA(name_code("POS"), status);
    if (status != 0 || !kernel_ok()) return false;
    return read_own(frame);
}

int32_t shared_value(std::span<const int32_t, 2> element) {
    int32_t type = 0;
    if (!read_type(type)) return 0;
    int32_t value = 0;
    int32_t status = 0;
    GATWR1(element, type, name_code("GTYP"), value, status);
    if (!kernel_ok() || status != 0) return 0;
    return value;
}

bool transform_between(std::span<float, 12> transform, std::span<const int32_t, 2> a,
                       std::span<const int32_t, 2> b) {
    int32_t status = 0;
    CSTRAM(transform, a, b, status);
    return kernel_ok() && status == 0;
}

}  // namespace krv::datacon
