// Sizes, centres and axes of the axial, snout-like and plane primitives, tube
// and box-intersection sizes, p-line data, and the head, tail and face-reach
// queries, on the tests' own catalogue (ppoint_fixture.h). Expected values
// are worked out from the dimensions by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Angles of p-lines come back in radians, so a quarter turn is expected as half of this. Design
// angles stay in degrees.
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kCos30 = 0.8660254F;

using Settings = std::vector<std::pair<std::string_view, std::vector<int32_t>>>;
using Columns = std::array<float, 9>;

// Attribute values are set as lists of words, so a plain number has to be wrapped as a literal
// dimension before it can stand in a Settings list beside axis words.
std::vector<int32_t> dim(float value) {
    const auto w = literal(value);
    return {w.begin(), w.end()};
}

// Reads exactly three elements, so the span must hold at least three. The tolerance of 1e-4 suits
// lengths in the tens; the what text names the case, since one test body runs many.
void expect_near3(std::span<const float> actual, const PpointTriple& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4F) << what << " [" << i << "]";
}

// The nine floats are the X, Y and Z axes one after another, three components each. They are
// components of unit vectors, hence the tighter tolerance than for positions.
void expect_columns(const Columns& actual, const Columns& expected, const std::string& what) {
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5F) << what << " [" << i << "]";
}

class PrimitiveSizes : public PpointCatalogue {
protected:
    // Makes a primitive of the type in the geometry set with the settings and
    // leaves it current.
    void primitive(std::string_view type, const Settings& settings, std::string_view owner = "/GEO") {
        // The counter gives every primitive in a test its own name, so a case never sees
        // attributes set by the case before it.
        const std::string name = "/Q" + std::to_string(++made_);
        // A fatal failure only returns from this function, so callers wrap primitive in
        // ASSERT_NO_FATAL_FAILURE as well. Otherwise a test would go on to query whatever element
        // happened to be current.
        ASSERT_NO_FATAL_FAILURE(make(owner, type, name));
        for (const auto& [attribute, values] : settings) ASSERT_NO_FATAL_FAILURE(put_words(name, attribute, values));
        // The size routines take no element argument and answer for the current one, so this must
        // come last, after the attributes are written.
        go(name);
    }
    int made_ = 0;

};

// One expected answer for the primitives that have an axis, a height and a diameter. Height and
// diameter are magnitudes, while the axis and position carry the direction. For a failing axis the
// expected 7s are the values the test put there beforehand.
struct AxialCase {
    std::string what;
    Settings settings;
    int32_t status;
    float height;
    float diameter;
    PpointTriple axis;
    PpointTriple position;

    void expect(int32_t got_status, float got_height, float got_diameter, const PpointTriple& got_axis,
                const PpointTriple& got_position) const {
        EXPECT_EQ(got_status, status) << what;
        EXPECT_FLOAT_EQ(got_height, height) << what;
        EXPECT_FLOAT_EQ(got_diameter, diameter) << what;
        expect_near3(got_axis, axis, what + " axis");
        expect_near3(got_position, position, what + " centre");
    }
};

TEST_F(PrimitiveSizes, AConeStandsOnItsBaseWithItsCentreHalfItsHeightUp) {
    // An axis is two words: 1 or 2 for plus or minus, then 1 to 3 for X, Y or Z. In the second
    // case {2, 1} is -X with height -60: half the height along it is +30 on X, and the axis is
    // then turned to +X with height 60. A height of 0 also turns the axis, so +Y comes back as -Y.
    const std::vector<AxialCase> cases = {
        {"upright", {{"PAXI", {1, 3}}, {"PHEI", dim(100)}, {"PDIA", dim(-80)}}, 0, 100, 80, {0, 0, 1}, {0, 0, 50}},
        {"negative height turns the axis",
         {{"PAXI", {2, 1}}, {"PHEI", dim(-60)}, {"PDIA", dim(30)}}, 0, 60, 30, {1, 0, 0}, {30, 0, 0}},
        {"no height", {{"PAXI", {1, 2}}, {"PHEI", dim(0)}, {"PDIA", dim(30)}}, 0, 0, 30, {0, -1, 0}, {0, 0, 0}},
        {"an axis of no kind", {{"PAXI", {9, 9}}, {"PHEI", dim(20)}, {"PDIA", dim(-10)}}, kAxisInvalid, 20, 10,
         {7, 7, 7}, {7, 7, 7}},
    };
    for (const AxialCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(primitive("SCON", c.settings));
        // The 7s show whether the routine wrote here. With an invalid axis it must leave both
        // triples alone, yet still deliver the height and diameters.
        PpointTriple axis{7, 7, 7};
        PpointTriple position{7, 7, 7};
        // Sizes come back as magnitudes, so -1 can never pass for an answer.
        float height = -1, top = -1, bottom = -1;
        int32_t status = -1;
        QSCONE(axis, position, height, top, bottom, status);
        EXPECT_EQ(top, 0.0F) << c.what << ": a cone ends in a point";
        c.expect(status, height, bottom, axis, position);
    }
}

