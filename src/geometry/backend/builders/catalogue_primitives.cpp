/*
 * Builds the item of the current catalogue primitive and fills the transform that places it.
 * CRCATI resets the transform and the id, picks a branch by element type, has that branch's query
 * read sizes and placement, and passes the sizes to a modeller routine. The transform is twelve
 * reals: nine of rotation, then three of shift. A query that reports a nonzero status ends most
 * branches early, so the caller sees id 0 for nothing built. The section types have no length of
 * their own and go through helpers that use a fixed one.
 */
#include <algorithm>
#include <array>
#include <numbers>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/modeller/gm_forms_items.h"
#include "geometry/values/mathlib_orientations.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

namespace ea = element_access;

using Frame = std::span<float, 12>;
using Axis = std::array<float, 3>;
using Orientation = std::array<float, 9>;

// The angles and slopes from the catalogue queries are in radians, while the modeller routines are
// given degrees.
inline constexpr float kDegreesPerRadian = 57.29578F;
// The length of a section primitive that has none of its own.
inline constexpr float kSectionLength = 1000.0F;
// The negative kinds of the axial primitives reach a hair beyond the
// positive they cut, so that no skin is left at their ends.
inline constexpr float kNegativeReach = 0.01F;

// Writes reals 9 to 11 and leaves the rotation in 0 to 8 as it was.
void set_shift(Frame t, std::span<const float, 3> position) {
    std::copy(position.begin(), position.end(), t.begin() + 9);
}

void set_frame(Frame t, std::span<const float, 9> orientation, std::span<const float, 3> position) {
    std::copy(orientation.begin(), orientation.end(), t.begin());
    set_shift(t, position);
}

// The rotation that takes Z along the direction; the identity for a null one.
void set_axis_frame(Frame t, std::span<const float, 3> direction, std::span<const float, 3> position) {
    // When DIRMAT reports an error the rotation already in t stays. It is the identity because
    // CRCATI has reset t beforehand, so a new caller has to do the same.
    Orientation m{};
    int32_t ierr = 0;
    DIRMAT(m, direction, ierr);
    if (ierr == 0) std::copy(m.begin(), m.end(), t.begin());
    set_shift(t, position);
}

// Adds to the height for the negative kind alone: with height 50 an NSCO is built 50.01 high and
// an SCON 50.
float negative_reach(int32_t type, int32_t negative) { return type == negative ? kNegativeReach : 0.0F; }

// A slope brought into -90 to 90 degrees.
float slope_degrees(float radians) {
    // One half turn is enough for angles up to 270 degrees either way. For example 1.75 radians is
    // about 100.3 degrees and comes back as about -79.7, which is the same slope of line.
    float value = radians * kDegreesPerRadian;
    if (value > 90.0F) value -= 180.0F;
    if (value < -90.0F) value += 180.0F;
    return value;
}

// A diameter that is zero, negative or not a number gives no item. Without a positive height the
// dish becomes a flat disc, a cylinder of height 1; otherwise a positive knuckle selects CREDSH
// and none selects GMCSDS.
int32_t catalogue_dish(float diameter, float height, float knuckle) {
    if (!(diameter > 0.0F)) return 0;
    if (!(height > 0.0F)) return GMCCYL(diameter / 2.0F, 1.0F);
    if (knuckle > 0.0F) return CREDSH(diameter / 2.0F, height);
    return GMCSDS(diameter / 2.0F, height);
}

// A missing base gives no item. A separate top profile makes a solid running from base to top;
// without one the base is extruded unchanged over the section length.
int32_t section_profiles() {
    int32_t base = 0;
    int32_t top = 0;
    if (ovx_base_and_top_items(base, top) != 0 || base == 0) return 0;
    if (top != 0) return GMCRSL(kSectionLength, base, top);
    return GMCXTR(base, kSectionLength);
}

// The query returns the size at one end and the change towards the other, so x_size 100 with dxl
// 20 gives a solid 100 wide at the base and 120 at the top. The frame is written after the status
// test, which leaves the identity in place on failure.
int32_t rectangle_section(Frame t) {
    Orientation orientation{};
    Axis position{};
    float dx = 0.0F, dy = 0.0F, x_size = 0.0F, y_size = 0.0F, dxl = 0.0F, dyl = 0.0F;
    int32_t status = 0;
    QSRECT(orientation, position, dx, dy, kSectionLength, x_size, y_size, dxl, dyl, status);
    if (status != 0) return 0;
    set_frame(t, orientation, position);
    return GMCPYR(x_size, y_size, x_size + dxl, y_size + dyl, kSectionLength, dx, dy);
}

