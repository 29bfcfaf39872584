// The p-lines of sections: on a straight section each from where it meets
// the section's start plane to where it meets its end plane; on a swept
// section each along every segment of the spine, arcs as chords.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/ppoint_graphics.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replib/local_frames.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Vec = std::array<float, 3>;
using Ref = std::array<int32_t, 2>;

constexpr int32_t kSectionRotation = name_code("BANG");  // hundredths of a degree
constexpr int32_t kSectionMirror = name_code("LMIRR");
constexpr float kQuarterTurn = 1.5707964F;
// A rotation of 4500 hundredths divided by this gives 0.7854 radians, 45 degrees, the unit of the
// p-line angles it is added to.
constexpr float kHundredthsPerRadian = 5729.578125F;
// Arcs of smaller radius are too small for chords: the lead lines join.
constexpr float kSmallestArc = 0.1F;
// P-lines live in catalogue databases only.
constexpr int32_t kCatalogueDatabase = 2;
// Below this a p-line runs along its end plane, which then cannot cut it.
constexpr float kAlongPlane = 0.001F;

float dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Where the line through point along direction meets the plane through
// origin with normal; the normal is the direction itself when the line
// nearly lies in the plane.
Vec meet_plane(const Vec& point, const Vec& direction, Vec normal, const Vec& origin) {
    // With unit vectors the product is the cosine between them, so 0.001 means within about 0.06
    // degrees of the plane. The line then ends level with the origin: through (0,0,0) along
    // (1,0,0), with origin (5,2,0) and normal (0,1,0), the normal becomes (1,0,0), the plane
    // constant 5 and the end (5,0,0).
    if (std::fabs(dot(direction, normal)) < kAlongPlane) normal = direction;
    float s = 0.0F;
    int32_t ierr = 0;
    ISPLLN(point, direction, normal, dot(normal, origin), s, ierr);
    // If no intersection is found, the line's own point is answered, so the caller still gets an
    // end on the line.
    if (ierr != 0) s = 0.0F;
    Vec met{};
    PTONLN(point, direction, s, met);
    return met;
}

// The p-lines of the current section's set; none when the set cannot be
// reached or lies outside a catalogue.
std::vector<Ref> pline_set_members() {
    // Leaves the set as the current element, so what must be read from the section comes before
    // this call, and the drawing loops go back to the section afterwards.
    int32_t key = 0;
    Ref axis{};
    Ref set{};
    GTNAID(key, axis, set);
    db_clear_error();
    if (is_null_reference(set) || !go_to_reference(set) || MDBTYP(set) != kCatalogueDatabase) return {};
    return pline_reads::members_of(set);
}

struct StraightSection {
    Ref element{};
    std::array<float, 9> neutral_orientation{};
    Vec start_normal{};
    Vec end_normal{};
    Vec spine_start{};
    Vec spine_end{};
    std::array<float, kPlineRecordSize> neutral_axis{};
    std::array<float, kPlineRecordSize> joint_line{};
};

// Stops at the first of the tested lookups that fails, and the caller then drops the section.
// GSCORI must precede ROTNAX, which takes its orientation and fills the neutral one.
bool read_section(StraightSection& section) {
    std::array<float, 9> orientation{};
    Vec start{};
    Vec end{};
    int32_t status = 0;
    GSCORI(section.element, orientation, start, end, status);
    if (status != 0) return false;
    float x = 0.0F;
    float y = 0.0F;
    ROTNAX(section.element, orientation, section.neutral_orientation, x, y, status);
    if (status != 0) return false;
    Vec reference{};
    Vec axis{};
    GTDIRS(section.start_normal, section.end_normal, reference, axis, status);
    if (status != 0) return false;
    GTPSPE(section.spine_start, section.spine_end, status);
    if (status != 0) return false;
    std::array<float, kPlineRecordSize> profile{};
    GPDATA(Ref{}, profile, section.neutral_axis, section.joint_line, status);
    return true;
}