TEST_F(PrimitiveSizes, ACylinderBetweenTwoDistancesIsCentredBetweenThem) {
    // The centre is the mean of the two distances along the axis: (10 + 110) / 2 = 60 in either
    // order. Unlike a cone, a cylinder does not turn its axis when the height is zero or negative:
    // the third case keeps -Y, and -5 along -Y puts the centre at y = +5.
    const std::vector<AxialCase> cases = {
        {"bottom below top", {{"PAXI", {1, 3}}, {"PBDI", dim(10)}, {"PTDI", dim(110)}, {"PDIA", dim(50)}}, 0, 100, 50,
         {0, 0, 1}, {0, 0, 60}},
        // The distances stay along the axis; only the height is a magnitude.
        {"top below bottom", {{"PAXI", {1, 3}}, {"PBDI", dim(110)}, {"PTDI", dim(10)}, {"PDIA", dim(-50)}}, 0, 100,
         50, {0, 0, 1}, {0, 0, 60}},
        {"both ends at one place", {{"PAXI", {2, 2}}, {"PBDI", dim(-5)}, {"PTDI", dim(-5)}, {"PDIA", dim(0)}}, 0, 0,
         0, {0, -1, 0}, {0, 5, 0}},
        {"an axis of no kind", {{"PAXI", {0, 7}}, {"PBDI", dim(0)}, {"PTDI", dim(20)}, {"PDIA", dim(30)}},
         kAxisInvalid, 20, 30, {7, 7, 7}, {7, 7, 7}},
    };
    for (const AxialCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(primitive("LCYL", c.settings));
        PpointTriple axis{7, 7, 7};
        PpointTriple position{7, 7, 7};
        float height = -1, diameter = -1;
        int32_t status = -1;
        QLCYLI(axis, position, height, diameter, status);
        c.expect(status, height, diameter, axis, position);
    }
}

// The position is the offset along the axis, not half the height. With a height of -20 on +Y and
// an offset of 5, the axis becomes -Y and the offset -5, whose product is again y = +5.
TEST_F(PrimitiveSizes, ADishSitsAtItsOffsetWhicheverWayItFaces) {
    // The radius is the dish's third size after height and diameter.
    const std::vector<std::pair<AxialCase, float>> cases = {
        {{"upright",
          {{"PAXI", {1, 3}}, {"PHEI", dim(20)}, {"PDIA", dim(-100)}, {"POFF", dim(5)}, {"PRAD", dim(-30)}}, 0, 20,
          100, {0, 0, 1}, {0, 0, 5}}, 30},
        // Axis and offset turn together: the dish's base stays where it was.
        {{"negative height",
          {{"PAXI", {1, 2}}, {"PHEI", dim(-20)}, {"PDIA", dim(100)}, {"POFF", dim(5)}, {"PRAD", dim(0)}}, 0, 20, 100,
          {0, -1, 0}, {0, 5, 0}}, 0},
        {{"an axis of no kind",
          {{"PAXI", {4, 1}}, {"PHEI", dim(10)}, {"PDIA", dim(40)}, {"POFF", dim(10)}, {"PRAD", dim(-15)}},
          kAxisInvalid, 10, 40, {7, 7, 7}, {7, 7, 7}}, 15},
    };
    // AxialCase has room for two sizes only, so the radius travels beside it and is compared on
    // its own. It too is a magnitude: -30 is expected as 30, even where the axis fails, as -15
    // gives 15.
    for (const auto& [c, expected_radius] : cases) {
        ASSERT_NO_FATAL_FAILURE(primitive("SDSH", c.settings));
        PpointTriple axis{7, 7, 7};
        PpointTriple position{7, 7, 7};
        float height = -1, diameter = -1, radius = -1;
        int32_t status = -1;
        QSDISH(axis, position, height, diameter, radius, status);
        EXPECT_FLOAT_EQ(radius, expected_radius) << c.what;
        c.expect(status, height, diameter, axis, position);
    }
}

