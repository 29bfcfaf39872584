// The p-points of elements on the design fixture: primitives that carry
// their own dimensions, made below /E1 for each test, the head and tail of a
// branch, the sources each type selects and the messages their failures
// give.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "database/changes/krvdblib/element_ppoints.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "language/macro/engine/run_state.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Triple = std::array<float, 3>;

// Checks the positions, directions, bores and statuses that the p-point routines give for
// primitives, branches and types without p-points. A test makes a primitive below /E1 from a type
// and its real attributes, held in this struct, or goes to an element of the fixture; either way
// the element is current when the routine is called. A failing call may leave a message waiting in
// the macro run state. taken_message() reads and clears it, so each check sees only what was
// raised since the last look.
struct Made {
    std::string_view type;
    std::vector<std::pair<std::string_view, float>> reals;
};

class ElementPpoints : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        // Drops any message already waiting, so that the first check in a test does not pick it
        // up.
        taken_message();
    }

    // Makes an element of the type last below the owner with the reals
    // given; it is left current.
    static ElementWords make(const ElementWords& owner, const Made& made) {
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(db_go_to_element(owner)) << db_last_error();
        EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(made.type))) << made.type << db_last_error();
        for (const auto& [attribute, value] : made.reals) {
            EXPECT_TRUE(db_put_real(pack_name(attribute), value)) << attribute << db_last_error();
        }
        ElementWords self{};
        EXPECT_TRUE(db_get_reference(name_code("REF"), self));
        return self;
    }

    // The message raised since the last look, as the line it waits as while
    // no macro runs ("" for none).
    static std::string taken_message() {
        // A reference into the run state, so the assignment below clears the waiting message
        // itself and not a copy.
        WaitingError& waiting = zek_run_state().waiting;
        const std::string line = waiting.pending ? waiting.line : "";
        waiting = WaitingError{};
        return line;
    }
};

// An unnamed element as a message shows it.
std::string ppoint_reference_text(const ElementWords& element) {
    // The two words of the reference joined by a slash after an equals sign, so that {12, 34}
    // becomes "=12/34".
    return "=" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
}

// The tolerance of 0.001 allows for expected values written to three decimals, such as 106.066.
void expect_near_point(const Triple& actual, const Triple& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3F) << what << " [" << i << "]";
}

struct OwnCase {
    Made made;
    int32_t number;
    int32_t status;
    Triple position;
    Triple direction;
};

TEST_F(ElementPpoints, PrimitivesTakeTheirPpointsFromTheirOwnDimensions) {
    const Made box{"BOX", {{"XLEN", 100.0F}, {"YLEN", 200.0F}, {"ZLEN", 300.0F}}};
    const Made torus{"CTOR", {{"RINS", 100.0F}, {"ROUT", 200.0F}, {"ANGL", 90.0F}}};
    const Made cylinder{"CYLI", {{"HEIG", 50.0F}}};
    const Made dish{"DISH", {{"HEIG", 40.0F}}};
    const Made snout{"SNOU", {{"XOFF", 10.0F}, {"YOFF", 20.0F}, {"HEIG", 30.0F}}};
    // The box has p-points at half its lengths, 50, 100 and 150 from the centre. The torus uses
    // its mean radius, (100 + 200) / 2 = 150, and P3 lies halfway round its 90 degrees at 150 x
    // 0.7071 = 106.066 in both X and Y. The cylinder measures half its height each way, but the
    // dish has P1 at its full height and P2 at the origin. The snout's ends lie at plus and minus
    // half its offsets and height.
    const std::vector<OwnCase> cases = {
        {box, 0, 0, {0, 0, 0}, {0, 0, 1}},
        {box, 1, 0, {50, 0, 0}, {1, 0, 0}},
        {box, 3, 0, {0, 0, 150}, {0, 0, 1}},
        {box, 5, 0, {0, -100, 0}, {0, -1, 0}},
        {box, 6, 0, {0, 0, -150}, {0, 0, -1}},
        {box, 7, 1, {0, 0, 0}, {0, 0, 0}},
        {torus, 1, 0, {0, 150, 0}, {-1, 0, 0}},
        {torus, 2, 0, {150, 0, 0}, {0, -1, 0}},
        {torus, 3, 0, {106.066F, 106.066F, 0}, {0.7071068F, 0.7071068F, 0}},
        {torus, 4, 1, {0, 0, 0}, {0, 0, 0}},
        {cylinder, 1, 0, {0, 0, 25}, {0, 0, 1}},
        {cylinder, 2, 0, {0, 0, -25}, {0, 0, -1}},
        {dish, 1, 0, {0, 0, 40}, {0, 0, 1}},
        {dish, 2, 0, {0, 0, 0}, {0, 0, -1}},
        {snout, 1, 0, {5, 10, 15}, {0, 0, 1}},
        {snout, 2, 0, {-5, -10, -15}, {0, 0, -1}},
    };
    for (const OwnCase& c : cases) {
        make(words("/E1"), c.made);
        const std::string what = std::string(c.made.type) + " P" + std::to_string(c.number);
        // Filled with nines, so that the zeros expected for the box's P7 and the torus's P4 show
        // that a failing call clears its outputs.
        Triple direction{9, 9, 9};
        Triple position{9, 9, 9};
        int32_t status = -1;
        ECPP1(pack_name(c.made.type), c.number, direction, position, true, status);
        EXPECT_EQ(status, c.status) << what;
        expect_near_point(position, c.position, what);
        expect_near_point(direction, c.direction, what);
    }
    // Two of the cases fail with status 1, and neither may have left a message, since ECPP1 was
    // called with its quiet argument true.
    EXPECT_EQ(taken_message(), "") << "quiet";
    // Out of range, not quiet: the primitive's message.
    const ElementWords last_box = make(words("/E1"), box);
    const auto name_of_box = [&] { return ppoint_reference_text(last_box); };
    Triple direction{};
    Triple position{};
    int32_t status = 0;
    ECPP(name_code("BOX"), 9, direction, position, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(taken_message(), "(42,59)   BOX " + name_of_box() + " has no p-point of that number");
    // A type of no kind has none, and says nothing.
    ECPP(name_code("ZONE"), 1, direction, position, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(taken_message(), "");
}

TEST_F(ElementPpoints, NegativePrimitivesAreTheirPositivePairReversed) {
    // The owner's height of 80 differs from the 50 of the negative below it. Half of the owner's
    // would put P1 at 40, so the 25 expected shows that the NCYL's own height is used.
    const ElementWords cylinder = make(words("/E1"), {"CYLI", {{"HEIG", 80.0F}}});
    make(cylinder, {"NCYL", {{"HEIG", 50.0F}}});
    Triple direction{};
    Triple position{};
    int32_t status = -1;
    ECPP1(name_code("NCYL"), 1, direction, position, false, status);
    EXPECT_EQ(status, 0);
    expect_near_point(position, {0, 0, 25}, "NCYL P1");
    // A CYLI of the same height has P1 at the same place but pointing along +Z; only the direction
    // is reversed.
    expect_near_point(direction, {0, 0, -1}, "NCYL P1");
    ECPP1(name_code("NCYL"), 2, direction, position, false, status);
    expect_near_point(position, {0, 0, -25}, "NCYL P2");
    expect_near_point(direction, {0, 0, 1}, "NCYL P2");
    // Through the dispatcher too, which finds no catalogue reference on it.
    float bore = -1.0F;
    int32_t connection = -1;
    CPOINT(1, direction, position, bore, connection, status);
    EXPECT_EQ(status, 0);
    expect_near_point(direction, {0, 0, -1}, "CPOINT NCYL P1");
    EXPECT_EQ(bore, 0.0F);
    EXPECT_EQ(connection, 0);
}

TEST_F(ElementPpoints, CountsOfPpointsByType) {
    // The counts include p-point 0: a box has numbers 0 to 6, which makes 7, and a torus 0 to 3,
    // which makes 4. This agrees with the primitives test, where P7 of a box and P4 of a torus are
    // the first numbers refused. A negative type counts like its positive pair.
    const std::vector<std::pair<std::string_view, int32_t>> counts = {
        {"BOX", 7}, {"NBOX", 7}, {"CTOR", 4}, {"RTOR", 4}, {"CYLI", 3}, {"NCYL", 3}, {"VALV", 3}, {"EXTR", 1}};
    for (const auto& [type, expected] : counts) {
        int32_t count = -1;
        ICNTPP(pack_name(type), count);
        EXPECT_EQ(count, expected) << type;
    }
}

TEST_F(ElementPpoints, BranchesGiveTheirHeadAndTailAndNothingElse) {
    ASSERT_TRUE(db_go_to_element(words("/B1")));
    const std::array<float, 3> head{100.0F, 200.0F, 300.0F};
    const std::array<float, 3> head_direction{0.0F, 1.0F, 0.0F};
    ASSERT_TRUE(db_put_real_array(name_code("HPOS"), head, 3)) << db_last_error();
    ASSERT_TRUE(db_put_real_array(name_code("HDIR"), head_direction, 3)) << db_last_error();
    // Head and tail get different bores, so the bore returned tells which end was read.
    ASSERT_TRUE(db_put_real(name_code("HBOR"), 50.0F));
    ASSERT_TRUE(db_put_real(name_code("TBOR"), 80.0F));
    Triple direction{};
    Triple position{};
    float bore = 0.0F;
    int32_t connection = -1;
    int32_t status = -1;
    CPOINT(1, direction, position, bore, connection, status);
    EXPECT_EQ(status, 0);
    expect_near_point(position, head, "head");
    expect_near_point(direction, head_direction, "head");
    EXPECT_EQ(bore, 50.0F);
    CPOINT(2, direction, position, bore, connection, status);
    EXPECT_EQ(status, 0);
    // Only the bore is checked for the tail, because the test stores no tail position or
    // direction.
    EXPECT_EQ(bore, 80.0F);
    EXPECT_EQ(taken_message(), "");

    CPOINT(3, direction, position, bore, connection, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(taken_message(), "(42,57)   BRAN /B1 has no p-point 3: a branch or hanger has only its head (1) and tail (2)");
    // The same request in its quiet form: the status still reports the failure, and only the
    // message is held back.
    CPOIN1(3, direction, position, bore, connection, true, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(taken_message(), "") << "quiet";
    // Neither the successful calls nor the refused ones may move the current element.
    EXPECT_EQ(kernel_current(), words("/B1"));
}

TEST_F(ElementPpoints, TypesWithoutPpointsAndStoredPpointsThatAreMissing) {
    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    Triple direction{};
    Triple position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = -1;
    // The false argument lets the message through, as it does for ECPP1 and CPOIN1.
    CPOIN2(1, direction, position, bore, connection, false, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(taken_message(), "(42,56)   ZONE /Z1 is of a type that has no p-points");

    // No p-point set among its members: not found, quietly.
    DPOIN1(1, direction, position, bore, connection, true, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(taken_message(), "");
    // The search for stored p-points among the members must end with the zone current again.
    EXPECT_EQ(kernel_current(), words("/Z1"));
}

TEST_F(ElementPpoints, PanelVertexNumbersAndTypesAreChecked) {
    make(words("/E1"), {"BOX", {}});
    Triple direction{};
    Triple position{};
    int32_t status = 0;
    // The box is of the wrong type for PPEXTR as well, so this status shows that the number is
    // checked before the type. Only number 1, which is in range, gets as far as the type check.
    PPEXTR(10, direction, position, status);
    EXPECT_EQ(status, kPanelVertexNumberOutOfRange);
    PPEXTR(-1, direction, position, status);
    EXPECT_EQ(status, kPanelVertexNumberOutOfRange);
    PPEXTR(1, direction, position, status);
    EXPECT_EQ(status, kPanelVertexWrongType);
}

}  // namespace
}  // namespace krv::testing
