// The puts of ends that the structural and positioning commands share.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/structures/section_ends.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_trace.h"

namespace krv {
namespace section_end_puts {

using section_names::kEndDirection;
using section_names::kEndPosition;
using section_names::kFirstMember;
using section_names::kGenericSection;
using section_names::kHeadConnected;
using section_names::kLastMember;
using section_names::kPosition;
using section_names::kSection;
using section_names::kSpine;
using section_names::kSpineDirection;
using section_names::kSpinePoint;
using section_names::kStartDirection;
using section_names::kStartPosition;
using section_names::kTailConnected;
using section_names::kTrue;
using section_names::kType;

namespace {

void section_end_puts_put_end(int32_t attribute, std::span<const float, 3> values, std::span<const int32_t, 2> element,
             int32_t type, int32_t marker, bool& ok) {
    BPUTRA(attribute, values, 3, element, type, ok);
    if (!ok) return;
    // Types that do not record their ends as connected are left alone.
    bool records = false;
    {
        const DB_StackGuard kept;
        records = go_to_reference(element) && QATTAL(marker);
    }
    if (records) BPUTL(marker, kTrue, element, type, ok);
}

bool is_direction(int32_t attribute) {
    return attribute == kSpineDirection || attribute == kStartDirection || attribute == kEndDirection;
}

bool is_position(int32_t attribute) { return attribute == kStartPosition || attribute == kEndPosition; }

// The value given in the frame of frame as it reads in the frame of the
// current element's owner: turned alone for a direction, moved too for a
// point. An owner that is the frame itself takes the value as it stands.
int32_t into_owner_frame(std::span<const int32_t, 2> frame, bool point, std::span<const float, 3> values,
                         std::array<float, 3>& result) {
    result = {values[0], values[1], values[2]};
    const ElementRef owner = current_owner();
    if (owner[0] == frame[0] && owner[1] == frame[1]) return 0;
    std::array<float, 12> transform{};
    int32_t status = 0;
    CSTRAM(transform, owner, frame, status);
    if (status != 0) return status;
    if (!point) transform[9] = transform[10] = transform[11] = 0.0F;
    TRAVEC(result, transform, values);
    return 0;
}

// Down to the first member of the type found from the side the word names;
// false, the kernel's error cleared, when there is none.
bool down_to_member(int32_t side, int32_t type) {
    DFINDI(side, kType, type, type);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

bool put_converted(std::span<const int32_t, 2> frame, bool point, int32_t attribute,
                   std::span<const float, 3> values, int32_t& status) {
    std::array<float, 3> converted{};
    status = into_owner_frame(frame, point, values, converted);
    if (status != 0) return false;
    bool ok = false;
    BPUTRA(attribute, converted, 3, current_reference(), current_element_type(), ok);
    return ok;
}


// The end written, false when the put was refused or did not happen.
bool put_section_end(std::span<const int32_t, 2> element, std::span<const int32_t, 2> frame, int32_t attribute,
                     std::span<const float, 3> values, int32_t& status) {
    status = 0;
    const DB_StackGuard kept;
    if (!go_to_reference(element)) {
        status = kEndNotTaken;
        return false;
    }
    const int32_t type = current_element_type();
    if (is_direction(attribute)) {
        if (type == kSection || type == kSpine) return put_converted(frame, false, attribute, values, status);
        if (type == kGenericSection && down_to_member(kFirstMember, kSpine)) {
            return put_converted(frame, false, attribute, values, status);
        }
        status = kEndNotTaken;
        return false;
    }
    if (!is_position(attribute)) return false;
    if (type == kSection) return put_converted(frame, true, attribute, values, status);
    if ((type != kGenericSection && type != kSpine) ||
        (type == kGenericSection && !down_to_member(kFirstMember, kSpine))) {
        status = kEndNotTaken;
        return false;
    }
    // The spine's first point is the start of the section, its last the end.
    if (!down_to_member(attribute == kStartPosition ? kFirstMember : kLastMember, kSpinePoint)) {
        status = kEndNotTaken;
        return false;
    }
    return put_converted(frame, true, kPosition, values, status);
}

}  // namespace
}  // namespace section_end_puts

void STHEAD(int32_t attribute, std::span<const float, 3> values, std::span<const int32_t, 2> element, int32_t type,
            bool& ok) {
    section_end_puts::section_end_puts_put_end(attribute, values, element, type, section_names::kHeadConnected, ok);
}

void STTAIL(int32_t attribute, std::span<const float, 3> values, std::span<const int32_t, 2> element, int32_t type,
            bool& ok) {
    section_end_puts::section_end_puts_put_end(attribute, values, element, type, section_names::kTailConnected, ok);
}

void PUTEND(std::span<const int32_t, 2> element, std::span<const int32_t, 2> frame, int32_t attribute,
            std::span<const float, 3> values, int32_t& status) {
    const structures::Trace trace("structures/PUTEND");
    section_end_puts::put_section_end(element, frame, attribute, values, status);
}

bool put_end_written(std::span<const int32_t, 2> element, std::span<const int32_t, 2> frame, int32_t attribute,
                     std::span<const float, 3> values, int32_t& status) {
    const structures::Trace trace("structures/PUTEND");
    return section_end_puts::put_section_end(element, frame, attribute, values, status);
}

}  // namespace krv
