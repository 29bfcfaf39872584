// The extension of a section at its start or end, the members along it kept
// in their places when the start moves.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "language/expressions/compile_state.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/structures/section_distances.h"
#include "model/modelling/structures/section_members.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace extend_command {

namespace names = section_names;
using Vec = std::array<float, 3>;

namespace {

// Module number that refuse_command is given along with one of the three reasons below it.
constexpr int32_t kExtendModule = 73;
constexpr int32_t kExtendNoFrame = 4;
constexpr int32_t kNotASection = 24;
constexpr int32_t kExtendNoDirection = 214;
constexpr int32_t kExtendDistanceKind = name_code("DIST");
// A movement direction shorter than this counts as no direction at all, which to_position refuses.
constexpr float kExtendShortest = 0.001F;
constexpr float kNoGrowth = 1e-6F;

// What one extension carries from step to step. Step 1 resets it, steps 2 and 3 choose the end,
// the moving steps write that end and, for the start, leave the growth, and step 8 reads the
// growth to shift the members. Without step 2 the end position is the one that moves.
struct ExtendRecord {
    ElementRef element{};
    int32_t type = 0;
    float growth = 0.0F;  // e: how far the start moved outwards
    int32_t end = names::kEndPosition;
};

// The record is a static, so it outlives each call of EXTEN and is shared by all steps.
ExtendRecord& extend_command_record() {
    static ExtendRecord state;
    return state;
}

float extend_distance(const Vec& a, const Vec& b) {
    const float x = a[0] - b[0];
    const float y = a[1] - b[1];
    const float z = a[2] - b[2];
    return std::sqrt(x * x + y * y + z * z);
}

// Both positions are read from the current element, so the section has to be current when a step
// calls this.
void read_ends(Vec& start, Vec& end) {
    frame_reads::three_reals(names::kStartPosition, start);
    frame_reads::three_reals(names::kEndPosition, end);
}

// The write goes to the element recorded in step 1, and a refused write ends in LABORT.
void extend_command_put_end(int32_t attribute, const Vec& value) {
    bool ok = false;
    BPUTRA(attribute, value, 3, extend_command_record().element, extend_command_record().type, ok);
    if (!ok) LABORT();
}

bool along_axis(Vec& axis) {
    std::array<float, 9> orientation{};
    int32_t status = 0;
    PINAOR(orientation, status);
    db_clear_error();
    // The section's axis is the last three of the nine orientation numbers.
    axis = {orientation[6], orientation[7], orientation[8]};
    return status == 0;
}

void start() {
    ExtendRecord& state = extend_command_record();
    // The reset comes first, so that no growth or chosen end of an earlier extension is carried
    // into this one.
    state = ExtendRecord{};
    state.element = current_reference();
    state.type = current_element_type();
    // The type is already in the record when it is refused here, and extend_command_run tests it
    // again, so the later steps do nothing for an element that is not a section.
    if (state.type != names::kSection) {
        MRSHSH(1, state.type);
        return refuse_command(kExtendModule, kNotASection);
    }
    Vec from{};
    Vec to{};
    read_ends(from, to);
    PosComRecord& positioning = poscom();
    // Movement and plane both start at the section's end, matching the record's default end; step
    // 2 puts them at the start instead.
    positioning.movement_origin = to;
    Vec direction{to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    const float length = extend_distance(to, from);
    // A section from (0,0,0) to (0,0,2000) gets the direction (0,0,1). Where the ends coincide the
    // division is left out and the direction stays zero, which to_position later refuses.
    if (length > 0.0F) {
        for (float& c : direction) c /= length;
    }
    positioning.movement_direction = direction;
    positioning.distance = 0.0F;
    positioning.plane_origin = to;
    positioning.plane_direction = direction;
    // The climb below makes another element current; the guard keeps the section's place for the
    // steps that follow.
    const DB_StackGuard kept;
    int32_t status = 0;
    CLIMBA(names::kPosition, status);
    db_clear_error();
    if (status != 0) return refuse_command(kExtendModule, kExtendNoFrame);
    positioning.frame_element = current_reference();
    positioning.frame_type = current_element_type();
    positioning.reference_element = positioning.frame_element;
    positioning.reference_type = positioning.frame_type;
    // Reached only after a successful climb; by_vector aborts when this flag is not set.
    positioning.valid = true;
    posaux().reference_point_known = false;
}

void by_vector() {
    ExtendRecord& state = extend_command_record();
    if (!poscom().valid) return LABORT();
    Vec from{};
    Vec to{};
    read_ends(from, to);
    const Vec& by = posaux().relative_vector;
    if (state.end == names::kStartPosition) {
        // The old length has to be taken before the loop changes the start. The growth is the
        // change in length, not the length of the vector: with 400 between the ends, a start moved
        // 300 squarely sideways gives a length of 500 and a growth of 100.
        const float before = extend_distance(from, to);
        for (std::size_t i = 0; i < 3; ++i) from[i] += by[i];
        extend_command_put_end(names::kStartPosition, from);
        state.growth = extend_distance(from, to) - before;
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) to[i] += by[i];
    extend_command_put_end(names::kEndPosition, to);
}

// The start or end moved outwards along the section's own axis.
void by_amount(float amount) {
    ExtendRecord& state = extend_command_record();
    Vec axis{};
    along_axis(axis);
    Vec from{};
    Vec to{};
    read_ends(from, to);
    // A positive amount lengthens the section at either end, hence the minus here and the plus
    // below. With the axis (0,0,1) and an amount of 50, a start at z 0 goes to -50, while an end
    // at z 1000 goes to 1050.
    if (state.end == names::kStartPosition) {
        state.growth = amount;
        for (std::size_t i = 0; i < 3; ++i) from[i] -= amount * axis[i];
        return extend_command_put_end(names::kStartPosition, from);
    }
    for (std::size_t i = 0; i < 3; ++i) to[i] += amount * axis[i];
    extend_command_put_end(names::kEndPosition, to);
}

void by_proportion() {
    Vec from{};
    Vec to{};
    read_ends(from, to);
    // The token's value is a fraction of the present length: 0.1 on a section of 2000 extends it
    // by 200. The growth is left to by_amount.
    by_amount(TKVALR() * extend_distance(from, to));
}

void to_position() {
    ExtendRecord& state = extend_command_record();
    const PosComRecord& positioning = poscom();
    const Vec& d = positioning.movement_direction;
    // This catches the zero direction that step 1 leaves for a section whose ends coincide.
    if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) < kExtendShortest) {
        return refuse_command(kExtendModule, kExtendNoDirection);
    }
    Vec reached{};
    bool moved = false;
    POSCAL(positioning.movement_origin, d, positioning.plane_origin, positioning.plane_direction,
           positioning.distance, reached, moved);
    // Cleared before the test, so that a calculation that finds no point leaves move_members
    // nothing to do.
    state.growth = 0.0F;
    if (!moved) return;
    extend_command_put_end(state.end, reached);
    if (state.end != names::kStartPosition) return;
    // The growth at the start: the move from P0 to R against the direction
    // from the start towards the end.
    const Vec& p0 = positioning.movement_origin;
    // With P0 (0,0,0), the direction (0,0,1) and R (0,0,-200) the growth is 200; a start moved
    // inwards gives a negative growth.
    state.growth = (p0[0] - reached[0]) * d[0] + (p0[1] - reached[1]) * d[1] + (p0[2] - reached[2]) * d[2];
}

