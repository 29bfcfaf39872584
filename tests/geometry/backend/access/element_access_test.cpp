/*
 * Checks the readers and walkers that the geometry back end uses on the current element. Tests
 * first move to an element with go or descend, call a helper, then look at its result, at the
 * error state and often at where the current element ended up. The recurring rule is that a failed
 * read is told by a return value or a neutral result and leaves the database error at 0. Reads of
 * another element must also put the current element and its stack back.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/access/element_kinds.h"
#include "geometry/backend/builders/builder_bridge.h"
#include "geometry/backend/element_making.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace ea = element_access;

class ElementAccess : public testing::NavigationTree {};

// The order of the tests decides when a type fits more than one: NOZZ is in the equipment class,
// which would give 22, but its own test comes first and gives 28.
TEST_F(ElementAccess, KindOfTypeTakesTheFirstTestThatHolds) {
    struct Row {
        int32_t type;
        int32_t kind;
    };
    const std::vector<Row> rows{
        {0, 0},
        {name_code("CYLI"), 22},          // an equipment component
        {name_code("NCYL"), 23},          // a negative
        {name_code("NOZZ"), 28},          // before the equipment class it is in
        {name_code("ELBO"), 29},          // a piping component
        {name_code("EQUI"), 46},          // nothing names it
        {958465, 1},     {737173, 21},    {837961, 22},   {631900, 27},  {813904, 31},
        {46619692, 39},  {3471220, 40},   {3635364, 41},  {240493876, 42}, {108608856, 45},
        {644065, 33},    {919627, 34},    {915098, 35},
    };
    for (const Row& row : rows) EXPECT_EQ(ovxKindOfType(row.type), row.kind) << row.type;
}

TEST_F(ElementAccess, ReadersGiveTheirFailureValueAndLeaveNoError) {
    descend({"/S1", "/Z1", "/E1", "/E1X"});
    std::array<int32_t, 3> levels{};
    EXPECT_TRUE(ea::integer_array(levels, name_code("LEVE"), 2));
    // Fewer values than asked, and more than the room.
    EXPECT_FALSE(ea::integer_array(levels, name_code("LEVE"), 3));
    // The attribute has the two values asked for, but the span has room for one, so the read is
    // refused.
    EXPECT_FALSE(ea::integer_array(std::span<int32_t>(levels).first(1), name_code("LEVE"), 2));
    EXPECT_FALSE(ea::logical_attribute(name_code("POSI")));
    EXPECT_EQ(ea::integer_attribute(name_code("ARRI")), 0);
    EXPECT_EQ(ea::real_attribute(name_code("XLEN")), 0.0);
    DB_Ref out;
    EXPECT_FALSE(ea::reference_attribute(name_code("CREF"), out));
    EXPECT_TRUE(ea::reference_array(name_code("VXREF")).empty());
    EXPECT_EQ(ea::section_length(), 0.0F);
    // Starts at 7 so that the -1 below is seen to be written by the call. A true result can come
    // with -1 as well, so the return value has to be looked at, not the number alone.
    int32_t representation = 7;
    EXPECT_TRUE(ea::representation_value(representation));
    EXPECT_EQ(representation, -1);
    // Moves from /E1X to its owner /E1, where the same read fails and still gives -1.
    ea::go_up();
    EXPECT_FALSE(ea::representation_value(representation));
    EXPECT_EQ(representation, -1);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(ea::global_error_code(), 0);
    EXPECT_EQ(here(), "/E1");
}

TEST_F(ElementAccess, OtherElementsAreReadWithTheStackKept) {
    descend({"/S1", "/Z1", "/E1"});
    // The stack count is taken before the reads and compared at the end, so a reader that saves
    // its place without restoring it is caught.
    const int32_t before = stacks();
    const auto e1 = words("/E1X");
    EXPECT_EQ(ea::type_of(DB_Ref(e1[0], e1[1])), name_code("BOX"));
    DB_Ref owner;
    EXPECT_TRUE(ea::reference_attribute_of(DB_Ref(e1[0], e1[1]), name_code("OWNER"), owner));
    EXPECT_EQ(owner, ref("/E1"));
    // An element that is not there.
    EXPECT_EQ(ea::type_of(DB_Ref(e1[0], e1[1] + 999)), 0);
    // A null reference fails without raising an error; owner is not looked at after this.
    EXPECT_FALSE(ea::reference_attribute_of(DB_Ref(0, 0), name_code("OWNER"), owner));
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(here(), "/E1");
    EXPECT_EQ(below(), "/Z1");
    EXPECT_EQ(stacks(), before);
}

TEST_F(ElementAccess, MembersAreWalkedInTurnBothWays) {
    go("/B1");
    std::vector<std::string> visited;
    ea::for_each_member([&](const DB_Ref& member) {
        visited.push_back(name_of({member[0], member[1]}));
        // The walk makes each member current before it calls back, so the callback may read
        // attributes directly.
        EXPECT_EQ(here(), visited.back());
        return true;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"/B1C1", "/B1C2", "/B1C3"}));
    EXPECT_EQ(here(), "/B1");
    DB_Ref member;
    // With both flags true the step starts from the end of the list and lands on the last member,
    // /B1C3.
    ASSERT_TRUE(ea::step(member, true, true));
    EXPECT_EQ(here(), "/B1C3");
    ea::go_up();
    // With the first flag false the step goes on from the member just left by go_up: backwards
    // from /B1C3 to /B1C2. Without the go_up before it, the step would start from inside the
    // member instead of its owner.
    ASSERT_TRUE(ea::step(member, false, true));
    EXPECT_EQ(here(), "/B1C2");
    ea::go_up();
    ASSERT_TRUE(ea::find_by_type(member, name_code("FLAN")));
    EXPECT_EQ(member, ref("/B1C3"));
    ea::go_up();
    EXPECT_FALSE(ea::find_by_type(member, name_code("TEE")));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementAccess, NameTextStaysInsideTheCallersSpan) {
    const DB_Ref s1 = ref("/S1");
    std::array<int32_t, 8> text{};
    // The filler -5 marks words the call has not written; each character of the name takes one
    // word.
    text.fill(-5);
    EXPECT_EQ(ea::name_text(s1, std::span<int32_t>(text).first(6)), 0);
    EXPECT_EQ(text[0], '/');
    EXPECT_EQ(text[2], '1');
    EXPECT_EQ(text[3], 0);
    // Room for two characters and the end.
    text.fill(-5);
    ea::name_text(s1, std::span<int32_t>(text).first(3));
    EXPECT_EQ(text[0], '/');
    EXPECT_EQ(text[1], 'S');
    EXPECT_EQ(text[2], 0);
    // The span ended at three words, so the fourth keeps its filler: the name is cut to "/S" and
    // its closing 0 stays inside the span.
    EXPECT_EQ(text[3], -5);
    // An empty span has no room even for the closing 0, and the result is 1 instead of 0.
    EXPECT_EQ(ea::name_text(s1, {}), 1);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementAccess, NameCodesAndTransformsGoThereAndBack) {
    EXPECT_EQ(ea::code_of_text("CYLI"), 718014);
    EXPECT_EQ(ea::code_of_text("POLYHEDRON"), 77028748);
    EXPECT_EQ(ea::text_of_code(718014), "CYLI");

    // The first three reals are the image of the x axis and the last three the shift, so the point
    // (1, 0, 0) goes to (0, 0, -1) + (10.5, -2, 1500) = (10.5, -2, 1499).
    const std::array<float, 12> reals{0, 0, -1, 0, 1, 0, 1, 0, 0, 10.5F, -2, 1500};
    const D3_Transform t = ea::transform_from_reals(reals);
    EXPECT_EQ(t.apply(D3_Point(1, 0, 0)), D3_Point(10.5, -2, 1499));
    std::array<float, 12> back{};
    ea::transform_to_reals(t, back);
    EXPECT_EQ(back, reals);
    // The bridge's points are narrowed as the builders take them.
    EXPECT_EQ(ovx_narrow_point(D3_Point(0.1, 2, 3)), (std::array<float, 3>{0.1F, 2.0F, 3.0F}));
}

TEST_F(ElementAccess, TransformsBetweenElementsFallBackToTheIdentity) {
    go("/E1");
    testing::put_reals("POS", {100, 200, 300});
    const D3_Transform local = ea::local_transform();
    EXPECT_EQ(local.shift(), D3_Vector(100, 200, 300));
    // The result takes points of the second element's frame into the first's: the origin of /E1X
    // lands at the position just given to its owner /E1.
    const D3_Transform between = ea::transform_between(ref("/Z1"), ref("/E1X"));
    EXPECT_EQ(between.apply(D3_Point(0, 0, 0)), D3_Point(100, 200, 300));
    // No element has the reference 7/7, and the fallback gives no sign of failure beyond the
    // identity itself.
    EXPECT_TRUE(ea::transform_between(ref("/Z1"), DB_Ref(7, 7)).isIdentity());
    EXPECT_EQ(here(), "/E1");
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv
