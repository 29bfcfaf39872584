// The p-points of primitives that carry their own dimensions, and the count
// of p-points of each element type.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/element_ppoint_roles.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/loop_vertices.h"
#include "geometry/backend/spine_segments.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using ppoint_reads::Vector;
namespace roles = element_ppoint_roles;

// Slopes are kept in hundredths of a degree.
constexpr float kSlopeUnitsPerRadian = 5729.578125F;

// Both vectors start at zero, so shapes that fill in only a direction, such as the spine, give the
// origin as position.
struct OwnPoint {
    Vector position{};
    Vector direction{};
};

// The outcome of the read is dropped, so callers cannot tell a missing dimension from one of zero.
float attribute_or_zero(int32_t attribute) {
    float value = 0.0F;
    ppoint_reads::real(attribute, value);
    return value;
}

// A slope read as a real, or as an integer where the element keeps it so.
float slope(int32_t attribute) {
    float value = 0.0F;
    if (ppoint_reads::real(attribute, value)) return value;
    int32_t whole = 0;
    if (read_integer(attribute, whole)) return static_cast<float>(whole);
    return 0.0F;
}

// Both failures end in status 1 and zeroed results in ECPP1; kOutOfRange also prints a message
// unless quiet, while kNone adds none there.
enum class Answer { kFound, kNone, kOutOfRange };

// The origin is at mid-height: a height of 100 puts point 1 at z = 50 facing up and point 2 at z =
// -50 facing down.
Answer cylinder_point(int32_t number, OwnPoint& p) {
    const float h = attribute_or_zero(roles::kHeight);
    if (number == 1) p = {{0.0F, 0.0F, h / 2.0F}, {0.0F, 0.0F, 1.0F}};
    else if (number == 2) p = {{0.0F, 0.0F, -h / 2.0F}, {0.0F, 0.0F, -1.0F}};
    else return Answer::kOutOfRange;
    return Answer::kFound;
}

// Unlike the cylinder, the origin is in the base: a height of 100 gives z = 100 for point 1 and z
// = 0 for point 2.
Answer dish_point(int32_t number, OwnPoint& p) {
    const float h = attribute_or_zero(roles::kHeight);
    if (number == 1) p = {{0.0F, 0.0F, h}, {0.0F, 0.0F, 1.0F}};
    else if (number == 2) p = {{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, -1.0F}};
    else return Answer::kOutOfRange;
    return Answer::kFound;
}

// The offset is shared between the two ends: an x offset of 40 puts the top at x = 20 and the
// bottom at x = -20. The directions stay along z however large the offset is.
Answer offset_prism_point(int32_t number, OwnPoint& p) {
    const float x = attribute_or_zero(roles::kXOffset) / 2.0F;
    const float y = attribute_or_zero(roles::kYOffset) / 2.0F;
    const float h = attribute_or_zero(roles::kHeight) / 2.0F;
    if (number == 1) p = {{x, y, h}, {0.0F, 0.0F, 1.0F}};
    else if (number == 2) p = {{-x, -y, -h}, {0.0F, 0.0F, -1.0F}};
    else return Answer::kOutOfRange;
    return Answer::kFound;
}

Answer box_point(int32_t number, OwnPoint& p) {
    if (number < 1 || number > 6) return Answer::kOutOfRange;
    // Numbers 1 to 3 are the positive x, y and z faces and 4 to 6 the negative ones. Number 5
    // gives axis (5 - 1) % 3 = 1 and sign -1, the face at minus half the y length; the other
    // components stay zero.
    const auto axis = static_cast<std::size_t>((number - 1) % 3);
    const float sign = number > 3 ? -1.0F : 1.0F;
    const float length = attribute_or_zero(roles::kBoxLengths[axis]);
    p.direction[axis] = sign;
    p.position[axis] = sign * length / 2.0F;
    return Answer::kFound;
}

Answer circular_segment_point(int32_t number, OwnPoint& p) {
    // The points lie on the mean radius. With radii 40 and 60 and an angle of 90 degrees, r is 50:
    // point 1 is at (0, 50, 0) facing (-1, 0, 0), point 2 at (50, 0, 0) facing (0, -1, 0), and
    // point 3 halfway round, facing outwards.
    const float r = (attribute_or_zero(roles::kInsideRadius) + attribute_or_zero(roles::kOutsideRadius)) / 2.0F;
    const float theta = attribute_or_zero(roles::kAngle) * std::numbers::pi_v<float> / 180.0F;
    const float s = std::sin(theta);
    const float c = std::cos(theta);
    if (number == 1) {
        p = {{r * c, r * s, 0.0F}, {-s, c, 0.0F}};
    } else if (number == 2) {
        p = {{r, 0.0F, 0.0F}, {0.0F, -1.0F, 0.0F}};
    } else if (number == 3) {
        const float hs = std::sin(theta / 2.0F);
        const float hc = std::cos(theta / 2.0F);
        p = {{r * hc, r * hs, 0.0F}, {hc, hs, 0.0F}};
    } else {
        return Answer::kOutOfRange;
    }
    return Answer::kFound;
}

Answer sloped_cylinder_point(int32_t number, OwnPoint& p) {
    if (number != 1 && number != 2) return Answer::kOutOfRange;
    const float h = attribute_or_zero(roles::kHeight);
    // The slopes are held in pairs, entries 0 and 1 for the first end and 2 and 3 for the second.
    // A stored 4500 divided by the units per radian is about 0.785, or 45 degrees.
    const std::size_t end = number == 1 ? 0 : 2;
    const float a = slope(roles::kSlopes[end]) / kSlopeUnitsPerRadian;
    const float b = slope(roles::kSlopes[end + 1]) / kSlopeUnitsPerRadian;
    p = {{0.0F, 0.0F, h / 2.0F}, {-std::sin(a), -std::sin(b), std::cos(b) * std::cos(a)}};
    // The second end is worked out as if it were the top and then turned through the origin, so
    // zero slopes give z = -h / 2 and direction (0, 0, -1).
    if (number == 2) {
        for (float& v : p.position) v = -v;
        for (float& v : p.direction) v = -v;
    }
    return Answer::kFound;
}

Answer loop_point(int32_t number, OwnPoint& p) {
    int32_t status = 0;
    // A non-zero status is taken as a vertex number outside the loop, which lets ECPP1 report it.
    LOOPVP(number, p.position, status);
    if (status != 0) return Answer::kOutOfRange;
    p.direction = {0.0F, 0.0F, 1.0F};
    return Answer::kFound;
}

// The first spine point below the current spine, or below the spine of the
// current generic section; the current element is kept.
bool first_spine_point(bool through_spine, ElementRef& point) {
    int32_t saved = 0;
    DSAVE(saved);
    const int32_t type = name_code("TYPE");
    if (through_spine) DFINDI(kDbDirectionFromStart, type, name_code("SPINE"), name_code("SPINE"));
    bool found = db_last_error() == 0;
    if (found) {
        DFINDI(kDbDirectionFromStart, type, name_code("POINSP"), name_code("POINSP"));
        found = db_last_error() == 0;
    }
    // Taken before DRESTO, which moves the current element back to where the search began.
    if (found) point = current_reference();
    db_clear_error();
    DRESTO(saved);
    db_clear_error();
    return found;
}

Vector as_vector(const std::array<float, 3>& v) { return {v[0], v[1], v[2]}; }

// The spine's directions at its first segment: its start tangent, the
// y-directions at the segment's ends and its end tangent.
Answer spine_point(int32_t number, OwnPoint& p) {
    // Bad numbers give kNone here and for the generic section, so they fail without the
    // out-of-range message.
    if (number < 1 || number > 4) return Answer::kNone;
    ElementRef point{};
    if (!first_spine_point(false, point)) return Answer::kNone;
    std::array<float, 9> y{};
    std::array<float, 9> z{};
    std::array<float, 3> start_tangent{};
    std::array<float, 3> end_tangent{};
    int32_t status = 0;
    GSPINY(point, y, z, start_tangent, end_tangent, status);
    if (status != 0) return Answer::kNone;
    // Number 2 takes the second triple of y and number 3 the third. The position is left at the
    // origin.
    const std::array<Vector, 4> directions{as_vector(start_tangent), {y[3], y[4], y[5]}, {y[6], y[7], y[8]},
                                           as_vector(end_tangent)};
    p.direction = directions[static_cast<std::size_t>(number - 1)];
    return Answer::kFound;
}

// Which of the first segment's points (start, end, through, centre) and
// directions (start and end tangents, normal, and normal x start tangent)
// each of the generic section's p-points takes.
struct SectionPair {
    std::size_t point;
    std::size_t direction;
};
// Indexed by number - 1, with each entry pointing into the two local arrays of
// generic_section_point, whose order must match. Number 5 is {0, 2}: the start point with the
// normal.
constexpr std::array<SectionPair, 8> kSectionPairs = {
    {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}};

Answer generic_section_point(int32_t number, OwnPoint& p) {
    if (number < 1 || number > 8) return Answer::kNone;
    ElementRef point{};
    if (!first_spine_point(true, point)) return Answer::kNone;
    SpineSegment segment;
    int32_t status = 0;
    GSGDAT(point, segment, status);
    if (status != 0) return Answer::kNone;
    const std::array<SpineVector, 4> points{segment.start, segment.end, segment.through, segment.centre};
    const SpineVector& n = segment.normal;
    const SpineVector& t = segment.start_tangent;
    // The last entry is the cross product: normal (0, 0, 1) and start tangent (1, 0, 0) give (0,
    // 1, 0).
    const std::array<SpineVector, 4> directions{
        segment.start_tangent, segment.end_tangent, n,
        SpineVector{n[1] * t[2] - n[2] * t[1], n[2] * t[0] - n[0] * t[2], n[0] * t[1] - n[1] * t[0]}};
    // The spine search has restored the current element, so this reads the section's own position;
    // subtracting it makes the points relative to the section.
    Vector origin{};
    ppoint_reads::three_reals(roles::kPosition, origin);
    const SectionPair pair = kSectionPairs[static_cast<std::size_t>(number - 1)];
    for (std::size_t i = 0; i < 3; ++i) {
        p.position[i] = points[pair.point][i] - origin[i];
        p.direction[i] = directions[pair.direction][i];
    }
    return Answer::kFound;
}

