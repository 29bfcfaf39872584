/*
 * Finds the point and directions of a p-line at a proportion and distance along a member, and the
 * offset between two p-lines at the same station. PLOF works through PAPPOS, and PAPPOS and PLDIR
 * work through PAPDAT, which turns a key into a p-line reference and hands it to GPLDPC. GPLDPC
 * then takes the straight-section or the generic-section route by the element's type. Some of the
 * routines called are passed no element and work from the kernel's current element, so go_to has
 * to come before them. A status of 0 means success and must be tested before the outputs are used.
 */
#include "geometry/backend/pline_points.h"

#include <algorithm>
#include <cmath>

#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/elements/cut_back_plines.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/member_lines.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
namespace ml = member_lines;

namespace {

// The neutral-axis key that stands for the member's own axis when the
// element names no joint line.
inline constexpr int32_t kOwnAxisKey = name_code("NA");
// A key that also changes how the length is measured: on a member PAPDAT switches to
// kPlineModeMemberLine for it, whatever mode was asked for.
inline constexpr int32_t kMemberLinePseudoKey = name_code("MEML");
inline constexpr int32_t kXAxisCode = name_code("XDIR");
inline constexpr int32_t kZAxisCode = name_code("ZDIR");
inline constexpr float kExactDistance = 0.1F;
inline constexpr float kExactProportion = 0.0001F;
// A quarter turn in radians, handed to GPLDAT when the p-line is null and GPLPOS has no angle to
// give.
inline constexpr float kOwnAxisAngle = 1.5707964F;

bool all_finite(std::span<const float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A mode outside the known range becomes 0, so the tests further down meet only 0 or a known mode.
int32_t normal_mode(int32_t mode) { return mode < kPlineModeCatalogue || mode > kPlineModeMemberLine ? 0 : mode; }

// The p-line's exact start or end for a request at either end of it.
bool exact_end(float proportion, float distance, bool from_end, bool& at_start) {
    // A distance under the limit is dropped altogether: proportion 1 with distance 0.05 gives the
    // end itself, not a point 0.05 beyond it.
    if (std::abs(distance) >= kExactDistance) return false;
    if (std::abs(proportion) > kExactProportion && std::abs(proportion - 1.0F) > kExactProportion) return false;
    // Measuring from the end swaps the two ends: proportion 0 is the start when from_end is false
    // and the end when it is true, and proportion 1 the other way round.
    at_start = (proportion <= 0.5F) != from_end;
    return true;
}

// The distance that makes the proportion run over the cut-back length
// between cut_start and cut_end instead of the p-line's own.
float cut_back_distance(const ml::SpaceLine& line, const rd::Vec3& cut_start, const rd::Vec3& cut_end, float proportion,
                        float distance, bool from_end) {
    // a is how far the cut start lies before the line's start and b how far the cut end lies
    // beyond its end, each along the line's direction there; either is negative when the cut
    // shortens the line.
    const float a = mathlib::dot(mathlib::subtract(line.start, cut_start), line.z_start);
    const float b = mathlib::dot(mathlib::subtract(cut_end, line.end), line.z_end);
    // section_point adds length * proportion to this. With length 1000, a = 10, b = 20, proportion
    // 0.5 and no distance from the start, this gives 15 - 10 = 5 and so 505, the middle of the
    // cut-back run from -10 to 1020.
    return (a + b) * proportion + distance - (from_end ? b : a);
}

// Whether the section has a start or an end connection.
bool connected(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    rd::Ref start{};
    rd::Ref end{};
    if (!rd::go_to(element)) return false;
    // A reference that cannot be read stays null, so it counts as no connection.
    rd::reference(rd::code::kStartConnection, start);
    rd::reference(rd::code::kEndConnection, end);
    return !rd::is_null(start) || !rd::is_null(end);
}

// Gives the point on a straight section's p-line. The mode decides which two ends the proportion
// runs between; along is then measured from the start end, even for a request from the far end.
// along is written before the last call that can fail, the other outputs only after it.
void section_point(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool from_end,
                   int32_t mode, float proportion, float distance, std::span<float, 3> position,
                   std::span<float, 9> orientation, std::span<float, 3> y, std::span<float, 3> z, float& along,
                   int32_t& status) {
    // Without a connection at either end the cut-back lengths are not asked for, and the end
    // planes are used instead.
    if (mode == kPlineModeCutBack && !connected(element)) mode = kPlineModeEndPlanes;
    ml::SpaceLine line;
    status = ml::pline_line(element, pline, line);
    if (status != 0) return;
    if (mode == kPlineModeCutBack || mode == kPlineModeMemberLine) {
        std::array<float, 3> cut_start{};
        std::array<float, 3> cut_end{};
        if (mode == kPlineModeCutBack) {
            PLCUTB(element, cut_start, cut_end, status);
        } else {
            // PIMLEX is passed no element; GPLDPC has made the section current before this call.
            PIMLEX(1, cut_start, status);
            if (status == 0) PIMLEX(2, cut_end, status);
        }
        if (status != 0) return;
        // Only the distance changes here. The point is still set out from the p-line's own start
        // and direction, so the cut-back ends need not lie on the p-line.
        distance = cut_back_distance(line, cut_start, cut_end, proportion, distance, from_end);
    }
    rd::Vec3 start = line.start;
    rd::Vec3 end = line.end;
    if (mode == kPlineModeEndPlanes) {
        std::array<float, 3> s{};
        std::array<float, 3> e{};
        GTSPLX(element, pline, s, e, status);
        if (status != 0) return;
        start = s;
        end = e;
    }
    rd::Vec3 d = mathlib::subtract(end, start);
    const auto length = static_cast<float>(mathlib::length(d));
    along = length * proportion + distance;
    // A positive distance runs inwards from the end: with length 2000, proportion 0.25 and
    // distance 100, the 600 measured from the end becomes 1400 from the start.
    if (from_end) along = length - along;
    bool at_start = false;
    rd::Vec3 at{};
    // Taking the stored end avoids the rounding of start + direction * along. The later modes are
    // left out because their distance has been rewritten and the ends of the line are no longer
    // the ends asked for.
    if (mode <= kPlineModeEndPlanes && exact_end(proportion, distance, from_end, at_start)) {
        at = at_start ? start : end;
        along = at_start ? 0.0F : length;
    } else {
        // normalise fails on a line of no length, and the point is then its start; along keeps the
        // value worked out above.
        at = mathlib::normalise(d) ? mathlib::add(start, mathlib::scale(d, along)) : start;
    }
    std::array<float, 9> frame{};
    std::array<float, 3> offset{};
    PIPLOR(pline, frame, offset, status);
    if (status != 0) return;
    mathlib::store(position, at);
    std::copy(frame.begin(), frame.end(), orientation.begin());
    std::copy(frame.begin() + 6, frame.end(), y.begin());
    std::copy(frame.begin() + 3, frame.begin() + 6, z.begin());
}

// Gives the point on a generic section, its spine, a part of the spine or a datum. GPLDAP or
// GPLDOP finds the point and frame, and GPLDAT supplies the rotation that turns the frame into the
// p-line's orientation. Nothing but element_used and along can be written before all of them have
// succeeded.
void generic_section_point(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool from_end,
                           int32_t mode, bool spine, float proportion, float distance, std::span<float, 3> position,
                           std::span<float, 9> orientation, std::span<float, 3> y, std::span<float, 3> z,
                           std::span<int32_t, 2> element_used, float& along, int32_t& status) {
    std::array<float, 3> first{};
    std::array<float, 3> last{};
    int32_t failed = 0;
    GTPSPE(first, last, failed);
    // The length goes only to GPLDAT, so a failure to find the two points falls back to 1000
    // instead of ending the call.
    float length = failed == 0 ? static_cast<float>(mathlib::length(mathlib::subtract(last, first))) : 1000.0F;
    // The member's own axis lies on the joint line, square to the profile.
    std::array<float, 2> offset{};
    std::array<float, 2> change{};
    float angle = kOwnAxisAngle;
    status = 0;
    // A null p-line keeps the zero offset and the quarter turn set above.
    if (!rd::is_null(pline)) GPLPOS(pline, offset, change, angle, status);
    if (status != 0) return;
    std::array<float, 3> at{};
    std::array<float, 9> frame{};
    std::array<float, 3> frame_y{};
    std::array<float, 3> frame_z{};
    if (spine) {
        // GPLDAP is not given the p-line or the mode, so its point still lacks the p-line's
        // offset, which is added further down.
        GPLDAP(element, from_end, proportion, distance, at, frame, frame_y, frame_z, element_used, along, status);
    } else {
        // End planes is the one mode told apart here; the cut-back and member-line modes are
        // treated like the rest.
        GPLDOP(element, pline, from_end, mode == kPlineModeEndPlanes, proportion, distance, at, frame, frame_y,
               frame_z, element_used, along, status);
    }
    if (status != 0) return;
    std::array<float, 9> rotation{};
    std::array<float, 3> direction{};
    GPLDAT(element, pline, proportion, length, frame_y, offset, change, angle, rotation, direction, status);
    if (status != 0) return;
    const rd::Mat3 m = mathlib::load(std::span<const float, 9>(frame));
    if (spine) {
        const rd::Vec3 x_axis = mathlib::cross(frame_y, frame_z);
        // The offset is taken in the frame's own X and Y: an offset of {30, -50} moves the point
        // 30 along X and 50 against Y. GPLDOP receives the p-line itself, so adding the offset on
        // that route would count it twice.
        at = mathlib::add(mathlib::add(at, mathlib::scale(x_axis, offset[0])), mathlib::scale(frame_y, offset[1]));
    }
    mathlib::store(position, at);
    // The frame stands on the left, so the rotation is applied in the frame's own axes; swapping
    // the two would turn it about the world axes. The y and z returned are those of the frame
    // before this rotation.
    mathlib::store(orientation, mathlib::multiply(m, mathlib::load(std::span<const float, 9>(rotation))));
    std::copy(frame_y.begin(), frame_y.end(), y.begin());
    std::copy(frame_z.begin(), frame_z.end(), z.begin());
}

// The point of the key through PAPDAT.
int32_t point_of(std::span<const int32_t, 2> element, std::span<const int32_t, 2> second, bool use_second,
                 int32_t key, float proportion, float distance, bool from_end, int32_t mode, bool spine,
                 std::span<float, 3> position, std::span<float, 9> orientation) {
    std::array<int32_t, 2> used{};
    std::array<int32_t, 2> pline{};
    float along = 0.0F;
    int32_t status = 0;
    PAPDAT(element, second, use_second, key, proportion, distance, from_end, mode, spine, position, orientation, used,
           along, pline, status);
    return status;
}

}  // namespace

// Gives the p-line's point for a p-line reference already found. An element that cannot be reached
// gives kPlineDataMissing and a type not listed gives kPlineUnsuitableElement. Since the test for
// finite numbers comes after the outputs are stored, position and orientation can be written
// although status is not 0.
void GPLDPC(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool from_end, int32_t mode,
            bool spine, float proportion, float distance, std::span<float, 3> position,
            std::span<float, 9> orientation, std::span<float, 3> y, std::span<float, 3> z,
            std::span<int32_t, 2> element_used, float& along, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLDPC");
    const DB_StackGuard keep;
    mode = normal_mode(mode);
    if (!rd::go_to(element)) {
        status = kPlineDataMissing;
        return;
    }
    const int32_t type = rd::current_type();
    if (type == rd::type::kSection) {
        section_point(element, pline, from_end, mode, proportion, distance, position, orientation, y, z, along,
                      status);
        // A section is always its own element used; on the other route the called routine names
        // the element, which can be a part of the spine.
        if (status == 0) std::copy(element.begin(), element.end(), element_used.begin());
    } else if (type == rd::type::kGenericSection || type == rd::type::kSpine || type == rd::type::kSpinePoint ||
               type == rd::type::kCurve || type == rd::type::kJointLineDatum || type == rd::type::kPlineDatum) {
        generic_section_point(element, pline, from_end, mode, spine, proportion, distance, position, orientation, y,
                              z, element_used, along, status);
    } else {
        status = kPlineUnsuitableElement;
    }
    // Positions or directions that are not numbers give no point, rather
    // than a point no caller can use.
    if (status == 0 && !(all_finite(position) && all_finite(orientation))) status = kPlineDataMissing;
}

// Resolves the key on the element, then finds the point on it or on the second element. Fixings
// are answered here directly, and elements GPLDPC cannot handle get a second try through GTJPLS
// and GPLORI.
void PAPDAT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> second, bool use_second, int32_t key,
            float proportion, float distance, bool from_end, int32_t mode, bool spine, std::span<float, 3> position,
            std::span<float, 9> orientation, std::span<int32_t, 2> element_used, float& along,
            std::span<int32_t, 2> pline_used, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PAPDAT");
    const DB_StackGuard keep;
    mode = normal_mode(mode);
    if (!rd::go_to(element)) {
        status = kPlineDataMissing;
        return;
    }
    const int32_t type = rd::current_type();
    if (key == kMemberLinePseudoKey && rd::is_member(type)) mode = kPlineModeMemberLine;
    rd::Ref pline{};
    rd::Ref set{};
    PIPLID(key, pline, set, status);
    if (status != 0) {
        int32_t joint_line = 0;
        // An unset or unreadable joint line counts as the member's own axis.
        if (!rd::integer(rd::code::kJointLineKey, joint_line) || joint_line == 0) joint_line = kOwnAxisKey;
        // A key that was not found is forgiven only for the joint line or the own axis, which a
        // null p-line stands for; for any other key the status of PIPLID goes back to the caller.
        if (key != kOwnAxisKey && key != joint_line) return;
        pline = {};
        status = 0;
    }
    std::copy(pline.begin(), pline.end(), pline_used.begin());
    if (type == rd::type::kFixing) {
        int32_t found = 0;
        rd::Ref axis{};
        GTNAID(found, axis, set);
        std::array<float, 2> offset{};
        float angle = 0.0F;
        GPLOF2(element, 0.0F, pline, axis, offset, angle, status);
        if (status != 0) return;
        // A fixing has no length to run along, so proportion, distance, mode and the second
        // element play no part, and the point is the p-line's offset with Z at 0.
        mathlib::store(position, rd::Vec3{offset[0], offset[1], 0.0F});
        std::fill(orientation.begin(), orientation.end(), 0.0F);
        // This is the only value set of the nine, so a fixing gives one direction and not a
        // complete frame.
        orientation[5] = 1.0F;
        std::copy(element.begin(), element.end(), element_used.begin());
        along = 0.0F;
        return;
    }
    std::array<float, 3> y{};
    std::array<float, 3> z{};
    // The point may lie on the second element, but the p-line was still found from the key on the
    // first.
    const std::span<const int32_t, 2> on = use_second ? second : element;
    GPLDPC(on, pline, from_end, mode, spine, proportion, distance, position, orientation, y, z, element_used, along,
           status);
    if (status == 0) return;
    // The second try is for the element itself, even when the second element was asked for.
    rd::go_to(element);
    int32_t failed = 0;
    GTJPLS(element, type, pline, position, failed);
    // Status still holds the failure from GPLDPC, which is what the caller gets. When the second
    // try works, along is not set by it.
    if (failed != 0) return;
    std::array<float, 3> offset{};
    GPLORI(element, pline, orientation, offset, status);
    if (status == 0) std::copy(element.begin(), element.end(), element_used.begin());
}