TEST_F(PrimitiveSizes, ADiscLiesAtItsOffsetAlongItsAxis) {
    // A disc has no height, so it cannot use AxialCase. With no height there is also no sign to
    // turn the axis: a negative offset only moves the disc to the other side of its base.
    struct DiscCase {
        std::string what;
        Settings settings;
        int32_t status;
        float diameter;
        PpointTriple axis, position;
    };
    // In {-16, 3000} the digits 1 and 6 are X and -Z, and 3000 is 30 degrees in hundredths. The
    // axis is cos 30 along X plus sin 30 along -Z, (0.866, 0, -0.5), and an offset of 20 puts the
    // disc at (17.32, 0, -10). A single axis word counts as an invalid axis, and the diameter is
    // still given.
    const std::vector<DiscCase> cases = {
        {"down", {{"PAXI", {2, 3}}, {"PDIA", dim(-40)}, {"POFF", dim(15)}}, 0, 40, {0, 0, -1}, {0, 0, -15}},
        // Unlike a sphere, a disc of no size stays of no size.
        {"no size, behind its base", {{"PAXI", {2, 3}}, {"PDIA", dim(0)}, {"POFF", dim(-15)}}, 0, 0, {0, 0, -1},
         {0, 0, 15}},
        {"in a plane of two axes", {{"PAXI", {-16, 3000}}, {"PDIA", dim(10)}, {"POFF", dim(20)}}, 0, 10,
         {kCos30, 0, -0.5F}, {17.320508F, 0, -10}},
        {"one word of two", {{"PAXI", {1}}, {"PDIA", dim(10)}, {"POFF", dim(20)}}, kAxisInvalid, 10, {7, 7, 7},
         {7, 7, 7}},
    };
    for (const DiscCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(primitive("SDIS", c.settings));
        PpointTriple axis{7, 7, 7};
        PpointTriple position{7, 7, 7};
        float diameter = -1;
        int32_t status = -1;
        QSDISC(axis, position, diameter, status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_FLOAT_EQ(diameter, c.diameter) << c.what;
        expect_near3(axis, c.axis, c.what + " axis");
        expect_near3(position, c.position, c.what + " centre");
    }
}

TEST_F(PrimitiveSizes, APyramidOfNoPositiveHeightTurnsOverAndSwapsItsEnds) {
    // The sizes are listed end by end within each cross direction, so swapping the ends exchanges
    // 1a with 1b and 2a with 2b. There is no expected x offset here because it is 6 in every case;
    // only the y offset can change sign.
    struct PyramidCase {
        std::string what;
        float top, bottom;
        std::vector<int32_t> third_axis;
        int32_t status;
        float height;
        std::array<float, 4> sizes;  // 1a, 1b, 2a, 2b
        float y_offset;
        Columns orientation;
        PpointTriple position;
    };
    // The upright frame: the height runs along Z, the second axis along X and the third along Y.
    const Columns identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Columns turned{-1, 0, 0, 0, -1, 0, 0, 0, 1};  // second axis reversed: X and Y turn over
    // The centre lies midway between the two distances and half of each offset across. Upright,
    // offsets 6 and 8 give (3, 4, 50). Turned over, the x offset follows the reversed second axis
    // to -3, while the centre's y stays at 4 because it follows the third axis itself; only the
    // reported y offset is measured against the frame and becomes -8. A height of 0 counts as not
    // positive, so the last case turns over too.
    const std::vector<PyramidCase> cases = {
        {"upright", 100, 0, {1, 2}, 0, 100, {10, 20, 30, 40}, 8, identity, {3, 4, 50}},
        {"third axis against the frame", 100, 0, {2, 2}, 0, 100, {10, 20, 30, 40}, -8, identity, {3, -4, 50}},
        // The second axis turns to -X, so the frame's Z is -Y and the third
        // axis +Y lies against it.
        {"negative height", 0, 100, {1, 2}, 0, 100, {20, 10, 40, 30}, -8, turned, {-3, 4, 50}},
        {"no height", 50, 50, {1, 2}, 0, 0, {20, 10, 40, 30}, -8, turned, {-3, 4, 50}},
    };
    for (const PyramidCase& c : cases) {
        // Each size pair mixes signs, 10 with -20 and 30 with -40, so that the magnitudes and the
        // swap of ends are tested together. PAA and PBA are fixed at +Z and +X; only the third
        // axis and the two distances vary.
        ASSERT_NO_FATAL_FAILURE(primitive("LPYR", {{"PAA", {1, 3}},
                                                   {"PBA", {1, 1}},
                                                   {"PCA", c.third_axis},
                                                   {"PBTP", dim(10)},
                                                   {"PBBT", dim(-20)},
                                                   {"PCTP", dim(30)},
                                                   {"PCBT", dim(-40)},
                                                   {"PTDI", dim(c.top)},
                                                   {"PBDI", dim(c.bottom)},
                                                   {"PBOF", dim(6)},
                                                   {"PCOF", dim(8)}}));
        Columns orientation{};
        PpointTriple position{};
        std::array<float, 4> sizes{};
        float x_offset = 0, y_offset = 0, height = 0;
        int32_t status = -1;
        QLPYRA(orientation, position, sizes[0], sizes[1], sizes[2], sizes[3], x_offset, y_offset, height, status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_FLOAT_EQ(height, c.height) << c.what;
        // Exact comparison holds because the sizes are small whole numbers, which a float
        // represents without rounding.
        EXPECT_EQ(sizes, c.sizes) << c.what;
        EXPECT_FLOAT_EQ(x_offset, 6) << c.what;
        EXPECT_FLOAT_EQ(y_offset, c.y_offset) << c.what;
        expect_columns(orientation, c.orientation, c.what);
        expect_near3(position, c.position, c.what + " centre");
    }
    // A third axis that fails stops the routine with its status.
    ASSERT_NO_FATAL_FAILURE(primitive("LPYR", {{"PAA", {1, 3}}, {"PBA", {1, 1}}, {"PCA", {7, 0}}}));
    Columns orientation{};
    PpointTriple position{};
    float a = 0, b = 0, c = 0, d = 0, x = 0, y = 0, h = 0;
    int32_t status = -1;
    QLPYRA(orientation, position, a, b, c, d, x, y, h, status);
    // Only the status is checked here; nothing is promised about the other results when an axis
    // fails.
    EXPECT_EQ(status, kAxisInvalid);
}

TEST_F(PrimitiveSizes, TubesAndBoxIntersectionsTakeTheMagnitudesOfTheirSizes) {
    // The type belongs to the case because an element with no diameter attribute is queried as
    // well, and has to answer 0 like a tube whose diameter is 0.
    struct TubeCase {
        std::string_view type;
        Settings settings;
        float diameter;
    };
    // The vector is a temporary, but the range-based for keeps it alive until the loop ends, so
    // the reference c stays valid.
    for (const TubeCase& c : std::vector<TubeCase>{{"TUBE", {{"PDIA", dim(-60.3F)}}, 60.3F},
                                                   {"TUBE", {{"PDIA", dim(0)}}, 0.0F},
                                                   {"TEXT", {}, 0.0F}}) {  // no diameter at all
        ASSERT_NO_FATAL_FAILURE(primitive(c.type, c.settings));
        float diameter = -1;
        int32_t extra = -1;
        QTUBE(diameter, extra);
        EXPECT_FLOAT_EQ(diameter, c.diameter) << c.type;
        EXPECT_EQ(extra, 0);
        // Asking an element that has no diameter must not leave a database error behind for the
        // next caller to find.
        EXPECT_EQ(db_last_error(), 0);
    }

    // The base is at the origin in every case, so what varies is the direction and the status.
    struct BoxiCase {
        std::string what;
        std::vector<int32_t> axis;
        int32_t status;
        PpointTriple direction, base;
    };
    // {16, -300} is the other way to write 30 degrees from X towards -Z: the angle is an argument
    // word, where a negative number is a literal in tenths. It gives the same direction as {-16,
    // 3000} does for a disc.
    for (const BoxiCase& c : std::vector<BoxiCase>{
             {"principal", {2, 2}, 0, {0, -1, 0}, {0, 0, 0}},
             {"in a plane of two axes", {16, -300}, 0, {kCos30, 0, -0.5F}, {0, 0, 0}},
             {"at a p-point the element has not", {3, 9}, kAxisNoSuchPpoint, {0, 0, 0}, {0, 0, 0}},
         }) {
        ASSERT_NO_FATAL_FAILURE(primitive("BOXI", {{"PAXI", c.axis}, {"PXLE", dim(-30)}, {"PYLE", dim(40)}}));
        // Here a failing axis is answered with zeros, unlike the cone, cylinder, dish and disc,
        // which leave the caller's values. Starting from 7 tells the two behaviours apart.
        PpointTriple direction{7, 7, 7};
        PpointTriple base{7, 7, 7};
        float first = -1, second = -1;
        int32_t status = -1;
        QBOXI(direction, base, first, second, status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_FLOAT_EQ(first, 30) << c.what;
        // Both lengths are expected in every case, so they must be read even when the axis fails,
        // and -30 comes back as 30.
        EXPECT_FLOAT_EQ(second, 40) << c.what;
        expect_near3(direction, c.direction, c.what + " axis");
        expect_near3(base, c.base, c.what + " base");
    }
}

TEST_F(PrimitiveSizes, AProfileIsTurnedAQuarterBackFromItsPline) {
    // The p-line direction becomes the profile's Y axis, the second triple of the orientation, and
    // the X axis is that direction turned back by 90 degrees.
    struct ProfileCase {
        std::string what;
        std::vector<int32_t> pline_axis;
        int32_t status;
        Columns orientation;
    };
    // A profile that cannot be placed gets an orientation of zeros, which is no rotation at all.
    const Columns none{};
    // For 30 degrees from X towards Y the p-line points along (0.866, 0.5), which is the second
    // triple. A quarter turn back from it gives (0.5, -0.866), the first triple. The Z axis stays
    // as it is.
    const std::vector<ProfileCase> cases = {
        {"along +X", {1, 1}, 0, {0, -1, 0, 1, 0, 0, 0, 0, 1}},
        {"along -Y", {2, 2}, 0, {-1, 0, 0, 0, -1, 0, 0, 0, 1}},
        {"30 degrees from X towards Y", {-12, 3000}, 0, {0.5F, -kCos30, 0, kCos30, 0.5F, 0, 0, 0, 1}},
        {"no p-line axis", {1}, kPlineDataUnreadable, none},
        {"an invalid axis", {0, 1}, kPlineAxisInvalid, none},
        // A named p-line is looked up on the design element: with none the
        // profile stays unplaced.
        {"a named p-line and no design element", {600, 0}, kPlineDataUnreadable, none},
    };
    for (const ProfileCase& c : cases) {
        ASSERT_NO_FATAL_FAILURE(primitive("SPRO", {{"PX", dim(10)}, {"PY", dim(-20)}, {"PLA", c.pline_axis}}));
        Columns orientation;
        // A fill that is neither 0 nor 1 proves that the failing cases really write their zeros.
        orientation.fill(7);
        PpointTriple position{7, 7, 7};
        int32_t status = -1;
        QSPROF(orientation, position, status);
        EXPECT_EQ(status, c.status) << c.what;
        expect_columns(orientation, c.orientation, c.what);
        // The position is PX and PY with their signs kept and does not depend on the axis, so it
        // is expected even when the status reports a failure.
        expect_near3(position, {10, -20, 0}, c.what + " position");
    }
}

TEST_F(PrimitiveSizes, PlineDataAreReadFromThePlineElement) {
    // The angle is the direction of the p-line measured from +X towards +Y. A failing axis makes
    // it 0 but leaves the other four values readable.
    struct PlineDataCase {
        std::string what;
        std::string_view element;
        std::vector<int32_t> pline_axis;
        int32_t status;
        float x, y, angle, value1, value2;
    };
    ASSERT_NO_FATAL_FAILURE(make("world", "PLIN", "/PL"));
    for (const auto& [attribute, values] :
         Settings{{"PX", dim(5)}, {"PY", dim(-7)}, {"PDX", dim(1.5F)}, {"PDY", dim(-2.5F)}}) {
        ASSERT_NO_FATAL_FAILURE(put_words("/PL", attribute, values));
    }
    // {-45, 9000} runs from -X (4) towards -Y (5) by 90 degrees, which is -Y, so the angle is
    // minus a quarter turn and not three quarters. One axis word alone is unreadable, whereas two
    // words that name no axis are invalid. An element of another type answers 0 throughout.
    const std::vector<PlineDataCase> cases = {
        {"up +Y", "/PL", {1, 2}, 0, 5, -7, kHalfTurn / 2.0F, 1.5F, -2.5F},
        {"from -X towards -Y", "/PL", {-45, 9000}, 0, 5, -7, -kHalfTurn / 2.0F, 1.5F, -2.5F},
        {"an invalid axis", "/PL", {0, 2}, kPlineAxisInvalid, 5, -7, 0, 1.5F, -2.5F},
        {"no axis", "/PL", {2}, kPlineDataUnreadable, 5, -7, 0, 1.5F, -2.5F},
        {"not a p-line", "/CYL", {}, kPlineNotAPline, 0, 0, 0, 0, 0},
    };
    go("/V");
    for (const PlineDataCase& c : cases) {
        // An empty list marks the case that asks /CYL, where no p-line axis is to be written.
        if (!c.pline_axis.empty()) {
            ASSERT_NO_FATAL_FAILURE(put_words("/PL", "PLAX", c.pline_axis));
        }
        // The last check of the loop needs /V to be current when the query starts, whatever
        // writing the axis did to the current element.
        go("/V");
        float x = 9, y = 9, angle = 9, value1 = 9, value2 = 9;
        int32_t status = -1;
        GPLDET(words(c.element), x, y, angle, value1, value2, status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_FLOAT_EQ(x, c.x) << c.what;
        EXPECT_FLOAT_EQ(y, c.y) << c.what;
        EXPECT_NEAR(angle, c.angle, 1e-5F) << c.what;
        EXPECT_FLOAT_EQ(value1, c.value1) << c.what;
        EXPECT_FLOAT_EQ(value2, c.value2) << c.what;
        EXPECT_EQ(current(), words("/V")) << c.what << " leaves the element current";
    }
    // An element that cannot be gone to.
    float x = 9, y = 9, angle = 9, value1 = 9, value2 = 9;
    int32_t status = -1;
    // The same answer is asked for through PIPLDT with an element that does not exist. It must
    // fail without moving the current element or leaving an error.
    PIPLDT(PpointWords{0, 0}, x, y, angle, value1, value2, status);
    EXPECT_EQ(status, kPlineDataUnreadable);
    EXPECT_EQ(x, 0.0F);
    EXPECT_EQ(current(), words("/V"));
    EXPECT_EQ(db_last_error(), 0);
}

// The details of p-lines, and the values of dimensions, worked out of their
// own words alone are kept; those that name a design value are worked out
// for each design element; a change of a p-line is answered at once. Each
// way answers alike.
TEST_F(PrimitiveSizes, KeptPlineDetailsAnswerWhatTheDetailsWorkedOutAfreshAnswer) {
    ASSERT_NO_FATAL_FAILURE(make("world", "PLIN", "/PL"));   // constants only
    ASSERT_NO_FATAL_FAILURE(make("world", "PLIN", "/PD"));   // y the design's angle
    ASSERT_NO_FATAL_FAILURE(make("world", "PLIN", "/PAX"));  // its axis turned by the design's angle
    for (std::string_view pline : {"/PL", "/PD", "/PAX"}) {
        for (const auto& [attribute, values] :
             Settings{{"PX", dim(5)}, {"PY", dim(-7)}, {"PDX", dim(1.5F)}, {"PDY", dim(-2.5F)}, {"PLAX", {1, 2}}}) {
            ASSERT_NO_FATAL_FAILURE(put_words(pline, attribute, values));
        }
    }
    // -4 is the argument word for the design element's angle, so the y of /PD depends on which
    // design element is set.
    ASSERT_NO_FATAL_FAILURE(put_words("/PD", "PY", {40, 1, -4, 0}));
    // The axis runs from X towards Y by the design element's angle, so here the angle result
    // depends on the design and not the position.
    ASSERT_NO_FATAL_FAILURE(put_words("/PAX", "PLAX", {12, -4}));
    // /EL2 needs an angle different from that of /EL, which answers 90; with equal angles a value
    // wrongly kept across design elements would go unnoticed.
    ASSERT_NO_FATAL_FAILURE(put_reals("/EL2", "ANGL", {45.0F}));
    // Returns every answer of one run as text, so that two runs can be compared whole. A lambda
    // that returns a value cannot contain ASSERT macros, so fatal failures inside it are caught by
    // the ASSERT_NO_FATAL_FAILURE around each call.
    const auto answers = [&](bool keep_details, bool keep_values) {
        keep_pline_details(keep_details);
        keep_constant_values(keep_values);
        // The previous run ended with PX at 8, so it has to go back to 5 or the runs would start
        // from different data.
        put_words("/PL", "PX", dim(5));
        std::string text;
        // The second round repeats the first, so it can be answered from what was kept. The third
        // comes after a change of /PL and must not be.
        for (int round = 0; round < 3; ++round) {
            if (round == 2) put_words("/PL", "PX", dim(8));
            // Coming back to /EL after /EL2 shows up a value that was kept for one design element
            // and handed to another.
            for (std::string_view design : {"/EL", "/EL2", "/EL"}) {
                for (std::string_view pline : {"/PL", "/PD", "/PAX", "/CYL"}) {
                    go("/V");
                    // Sets the design element whose values the p-line expressions use. It is set
                    // anew for each question, after the current element.
                    CSTCAT(words(design));
                    float x = 9, y = 9, angle = 9, value1 = 9, value2 = 9;
                    int32_t status = -1;
                    GPLDET(words(pline), x, y, angle, value1, value2, status);
                    text += std::string(design) + " " + std::string(pline) + " " + std::to_string(status);
                    for (const float f : {x, y, angle, value1, value2}) text += " " + std::to_string(f);
                    // The error state and the current element are part of the answer, so a kept
                    // result must also match in its side effects.
                    text += " " + std::to_string(db_last_error()) + (current() == words("/V") ? "\n" : " moved\n");
                }
            }
        }
        // The switches are not reset by the fixture, so both are turned on again for the tests
        // that follow.
        keep_pline_details(true);
        keep_constant_values(true);
        return text;
    };
    std::string afresh;
    // With both switches off everything is worked out anew, which makes this run the reference for
    // the other three.
    ASSERT_NO_FATAL_FAILURE(afresh = answers(false, false));
    // Each kind of keeping is tried alone and then both together, so a failure shows which one is
    // at fault; the message prints the pair as 1s and 0s.
    for (const auto& [details, values] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        std::string kept;
        ASSERT_NO_FATAL_FAILURE(kept = answers(details, values));
        EXPECT_EQ(kept, afresh) << details << values;
    }
    // The answers differ where they should: by design element, and after the
    // change.
    EXPECT_NE(afresh.find("/EL /PD 0 5.000000 90.000000"), std::string::npos) << afresh;
    // The y of /PD follows the design angle, 45 here against 90 for /EL. Without such checks, runs
    // that were all equally wrong would still compare equal.
    EXPECT_NE(afresh.find("/EL2 /PD 0 5.000000 45.000000"), std::string::npos) << afresh;
    EXPECT_NE(afresh.find("/EL /PL 0 8.000000"), std::string::npos) << afresh;
}

TEST_F(PpointCatalogue, HeadsAndTailsAreReadFromTheElementItself) {
    make("world", "BRAN", "/B");
    make("world", "HANG", "/H");
    put_reals("/B", "HPOS", {10, 20, 30});
    put_reals("/B", "HDIR", {1, 0, 0});
    put_reals("/B", "HBOR", {50});
    put_reals("/B", "TPOS", {100, 0, 0});
    put_reals("/B", "TDIR", {0, -1, 0});
    put_reals("/B", "TBOR", {80});
    // Connection types are stored as integer name codes, so they are written through
    // db_put_integer, which acts on the current element; hence the go before each one.
    for (const auto& [attribute, word] : {std::pair<std::string_view, std::string_view>{"HCON", "BWD"}, {"TCON", "FBD"}}) {
        go("/B");
        ASSERT_TRUE(db_put_integer(pack_name(attribute), pack_name(word))) << attribute << " " << db_last_error();
    }
    put_reals("/H", "HPOS", {1, 2, 3});
    put_reals("/H", "HDIR", {0, 0, -1});
    put_reals("/H", "TPOS", {4, 5, 6});
    put_reals("/H", "TDIR", {0, 1, 0});
    // An element without the end asked for is expected to answer with position zero, direction +Z
    // and found false, not with the caller's values.
    struct EndCase {
        std::string what;
        std::string_view element;
        bool head;
        bool found;
        PpointTriple position, direction;
        float bore;
        int32_t connection;
    };
    const std::vector<EndCase> cases = {
        {"branch head", "/B", true, true, {10, 20, 30}, {1, 0, 0}, 50, name_code("BWD")},
        {"branch tail", "/B", false, true, {100, 0, 0}, {0, -1, 0}, 80, name_code("FBD")},
        // A hanger has no bore or connection at its ends: they stay 0.
        {"hanger head", "/H", true, true, {1, 2, 3}, {0, 0, -1}, 0, 0},
        {"hanger tail", "/H", false, true, {4, 5, 6}, {0, 1, 0}, 0, 0},
        {"no head at all", "/EL", true, false, {0, 0, 0}, {0, 0, 1}, 0, 0},
        {"no tail at all", "/EL", false, false, {0, 0, 0}, {0, 0, 1}, 0, 0},
    };
    for (const EndCase& c : cases) {
        go(c.element);
        PpointTriple position{9, 9, 9};
        PpointTriple direction{9, 9, 9};
        float bore = 9;
        int32_t connection = 9;
        int32_t number = 9;
        // Starts as the opposite of the expected answer, so a routine that never sets it fails in
        // every case.
        bool found = !c.found;
        if (c.head) {
            IHEAD(position, direction, bore, connection, number, found);
        } else {
            TAIL(position, direction, bore, connection, number, found);
        }
        // The number tells which end was asked for, 1 for the head and 2 for the tail, and is set
        // even when the element has no such end.
        EXPECT_EQ(number, c.head ? 1 : 2) << c.what;
        EXPECT_EQ(found, c.found) << c.what;
        expect_near3(position, c.position, c.what + " position");
        expect_near3(direction, c.direction, c.what + " direction");
        EXPECT_EQ(bore, c.bore) << c.what;
        EXPECT_EQ(connection, c.connection) << c.what;
        EXPECT_EQ(db_last_error(), 0) << c.what;
        EXPECT_EQ(current(), words(c.element)) << c.what;
    }
}

TEST_F(PpointCatalogue, AFaceReachesAlongTheNormalByItsTiltedRadius) {
    // /EL2 stands at (100, 0, 0) turned a quarter about Z: a point (x, y, z)
    // of /EL (at the origin, unturned) is (y, 100 - x, z) in /EL2's frame.
    put_reals("/EL2", "POS", {100, 0, 0});
    put_reals("/EL2", "ORI", {0, 0, 90});
    // The point and direction are given in the frame of the first element, the normal and result
    // in that of the second.
    struct ReachCase {
        std::string what;
        std::string_view first, second;
        PpointTriple point, direction;
        float diameter;
        PpointTriple normal, result;
    };
    // Makes (h, h, 0) a unit vector, 45 degrees from X.
    const float h = std::sqrt(0.5F);
    // The point moves along the normal by the radius times the sine of the angle between direction
    // and normal. In the first case (100, 50, 0) becomes (50, 0, 0), the direction lies at right
    // angles to the normal, and the full radius of 20 is added on Y. Where the two are parallel
    // the sine is 0 and nothing moves. At 45 degrees a radius of 50 reaches 50 x 0.7071 = 35.355.
    const std::vector<ReachCase> cases = {
        // The direction (0, 1, 0) becomes (1, 0, 0) in /EL2's frame, across the normal.
        {"across, into another frame", "/EL", "/EL2", {100, 50, 0}, {0, 1, 0}, 40, {0, 1, 0}, {50, 20, 0}},
        {"facing along the normal", "/EL", "/EL2", {100, 50, 0}, {0, 1, 0}, 40, {1, 0, 0}, {50, 0, 0}},
        {"one frame", "/EL2", "/EL2", {1, 2, 3}, {0, 0, 1}, 10, {1, 0, 0}, {6, 2, 3}},
        {"tilted 45 degrees", "/EL2", "/EL2", {0, 0, 0}, {h, h, 0}, 100, {1, 0, 0}, {35.355339F, 0, 0}},
        {"no diameter", "/EL2", "/EL2", {1, 2, 3}, {0, 0, 1}, 0, {1, 0, 0}, {1, 2, 3}},
    };
    go("/V");
    for (const ReachCase& c : cases) {
        PpointTriple result{9, 9, 9};
        PPLIMI(words(c.first), 0, words(c.second), 0, c.point, c.direction, c.diameter, c.normal, result);
        expect_near3(result, c.result, c.what);
        EXPECT_EQ(current(), words("/V")) << c.what;
    }
    // An element that cannot be reached leaves the point in the frame it was
    // given in.
    PpointTriple result{9, 9, 9};
    PPLIMI(PpointWords{0, 0}, 0, words("/EL2"), 0, PpointTriple{1, 2, 3}, PpointTriple{0, 0, 1}, 10,
           PpointTriple{1, 0, 0}, result);
    // The point (1, 2, 3) is used without conversion, and the radius of 5 is still added along X,
    // giving 6.
    expect_near3(result, {6, 2, 3}, "unreachable");
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(current(), words("/V"));
}

}  // namespace
}  // namespace krv::testing
