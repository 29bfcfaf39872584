// The catalogue data of p-lines and the offsets between them.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/plines/section_frame_reads.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/plines/profile_frames.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace types = pline_reads::type;
// The angles of GPLPOS and GPLSOF both carry this quarter turn, in radians: a p-line with the same
// angle as the neutral axis comes out at about 1.5708, not 0.
constexpr float kQuarter = std::numbers::pi_v<float> / 2.0F;
// At or below this distance GPLOF3 takes two p-lines to coincide and answers with a zero vector.
constexpr float kNoOffset = 0.001F;
constexpr float kPlineChangeNoTaper = 0.01F;

// Positions in the five-float record. The two changes are totals over the whole member:
// two_records adds them in full at fraction 1.
enum RecordField : std::size_t { kX = 0, kY = 1, kAngle = 2, kDx = 3, kDy = 4 };

// The p-line's record in the current catalogue context; an axis named by a
// p-line is accepted with the angle 0.
int32_t read_record(std::span<const int32_t, 2> pline, PlineRecord record) {
    int32_t status = 0;
    GPLDET(pline, record[kX], record[kY], record[kAngle], record[kDx], record[kDy], status);
    // The database error is dropped whatever GPLDET did, so the returned status is the one sign of
    // failure a caller gets.
    db_clear_error();
    if (status == kPlineNamedAxis) {
        record[kAngle] = 0.0F;
        status = 0;
    }
    return status;
}

bool same(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) { return a[0] == b[0] && a[1] == b[1]; }

// The records of both p-lines advanced by the fraction along a tapered
// member; the larger status of the two reads.
int32_t two_records(std::span<const int32_t, 2> element, float fraction, std::span<const int32_t, 2> pline1,
                    std::span<const int32_t, 2> pline2, std::array<float, 5>& r1, std::array<float, 5>& r2) {
    // GPLDET reads in the current catalogue context, so the context has to be the element's before
    // either record is read.
    CSTCAT(element);
    const int32_t status = std::max(read_record(pline1, r1), read_record(pline2, r2));
    // A fraction outside the range leaves the start values instead of extrapolating. With x 100,
    // change -40 and fraction 0.25 the record gives x 90; with fraction 1.5 it stays at 100.
    if (fraction > 0.0F && fraction <= 1.0F) {
        for (auto* r : {&r1, &r2}) {
            (*r)[kX] += fraction * (*r)[kDx];
            (*r)[kY] += fraction * (*r)[kDy];
        }
    }
    return status;
}

}  // namespace

// Works on the current element, since no element is passed in: the neutral axis and joint line are
// looked up from it. The status is the largest of the reads made, so 0 does not depend on which of
// the three lines coincide.
void GPDATA(std::span<const int32_t, 2> pline, PlineRecord pline_data, PlineRecord neutral_axis,
            PlineRecord joint_line, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPDATA");
    for (PlineRecord r : {pline_data, neutral_axis, joint_line}) std::fill(r.begin(), r.end(), 0.0F);
    const frame_reads::CatalogueContextKeeper keep_context;
    CSTCT2(current_reference(), current_element_type());
    status = read_record(pline, pline_data);
    int32_t key = 0;
    std::array<int32_t, 2> axis{};
    std::array<int32_t, 2> set{};
    GTNAID(key, axis, set);
    // When the p-line asked for is the neutral axis itself, its record is copied and a second
    // catalogue read is saved.
    if (same(axis, pline)) {
        std::copy(pline_data.begin(), pline_data.end(), neutral_axis.begin());
    } else {
        status = std::max(status, read_record(axis, neutral_axis));
    }
    std::array<int32_t, 2> joint{};
    GTJLID(key, joint, set);
    // GTJLID falls back to the neutral axis when the joint line key finds no p-line, so the two
    // references often agree and the record just read serves again.
    if (same(joint, axis)) {
        std::copy(neutral_axis.begin(), neutral_axis.end(), joint_line.begin());
    } else {
        status = std::max(status, read_record(joint, joint_line));
    }
}