// Member distances count from the start, so a start moved outwards by 200 turns a distance of 500
// into 700 and the member stays where it was. This has to follow the step that moved the start; a
// moved end changes no distance.
void move_members() {
    const ExtendRecord& state = extend_command_record();
    if (state.end != names::kStartPosition || std::fabs(state.growth) <= kNoGrowth) return;
    for (const MemberDistance& member : member_distances(state.element)) {
        const DB_StackGuard kept;
        // A member that cannot be reached is passed over and the others are still shifted.
        if (!go_to_reference(member.member)) continue;
        bool ok = false;
        APUTR(member.attribute, member.value + state.growth, member.member, member.type, ok);
    }
}

void extend_command_run(int32_t step) {
    ExtendRecord& state = extend_command_record();
    if (step == 1) return start();
    // Every step but the first needs the section that step 1 recorded.
    if (state.type != names::kSection) return;
    PosComRecord& positioning = poscom();
    Vec from{};
    Vec to{};
    float amount = 0.0F;
    switch (step) {
        // Choosing the start also brings the movement and plane origins there; the direction stays
        // the one from start to end.
        case 2:
            state.end = names::kStartPosition;
            read_ends(from, to);
            positioning.movement_origin = from;
            positioning.plane_origin = from;
            return;
        case 3: state.end = names::kEndPosition; return;
        case 5: return by_vector();
        case 6: return by_proportion();
        case 7:
            // When no distance comes out of the expression the section is left as it is.
            if (EXGERU(kExtendDistanceKind, amount)) by_amount(amount);
            return;
        case 9: return to_position();
        case 8: return move_members();
        default: return;
    }
}

}  // namespace
}  // namespace extend_command

void EXTEN(int32_t& step) {
    const structures::Trace trace("structures/EXTEN");
    extend_command::extend_command_run(step);
}

}  // namespace krv
