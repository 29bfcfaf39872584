// The element scan called directly, as the item classes call it: what each
// group, member and cut report makes under the hole modes, the bent line,
// the representation and scope filters, and a piece asked for with no
// callback pushed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "geometry/backend/elements/db_scan_to_ovx.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_settings.h"
#include "model/elements/items/db_item.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Type codes as gm_QueryType returns them, written out here so that the tests check against fixed
// numbers.
inline constexpr int32_t kAggregate = 5;   // a combination of type 0
inline constexpr int32_t kSolidCombination = 33;
inline constexpr int32_t kComplex = 10;
inline constexpr int32_t kSolidSection = 35;
inline constexpr int32_t kStraight = 39;
inline constexpr int32_t kArc = 41;

// Takes every piece asked for. The label is the one output it writes, and its 7 is what the last
// test finds as the default label.
bool accept_all(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                std::span<int32_t, 2>, int32_t&, int32_t&, int32_t& label) {
    label = 7;
    return true;
}

// The message callback is a plain function with no room for a context argument, so the codes go to
// one list shared by all tests, which SetUp empties.
std::vector<int32_t>& faults() {
    static std::vector<int32_t> codes;
    return codes;
}

void collect(int32_t, const char*, int32_t code, const char*) { faults().push_back(code); }

// An item standing for no element, of the type given.
class TypedItem : public DB_Item {
public:
    // The reference names no element, so the type is set by hand once the base is built. The
    // parent given is what the scope test relies on to tell a child from a grandchild.
    explicit TypedItem(int32_t type, DB_Item* parent = nullptr) : DB_Item(DB_Ref(), parent, 0) { m_type = type; }
};

std::vector<double> parameters(int32_t id) {
    int32_t type = 0;
    std::vector<double> values;
    gm_QueryItem(id, type, values);
    return values;
}

// Members are numbered from 1, so the loop runs up to and including the count; an item without
// members gives an empty list.
std::vector<int32_t> member_types(int32_t id) {
    std::vector<int32_t> types;
    for (int32_t i = 1; i <= gm_QueryNumberOfMembers(id); ++i) {
        types.push_back(gm_QueryType(gm_QueryMember(id, static_cast<uint32_t>(i))));
    }
    return types;
}

// Scan options, callbacks, shared items and the message callback outlive a single test, so each
// test starts from hole mode 0 with no shared items and puts the state back afterwards.
class ScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        faults().clear();
        gm_set_message_callback(collect);
        ovx_forget_shared_items();
        options(0);
    }
    // Tests push accept_all without popping it. Emptying the stack here keeps the test that needs
    // no callback independent of the order in which tests run.
    void TearDown() override {
        while (ovx_current_geometry_callback() != nullptr) ovx_pop_geometry_callback();
        options(0);
        gm_set_message_callback(nullptr);
        ovx_forget_shared_items();
    }
    // Sets just the hole mode and the first flag; the other options stay 0.
    static void options(int32_t hole_mode, int32_t flag1 = 0) { ovx_set_scan_options(0, hole_mode, flag1, 0, 0, 0); }
};

TEST_F(ScanTest, GroupsFollowTheHoleMode) {
    DB_Scan_to_OVX scan;
    EXPECT_NE(ovx_shared_items().holder, 0);  // made by the scan
    EXPECT_EQ(gm_QueryType(scan.newCombination1()), kSolidCombination);
    EXPECT_EQ(gm_QueryType(scan.newCombination5()), kComplex);
    EXPECT_EQ(gm_QueryType(scan.newCombination3()), kSolidCombination);
    // In hole mode 0 this group is not empty when made: it already holds one member, of type 26.
    const int32_t with_null = scan.newCombination3WithNull();
    EXPECT_EQ(member_types(with_null), std::vector<int32_t>{26});
    EXPECT_EQ(gm_QueryType(scan.wrapItem(gm_CreateBox(1, 2, 3))), kSolidSection);

    // The same scan object is used on after the change, so the options have to be read at each
    // call and not once when the scan is made.
    options(1);
    EXPECT_EQ(gm_QueryType(scan.newCombination1()), kAggregate);
    EXPECT_EQ(gm_QueryType(scan.newCombination5()), kAggregate);
    EXPECT_EQ(gm_QueryType(scan.newCombination3()), kAggregate);
    const int32_t box = gm_CreateBox(1, 2, 3);
    const int32_t holder = scan.wrapItem(box);
    EXPECT_EQ(gm_QueryType(holder), kAggregate);
    // The wrapper holds the box itself, under the same id, and not a copy.
    EXPECT_EQ(gm_QueryMember(holder, 1), box);
    EXPECT_EQ(gm_QueryType(scan.newAssembly()), kAggregate);
}

TEST_F(ScanTest, MembersAreAddedAsTheirEntryAndHoleModeSay) {
    DB_Scan_to_OVX scan;
    const int32_t group = scan.newCombination3();
    // With no group the answer is 0, and with no member the group comes back unchanged, so results
    // can be passed on without a test for 0 at each step.
    EXPECT_EQ(scan.addMember(0, gm_CreateBox(1, 1, 1)), 0);
    EXPECT_EQ(scan.addMember(group, 0), group);
    EXPECT_EQ(scan.addMemberUnlessFull(group, gm_CreateBox(1, 1, 1)), group);
    EXPECT_EQ(scan.addNegative(group, gm_CreateBox(1, 1, 1)), group);
    // Two members are the box and the negative; the 0 passed as a member added nothing.
    EXPECT_EQ(gm_QueryNumberOfMembers(group), 2);

    // Without holes a difference keeps its first member and takes no
    // negative; what is not taken does not stay behind in the library.
    options(2);
    const int32_t full = scan.newCombination3();
    scan.addMemberWithTransformUnlessFull(full, gm_CreateBox(1, 1, 1), D3_Transform());
    // Counted after the first member is in. Each of the three boxes made below is refused, so an
    // equal count at the end shows that the scan removes what it refuses; a caller must not use
    // such an id again.
    const int32_t objects = GM_ObjectRegistry::instance().size();
    EXPECT_EQ(scan.addMemberUnlessFull(full, gm_CreateBox(1, 1, 1)), full);
    EXPECT_EQ(scan.addNegative(full, gm_CreateBox(1, 1, 1)), full);
    EXPECT_EQ(scan.addNegativeWithTransform(full, gm_CreateBox(1, 1, 1), D3_Transform()), full);
    EXPECT_EQ(gm_QueryNumberOfMembers(full), 1);
    EXPECT_EQ(GM_ObjectRegistry::instance().size(), objects);

    // Hole mode 1 takes negatives, but no cut surface.
    options(1);
    const int32_t assembly = scan.newCombination3();
    // The group is returned whether or not the member was taken, so the return value does not
    // tell. The member list below does: it holds one entry, from the box, and none from the cut
    // surface.
    EXPECT_EQ(scan.addNegativeWithTransform(assembly, gm_CreateCutSurface(), D3_Transform()), assembly);
    EXPECT_EQ(scan.addNegativeWithTransform(assembly, gm_CreateBox(1, 1, 1), D3_Transform()), assembly);
    EXPECT_EQ(member_types(assembly), std::vector<int32_t>{30});
}

TEST_F(ScanTest, CutsAreMadeOnlyWithHoles) {
    DB_Scan_to_OVX scan;
    const int32_t item = scan.newCombination1();
    scan.addMember(item, gm_CreateBox(10, 10, 10));
    const int32_t cut = scan.cutByPlane(D3_Point(0, 0, 2), D3_Vector(0, 0, 1), item, true);
    // With holes on, a cut gives a new item that holds the uncut one first and the cutter second,
    // so callers must go on with the returned id.
    ASSERT_NE(cut, item);
    EXPECT_EQ(gm_QueryType(cut), kSolidSection);
    EXPECT_EQ(member_types(cut), (std::vector<int32_t>{kSolidCombination, 46}));
    const int32_t strip = scan.cutByStrip(D3_Point(), D3_Vector(1, 0, 0), 20.0, item, true);
    EXPECT_EQ(gm_QueryNumberOfPoints(gm_QueryMember(strip, 2)), 4);
    // A zero vector gives no plane, and the answer is 0, not the item. This differs from the hole
    // modes below, where the item comes back uncut.
    EXPECT_EQ(scan.cutByPlane(D3_Point(), D3_Vector(), item, true), 0);

    for (const int32_t mode : {1, 2}) {
        options(mode);
        EXPECT_EQ(scan.cutByPlane(D3_Point(0, 0, 2), D3_Vector(0, 0, 1), item, true), item) << mode;
        EXPECT_EQ(scan.cutByStrip(D3_Point(), D3_Vector(1, 0, 0), 20.0, item, true), item) << mode;
    }
    // The cuts wrapped the item and added nothing to it, so it still holds just its box.
    EXPECT_EQ(gm_QueryNumberOfMembers(item), 1);
}