// Offset and change are measured from the joint line, but the angle from the neutral axis. The
// element must be current, as GPDATA requires.
void GPLPOS(std::span<const int32_t, 2> pline, std::span<float, 2> offset, std::span<float, 2> change, float& angle,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLPOS");
    std::array<float, 5> p{};
    std::array<float, 5> n{};
    std::array<float, 5> j{};
    GPDATA(pline, p, n, j, status);
    // A failed read of any of the three lines zeroes everything, the angle included, even when the
    // p-line's own record was found.
    if (status != 0) {
        std::fill(offset.begin(), offset.end(), 0.0F);
        std::fill(change.begin(), change.end(), 0.0F);
        angle = 0.0F;
        return;
    }
    offset[0] = p[kX] - j[kX];
    offset[1] = p[kY] - j[kY];
    change[0] = p[kDx] - j[kDx];
    change[1] = p[kDy] - j[kDy];
    angle = p[kAngle] - n[kAngle] + kQuarter;
}

// Places both ends of a p-line from the section's line. The two records are those GPDATA fills for
// the same element, and the third column of the orientation has to run from section start to
// section end.
void GPLSOF(std::span<const int32_t, 2> element, ConstPlineRecord joint_line, ConstPlineRecord neutral_axis,
            std::span<const int32_t, 2> pline, std::span<const float, 3> section_start,
            std::span<const float, 3> section_end, std::span<const float, 9> neutral_orientation,
            std::span<float, 3> pline_start, std::span<float, 3> pline_end, float& angle) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLSOF");
    std::array<float, 5> p{};
    CSTCAT(element);
    // There is no status to return: an unreadable p-line is answered with the section's own line
    // and angle 0.
    if (read_record(pline, p) != 0) {
        std::copy(section_start.begin(), section_start.end(), pline_start.begin());
        std::copy(section_end.begin(), section_end.end(), pline_end.begin());
        angle = 0.0F;
        return;
    }
    const mathlib::Vec3 s = mathlib::load(section_start);
    const float length = static_cast<float>(mathlib::length(mathlib::subtract(mathlib::load(section_end), s)));
    const float ox = p[kX] - joint_line[kX];
    const float oy = p[kY] - joint_line[kY];
    const mathlib::Vec3 d1{ox, oy, 0.0F};
    // Both vectors start at the section start, so the far one carries the length as its z. With
    // p-line x 50 and change 10, joint line x 20 and change 4, the x offset is 30 at the start and
    // 36 at the end.
    const mathlib::Vec3 d2{p[kDx] + ox - joint_line[kDx], p[kDy] + oy - joint_line[kDy], length};
    const mathlib::Mat3 r = mathlib::load(neutral_orientation);
    mathlib::store(pline_start, mathlib::add(s, mathlib::multiply(r, d1)));
    mathlib::store(pline_end, mathlib::add(s, mathlib::multiply(r, d2)));
    angle = kQuarter - neutral_axis[kAngle] + p[kAngle];
}

// Gives the p-line's offset from the reference record at two points of a tapered member. The
// results stay in profile axes; nothing here turns them into the member's frame.
void GPLOFF(std::span<const int32_t, 2> element, ConstPlineRecord reference, std::span<const int32_t, 2> pline,
            std::span<float, 3> offset1, std::span<float, 3> offset2, bool mirror, std::span<const float, 3> base,
            std::span<const float, 3> far, std::span<const float, 3> point1, std::span<const float, 3> point2) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLOFF");
    std::array<float, 5> p{};
    CSTCAT(element);
    mathlib::Vec3 offset{};
    mathlib::Vec3 change{};
    // An unreadable p-line leaves offset and change at zero, so both results are zero vectors.
    if (read_record(pline, p) == 0) {
        offset = {p[kX] - reference[kX], p[kY] - reference[kY], 0.0F};
        change = {p[kDx] - reference[kDx], p[kDy] - reference[kDy], 0.0F};
    }
    // The change must flip with the offset, or a mirrored taper would lean the wrong way. Only x
    // is mirrored.
    if (mirror) {
        offset[0] = -offset[0];
        change[0] = -change[0];
    }
    float f1 = 0.0F;
    float f2 = 0.0F;
    const mathlib::Vec3 b = mathlib::load(base);
    const double run = mathlib::length(mathlib::subtract(mathlib::load(far), b));
    // A negligible taper keeps both fractions at 0, and the test on the run keeps the divisions
    // below from dividing by zero.
    if (mathlib::length(change) > kPlineChangeNoTaper && run > 0.0) {
        // Fractions are plain distances from the base: a point 1500 away on a run of 6000 gives
        // 0.25, and one beyond the far end gives more than 1.
        f1 = static_cast<float>(mathlib::length(mathlib::subtract(b, mathlib::load(point1))) / run);
        f2 = static_cast<float>(mathlib::length(mathlib::subtract(b, mathlib::load(point2))) / run);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        offset1[i] = offset[i] + f1 * change[i];
        offset2[i] = offset[i] + f2 * change[i];
    }
}

// The result is the first p-line minus the second. It is computed even when the status is not 0,
// so callers test the status before using it.
void GPLOF2(std::span<const int32_t, 2> element, float fraction, std::span<const int32_t, 2> pline1,
            std::span<const int32_t, 2> pline2, std::span<float, 2> offset, float& angle, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLOF2");
    std::array<float, 5> r1{};
    std::array<float, 5> r2{};
    status = two_records(element, fraction, pline1, pline2, r1, r2);
    offset[0] = r1[kX] - r2[kX];
    offset[1] = r1[kY] - r2[kY];
    angle = r1[kAngle] - r2[kAngle];
}

void GPLOF3(std::span<const int32_t, 2> element, float fraction, std::span<const int32_t, 2> pline1,
            std::span<const int32_t, 2> pline2, std::span<float, 3> offset, float& angle, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLOF3");
    std::fill(offset.begin(), offset.end(), 0.0F);
    std::array<float, 2> flat{};
    GPLOF2(element, fraction, pline1, pline2, flat, angle, status);
    if (status != 0) return;
    const mathlib::Vec3 local{flat[0], flat[1], 0.0F};
    // Coincident lines end here with status 0, before the element type is looked at.
    if (mathlib::length(local) <= kNoOffset) return;
    // The type comes from the current element but the frames are read for the element passed in,
    // so both must be the same one.
    const int32_t type = current_element_type();
    std::array<float, 9> turned{};
    mathlib::store(turned, mathlib::kIdentity);
    float x = 0.0F;
    float y = 0.0F;
    if (type == types::kSection) {
        std::array<float, 3> s{};
        status = profile_frames::section_profile_frame(element, profile_frames::SectionLine::joint_line, turned, x, y,
                                                       s);
    } else if (pline_reads::is_joint(type)) {
        // A fixing matches none of the branches and keeps the identity, so its offset stays in
        // profile axes.
        status = profile_frames::joint_profile_frame(element, type, turned, x, y);
    } else if (type != types::kFixing) {
        status = kPlineUnsuitableElement;
    }
    if (status != 0) return;
    // Only the rotation is applied: the offset is a difference of two positions, so the frame's x
    // and y shift cancels out.
    mathlib::store(offset, mathlib::multiply(mathlib::load(std::span<const float, 9>(turned)), local));
}

void PIPOF3(std::span<const int32_t, 2> pline1, std::span<const int32_t, 2> pline2, std::span<float, 3> offset,
            float& angle, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPOF3");
    std::fill(offset.begin(), offset.end(), 0.0F);
    angle = 0.0F;
    const int32_t type = current_element_type();
    // Narrower than GPLOF3, which also takes a fixing. Fraction 0 below means the offset is that
    // at the member's start.
    if (type != types::kSection && !pline_reads::is_joint(type)) {
        status = kPlineUnsuitableElement;
        return;
    }
    GPLOF3(current_reference(), 0.0F, pline1, pline2, offset, angle, status);
}

}  // namespace krv