// One p-line primitive, taken into the element's frame.
void draw_line(const Ref& pline, std::span<const float, 12> transform, const Vec& start, const Vec& end,
               const Vec& third) {
    Vec local_start{};
    Vec local_end{};
    Vec local_third{};
    TRAVCI(local_start, transform, start);
    TRAVCI(local_end, transform, end);
    // A direction takes the nine rotation values alone; the last three of the transform are a
    // position and would shift it.
    MVMLTI(local_third, transform.first<9>(), third);
    // An identity frame, because the points are already in the element's frame and would otherwise
    // be moved twice.
    FrameMatrix matrix = frame_of(Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}, Vec{0, 0, 0});
    WDPLI2(pline, false, matrix, local_start, local_end, local_third);
}

void draw_straight_pline(const StraightSection& section, const Ref& pline, std::span<const float, 12> transform) {
    Vec first{};
    Vec second{};
    float angle = 0.0F;
    GPLSOF(section.element, section.joint_line, section.neutral_axis, pline, section.spine_start, section.spine_end,
           section.neutral_orientation, first, second, angle);
    Vec direction{second[0] - first[0], second[1] - first[1], second[2] - first[2]};
    const float length = std::sqrt(dot(direction, direction));
    // Coincident points give no direction and would divide by zero below; the negated test turns
    // away a NaN length too.
    if (!(length > 0.0F)) return;
    for (float& d : direction) d /= length;
    Vec y{};
    Vec y_copy{};
    Vec z{};
    Vec z_copy{};
    GSPVEC(angle, section.neutral_orientation, first, second, y, y_copy, z, z_copy);
    // The two points from GPLSOF serve to fix the line. Both ends are measured from first and cut
    // by the section's planes, so at a slanted end p-lines of one section differ in length.
    const Vec start = meet_plane(first, direction, section.start_normal, section.spine_start);
    const Vec end = meet_plane(first, direction, section.end_normal, section.spine_end);
    draw_line(pline, transform, start, end, y);
}

void draw_straight_section(std::span<const int32_t, 2> element, std::span<const float, 12> transform) {
    StraightSection section;
    section.element = {element[0], element[1]};
    if (!read_section(section)) return;
    const std::vector<Ref> plines = pline_set_members();
    if (plines.empty()) return;
    for (const Ref& pline : plines) {
        if (is_null_reference(pline)) continue;
        // pline_set_members left the current element on the set, so the section is made current
        // again before a p-line is worked out.
        if (!go_to_reference(section.element)) return;
        draw_straight_pline(section, pline, transform);
        db_clear_error();
    }
}

// The arc from first to last about the segment's centre and normal, turning
// negatively about the normal, as chords.
void draw_arc(const Ref& pline, std::span<const float, 12> transform, const SpineSegment& segment, const Vec& first,
              const Vec& last, const Vec& third) {
    // The bulge is the tangent of a quarter of the swept angle: a bulge of 1 gives 4 times 0.7854,
    // or 3.1416, a half circle.
    const float swept = 4.0F * std::atan(std::fabs(segment.bulge));
    const int32_t chords = arc_chord_count(segment.radius, segment.bulge);
    Vec from = first;
    // Inner chord ends come from turning first by a growing share of the sweep, not from the
    // previous end, so rounding does not build up. Four chords of a half circle turn it by -45,
    // -90 and -135 degrees.
    for (int32_t k = 1; k < chords; ++k) {
        std::array<float, 12> turn{};
        int32_t ierr = 0;
        ROTRAM(segment.centre, segment.normal, -swept * static_cast<float>(k) / static_cast<float>(chords), turn, ierr);
        // What is left of the arc is then drawn below as one chord from the last good point.
        if (ierr != 0) break;
        Vec to{};
        Vec turned_third{};
        TRAVEC(to, turn, first);
        MVMULT(turned_third, std::span<const float, 9>(turn.data(), 9), third);
        draw_line(pline, transform, from, to, turned_third);
        from = to;
    }
    // The final chord ends at last as given, not at a turned copy of first, so it meets the
    // following line exactly. This rotation serves the third vector alone, which stays unturned if
    // it fails.
    std::array<float, 12> turn{};
    int32_t ierr = 0;
    ROTRAM(segment.centre, segment.normal, -swept, turn, ierr);
    Vec turned_third = third;
    if (ierr == 0) MVMULT(turned_third, std::span<const float, 9>(turn.data(), 9), third);
    draw_line(pline, transform, from, last, turned_third);
}

// One p-line along one spine segment, its third vector the spine's y turned
// about the segment's start tangent.
void draw_swept_pline(const Ref& point, const Ref& pline, float section_turn, bool mirror,
                      std::span<const float, 12> transform) {
    SpineSegment segment;
    int32_t ierr = 0;
    GSGPLD(point, pline, false, segment, ierr);
    if (ierr != 0) return;
    std::array<float, 2> offset{};
    std::array<float, 2> change{};
    float angle = 0.0F;
    GPLPOS(pline, offset, change, angle, ierr);
    if (ierr != 0) return;
    // Mirroring reverses the sign of the angle taken from the quarter turn: 30 degrees becomes -60
    // unmirrored and 60 mirrored.
    angle = mirror ? kQuarterTurn - angle : angle - kQuarterTurn;
    std::array<float, 12> y{};
    std::array<float, 12> z{};
    Vec start_tangent{};
    Vec end_tangent{};
    GSPNY4(point, false, y, z, start_tangent, end_tangent, ierr);
    if (ierr != 0) return;
    std::array<float, 12> turn{};
    ROTRAM(Vec{0, 0, 0}, segment.start_tangent, section_turn + angle, turn, ierr);
    // The y vector is the second group of three in the array; it is used unturned when the
    // rotation cannot be built.
    Vec third{y[3], y[4], y[5]};
    if (ierr == 0) MVMULT(third, std::span<const float, 9>(turn.data(), 9), Vec{y[3], y[4], y[5]});
    // A straight segment or a tiny arc becomes one line from start to end. A centre curve is held
    // back even when tiny, because its lead lines still have to be drawn: with radius 0.05 it gets
    // the two leads and no arc.
    if (segment.converted == kCurveStraight || !(segment.radius > kSmallestArc)) {
        if (segment.converted != kCurveCentre) {
            draw_line(pline, transform, segment.start, segment.end, third);
            return;
        }
    }
    if (segment.converted == kCurveCentre) {
        draw_line(pline, transform, segment.start, segment.arc_start, third);
        if (segment.radius > kSmallestArc) draw_arc(pline, transform, segment, segment.arc_start, segment.arc_end, third);
        draw_line(pline, transform, segment.arc_end, segment.end, third);
        return;
    }
    draw_arc(pline, transform, segment, segment.start, segment.end, third);
}

void draw_swept_section(std::span<const int32_t, 2> element, std::span<const float, 12> transform) {
    const Ref section{element[0], element[1]};
    int32_t rotation = 0;
    bool mirror = false;
    // Rotation and mirror are read while the section is still current, before pline_set_members
    // moves to the set.
    pline_reads::integer(kSectionRotation, rotation);
    pline_reads::logical(kSectionMirror, mirror);
    const std::vector<Ref> plines = pline_set_members();
    if (plines.empty()) return;
    // Kept in member order because neighbours bound a segment: four points give three segments,
    // and one or none gives nothing to draw.
    std::vector<Ref> points;
    for (const Ref& part : pline_reads::members_of(section)) {
        if (pline_reads::type_of(part) != pline_reads::type::kSpine) continue;
        for (const Ref& point : pline_reads::members_of(part)) {
            if (pline_reads::type_of(point) == pline_reads::type::kSpinePoint) points.push_back(point);
        }
        break;
    }
    const float section_turn = static_cast<float>(rotation) / kHundredthsPerRadian;
    // The last point begins no segment.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        for (const Ref& pline : plines) {
            if (is_null_reference(pline)) continue;
            if (!go_to_reference(section)) return;
            draw_swept_pline(points[k], pline, section_turn, mirror, transform);
            db_clear_error();
        }
    }
}

}  // namespace

void PLDRAX(std::span<const int32_t, 2> element, int32_t type) {
    if (type != drawlist_names::kStraightSectionType && type != drawlist_names::kSweptSectionType) return;
    // Restores the caller's position when the routine ends, so it has to stand before the move to
    // the element.
    const DB_StackGuard keep_stack;
    if (go_to_reference(element)) {
        std::array<float, 12> transform{};
        // This is the transform TFMSTO stored last, or the identity if none was stored, so the
        // element's own transform has to be stored before its p-lines are drawn.
        TFMGET(transform);
        if (type == drawlist_names::kStraightSectionType) {
            draw_straight_section(element, transform);
        } else {
            draw_swept_section(element, transform);
        }
    }
    db_clear_error();
}

}  // namespace krv