// The two lists run in step: parameters[i] belongs to the member whose type is types[i].
struct BentLine {
    std::vector<int32_t> types;
    std::vector<std::vector<double>> parameters;
};

// Takes one bend for each point, the two ends included, where the tests pass 0.
BentLine bent_line(const std::vector<D3_Point>& points, const std::vector<double>& bends) {
    DB_Scan_to_OVX scan;
    const int32_t line = scan.bentLine(points, bends);
    BentLine out;
    out.types = member_types(line);
    for (int32_t i = 1; i <= gm_QueryNumberOfMembers(line); ++i) {
        out.parameters.push_back(parameters(gm_QueryMember(line, static_cast<uint32_t>(i))));
    }
    return out;
}

// The assertion on the sizes leaves this helper at once, so the loop cannot read past the shorter
// list; the calling test itself runs on.
void expect_values(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " " << i;
}

TEST_F(ScanTest, BentLinesTurnTheirCornersIntoTangentArcs) {
    ovx_push_geometry_callback(accept_all);
    const std::vector<D3_Point> square{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    // No bends: a straight from each point to the next.
    EXPECT_EQ(bent_line(square, {0, 0, 0, 0}).types, (std::vector<int32_t>{kStraight, kStraight, kStraight}));

    // A bend where the segments run on in one line leaves the corner sharp.
    const BentLine straight_on = bent_line({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, {0, 25, 0});
    EXPECT_EQ(straight_on.types, (std::vector<int32_t>{kStraight, kStraight}));
    expect_values(straight_on.parameters[0], {0, 0, 0, 50, 0, 0}, "first");
    expect_values(straight_on.parameters[1], {50, 0, 0, 100, 0, 0}, "second");

    // A fillet of radius 10 and tangents of length 10 at a right angle are
    // the same quarter circle: tangent points 10 from the corner, bulge
    // tan(pi / 8) either way.
    for (const double bend : {10.0, -10.0}) {
        // At a right angle the tangent length is the radius times tan(45 degrees), so 10 and -10
        // must give the same three members.
        const BentLine corner = bent_line({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {0, bend, 0});
        ASSERT_EQ(corner.types, (std::vector<int32_t>{kStraight, kArc, kStraight})) << bend;
        expect_values(corner.parameters[0], {0, 0, 0, 90, 0, 0}, "in");
        // The arc runs from (90, 0, 0) to (100, 10, 0). Its chord is hypot(10, 10), about 14.142,
        // and its bulge is the tangent of a quarter of the 90 degrees turned, tan(22.5 degrees),
        // about 0.414.
        expect_values(corner.parameters[1], {0, 0, std::tan(M_PI / 8.0), std::hypot(10.0, 10.0), 0}, "arc");
        expect_values(corner.parameters[2], {100, 10, 0, 100, 100, 0}, "out");
    }
    // A single point makes no segment, so there are no members.
    EXPECT_TRUE(bent_line({{0, 0, 0}}, {0}).types.empty());
}

TEST_F(ScanTest, LinesMeetOnlyInACommonPlane) {
    struct Row {
        D3_Point p;
        D3_Vector u;
        D3_Point q;
        D3_Vector v;
        std::optional<D3_Point> meet;
    };
    // Makes the diagonal directions unit vectors. In the second row both lines run 5 / r, about
    // 7.07, to meet at (5, 5, 0), one from the origin and one from (10, 0, 0).
    const double r = std::sqrt(0.5);
    const std::vector<Row> rows{
        {{0, 0, 0}, {1, 0, 0}, {5, -3, 0}, {0, 1, 0}, D3_Point(5, 0, 0)},
        {{0, 0, 0}, {r, r, 0}, {10, 0, 0}, {-r, r, 0}, D3_Point(5, 5, 0)},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, std::nullopt},  // parallel
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, std::nullopt},  // skew
    };
    for (const Row& row : rows) {
        const auto meet = ovx_line_intersection(row.p, row.u, row.q, row.v);
        // Stops the test when only one side has a point, so the expected point is read only where
        // there is one.
        ASSERT_EQ(meet.has_value(), row.meet.has_value());
        if (meet) {
            EXPECT_NEAR(meet->distance(*row.meet), 0.0, 1e-9);
        }
    }
}

TEST_F(ScanTest, RepresentationCasesFollowTheValue) {
    struct Row {
        int32_t value;
        int32_t representation_case;
        bool catalogue;
        bool element;
    };
    const std::vector<Row> rows{
        {-1, 0, true, true},  {-1, 3, true, true},  {-1, 6, true, true},   {-1, 7, false, false},
        {-1, 9, false, true}, {-1, 1, false, false}, {4, 7, true, true},    {3, 7, false, false},
        {1, 0, true, true},   {2, 0, false, false}, {2, 5, true, true},    {5, 8, false, false},
        {2, 9, true, true},   {0, 12, true, true},
    };
    // Each row is asked twice, the last argument false for the catalogue column and true for the
    // element column. The answers part only for value -1 in case 9. Case 7 shows how the value
    // counts: 4 is wanted, 3 and -1 are not.
    for (const Row& row : rows) {
        EXPECT_EQ(ovx_representation_wanted(row.value, row.representation_case, false), row.catalogue)
            << row.value << " " << row.representation_case;
        EXPECT_EQ(ovx_representation_wanted(row.value, row.representation_case, true), row.element)
            << row.value << " " << row.representation_case;
    }
}

TEST_F(ScanTest, TheScopeTakesMemberLinesOnlyUnderFlagOneAndOnlyTheRootAndItsChildren) {
    DB_Scan_to_OVX scan;
    TypedItem line(name_code("PLIN"));
    scan.setCurrentItem(&line);
    EXPECT_FALSE(scan.inScope());
    // Out of scope the scan makes nothing and answers 0, which addMember takes as no member.
    EXPECT_EQ(scan.newCombination1(), 0);
    EXPECT_EQ(scan.newStraight(D3_Point(), D3_Point(1, 0, 0)), 0);
    options(0, 1);
    EXPECT_TRUE(scan.inScope());

    TypedItem root(name_code("EQUI"));
    TypedItem child(name_code("BOX"), &root);
    TypedItem grandchild(name_code("BOX"), &child);
    // Scope is measured from this root: the item itself or one whose parent it is. The grandchild
    // is a BOX like the child, so depth and not type keeps it out.
    scan.setRootItem(&root);
    for (const auto& [item, in] : {std::pair<DB_Item*, bool>{&root, true}, {&child, true}, {&grandchild, false}}) {
        scan.setCurrentItem(item);
        EXPECT_EQ(scan.inScope(), in);
    }
}

TEST_F(ScanTest, APieceAskedForWithNoCallbackIsNotWanted) {
    DB_Scan_to_OVX scan;
    // Any value but 0 would do: it shows that the refused piece resets the default label instead
    // of leaving it alone.
    gm_SetDefaultLabel(55);
    TypedItem item(name_code("BOX"));
    EXPECT_FALSE(scan.wantPiece(&item, DB_Ref(1, 2), name_code("BOX"), 2));
    EXPECT_EQ(gm_settings().default_label, 0);
    // The missing callback is reported once, as code 2999, besides the false answer.
    EXPECT_EQ(faults(), std::vector<int32_t>{2999});
    // With a callback its label becomes the default label.
    ovx_push_geometry_callback(accept_all);
    EXPECT_TRUE(scan.wantPiece(&item, DB_Ref(1, 2), name_code("BOX"), 2));
    EXPECT_EQ(gm_settings().default_label, 7);
}

}  // namespace
}  // namespace krv
