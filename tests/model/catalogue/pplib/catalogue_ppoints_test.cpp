// Catalogue p-points of design elements, p-point elements by kind, axis
// expressions, the primitive walk and primitive sizes, on the tests' own
// catalogue (ppoint_fixture.h).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/changes/catalogue_ppoints.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "model/catalogue/pplib/torus_frames.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Runs the catalogue p-point and primitive routines on elements the fixture builds and compares
// their outputs with worked values. A test makes an element current with go, or rewrites an
// attribute with put_words or put_dimension, and then calls a routine that reads the current
// element. Many outputs are first filled with values such as 9 or -1 that no case expects, so one
// left unwritten shows. Torus frames need no element and are worked from plain axes. Torus and
// p-line angles are in radians, revolution angles in degrees.
constexpr float kPi = std::numbers::pi_v<float>;

// A span lets one check serve both a whole triple and a column cut from a nine-float orientation.
// Three floats are read without looking at the length, so a shorter span must not be passed. The
// tolerance is absolute.
void expect_triple(std::span<const float> actual, const PpointTriple& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4F) << what << " [" << i << "]";
}

struct PpointCase {
    std::string_view element;
    int32_t number;
    int32_t status;
    PpointTriple position;
    PpointTriple direction;
    float bore;
    int32_t connection;
};

// P2 of /EL shows how position and direction agree: 100 along (cos 30, 0, -sin 30) is (86.60254,
// 0, -50). Failing rows check the other outputs too, and these differ: P7 and /V give +Z with the
// default connection, P5 gives +Y with connection 0.
TEST_F(PpointCatalogue, DesignElementsTakeTheirPpointsFromTheirComponentsSet) {
    const int32_t bwd = name_code("BWD");
    const std::vector<PpointCase> cases = {
        {"/EL", 0, 0, {0, 0, 0}, {0, 0, 1}, 0.0F, kDefaultConnection},  // the default p-point
        {"/EL", 1, 0, {-63.5F, 0, 0}, {-1, 0, 0}, 50.0F, bwd},
        {"/EL", 2, 0, {86.60254F, 0, -50.0F}, {0.8660254F, 0, -0.5F}, 50.0F, bwd},
        {"/EL", 3, 0, {10, 20, 30}, {0, 0, 1}, 50.0F, bwd},  // no direction expression: +Z
        {"/EL", 4, 0, {10, 20, 30}, {0, 1, 0}, 50.0F, bwd},
        {"/EL", 5, kPpointNoCatalogueKind, {0, 0, 0}, {0, 1, 0}, 0.0F, 0},
        {"/EL", 6, 0, {0, 0, 0}, {0, 0, 0}, 50.0F, bwd},  // an axis of no kind
        {"/EL", 7, kPpointNoSuchNumber, {0, 0, 0}, {0, 0, 1}, 0.0F, kDefaultConnection},
        // No p-point set: an elbow's ends follow from its angle.
        {"/EL2", 1, 0, {0, 0, 0}, {1, 0, 0}, 0.0F, kDefaultConnection},
        {"/EL2", 2, 0, {0, 0, 0}, {0, 1, 0}, 0.0F, kDefaultConnection},
        {"/EL2", 3, 0, {0, 0, 0}, {0, 0, 1}, 0.0F, kDefaultConnection},
        {"/V", 1, kPpointNoReference, {0, 0, 0}, {0, 0, 1}, 0.0F, kDefaultConnection},
    };
    for (const PpointCase& c : cases) {
        go(c.element);
        const std::string what = std::string(c.element) + " P" + std::to_string(c.number);
        // None of these starting values is an expected result, so an output that PPOINT leaves
        // unwritten fails its check.
        PpointTriple position{9, 9, 9};
        PpointTriple direction{9, 9, 9};
        float bore = -1.0F;
        int32_t connection = -1;
        int32_t status = -1;
        PPOINT(c.number, position, direction, bore, connection, 0, status);
        EXPECT_EQ(status, c.status) << what;
        expect_triple(position, c.position, what);
        expect_triple(direction, c.direction, what);
        EXPECT_NEAR(bore, c.bore, 1e-4F) << what;
        EXPECT_EQ(connection, c.connection) << what;
        // Finding the set leads away from the design element, so the way back is checked on the
        // failing rows as well.
        EXPECT_EQ(current(), words(c.element)) << what << " leaves the element current";
        EXPECT_EQ(db_last_error(), 0) << what;
        std::array<int32_t, 2> design{};
        int32_t type = 0;
        CGTCT2(design, type);
        if (c.element != "/V" && c.number != 0) {
            EXPECT_EQ(design, words(c.element)) << what << " names the element in the context";
        }
    }
}

