/*
 * Checks where a tube piece lies between two neighbouring components of a branch. TUMAT is tested
 * alone, as pure arithmetic on two points and a direction. The other tests use a small database
 * tree with the branch head, its tail and three components at known places along x, and ask for
 * the two ends of the tube that leaves a given element. The results come in the frame of a named
 * element, so the same tube is asked for in different frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "database/changes/position_flags.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/element_making.h"
#include "geometry/backend/tubes/tube_pieces.h"

namespace krv {
namespace {

using Vec = std::array<float, 3>;

void expect_near(const Vec& got, const Vec& want, const char* what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " " << i;
}

TEST(TubePlacement, CentredBetweenTheEndsWithItsAxisFromTheFinishToTheStart) {
    struct Row {
        Vec p1, d1, p2;
        Vec shift, z_axis;
    };
    // In the first row the axis runs from the finish (100, 0, 0) to the start (0, 0, 0), which
    // gives (-1, 0, 0), and the shift is the midpoint 50. The start direction (1, 0, 0) has no say
    // there, as it serves only when the ends coincide.
    const std::vector<Row> rows{
        {{0, 0, 0}, {1, 0, 0}, {100, 0, 0}, {50, 0, 0}, {-1, 0, 0}},
        {{10, 20, 30}, {0, 0, 1}, {10, 20, -70}, {10, 20, -20}, {0, 0, 1}},
        // Coincident ends: the axis is the start direction.
        {{5, 5, 5}, {0, 1, 0}, {5, 5, 5}, {5, 5, 5}, {0, 1, 0}},
        {{5, 5, 5}, {0, 0, -1}, {5, 5, 5}, {5, 5, 5}, {0, 0, -1}},
    };
    for (const Row& row : rows) {
        std::array<float, 12> t{};
        // The filler makes an entry that TUMAT leaves unwritten fail the checks, where a zero
        // could pass for a right value.
        t.fill(99.0F);
        TUMAT(row.p1, row.d1, row.p2, t);
        expect_near({t[9], t[10], t[11]}, row.shift, "shift");
        expect_near({t[6], t[7], t[8]}, row.z_axis, "z axis");
        // An orthonormal frame.
        for (int a = 0; a < 3; ++a) {
            const float length = std::hypot(t[3 * a], t[3 * a + 1], t[3 * a + 2]);
            EXPECT_NEAR(length, 1.0F, 1e-5);
        }
    }
}

// The output arguments of one call: names beginning with a belong to the end the tube starts from,
// those with l to the end it runs to.
struct Ends {
    Vec apos{}, adir{};
    float abore = 0;
    int32_t aconn = 0, aflag1 = 0, aflag2 = 0;
    std::array<int32_t, 2> aref{};
    Vec lpos{}, ldir{};
    float lbore = 0;
    int32_t lconn = 0, lflag1 = 0, lflag2 = 0;
    std::array<float, 9> duct{};
};

class TubePieces : public testing::NavigationTree {
protected:
    void SetUp() override {
        NavigationTree::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it must be looked
        // for here before the tree is used.
        if (HasFatalFailure()) return;
        go("/B1");
        testing::put_reals("HPOS", {10, 20, 30});
        testing::put_reals("TPOS", {900, 0, 0});
        go("/B1C1");
        testing::put_reals("POS", {100, 0, 0});
        go("/B1C2");
        testing::put_reals("POS", {500, 0, 0});
        go("/B1C3");
        testing::put_reals("POS", {700, 0, 0});
    }

    // Besides collecting the two ends, this checks for every caller that the query puts the
    // current element and the stacks back as they were and leaves no database error.
    Ends ends(std::string_view from, std::string_view frame, bool skip = true) {
        descend_to(from);
        const int32_t before = stacks();
        const std::string where = here();
        Ends e;
        const auto r = words(frame);
        (skip ? GTTUBE : GTTUBD)(r, e.apos, e.adir, e.abore, e.aconn, e.aflag1, e.aflag2, e.aref, e.lpos, e.ldir,
                                 e.lbore, e.lconn, e.lflag1, e.lflag2, e.duct);
        EXPECT_EQ(here(), where);
        EXPECT_EQ(stacks(), before);
        EXPECT_EQ(db_last_error(), 0);
        return e;
    }

    // Goes down from the top one level at a time, and reaches only the branch itself or its direct
    // members.
    void descend_to(std::string_view name) {
        if (name == "/B1") {
            descend({"/S1", "/Z1", "/P1", "/B1"});
        } else {
            descend({"/S1", "/Z1", "/P1", "/B1", name});
        }
    }
};

TEST_F(TubePieces, FromTheHeadToTheFirstComponent) {
    const Ends e = ends("/B1", "/B1");
    expect_near(e.apos, {10, 20, 30}, "head");
    // The component's arrive point is its origin without a catalogue.
    expect_near(e.lpos, {100, 0, 0}, "arrive");
    // Logical results come as integers here, with -1 for true and 0 for false.
    EXPECT_EQ(e.lflag1, -1);
    EXPECT_EQ(e.lflag2, -1);
}

TEST_F(TubePieces, BothEndsComeInTheFrameAskedFor) {
    // Asked in the branch's frame, the start end (the component's own leave
    // point) is carried there too.
    Ends e = ends("/B1C1", "/B1");
    expect_near(e.apos, {100, 0, 0}, "leave");
    expect_near(e.lpos, {500, 0, 0}, "arrive");
    // In the starting component's frame nothing of its start end changes.
    e = ends("/B1C1", "/B1C1");
    expect_near(e.apos, {0, 0, 0}, "leave");
    // The next component is at 500 and the frame's origin at 100, both along x, so the arrive
    // point becomes 400.
    expect_near(e.lpos, {400, 0, 0}, "arrive");
}

TEST_F(TubePieces, TheLastComponentEndsAtTheTail) {
    const Ends e = ends("/B1C3", "/B1");
    expect_near(e.apos, {700, 0, 0}, "leave");
    // No component follows /B1C3, so the far end is the branch's TPOS.
    expect_near(e.lpos, {900, 0, 0}, "tail");
}

TEST_F(TubePieces, PositionFlagsOfATypeWithoutThemAreTrue) {
    struct Row {
        std::string_view element;
        bool set_posi_false;
        int32_t positioned, oriented;
    };
    for (const Row& row : std::vector<Row>{{"/B1C1", false, -1, -1}, {"/B1C2", true, 0, -1}, {"/E1", false, -1, -1}}) {
        go(row.element);
        if (row.set_posi_false) testing::put_logical("POSI", false);
        // 5 is neither of the two logical values, so an output that POFLG fails to set shows up.
        int32_t positioned = 5;
        int32_t oriented = 5;
        POFLG(positioned, oriented);
        EXPECT_EQ(positioned, row.positioned) << row.element;
        EXPECT_EQ(oriented, row.oriented) << row.element;
        EXPECT_EQ(db_last_error(), 0);
    }
}

}  // namespace
}  // namespace krv