// The base profile is drawn without offset. A plain extrusion serves when neither offset nor size
// changes along the length; any one change needs a second profile, shifted by dx and dy and
// resized by drad and dwid.
int32_t annulus_section(Frame t) {
    Orientation orientation{};
    Axis position{};
    float dx = 0.0F, dy = 0.0F, angle = 0.0F, radius = 0.0F, width = 0.0F, drad = 0.0F, dwid = 0.0F;
    int32_t status = 0;
    QSANNU(orientation, position, dx, dy, angle, kSectionLength, radius, width, drad, dwid, status);
    if (status != 0) return 0;
    set_frame(t, orientation, position);
    int32_t base = 0;
    CRAPRO(radius, width, angle, 0.0F, 0.0F, base);
    if (base == 0) return 0;
    if (dx == 0.0F && dy == 0.0F && drad == 0.0F && dwid == 0.0F) return GMCXTR(base, kSectionLength);
    int32_t top = 0;
    CRAPRO(radius + drad, width + dwid, angle, dx, dy, top);
    return GMCRSL(kSectionLength, base, top);
}

}  // namespace

void CRCATI(std::span<float, 12> t, int32_t& id) {
    // The reset comes first because the early returns below, the curve branches and unknown types
    // all leave the transform as it stands here.
    std::fill(t.begin(), t.end(), 0.0F);
    t[0] = t[4] = t[8] = 1.0F;
    id = 0;
    const int32_t type = ea::element_type();
    Orientation orientation{};
    Axis axis{};
    Axis position{};
    int32_t status = 0;
    // Matches a type or its negative counterpart; b left at 0 means the type has no counterpart.
    const auto is = [type](int32_t a, int32_t b = 0) { return type == a || (b != 0 && type == b); };

    if (is(name_code("SBOX"), name_code("NSBO"))) {
        float x = 0.0F, y = 0.0F, z = 0.0F;
        QSBOX(orientation, position, x, y, z, status);
        set_frame(t, orientation, position);
        id = GMCBOX(x, y, z);
    } else if (is(name_code("SREC"))) {
        id = rectangle_section(t);
    } else if (is(name_code("SANN"))) {
        id = annulus_section(t);
    } else if (is(name_code("SPRO"))) {
        QSPROF(orientation, position, status);
        if (status != 0) return;
        set_frame(t, orientation, position);
        id = section_profiles();
    } else if (is(name_code("BOXI"), name_code("NBXI"))) {
        // The two sizes lie along X and Z, and the box is given a thickness of 1 in Y.
        float first = 0.0F, second = 0.0F;
        QBOXI(axis, position, first, second, status);
        if (status != 0) return;
        set_axis_frame(t, axis, position);
        id = GMCBOX(first, 1.0F, second);
    } else if (is(name_code("TUBE"), name_code("NTUB"))) {
        // A cylinder is built along Z, so this frame lays the tube along Y from the origin. Its
        // length is 1 and PDIA is a diameter, hence the halving.
        set_axis_frame(t, Axis{0.0F, 1.0F, 0.0F}, Axis{});
        id = GMCCYL(YPARAM(name_code("PDIA")) / 2.0F, 1.0F);
    } else if (is(name_code("SCON"), name_code("NSCO"))) {
        // The query gives the top diameter before the bottom one, while GMCSNT takes the bottom
        // radius first.
        float height = 0.0F, top = 0.0F, bottom = 0.0F;
        QSCONE(axis, position, height, top, bottom, status);
        if (status != 0) return;
        set_axis_frame(t, axis, position);
        id = GMCSNT(bottom / 2.0F, top / 2.0F, height + negative_reach(type, name_code("NSCO")), 0.0F, 0.0F);
    } else if (is(name_code("SSPH"), name_code("NSSP"))) {
        float diameter = 0.0F;
        QSSPHE(axis, position, diameter, status);
        if (status != 0) return;
        set_axis_frame(t, axis, position);
        id = GMCSPH(diameter / 2.0F);
    } else if (is(name_code("SDIS"))) {
        float diameter = 0.0F;
        QSDISC(axis, position, diameter, status);
        if (status != 0) return;
        set_axis_frame(t, axis, position);
        id = GMCCYL(diameter / 2.0F, 1.0F);
    } else if (is(name_code("LCYL"), name_code("NLCY")) || is(name_code("SCYL"), name_code("NSCY"))) {
        float height = 0.0F, diameter = 0.0F;
        // Both queries share one argument list, so a single branch serves the two pairs. The same
        // flag must choose the negative code below, or a negative would lose its extra reach.
        const bool by_distances = is(name_code("LCYL"), name_code("NLCY"));
        (by_distances ? QLCYLI : QSCYLI)(axis, position, height, diameter, status);
        if (status != 0) return;
        set_axis_frame(t, axis, position);
        const float extra =
            by_distances ? negative_reach(type, name_code("NLCY")) : negative_reach(type, name_code("NSCY"));
        id = GMCCYL(diameter / 2.0F, height + extra);
    } else if (is(name_code("LSNO"), name_code("NLSN"))) {
        float height = 0.0F, first = 0.0F, second = 0.0F, offset = 0.0F;
        int32_t extra = 0;
        QLSNOU(orientation, position, height, first, second, offset, extra, status);
        if (status != 0) return;
        set_frame(t, orientation, position);
        // The second diameter goes in as the bottom radius and the first as the top, with the
        // offset in X alone.
        id = GMCSNT(second / 2.0F, first / 2.0F, height + negative_reach(type, name_code("NLSN")), offset, 0.0F);
    } else if (is(name_code("LINE"))) {
        // The curve takes its vertices from the p-points the line names, and the transform stays
        // the identity.
        CRCURV(1, id);
    } else if (is(name_code("SLINE"))) {
        // Mode 4 joins the two points PSTA and PEND.
        CRCURV(4, id);
    } else if (is(name_code("SCTO"), name_code("NSCT"))) {
        float inside = 0.0F, outside = 0.0F, angle = 0.0F;
        QCTORU(orientation, position, inside, outside, angle, status);
        if (status != 0) return;
        set_frame(t, orientation, position);
        // A negative inside radius is raised to 0. An angle of 1.5708 radians is passed as 90
        // degrees.
        id = GMCCTO(std::max(inside, 0.0F), outside, 0.0F, angle * kDegreesPerRadian);
    } else if (is(name_code("SRTO"), name_code("NSRT"))) {
        float inside = 0.0F, outside = 0.0F, height = 0.0F, angle = 0.0F;
        QRTORU(orientation, position, inside, outside, height, angle, status);
        if (status != 0) return;
        set_frame(t, orientation, position);
        id = GMCRTO(inside, outside, height, 0.0F, angle * kDegreesPerRadian);
    } else if (is(name_code("SDSH"), name_code("NSDS"))) {
        float height = 0.0F, diameter = 0.0F, knuckle = 0.0F;
        QSDISH(axis, position, height, diameter, knuckle, status);
        if (status != 0) return;
        set_axis_frame(t, axis, position);
        id = catalogue_dish(diameter, height, knuckle);
    } else if (is(name_code("SSLC"), name_code("NSSL"))) {
        float height = 0.0F, diameter = 0.0F;
        std::array<float, 4> slopes{};
        QSSLCY(axis, position, height, diameter, slopes, status);
        if (status != 0) return;
        // Sloped ends make the turn about the axis matter, so a full orientation is worked out
        // from the axis.
        CSRTAX(orientation, axis, 3);
        set_frame(t, orientation, position);
        // Slopes 2 and 3 are passed ahead of 0 and 1, because GMCSLC takes the bottom pair first.
        id = GMCSLC(diameter / 2.0F, height, slope_degrees(slopes[2]), slope_degrees(slopes[3]),
                    slope_degrees(slopes[0]), slope_degrees(slopes[1]));
    } else if (is(name_code("LPYR"), name_code("NLPY"))) {
        float a1 = 0.0F, b1 = 0.0F, a2 = 0.0F, b2 = 0.0F, x_offset = 0.0F, y_offset = 0.0F, height = 0.0F;
        QLPYRA(orientation, position, a1, b1, a2, b2, x_offset, y_offset, height, status);
        if (status != 0) return;
        set_frame(t, orientation, position);
        id = GMCPYR(a1, a2, b1, b2, height, x_offset, y_offset);
    } else if (is(name_code("SEXT"), name_code("NSEX"))) {
        float height = 0.0F;
        QSSEXT(orientation, position, height, status);
        if (status != 0) return;
        set_frame(t, orientation, position);
        // Without a profile the id stays 0, although the transform has been set by then.
        const int32_t profile = ovx_profile_item();
        if (profile != 0) id = GMCXTR(profile, height);
    } else if (is(name_code("SREV"), name_code("NSRE"))) {
        float angle = 0.0F;
        QSSREV(orientation, position, angle, status);
        if (status != 0) return;
        set_frame(t, orientation, position);
        id = ovx_revolution(angle);
    }
    // Any other type builds nothing.
}

}  // namespace krv
