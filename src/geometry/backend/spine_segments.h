#pragma once
// The segments of a generic section's spine: each runs from one spine point
// to the next, straight or as an arc of a curve element between them, and
// is converted from whichever form its curve defines it in into all the
// others. The y-direction of the spine is carried along it from segment to
// segment, and a segment offset from the spine gives a p-line's segment.
// Implemented in plines/: arc_conversion.cpp, spine_reading.cpp,
// spine_directions.cpp and spine_offsets.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Curve kinds, by their name codes.
inline constexpr int32_t kCurveStraight = 640317;
inline constexpr int32_t kCurveRadius = 711549;
inline constexpr int32_t kCurveThrough = 958142;
inline constexpr int32_t kCurveBulge = 678539;
inline constexpr int32_t kCurvePole = 776634;
inline constexpr int32_t kCurveCentre = 935445;
inline constexpr int32_t kCurveRadiusOnly = 659792;  // keeps its radius, converts nothing
inline constexpr int32_t kCurveUnusable = 776966;    // a zero-length chord

// Statuses of the conversion; only kSegmentZeroChord makes a segment unusable.
inline constexpr int32_t kSegmentNoNormal = 1;
inline constexpr int32_t kSegmentRadiusNotMet = 2;
inline constexpr int32_t kSegmentDegenerateTangents = 3;
inline constexpr int32_t kSegmentZeroChord = 4;
inline constexpr int32_t kSegmentUnknownKind = 5;
inline constexpr int32_t kSegmentSideUndecided = 6;
// A spine's y-direction that cannot be made perpendicular to its tangent.
inline constexpr int32_t kSpineDirectionParallel = 204;

using SpineVector = std::array<float, 3>;

// One segment, in the order of the routine layer's record.
struct SpineSegment {
    int32_t kind = 0;       // as the curve defines it
    int32_t converted = 0;  // after conversion: straight, through, centre, the radius-only kind or unusable
    SpineVector through{};
    SpineVector condition{};
    SpineVector scratch{};
    float bulge = 0.0F;  // the signed sagitta over half the chord: the arc turns 4 atan(bulge)
    float requested_radius = 0.0F;
    float radius = 0.0F;
    bool radius_given = false;
    SpineVector start{};
    SpineVector end{};
    SpineVector centre{};
    SpineVector pole{};
    SpineVector start_tangent{};
    SpineVector end_tangent{};
    SpineVector arc_start{};  // the arc between the lead-in and lead-out lines of the centre kind
    SpineVector arc_end{};
    float length = 0.0F;
    std::array<float, 6> box{};  // x min, x max, y min, y max, z min, z max
    SpineVector normal{};        // the arc turns negatively about it
    int32_t status = 0;
};

// Converts the segment from its defined kind into all its other forms.
void ARCCNV(SpineSegment& segment);
// A normal perpendicular to the chord: Z x chord, else Y x chord, made unit.
void VNORMX(std::span<float, 3> normal, std::span<const float, 3> chord);

// The raw segment that begins at the spine point, or that holds the curve:
// its kind and the curve's inputs, start and end, every other item zeroed.
// ierr 210 for another element or an unexpected member, 211 when the data
// cannot be read.
void GSGGET(std::span<const int32_t, 2> element, SpineSegment& segment, int32_t& ierr);
// GSGGET, then ARCCNV; ierr carries the conversion's status only when the
// segment is unusable.
void GSGDAT(std::span<const int32_t, 2> element, SpineSegment& segment, int32_t& ierr);
// The segment's ends, end tangents and normal only.
void GSGNDS(std::span<const int32_t, 2> element, std::span<float, 3> start, std::span<float, 3> end,
            std::span<float, 3> start_tangent, std::span<float, 3> end_tangent, std::span<float, 3> normal,
            int32_t& ierr);

// The y and z directions around a spine point: at the end of the segment
// before it (0), at the start and end of its own segment (1, 2) and at the
// start of the next (3), the spine's y-direction carried along the spine;
// with the flag set the spine's end directions give z at index 0 at the
// first point and at index 3 at the last. Also the start and end tangents
// of the point's segment. On failure every vector is (0, 0, 1) and ierr is
// 211 or kSpineDirectionParallel.
void GSPNY4(std::span<const int32_t, 2> element, bool flag, std::span<float, 12> y, std::span<float, 12> z,
            std::span<float, 3> start_tangent, std::span<float, 3> end_tangent, int32_t& ierr);
// GSPNY4 with the flag clear, without index 3.
void GSPINY(std::span<const int32_t, 2> element, std::span<float, 9> y, std::span<float, 9> z,
            std::span<float, 3> start_tangent, std::span<float, 3> end_tangent, int32_t& ierr);

// One point offset from the spine: the 2D offset (along x = y x z and y)
// turned by the rotation and added to the point; where the other tangent
// meeting at the point differs from z (dot below 0.99) the point is moved
// along z onto the plane that bisects the two, so that offset segments meet
// in a mitre.
void GPLPNT(std::span<const float, 3> point, std::span<const float, 2> offset, std::span<const float, 12> rotation,
            std::span<const float, 3> y, std::span<const float, 3> z, std::span<const float, 3> other_tangent,
            std::span<float, 3> out);
// The segment offset by the 2D offsets at its start and end, turned by beta
// (degrees) about the local z, given the y and z directions around its
// spine point as GSPNY4 gives them; ierr kSegmentZeroChord when the result
// is unusable.
void GSGPLX(std::span<const float, 2> start_offset, std::span<const float, 2> end_offset, float beta,
            std::span<const float, 12> y, std::span<const float, 12> z, SpineSegment& segment, int32_t& ierr);
// The segment of the p-line of the generic section that begins at the spine
// point (flag as GSPNY4's), and the point and tangent at arc length
// fraction x length + distance along it, with the segment's normal.
void GSGPLD(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, SpineSegment& segment,
            int32_t& ierr);
// The length of the p-line along the whole of a generic section of either
// type: its segments along the section's first spine, summed; ierr as
// GSGPLD's, kPlineDataMissing without a spine of two points.
void generic_pline_length(std::span<const int32_t, 2> section, std::span<const int32_t, 2> pline, float& length,
                          int32_t& ierr);
void GSGPOS(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, float fraction,
            float distance, std::span<float, 3> position, std::span<float, 3> tangent, std::span<float, 3> normal,
            int32_t& ierr);

}  // namespace krv