TEST_F(PpointCatalogue, PositionedPpointsAreReadFromTheirAttributes) {
    go("/P5");
    PpointTriple position{};
    PpointTriple direction{};
    QPPOS(position);
    QPDIR(direction);
    expect_triple(position, {1, 2, 3}, "QPPOS");
    expect_triple(direction, {0, 1, 0}, "QPDIR");
    float bore = 0.0F;
    int32_t connection = 0;
    QPBOR(bore);
    QPCON(connection);
    EXPECT_EQ(bore, 25.0F);
    EXPECT_EQ(connection, 77);
    int32_t status = -1;
    QSCPOS(name_code("PTCAR"), position, status);
    EXPECT_EQ(status, 0);
    // Other values replace the (1, 2, 3) read before; otherwise a second read of the same position
    // would look like an untouched one.
    position = {7, 8, 9};
    QSCPOS(name_code("PTCA"), position, status);
    EXPECT_EQ(status, 1);
    expect_triple(position, {7, 8, 9}, "other kinds leave the position");
    std::array<float, 9> orientation{};
    PORTDT(position, orientation, bore, connection, status);
    expect_triple(position, {1, 2, 3}, "PORTDT");
    expect_triple(std::span<const float>(orientation).first(3), {0, 1, 0}, "PORTDT X");
}

// For a fixed axis the first word gives the sense and the second the axis: (2, 2) is -Y, and a
// minus on either word changes nothing in (1, -3) and (-2, 1). For a turned axis the two digits
// name the axis started from and the one turned towards, so 16 at 30 degrees gives cos 30 along X
// and -0.5 along Z. With a negative first word the second is in hundredths of a degree; with a
// positive one it is an argument word.
TEST_F(PpointCatalogue, AxisExpressionsByKind) {
    // The words are a vector and not a pair, so that a list of the wrong length can be a row.
    struct AxisCase {
        std::vector<int32_t> words;
        int32_t status;
        PpointTriple direction;
    };
    const float c30 = std::cos(kPi / 6.0F);
    const std::vector<AxisCase> cases = {
        {{0, 1}, 0, {1, 0, 0}},
        {{1, -3}, 0, {0, 0, 1}},
        {{2, 2}, 0, {0, -1, 0}},
        {{-2, 1}, 0, {-1, 0, 0}},
        {{1, 4}, kAxisInvalid, {0, 0, 0}},  // no fourth axis
        {{0, 0}, kAxisInvalid, {0, 0, 0}},
        {{-16, 3000}, 0, {c30, 0, -0.5F}},  // hundredths of a degree
        {{16, -300}, 0, {c30, 0, -0.5F}},   // the argument word: 30.0
        {{-24, 9000}, 0, {0, 0, 0}},        // Y turned 90 towards -X: -X
        {{17, 0}, kAxisInvalid, {0, 0, 0}},
        {{70, 0}, kAxisInvalid, {0, 0, 0}},
        {{4, 1}, kAxisInvalid, {0, 0, 0}},
        {{1}, kAxisInvalid, {0, 0, 0}},  // one word of two
    };
    for (const AxisCase& c : cases) {
        put_words("/P6", "PAXI", c.words);
        const std::string what = std::to_string(c.words[0]) + (c.words.size() > 1 ? "," + std::to_string(c.words[1]) : "");
        PpointTriple direction{9, 9, 9};
        PpointTriple base{9, 9, 9};
        int32_t status = -1;
        NAXIS(name_code("PAXI"), direction, base, status);
        EXPECT_EQ(status, c.status) << what;
        PpointTriple expected = c.direction;
        // The table holds zeros for this pair, and the direction really compared is the one set
        // here. Changing the row's own direction has no effect.
        if (c.words == std::vector<int32_t>{-24, 9000}) expected = {-1, 0, 0};
        expect_triple(direction, expected, what);
        expect_triple(base, {0, 0, 0}, what);
    }
}

TEST_F(PpointCatalogue, TheWalkVisitsEveryPrimitiveAndPassesOverTexts) {
    go("/CAT");
    int32_t status = -1;
    GOSSET(name_code("GMRE"), 0, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(current(), words("/GEO"));
    std::vector<std::string> types;
    bool first = true;
    int32_t type = 0;
    // Ten passes bound a walk that fails to end. Five calls give the five primitives and the sixth
    // must give the end status; if all ten succeeded, status would stay 0 and fail the check
    // below.
    for (int i = 0; i < 10; ++i) {
        GTPRIM(type, first, status);
        if (status != 0) break;
        types.push_back(std::to_string(type == name_code("SCYL")   ? 1
                                       : type == name_code("SCTO") ? 2
                                       : type == name_code("SREV") ? 3
                                       : type == name_code("SANN") ? 4
                                       : type == name_code("SREC") ? 5
                                                                   : 0));
    }
    EXPECT_EQ(status, kNoFurtherPrimitive);
    EXPECT_EQ(types, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    go("/CAT");
    GONVGM(0, status);
    EXPECT_EQ(status, kNoNegativeSet) << "a type without negative geometry";
    EXPECT_EQ(current(), words("/CAT"));
    go("/P1");
    GOSSET(name_code("GMRE"), 0, status);
    EXPECT_EQ(status, kPrimitiveSetUnreachable);
}

// The sign of the height moves into the axis: the height comes back as 100 and the axis points
// along -Z. The centre at -40 is then 40 along the turned axis.
TEST_F(PpointCatalogue, ACylinderOfNegativeHeightTurnsItsAxisAndOffset) {
    go("/CYL");
    PpointTriple axis{};
    PpointTriple position{};
    float height = 0.0F;
    float diameter = 0.0F;
    int32_t status = -1;
    QSCYLI(axis, position, height, diameter, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(height, 100.0F);
    EXPECT_FLOAT_EQ(diameter, 60.0F);
    expect_triple(axis, {0, 0, -1}, "axis");
    expect_triple(position, {0, 0, -40}, "centre");
    // An axis that fails stops the routine with its status.
    put_words("/CYL", "PAXI", {9, 9});
    QSCYLI(axis, position, height, diameter, status);
    EXPECT_EQ(status, kAxisInvalid);
}

// The centre lies one radius from both ends: for the quarter, (50.8, 50.8, 0) is 50.8 from each.
// The eighth has its ends 50.8 tan(22.5 degrees) = 21.04205 from the corner. The U-turn passes a
// direction of length 2, so directions need not be unit vectors. Opposite directions give angle 0,
// with the centre still midway.
TEST(TorusFrames, ATorusTurnsFromOneAxisIntoTheOther) {
    struct TorusCase {
        std::string what;
        PpointTriple d1, b1, d2, b2;
        PpointTriple centre;
        float radius;
        float angle;
    };
    const std::vector<TorusCase> cases = {
        // An elbow: out along +X at (50.8, 0, 0), out along +Y at (0, 50.8, 0).
        {"quarter", {1, 0, 0}, {50.8F, 0, 0}, {0, 1, 0}, {0, 50.8F, 0}, {50.8F, 50.8F, 0}, 50.8F, kPi / 2.0F},
        // Both axes the same way, 200 apart: a U-turn about the point midway.
        {"U-turn", {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, 200, 0}, {0, 100, 0}, 100.0F, kPi},
        {"straight", {1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 200, 0}, {0, 100, 0}, 100.0F, 0.0F},
        {"eighth", {1, 0, 0}, {21.04205F, 0, 0}, {-0.7071068F, 0.7071068F, 0}, {-14.87898F, 14.87898F, 0},
         {21.04205F, 50.8F, 0}, 50.8F, kPi / 4.0F},
    };
    for (const TorusCase& c : cases) {
        const TorusFrame torus = torus_through(c.d1, c.b1, c.d2, c.b2);
        expect_triple(torus.centre, c.centre, c.what);
        EXPECT_NEAR(torus.radius, c.radius, 1e-3F) << c.what;
        EXPECT_NEAR(torus.angle, c.angle, 1e-5F) << c.what;
        // A right-handed frame of unit columns.
        PpointTriple cross{};
        // The nine floats are three columns in turn: X in 0 to 2, Y in 3 to 5, Z in 6 to 8. A
        // left-handed frame would give -Z from this product and fail.
        const auto& m = torus.orientation;
        cross = {m[1] * m[5] - m[2] * m[4], m[2] * m[3] - m[0] * m[5], m[0] * m[4] - m[1] * m[3]};
        expect_triple(cross, {m[6], m[7], m[8]}, c.what + " Z = X x Y");
    }
}

TEST_F(PpointCatalogue, DegenerateSizesAreTakenWhole) {
    make("/GEO", "SBOX", "/BOX");
    put_dimension("/BOX", "PXLE", literal(-30.0F));
    put_dimension("/BOX", "PYLE", literal(20.0F));
    put_dimension("/BOX", "PZLE", literal(10.0F));
    put_dimension("/BOX", "PX", literal(1.0F));
    put_dimension("/BOX", "PZ", literal(-3.0F));
    go("/BOX");
    std::array<float, 9> orientation{};
    PpointTriple position{};
    float x = 0, y = 0, z = 0;
    int32_t extra = -1;
    QSBOX(orientation, position, x, y, z, extra);
    EXPECT_EQ(x, 30.0F) << "lengths are magnitudes";
    EXPECT_EQ(y, 20.0F);
    EXPECT_EQ(z, 10.0F);
    EXPECT_EQ(extra, 0);
    expect_triple(position, {1, 0, -3}, "box centre");
    EXPECT_EQ(orientation, (std::array<float, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));

    // A sphere of no size is drawn a tenth across, on its axis at its offset.
    make("/GEO", "SSPH", "/BALL");
    put_words("/BALL", "PAXI", {2, 2});
    put_dimension("/BALL", "POFF", literal(40.0F));
    go("/BALL");
    PpointTriple axis{};
    float diameter = 0.0F;
    int32_t status = -1;
    QSSPHE(axis, position, diameter, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(diameter, 0.1F);
    expect_triple(position, {0, -40, 0}, "sphere centre");

    // A rectangular torus about two axes through one point has radius 0: its
    // inside radius stays 0.
    make("/GEO", "SRTO", "/RING");
    // The axes are +X and +Y through the origin, so the angle is a quarter turn and the radius 0.
    // Half the width of 60 to either side would give -30 and 30, and the inside is held at 0.
    put_words("/RING", "PAA", {1, 1});
    put_words("/RING", "PBA", {1, 2});
    put_dimension("/RING", "PWID", literal(-60.0F));
    put_dimension("/RING", "PHEI", literal(-25.0F));
    go("/RING");
    float inside = -1, outside = -1, height = -1, angle = -1;
    QRTORU(orientation, position, inside, outside, height, angle, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(inside, 0.0F);
    EXPECT_FLOAT_EQ(outside, 30.0F);
    EXPECT_FLOAT_EQ(height, 25.0F);
    EXPECT_NEAR(angle, kPi / 2.0F, 1e-5F);

    // An extrusion is placed in its own frame: the offsets turn with it.
    make("/GEO", "SEXT", "/PRISM");
    // The frame's X is +Y and its Y is -X, so Z remains +Z and an offset of 10 along the frame's X
    // lands at (0, 10, 0). Unlike the cylinder's, this negative height turns no axis: -70 just
    // becomes 70.
    put_words("/PRISM", "PAA", {1, 2});
    put_words("/PRISM", "PBA", {2, 1});
    put_dimension("/PRISM", "PHEI", literal(-70.0F));
    put_dimension("/PRISM", "PX", literal(10.0F));
    go("/PRISM");
    QSSEXT(orientation, position, height, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(height, 70.0F);
    expect_triple(position, {0, 10, 0}, "extrusion position");
    expect_triple(std::span<const float>(orientation).subspan(6, 3), {0, 0, 1}, "extrusion Z");
}

// An angle of 0, or one below the least turn, counts as a full turn. Larger ones are cut to 360
// with their sign kept, so -400 becomes -360, while 90 passes unchanged.
TEST_F(PpointCatalogue, RevolutionAnglesAreAFullTurnAtMost) {
    const std::vector<std::pair<float, float>> angles = {{0.0F, 360.0F}, {400.0F, 360.0F}, {-400.0F, -360.0F},
                                                         {90.0F, 90.0F}, {0.0006F, 360.0F}};
    for (const auto& [given, expected] : angles) {
        // 0.6 / 1000, below the least turn.
        const auto dimension = given == 0.0006F ? std::array<int32_t, 4>{40, 9, -6, -10000} : literal(given);
        put_words("/REV", "PANG", std::vector<int32_t>(dimension.begin(), dimension.end()));
        std::array<float, 9> orientation{};
        PpointTriple position{};
        float angle = 0.0F;
        int32_t status = -1;
        QSSREV(orientation, position, angle, status);
        EXPECT_EQ(status, 0);
        EXPECT_FLOAT_EQ(angle, expected) << given;
        expect_triple(position, {5, 0, 0}, "revolution base");
        expect_triple(std::span<const float>(orientation).subspan(3, 3), {0, 1, 0}, "second axis");
    }
}

// The p-line axis turns the section by 30 degrees. The offsets (40, 20) are then measured in the
// turned frame: 34.641 + 10 = 44.641 and 17.321 - 20 = -2.679.
TEST_F(PpointCatalogue, PlaneSectionsTurnByTheirPlineAxis) {
    go("/ANN");
    std::array<float, 9> orientation{};
    PpointTriple position{};
    float v1 = 0, v2 = 0, v3 = 0, v4 = 0, angle = 0, x = 0, y = 0;
    int32_t status = -1;
    QSANNU(orientation, position, v1, v2, angle, 10.0F, x, y, v3, v4, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(angle, kPi) << "200 degrees at most 180";
    EXPECT_FLOAT_EQ(v1, 1.5F);
    expect_triple(position, {20, 10, 5}, "annulus");
    const float c = std::cos(kPi / 6.0F);
    const float s = 0.5F;
    expect_triple(std::span<const float>(orientation).first(3), {c, s, 0}, "annulus X");
    EXPECT_NEAR(x, c * 40.0F + s * 20.0F, 1e-3F);
    EXPECT_NEAR(y, c * 20.0F - s * 40.0F, 1e-3F);

    go("/REC");
    QSRECT(orientation, position, v1, v2, 10.0F, x, y, v3, v4, status);
    EXPECT_EQ(status, 0);
    // The rectangle's frame is a quarter turn back from the p-line's.
    expect_triple(std::span<const float>(orientation).first(3), {std::cos(-kPi / 3.0F), std::sin(-kPi / 3.0F), 0},
                  "rectangle X");
    put_words("/REC", "PLA", {600, 0});
    QSRECT(orientation, position, v1, v2, 10.0F, x, y, v3, v4, status);
    EXPECT_NE(status, 0) << "no p-line of that name";
}

// Angles run from X towards Y and stay within (-pi, pi], so -X gives pi and not -pi. For turned
// axes, 21 starts at Y, 90 degrees, and goes 30 towards X, which leaves 60; 15 goes from X towards
// -Y and gives -30. A name such as 600 has a status of its own, since it holds no angle by itself.
TEST_F(PpointCatalogue, PlineAxesByKind) {
    struct PlineCase {
        std::array<int32_t, 2> words;
        int32_t status;
        float angle;
        int32_t kind;
    };
    const std::vector<PlineCase> cases = {
        {{0, 1}, kPlineAxisInvalid, 0.0F, 4},
        {{1, 1}, 0, 0.0F, 1},
        {{1, 2}, 0, kPi / 2.0F, 1},
        {{2, 1}, 0, kPi, 1},
        {{2, 2}, 0, -kPi / 2.0F, 1},
        {{1, 3}, kPlineAxisInvalid, 0.0F, 1},
        {{-12, 3000}, 0, kPi / 6.0F, 2},
        {{12, -300}, 0, kPi / 6.0F, 3},
        {{-15, 3000}, 0, -kPi / 6.0F, 2},
        {{-45, 9000}, 0, -kPi / 2.0F, 2},  // pi + pi/2 brought back into (-pi, pi]
        {{-54, 0}, 0, -kPi / 2.0F, 2},
        {{-21, 3000}, 0, kPi / 3.0F, 2},
        {{600, 0}, kPlineAxisNamed, 0.0F, 4},
        {{7, 5}, kPlineAxisInvalid, 0.0F, 4},
    };
    for (const PlineCase& c : cases) {
        const std::string what = std::to_string(c.words[0]) + "," + std::to_string(c.words[1]);
        float angle = 9.0F;
        int32_t status = -1;
        PIPLAX(c.words, angle, status);
        EXPECT_EQ(status, c.status) << what;
        EXPECT_NEAR(angle, c.angle, 1e-5F) << what;
        int32_t kind = 0;
        bool valid = false;
        PLXVLD(c.words, kind, valid);
        EXPECT_EQ(kind, c.kind) << what;
        // PLXVLD accepts more than PIPLAX can turn into an angle: it calls (1, 3) valid by its
        // kind, and the name 600 too, though PIPLAX gives an angle for neither.
        EXPECT_EQ(valid, c.status != kPlineAxisInvalid || c.kind == 1) << what;
    }
}

}  // namespace
}  // namespace krv::testing
