// The boxes of modelling elements: in the world, and with or without their
// members in the wrt frame, structural components in their plate's or
// structure's frame.
#include <array>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/real_rows.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"
#include "geometry/backend/computed_values.h"

namespace krv::modelling_rows {
namespace {

// Answers three box attributes, each with six floats, through one row function apiece. box_rows
// picks the row after checking that the buffer has room. The world row asks for its box directly,
// while the other two first get a transform into the wrt frame from box_transform and pass it to a
// box routine. The row functions share the request: they either fill values and count through
// answer_box, or set found to false with a status.
constexpr int32_t kWorldBox = name_code("WVOL");
constexpr int32_t kMembersBox = name_code("LVOL");
constexpr int32_t kElementBox = name_code("EVOL");
constexpr int32_t kBoxValues = 6;
// The box routines' answer for an element with nothing boxed.
constexpr int32_t kNoGeometry = 1;
constexpr int32_t kCatalogueReference = name_code("SPRE");

// The transform of the box rows: a structural component's plate's, or
// failing that its structure's, else the element's own.
bool box_transform(RealRequest& request, std::span<float, 12> transform) {
    const int32_t type = request.type;
    // Plates and structural owners are left out of this branch because they already are the
    // elements the climb looks for, so they use their own transform below.
    if (IFCOMP(type) > 0 && type != kStructuralOwnerRole && type != kPlateRole) {
        std::array<int32_t, 2> owner{};
        {
            const GetterFrame frame;
            int32_t status = 0;
            // The climb starts from the current element, so the request's element must be current
            // on entry. The plate is tried first and the structure only if that fails.
            CLIMB(kPlateRole, status);
            if (status != 0) CLIMB(kStructuralOwnerRole, status);
            // The reference is read inside the guarded scope, while the climbed-to element is
            // still current. Either a failed climb or a failed read ends with no_frame.
            if (status == 0) DGETF(kDbSettingReference, owner);
            if (status != 0 || db_last_error() != 0) {
                db_clear_error();
                request.found = false;
                request.status = getter_status::no_frame;
                return false;
            }
        }
        GATTRC(owner, kStructuralOwnerRole, request.wrt, transform, request.status);
    } else {
        GATTRC(request.element, type, request.wrt, transform, request.status);
    }
    // Both GATTRC calls write their status straight into the request, so a failure only needs
    // found cleared; the row functions return at once without touching either.
    if (request.status == 0) return true;
    request.found = false;
    return false;
}

// Expects room for six values, which box_rows checks before any row runs.
void answer_box(RealRequest& request, std::span<const float, 6> box) {
    std::copy(box.begin(), box.end(), request.values.begin());
    request.count = kBoxValues;
}

void world_box_row(RealRequest& request) {
    std::array<float, 6> box{};
    int32_t status = 0;
    // No transform is passed, so the request's wrt frame has no effect on this row.
    BOXWOR(request.element, request.type, box, status);
    db_clear_error();
    if (status != 0) {
        request.found = false;
        // Status 1 means that nothing was boxed and becomes not_answered; any other non-zero
        // status becomes no_value.
        request.status = status == kNoGeometry ? getter_status::not_answered : getter_status::no_value;
        return;
    }
    answer_box(request, box);
}

void members_box_row(RealRequest& request) {
    std::array<float, 12> transform{};
    if (!box_transform(request, transform)) return;
    std::array<float, 6> box{};
    int32_t status = 0;
    {
        const GetterFrame frame;
        // BOXAL2 is given a type but no reference, so the element has to be made current first.
        // The guard keeps that move local to this block.
        DGOTO(request.element);
        BOXAL2(request.type, transform, true, box, status);
    }
    db_clear_error();
    if (status != 0) {
        request.found = false;
        request.status = status == kNoGeometry ? getter_status::not_answered : getter_status::no_value;
        return;
    }
    answer_box(request, box);
}

// Chooses between two box routines. A p-point member, or an element with both a catalogue
// reference and such a member, goes through BOXAL2; anything else goes through BOXELE.
void element_box_row(RealRequest& request) {
    std::array<float, 12> transform{};
    if (!box_transform(request, transform)) return;
    const int32_t member_type = kElementRoles.ppoint_member;
    std::array<int32_t, 2> catalogue{};
    std::array<int32_t, 2> member{};
    bool has_catalogue = false;
    bool has_member = false;
    {
        const GetterFrame frame;
        DGETF(kCatalogueReference, catalogue);
        has_catalogue = db_last_error() == 0;
        db_clear_error();
        DFINDI(kDbDirectionFromStart, name_code("SOFTYP"), member_type, member_type);
        // The member's reference is read only if the search succeeded. A failed search leaves its
        // error set, so the single test on the next line covers both steps.
        if (db_last_error() == 0) DGETF(kDbSettingReference, member);
        has_member = db_last_error() == 0;
        db_clear_error();
    }
    std::array<float, 6> box{};
    int32_t status = 0;
    {
        const GetterFrame frame;
        if (request.type == member_type) {
            DGOTO(request.element);
            BOXAL2(request.type, transform, true, box, status);
        } else if (has_catalogue && has_member) {
            DGOTO(member);
            BOXAL2(member_type, transform, true, box, status);
        } else {
            DGOTO(request.element);
            std::array<int32_t, 3> flags{};
            BOXELE(request.type, transform, box, flags, status);
        }
    }
    db_clear_error();
    if (status != 0) {
        request.found = false;
        request.status = status > 0 ? getter_status::no_frame : getter_status::not_answered;
        return;
    }
    answer_box(request, box);
}

}  // namespace

// False means that the attribute is not one of the three and another row may take it. True means
// that it was dealt with, even when the answer is a failure, so callers must look at found and
// status.
bool box_rows(RealRequest& request) {
    const int32_t a = request.attribute;
    if (a != kWorldBox && a != kMembersBox && a != kElementBox) return false;
    if (!room_for(request, kBoxValues)) return true;
    if (a == kWorldBox) {
        world_box_row(request);
    } else if (a == kMembersBox) {
        members_box_row(request);
    } else {
        element_box_row(request);
    }
    return true;
}

}  // namespace krv::modelling_rows