bool print_messages(bool quiet) { return !quiet; }

void report(bool quiet, int32_t number) {
    if (!print_messages(quiet)) return;
    // The message refers to the current element, so the primitive must still be current when this
    // is called.
    MRSREF(1, current_reference());
    PRMESS(roles::kMessageModule, number);
}

}  // namespace

// Picks the shape's routine by type and gathers the result in a local point, so the caller's spans
// are written only once the answer is known. The dimensions come from the current element, which
// has to be the one the type describes.
void ECPP1(int32_t type, int32_t number, std::span<float, 3> direction, std::span<float, 3> position, bool quiet,
           int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/ECPP1");
    status = 0;
    // The type is a local copy, so CONHOL can change it for the choice below without touching the
    // caller's. The flag is kept to turn the direction round at the end.
    const bool reverse = INCOMP(type) > 0;
    if (reverse) CONHOL(type);
    OwnPoint p;
    Answer answer = Answer::kFound;
    // Point 0 needs no dimensions and is answered for any type, even one without other p-points:
    // the origin, facing along z.
    if (number == 0) {
        p.direction = {0.0F, 0.0F, 1.0F};
    } else if (roles::one_of(roles::kCylinders, type)) {
        answer = cylinder_point(number, p);
    } else if (type == roles::kDish) {
        answer = dish_point(number, p);
    } else if (roles::one_of(roles::kOffsetPrisms, type)) {
        answer = offset_prism_point(number, p);
    } else if (type == roles::kBox) {
        answer = box_point(number, p);
    } else if (roles::one_of(roles::kCircularSegments, type)) {
        answer = circular_segment_point(number, p);
    } else if (type == roles::kSlopedCylinder) {
        answer = sloped_cylinder_point(number, p);
    } else if (roles::one_of(roles::kLoopTypes, type)) {
        answer = loop_point(number, p);
    } else if (type == roles::kPanelVertex || type == roles::kLoopVertex) {
        PPEXTR(number, p.direction, p.position, status);
        if (status != 0) answer = Answer::kNone;
    } else if (type == roles::kSpine) {
        answer = spine_point(number, p);
    } else if (type == roles::kGenericSection) {
        answer = generic_section_point(number, p);
    } else if (roles::one_of(roles::kWithoutPpointsReported, type)) {
        report(quiet, roles::kPrimitiveWithoutPpoints);
        answer = Answer::kNone;
    } else {
        answer = Answer::kNone;
    }
    // Clears errors left by reads of absent dimensions, which count as zero and not as failure.
    db_clear_error();
    if (answer == Answer::kOutOfRange) report(quiet, roles::kNumberOutOfRange);
    if (answer != Answer::kFound) {
        // Replaces a status set by PPEXTR too, so callers see just 0 or 1.
        status = 1;
        std::fill(direction.begin(), direction.end(), 0.0F);
        std::fill(position.begin(), position.end(), 0.0F);
        return;
    }
    // Only the direction turns; the position stays on the same face.
    if (reverse) {
        for (float& v : p.direction) v = -v;
    }
    std::copy(p.direction.begin(), p.direction.end(), direction.begin());
    std::copy(p.position.begin(), p.position.end(), position.begin());
}

void ECPP(int32_t type, int32_t number, std::span<float, 3> direction, std::span<float, 3> position,
          int32_t& status) {
    ECPP1(type, number, direction, position, false, status);
}

// The count depends on the type alone except for counted loops and vertices, which also look at
// the current element.
void ICNTPP(int32_t type, int32_t& count) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/ICNTPP");
    if (roles::one_of(roles::kSevenPoints, type)) {
        count = 7;
    } else if (roles::one_of(roles::kFourPoints, type)) {
        count = 4;
    } else if (roles::one_of(roles::kWithoutPpoints, type) || roles::one_of(roles::kWithoutPpointsReported, type)) {
        count = 0;
    } else if (roles::one_of(roles::kCountedLoopTypes, type)) {
        // One more than the loop's own count, which leaves room for point 0 that ECPP1 answers as
        // well.
        count = NLOOPT() + 1;
    } else if (type == roles::kPanelVertex || type == roles::kLoopVertex) {
        count = 0;
        const ppoint_reads::StackKeeper keep;
        // A loop vertex lies two owners below the element tested and a panel vertex one. The count
        // is 10 if that element is a loop type, and 0 if it is not or cannot be reached.
        const int32_t levels = type == roles::kLoopVertex ? 2 : 1;
        bool reached = true;
        for (int32_t i = 0; i < levels && reached; ++i) reached = go_to_reference(current_owner());
        const int32_t panel = reached ? current_element_type() : 0;
        if (reached && roles::one_of(roles::kLoopTypes, panel)) count = 10;
        db_clear_error();
    } else {
        // Also covers unknown types. For the two-ended shapes, three matches what ECPP1 answers:
        // points 0, 1 and 2.
        count = 3;
    }
}

}  // namespace krv
