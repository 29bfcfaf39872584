// The end and attachment command of structural elements: positions and
// directions from the positioning state written into the frame of the
// element's owner.
#include <array>
#include <cmath>
#include <initializer_list>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "geometry/backend/section_frames.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/structures/section_ends.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_trace.h"
#include "runtime/messages/message_routines.h"

namespace krv::structural_end {

using section_names::kCompoundFitting;
using section_names::kCuttingDirection;
using section_names::kDrawingCategory;
using section_names::kDrawingDirection;
using section_names::kDrawingPolicy;
using section_names::kDrawingSpecification;
using section_names::kEndDirection;
using section_names::kEndPosition;
using section_names::kFitting;
using section_names::kFixing;
using section_names::kNodePosition;
using section_names::kOffset;
using section_names::kOpeningDirection;
using section_names::kPlaneOffsets;
using section_names::kPrimaryCompoundJoint;
using section_names::kPrimaryJoint;
using section_names::kPrimaryNode;
using section_names::kSecondaryCompoundJoint;
using section_names::kSecondaryJoint;
using section_names::kSection;
using section_names::kSectionVertex;
using section_names::kStartDirection;
using section_names::kStartPosition;
using section_names::kStructure;
using section_names::kSubFitting;
using section_names::kSubJoint;
using section_names::kTemplate;
using section_names::kWorld;

namespace {

// Sent with each refusal number, so the numbers below have a meaning only within this module.
constexpr int32_t kStructuralEndModule = 73;
constexpr int32_t kNoPosition = 1;
constexpr int32_t kStructuralEndNoDirection = 2;
constexpr int32_t kStructuralEndWrongType = 3;
constexpr int32_t kStructuralEndNoFrame = 4;
constexpr int32_t kNoLength = 5;
constexpr int32_t kUnreadable = 6;
constexpr int32_t kNoOrientation = 7;
// The longest distance between a section's ends that squared_end still treats as no length, in the
// units of the end positions.
constexpr float kStructuralEndShortest = 0.001F;

// What step 12 notes about the current element. The later steps write to this element and test
// this type, even if the current element has moved since.
struct StructuralEndRecord {
    ElementRef element{};
    int32_t type = 0;
    ElementRef owner{};
};

// One record lives for the whole run and is shared by successive STRAP calls. Until step 12 fills
// it, the references are null and the type is 0.
StructuralEndRecord& structural_end_command_record() {
    static StructuralEndRecord state;
    return state;
}

void structural_end_command_refuse(int32_t number) { refuse_command(kStructuralEndModule, number); }

// The element is handed to the message before the refusal is raised, so that the text can name it.
void refuse_for(int32_t number, std::span<const int32_t, 2> element) {
    MRSREF(1, element);
    structural_end_command_refuse(number);
}

// Tests the recorded type and raises the refusal itself, so a caller only has to stop on false.
bool type_among(std::initializer_list<int32_t> types) {
    for (const int32_t type : types) {
        if (type == structural_end_command_record().type) return true;
    }
    structural_end_command_refuse(kStructuralEndWrongType);
    return false;
}

// Writes to the recorded element; count is the number of reals taken from values, 3 for a position
// or direction and 2 for the plane offsets.
void structural_end_command_put(int32_t attribute, std::span<const float> values, int32_t count) {
    bool ok = false;
    BPUTRA(attribute, values, count, structural_end_command_record().element, structural_end_command_record().type, ok);
}

// Without a given position this refuses and leaves value as it was, so callers must not write
// after false.
bool position(std::array<float, 3>& value) {
    if (!poscom().given_position_set) {
        structural_end_command_refuse(kNoPosition);
        return false;
    }
    value = poscom().given_position;
    return true;
}

bool direction(std::array<float, 3>& value) {
    if (!posaux().given_direction_set) {
        structural_end_command_refuse(kStructuralEndNoDirection);
        return false;
    }
    value = posaux().given_direction;
    return true;
}

// The type is tested first and the position is fetched only if it passes, so a wrong type with no
// position given raises one refusal, not two.
void put_position(int32_t attribute, std::initializer_list<int32_t> types) {
    std::array<float, 3> value{};
    if (type_among(types) && position(value)) structural_end_command_put(attribute, value, 3);
}

void put_direction(int32_t attribute, std::initializer_list<int32_t> types) {
    std::array<float, 3> value{};
    if (type_among(types) && direction(value)) structural_end_command_put(attribute, value, 3);
}

// Section ends go through PUTEND, which also receives the owner. A status other than 0 is used
// directly as the refusal number, so PUTEND's statuses share the numbering of the constants above.
void structural_end_command_put_end(int32_t attribute, std::span<const float, 3> value) {
    int32_t status = 0;
    PUTEND(structural_end_command_record().element, structural_end_command_record().owner, attribute, value, status);
    if (status != 0) structural_end_command_refuse(status);
}

// The element that gives the frame of a fitting-class element: its
// structure or template, else the world's member it stands under.
void fitting_frame() {
    PosComRecord& state = poscom();
    // The climb moves the current element, and the guard brings it back on every way out.
    const DB_StackGuard kept;
    // The first pass looks at the starting element itself, before any move to an owner. The limit
    // on steps ends the search even if the chain of owners never reaches a type that stops it.
    for (int32_t steps = 0; steps < kMaxOwnerSteps; ++steps) {
        const int32_t type = current_element_type();
        if (type == kStructure || type == kTemplate) {
            state.frame_element = current_reference();
            state.frame_type = type;
            state.given_position_set = true;
            return;
        }
        if (type == kWorld) {
            state.frame_element = current_owner();
            state.frame_type = frame_reads::owner_type();
            return;
        }
        if (!frame_reads::go_to_owner()) break;
    }
    // Reached both when an owner cannot be entered and when the steps run out.
    structural_end_command_refuse(kStructuralEndNoFrame);
}

// Must run before the steps that use the record. It notes the element, then picks the frame: a
// climb for the fitting class, DBOWNR's answer for the second class, and the frame already in the
// positioning state for the drawing types.
void structural_end_command_start() {
    StructuralEndRecord& state = structural_end_command_record();
    state.element = current_reference();
    state.type = current_element_type();
    state.owner = current_owner();
    PosComRecord& positioning = poscom();
    if (IFCOMP(state.type) > 0) {
        fitting_frame();
    } else if (IPFCOM(state.type) > 0) {
        int32_t owner_type = 0;
        int32_t status = 0;
        DBOWNR(state.element, state.type, positioning.frame_element, owner_type, status);
        positioning.frame_type = owner_type;
    } else if (state.type != kDrawingPolicy && state.type != kDrawingCategory &&
               state.type != kDrawingSpecification) {
        // Leaves before the reference element is touched, though the record already holds the
        // refused element.
        return structural_end_command_refuse(kStructuralEndWrongType);
    }
    // The reference starts out equal to the frame, in element and type.
    positioning.reference_element = positioning.frame_element;
    positioning.reference_type = positioning.frame_type;
}

// The position along the first two axes of the orientation of the element
// two levels up.
void plane_offsets() {
    std::array<float, 3> value{};
    if (!type_among({kFitting}) || !position(value)) return;
    std::array<float, 9> axes{};
    {
        // The guard sits in a block of its own so that the current element is back in place before
        // the put below.
        const DB_StackGuard kept;
        for (int level = 0; level < 2; ++level) {
            // The message names the element at which the climb stopped, not the fitting.
            if (!frame_reads::go_to_owner()) return refuse_for(kUnreadable, current_reference());
        }
        int32_t status = 0;
        PINAOR(axes, status);
        if (status != 0) return refuse_for(kNoOrientation, current_reference());
    }
    // Each offset is the dot product of the position with one axis: axes 0 to 2 hold the first, 3
    // to 5 the second. With axes (1,0,0) and (0,1,0), the position (10,20,5) gives 10 and 20; the
    // part along the third axis is dropped.
    const std::array<float, 2> offsets{value[0] * axes[0] + value[1] * axes[1] + value[2] * axes[2],
                                       value[0] * axes[3] + value[1] * axes[4] + value[2] * axes[5]};
    structural_end_command_put(kPlaneOffsets, offsets, 2);
}

// Derives the cutting direction from the joint itself, so no given direction is needed. Primary
// joints and subjoints copy their opening direction, and a secondary joint uses the third axis of
// its orientation. Other types are refused, compound joints included.
void cutting_from_opening() {
    const int32_t type = structural_end_command_record().type;
    std::array<float, 3> value{};
    if (type == kPrimaryJoint || type == kSubJoint) {
        if (!frame_reads::three_reals(kOpeningDirection, value)) return refuse_for(kUnreadable, structural_end_command_record().element);
    } else if (type == kSecondaryJoint) {
        std::array<float, 9> axes{};
        int32_t status = 0;
        PICAOR(axes, status);
        if (status != 0) return refuse_for(kNoOrientation, structural_end_command_record().element);
        value = {axes[6], axes[7], axes[8]};
    } else {
        return structural_end_command_refuse(kStructuralEndWrongType);
    }
    structural_end_command_put(kCuttingDirection, value, 3);
}

// The direction along the section from its own end positions.
void squared_end(int32_t attribute) {
    // For any other type no direction is worked out here; PUTEND receives a zero vector.
    if (structural_end_command_record().type != kSection) return structural_end_command_put_end(attribute, std::array<float, 3>{});
    std::array<float, 3> structural_end_command_start{};
    std::array<float, 3> end{};
    if (!frame_reads::three_reals(kStartPosition, structural_end_command_start) || !frame_reads::three_reals(kEndPosition, end)) {
        return refuse_for(kUnreadable, structural_end_command_record().element);
    }
    std::array<float, 3> along{end[0] - structural_end_command_start[0], end[1] - structural_end_command_start[1], end[2] - structural_end_command_start[2]};
    const float length = std::sqrt(along[0] * along[0] + along[1] * along[1] + along[2] * along[2]);
    // Also keeps the division below away from zero when both ends coincide.
    if (std::fabs(length) <= kStructuralEndShortest) return refuse_for(kNoLength, structural_end_command_record().element);
    // Makes a unit vector that points from the chosen end into the section. For ends (0,0,0) and
    // (3000,0,4000) the length is 5000: the start direction becomes (0.6,0,0.8) and the end
    // direction (-0.6,0,-0.8).
    const float scale = (attribute == kStartDirection ? 1.0F : -1.0F) / length;
    for (float& component : along) component *= scale;
    structural_end_command_put(attribute, along, 3);
}

// Each call performs one step, and the numbers are those the callers pass, so they cannot be
// renumbered here alone. The step is only read, although it comes by reference.
void structural_end_command_run(int32_t& step) {
    const structures::Trace trace("structures/STRAP");
    std::array<float, 3> value{};
    switch (step) {
        case 12: return structural_end_command_start();
        case 1:
            return put_position(kOffset, {kSubJoint, kCompoundFitting, kFitting, kSubFitting,
                                          kSecondaryCompoundJoint, kPrimaryCompoundJoint, kPrimaryJoint,
                                          kSecondaryJoint, kSectionVertex});
        case 2: return put_direction(kOpeningDirection, {kPrimaryJoint, kPrimaryCompoundJoint});
        case 3: return put_direction(kCuttingDirection, {kFixing, kSubJoint, kPrimaryJoint, kSecondaryJoint});
        // Steps 4 to 7 make no type test of their own; they pass the element and owner to PUTEND
        // and refuse with the status it returns.
        case 4:
            if (direction(value)) structural_end_command_put_end(kStartDirection, value);
            return;
        case 5:
            if (direction(value)) structural_end_command_put_end(kEndDirection, value);
            return;
        case 6:
            if (position(value)) structural_end_command_put_end(kStartPosition, value);
            return;
        case 7:
            if (position(value)) structural_end_command_put_end(kEndPosition, value);
            return;
        case 8: return plane_offsets();
        case 9: return cutting_from_opening();
        case 10: return squared_end(kStartDirection);
        case 11: return squared_end(kEndDirection);
        case 13: return put_position(kNodePosition, {kPrimaryNode});
        case 14:
            // Written with an ordinary put and without a type test in this step.
            if (direction(value)) structural_end_command_put(kDrawingDirection, value, 3);
            return;
        // Makes the recorded owner both frame and reference, so step 12 must have run for the
        // present element.
        case 15: {
            PosComRecord& positioning = poscom();
            positioning.frame_element = structural_end_command_record().owner;
            positioning.reference_element = structural_end_command_record().owner;
            return;
        }
        // An unknown step does nothing and raises no refusal.
        default: return;
    }
}

}  // namespace
}  // namespace krv::structural_end

void krv::STRAP(int32_t& step) { structural_end::structural_end_command_run(step); }