void PAPPOS(std::span<const int32_t, 2> element, int32_t /*unused*/, std::span<const int32_t, 2> second,
            bool use_second, int32_t key, float proportion, float distance, bool from_end, int32_t mode, bool spine,
            std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PAPPOS");
    std::array<float, 9> orientation{};
    status = point_of(element, second, use_second, key, proportion, distance, from_end, mode, spine, position,
                      orientation);
}

void PLDIR(std::span<const int32_t, 2> element, int32_t /*unused*/, std::span<const int32_t, 2> second,
           bool use_second, int32_t key, float proportion, float distance, bool from_end, int32_t mode, bool spine,
           int32_t axis, std::span<float, 3> direction, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PLDIR");
    std::array<float, 3> position{};
    std::array<float, 9> orientation{};
    status = point_of(element, second, use_second, key, proportion, distance, from_end, mode, spine, position,
                      orientation);
    if (status != 0) return;
    const int32_t magnitude = axis < 0 ? -axis : axis;
    // Any code other than X or Z gives the Y axis, 0 included. A negative code gives the same axis
    // reversed, so -kZAxisCode is column 2 negated.
    const int column = magnitude == kXAxisCode ? 0 : magnitude == kZAxisCode ? 2 : 1;
    rd::Vec3 d = mathlib::column(mathlib::load(std::span<const float, 9>(orientation)), column);
    if (axis < 0) d = mathlib::negate(d);
    mathlib::store(direction, d);
}

// Gives the vector from the second key's p-line to the first's, both taken at the same proportion
// and distance. A key of 0 means the element's neutral axis, and a negative key2 turns the vector
// round.
void PLOF(std::span<const int32_t, 2> element, int32_t passed, std::span<const int32_t, 2> second, bool use_second,
          int32_t key1, float proportion, float distance, bool from_end, int32_t mode, bool spine, int32_t key2,
          std::span<float, 3> offset, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PLOF");
    const auto neutral_axis_key = [&element] {
        const DB_StackGuard keep;
        int32_t key = 0;
        rd::Ref pline{};
        rd::Ref set{};
        int32_t failed = 0;
        if (rd::go_to(element)) PINAID(key, pline, set, failed);
        return key;
    };
    if (key1 == 0) key1 = neutral_axis_key();
    // The sign has to be taken off before the key is looked up. With points at Z 100 and Z -50 the
    // offset is 150 in Z, or -150 when key2 is negative.
    const bool reversed = key2 < 0;
    int32_t other = reversed ? -key2 : key2;
    if (other == 0) other = neutral_axis_key();
    std::array<float, 3> first{};
    std::array<float, 3> second_point{};
    PAPPOS(element, passed, second, use_second, key1, proportion, distance, from_end, mode, spine, first, status);
    if (status != 0) return;
    PAPPOS(element, passed, second, use_second, other, proportion, distance, from_end, mode, spine, second_point,
           status);
    if (status != 0) return;
    mathlib::store(offset, reversed ? mathlib::subtract(second_point, first) : mathlib::subtract(first, second_point));
}

}  // namespace krv
