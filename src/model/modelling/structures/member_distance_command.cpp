// The distance command of members along sections and vertex spans.
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_transforms.h"
#include "language/expressions/compile_state.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/structures/section_distances.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace member_distance {

namespace names = section_names;
using Vec = std::array<float, 3>;

namespace {

constexpr int32_t kDistanceModule = 73;
constexpr int32_t kDistanceWrongType = 3;
constexpr int32_t kNoSpan = 31;
constexpr int32_t kJointDatum = name_code("JLDATU");
constexpr int32_t kDistanceKind = name_code("DIST");
// Sections no longer than this get no direction, which avoids dividing by a length near zero.
constexpr float kDistanceShortest = 0.001F;

// Carries the command from step to step. Step 9 must come first, because it clears the record and
// notes the element and type that the later steps write to.
struct DistanceRecord {
    // Set by steps 3 and 8. Without it step 2 stores the value as it stands and ignores length and
    // fraction.
    bool given = false;
    ElementRef element{};
    int32_t type = 0;
    float value = 0.0F;
    // The distance that offsets start from: the member's own stored distance after line_set_up, or
    // the picked node's after sibling.
    float base = 0.0F;       // Z
    float length = 0.0F;     // L
    float fraction = 0.0F;   // f
    int32_t attribute = 0;
    Vec along{};             // V
};

DistanceRecord& member_distance_command_record() {
    static DistanceRecord state;
    return state;
}

bool is_vertex(int32_t type) { return type == names::kPanelVertex || type == names::kSectionVertex; }

float dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The span that carries the current element: its start, unit direction and
// length; false after the message when a vertex span cannot be found, or
// quietly for a section of no length when quiet_short is set.
struct Span {
    Vec start{};
    Vec direction{};
    float length = 0.0F;
    bool vertex = false;
    int32_t owner_type = 0;
    // The owning vertex for a vertex span, otherwise the section reached by climbing. line_set_up
    // starts its search for the structure here.
    ElementRef carrier{};
};

// The current element must be the member itself, since the span is found from its owner. A vertex
// owner supplies the span directly, and any other owner leads up to a section whose two end
// positions define it.
bool span_of(Span& span) {
    const DB_StackGuard kept;
    const ElementRef owner = current_owner();
    if (!go_to_reference(owner)) return false;
    span.owner_type = current_element_type();
    span.carrier = owner;
    if (is_vertex(span.owner_type)) {
        span.vertex = true;
        int32_t status = 0;
        if (span.owner_type == names::kSectionVertex) {
            GTSEPS(owner, span.owner_type, span.start, status);
        } else {
            frame_reads::three_reals(names::kPosition, span.start);
        }
        Vec vector{};
        GVTSPN(owner, vector, status);
        span.length = std::sqrt(dot(vector, vector));
        // A length of zero is refused before the division below, so a vertex span returned with
        // true has a unit direction.
        if (status != 0 || span.length <= 0.0F) {
            MRSREF(1, owner);
            ERROR(kDistanceModule, kNoSpan, true);
            return false;
        }
        for (std::size_t i = 0; i < 3; ++i) span.direction[i] = vector[i] / span.length;
        return true;
    }
    int32_t status = 0;
    CLIMB(names::kSection, status);
    // The generic section is tried only when no plain section was found. The error left by a
    // failed climb is cleared afterwards, as a missing section is not treated as a failure.
    if (status != 0) CLIMB(names::kGenericSection, status);
    db_clear_error();
    if (status != 0) return true;  // no span: zero vectors
    span.carrier = current_reference();
    Vec end{};
    frame_reads::three_reals(names::kStartPosition, span.start);
    frame_reads::three_reals(names::kEndPosition, end);
    const Vec vector{end[0] - span.start[0], end[1] - span.start[1], end[2] - span.start[2]};
    span.length = std::sqrt(dot(vector, vector));
    // For a very short section the direction stays zero and the result is still true. Callers that
    // need a usable direction must test the length, as take_span does.
    if (span.length > kDistanceShortest) {
        for (std::size_t i = 0; i < 3; ++i) span.direction[i] = vector[i] / span.length;
    }
    return true;
}

void put_value(float value) {
    DistanceRecord& state = member_distance_command_record();
    bool ok = false;
    BPUTR(state.attribute, value, state.element, state.type, ok);
    if (!ok) LABORT();
}

// The positioning state set for a move of the member along its span.
void line_set_up() {
    DistanceRecord& state = member_distance_command_record();
    // Stays zero when the attribute cannot be read, and the read error is cleared so that the move
    // starts from the beginning of the span.
    state.base = 0.0F;
    DGETR(state.attribute, state.base);
    db_clear_error();
    Span span;
    if (!span_of(span)) return LABORT();
    PosComRecord& positioning = poscom();
    for (std::size_t i = 0; i < 3; ++i) {
        // The move starts at the member's present place. With start (0, 0, 0), direction (1, 0, 0)
        // and base 250 the origin is (250, 0, 0).
        positioning.movement_origin[i] = span.start[i] + state.base * span.direction[i];
    }
    positioning.movement_direction = span.direction;
    positioning.distance = 0.0F;
    positioning.plane_origin = positioning.movement_origin;
    positioning.plane_direction = span.direction;
    {
        const DB_StackGuard kept;
        int32_t status = 0;
        if (go_to_reference(span.carrier)) CLIMB(names::kStructure, status);
        db_clear_error();
        // Without a structure above the carrier the frame and reference elements keep their
        // earlier values.
        if (status == 0) {
            positioning.frame_element = current_reference();
            positioning.frame_type = names::kStructure;
            positioning.reference_element = positioning.frame_element;
            positioning.reference_type = names::kStructure;
        }
    }
    positioning.valid = true;
    posaux().reference_point_known = false;
}

bool take_span() {
    DistanceRecord& state = member_distance_command_record();
    Span span;
    if (!span_of(span)) {
        LABORT();
        return false;
    }
    // Stricter than span_of, which accepts a short section or none: a fraction or a projection
    // would mean nothing there. Vertex spans have already been tested for a positive length.
    if (!span.vertex && std::fabs(span.length) <= kDistanceShortest) {
        LABORT();
        return false;
    }
    state.length = span.length;
    state.along = span.direction;
    return true;
}

// The marked point projected on the span.
void from_mark() {
    DistanceRecord& state = member_distance_command_record();
    // Run first because it fills state.along, the direction used for the projection at the end.
    if (!take_span()) return;
    const MrkComRecord& mark = mrkcom();
    if (!mark.valid) return LABORT();
    Vec world = mark.position;
    {
        const DB_StackGuard kept;
        std::array<float, 12> transform{};
        int32_t status = 0;
        if (go_to_reference(mark.element)) WSTRAM(transform, status);
        // The mark is held in the frame of its own element, so it is brought to world coordinates
        // before it is taken into the member's frame.
        if (status == 0) TRAVEC(world, transform, mark.position);
    }
    // Computed again for the start point, since the record keeps only the length and direction.
    // The result needs no test after take_span has succeeded.
    Span span;
    span_of(span);
    Vec local{};
    Vec unused{};
    {
        const DB_StackGuard kept;
        // Frame elements that carry no position of their own read it in the
        // nearest owner that does.
        if (IFCOMP(state.type) > 0 && state.type != name_code("PANE")) {
            int32_t status = 0;
            CLIMBA(names::kPosition, status);
            db_clear_error();
        }
        PINORI(local, unused, world, Vec{0.0F, 0.0F, 1.0F});
    }
    const Vec offset{local[0] - span.start[0], local[1] - span.start[1], local[2] - span.start[2]};
    // The part of the offset along the span becomes the distance, and any sideways part is
    // dropped. An offset of (300, 40, 0) along (1, 0, 0) gives 300. Nothing is stored for a joint
    // datum.
    if (state.type != kJointDatum) put_value(dot(offset, state.along));
}

void sibling() {
    DistanceRecord& state = member_distance_command_record();
    ElementRef other{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(other, type, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    if (type != names::kSecondaryNode) return refuse_command(kDistanceModule, kDistanceWrongType);
    ElementRef owner{};
    float distance = 0.0F;
    {
        const DB_StackGuard kept;
        if (!go_to_reference(other)) return LABORT();
        owner = current_owner();
        DGETR(names::kDistance, distance);
        db_clear_error();
    }
    // Distances count from the start of the owner's span, so the picked node's distance can serve
    // as a base only under the same owner.
    if (owner != current_owner()) return LABORT();
    state.base = distance;
}

// After step 9, step 1, 6 or 7 chooses the attribute, the middle steps build up value, fraction
// and length, and step 2 writes the result. Step 11 instead writes what the positioning state has
// reached.
void member_distance_command_run(int32_t step) {
    DistanceRecord& state = member_distance_command_record();
    switch (step) {
        case 9:
            state = DistanceRecord{};
            state.element = current_reference();
            state.type = current_element_type();
            return;
        case 1:
            state.attribute = names::kDistance;
            // A joint datum has no distance to move along a span. Step 2 writes its proportion
            // instead.
            if (state.type == kJointDatum) return;
            if (state.type != names::kFitting && state.type != names::kCompoundFitting &&
                state.type != names::kSectionVertex && state.type != names::kSecondaryNode &&
                state.type != names::kPointLoad) {
                return refuse_command(kDistanceModule, kDistanceWrongType);
            }
            return line_set_up();
        case 6:
        case 7:
            if (state.type != names::kDistributedLoad) return refuse_command(kDistanceModule, kDistanceWrongType);
            state.attribute = step == 6 ? names::kStartDistance : names::kEndDistance;
            return line_set_up();
        case 3:
            state.given = true;
            state.fraction = TKVALR();
            return;
        // Turns a fraction measured from one end into the same place measured from the other, for
        // example 0.25 into 0.75.
        case 5: state.fraction = 1.0F - state.fraction; return;
        case 8:
            // Measures back from the far end, so the value must be set before this step. With
            // length 6000 and value 500, step 2 computes 6000 * 1 - 500 = 5500.
            state.fraction = 1.0F;
            state.given = true;
            state.value = -state.value;
            if (state.type != kJointDatum) take_span();
            return;
        case 10: take_span(); return;
        case 12: return from_mark();
        case 13: return sibling();
        // Steps 14 and 15 use the base, so line_set_up or sibling must have set it. Step 14 takes
        // it as the result, and step 15 adds the given value to it.
        case 14: state.value = state.base; return;
        case 15: state.value += state.base; return;
        case 16:
            // A length converts by the distance unit it was given in, or the
            // project's: millimetres stay, inches scale by 25.4, metres by 1000.
            if (!EXGERU(kDistanceKind, state.value)) LABORT();
            return;
        case 2:
            if (state.type == kJointDatum) {
                if (!state.given) return;
                bool ok = false;
                BPUTR(names::kJointDatumProportion, state.fraction, state.element, state.type, ok);
                if (!ok) LABORT();
                return;
            }
            // Needs the length that take_span stored. Length 6000, fraction 0.25 and value 100
            // give 1600.
            if (state.given) state.value = state.length * state.fraction + state.value;
            return put_value(state.value);
        case 11: {
            if (state.type == kJointDatum) return;
            const PosComRecord& positioning = poscom();
            Vec reached{};
            bool moved = false;
            POSCAL(positioning.movement_origin, positioning.movement_direction, positioning.plane_origin,
                   positioning.plane_direction, positioning.distance, reached, moved);
            // When no point was reached the stored distance is left untouched.
            if (!moved) return;
            const Vec offset{reached[0] - positioning.movement_origin[0], reached[1] - positioning.movement_origin[1],
                             reached[2] - positioning.movement_origin[2]};
            // The movement origin already lies at the base, so only the travel from there is
            // added. A base of 250 and a move of 100 along the span give 350.
            return put_value(state.base + dot(offset, positioning.movement_direction));
        }
        default: return;
    }
}

}  // namespace
}  // namespace member_distance

void SZDIS(int32_t& step) {
    const structures::Trace trace("structures/SZDIS");
    member_distance::member_distance_command_run(step);
}

}  // namespace krv
