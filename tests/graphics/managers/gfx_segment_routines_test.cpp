// The segment routines against the segment library's own record: matrices
// both ways, clearing a tree, the primitives and their data, siblings, texts
// and the non-graphical test.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/managers/segments/gfx_segment_routines.h"
#include "platform/pelvane/pelvane.h"

namespace krv::testing {
namespace {

// Draws into a small segment tree through the segment routines and compares what the segment
// library then holds with exact values. The library works on one current segment, so a test first
// moves to the place it wants, with VRG_define_segment or gfx_goto_segment, and then calls the
// routine. Results are read back as a matrix, as the current segment's name, or as lines picked
// out of the library's text dump. The library is started and ended around each test, so no segment
// carries over.
constexpr GFX_SegmentName kRoot{0, 1000};
constexpr GFX_SegmentName kAid{7, 0};

class SegmentRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::VRG_initialise();
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, kRoot);
        // FIRST_CHILD nests the new segment in the current one and makes it current, so each test
        // starts in kAid beneath kRoot.
        pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, kAid);
    }
    void TearDown() override { pelvane::VRG_terminate(); }

    static GFX_SegmentName current() {
        GFX_SegmentName name{};
        pelvane::VRG_get_segment(segment_navigation::CURRENT, name);
        return name;
    }
    // The dump lines of the current segment's primitives, "kind id: data".
    static std::vector<std::string> primitives() {
        std::vector<std::string> lines;
        const GFX_SegmentName at = current();
        // The closing space keeps segment 7 3 from matching the line of segment 7 31.
        const std::string head = "segment " + std::to_string(at[0]) + ' ' + std::to_string(at[1]) + ' ';
        std::istringstream dump(pelvane::pelvane_dump_tree());
        bool inside = false;
        for (std::string line; std::getline(dump, line);) {
            const std::string text = line.substr(line.find_first_not_of(' '));
            // Each segment line switches the flag on or off, so primitives listed under a child's
            // own line are left out.
            if (text.rfind("segment ", 0) == 0) inside = text.rfind(head, 0) == 0;
            if (!inside || text.rfind("primitive ", 0) != 0) continue;
            std::istringstream words(text);
            std::string word, kind, a, id;
            // The words are "primitive", the kind, "identifier" and the two numbers of the key;
            // only the second number is kept.
            words >> word >> kind >> word >> a >> id;
            const std::size_t data = text.find(" data ");
            const std::size_t end = text.find(" box", data);
            // Starting five characters in keeps the space after "data", which gives "11 9: 1 2 3 4
            // 5 6".
            lines.push_back(kind + ' ' + id + ':' + text.substr(data + 5, end - data - 5));
        }
        return lines;
    }
    // Markers are gathered from the whole dump, not just the current segment, each from the word
    // "marker" to the end of its line. An empty result therefore means there are none in the tree.
    static std::string markers() {
        std::string found;
        std::istringstream dump(pelvane::pelvane_dump_tree());
        for (std::string line; std::getline(dump, line);) {
            if (line.find("marker") != std::string::npos) found += line.substr(line.find("marker")) + '\n';
        }
        return found;
    }
};

TEST_F(SegmentRoutines, MatricesGoBothWaysInTheLibrarysLayout) {
    D3_Transform turned;
    turned.rotateZ(90.0);
    turned.translate(D3_Vector(10.0, 20.0, 30.0));
    GFX_Matrix floats{};
    gfx_transform_to_floats(turned, floats);
    // Row i of the library's matrix is column i of the rotation.
    EXPECT_NEAR(floats[1], turned.rotation()(1, 0), 1e-6);
    EXPECT_NEAR(floats[4], turned.rotation()(0, 1), 1e-6);
    // Elements run row by row: the shift fills 12 to 14 in the last row, and the last column is 0
    // but for the 1 at element 15.
    EXPECT_EQ(floats[3], 0.0F);
    EXPECT_EQ(floats[12], 10.0F);
    EXPECT_EQ(floats[14], 30.0F);
    EXPECT_EQ(floats[15], 1.0F);

    gfx_set_matrix(turned);
    D3_Transform back;
    gfx_get_matrix(back);
    const D3_Point p(1.0, 2.0, 3.0);
    // The tolerance is wider than for doubles because the matrix has passed through floats.
    EXPECT_NEAR(D3_Vector(back.apply(p), turned.apply(p)).length(), 0.0, 1e-4);
}

TEST_F(SegmentRoutines, ClearingATreeEmptiesEverySegmentAndEndsWhereItStarted) {
    gfx_define_line(D3_Point(0, 0, 0), D3_Point(1, 0, 0), 1);
    gfx_mark_point(3, D3_Point(1, 1, 1), 2);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {7, 31});
    gfx_define_sphere(D3_Point(0, 0, 0), 5.0, 3);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {7, 41});
    gfx_define_box(D3_Point(0, 0, 0), D3_Point(1, 1, 1), 4);
    // The current segment is {7, 41} by now; going back to {7, 31} puts {7, 32} beside it, so the
    // tree has both depth and breadth to clear.
    gfx_goto_segment({7, 31});
    pelvane::VRG_define_segment(segment_navigation::NEXT_SIBLING, {7, 32});
    gfx_define_line(D3_Point(0, 0, 0), D3_Point(0, 1, 0), 5);

    gfx_goto_segment(kAid);
    EXPECT_TRUE(gfx_clear_segment_tree());
    EXPECT_EQ(current(), kAid);
    for (const GFX_SegmentName& name : {kAid, GFX_SegmentName{7, 31}, GFX_SegmentName{7, 41}, GFX_SegmentName{7, 32}}) {
        gfx_goto_segment(name);
        EXPECT_TRUE(primitives().empty()) << name[1];
    }
    EXPECT_EQ(markers(), "");
    // A leaf: cleared, still current, no child reported.
    gfx_goto_segment({7, 41});
    gfx_define_box(D3_Point(0, 0, 0), D3_Point(1, 1, 1), 4);
    // The result tells whether there were children, not whether anything was cleared: the box goes
    // although the answer is false.
    EXPECT_FALSE(gfx_clear_segment_tree());
    EXPECT_EQ(current(), (GFX_SegmentName{7, 41}));
    EXPECT_TRUE(primitives().empty());
}

TEST_F(SegmentRoutines, PrimitivesCarryTheirKindsKeysAndData) {
    gfx_define_line(D3_Point(1, 2, 3), D3_Point(4, 5, 6), 9);
    // The corners may come in any order; the data holds the absolute extents, here 10, 20 and 4.
    gfx_define_box(D3_Point(10, 0, 0), D3_Point(0, 20, -4), 20);
    // An arc's data is its radius and its sweep in radians: equal ends give 0, opposite ends
    // 3.14159.
    gfx_define_arc(D3_Point(10, 0, 0), D3_Point(10, 0, 0), D3_Point(0, 0, 0), 10.0, 30);
    gfx_define_arc(D3_Point(10, 0, 0), D3_Point(-10, 0, 0), D3_Point(0, 0, 0), 10.0, 31);
    // A head twice the shaft, the shaft 100 whatever the id.
    gfx_define_arrow(3, D3_Point(0, 0, 0), D3_Point(0, 0, 10), 202, 2.0);
    gfx_define_arrow(6, D3_Point(0, 0, 0), D3_Point(10, 0, 0), 203, 1.0);
    const std::vector<std::string> expected{
        "11 9: 1 2 3 4 5 6", "1 20: 10 20 4", "20 30: 10 0", "20 31: 10 3.14159",
        "11 100: 0 0 0 0 0 10", "3 202: 6 20", "11 100: 0 0 0 10 0 0", "6 203: 3",
    };
    EXPECT_EQ(primitives(), expected);

    // Up to ten points, then the same reversed.
    gfx_clear_segment_tree();
    // Twelve points are given to pass the limit: those at x = 10 and 11 are dropped, and the
    // reversed line starts from 9.
    std::vector<D3_Point> points;
    for (int i = 0; i < 12; ++i) points.emplace_back(i, 0, 0);
    gfx_define_polyline(points, 7);
    const std::vector<std::string> lines = primitives();
    // The lines are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "12 7: 0 0 0 1 0 0 2 0 0 3 0 0 4 0 0 5 0 0 6 0 0 7 0 0 8 0 0 9 0 0");
    EXPECT_EQ(lines[1], "12 7: 9 0 0 8 0 0 7 0 0 6 0 0 5 0 0 4 0 0 3 0 0 2 0 0 1 0 0 0 0 0");

    gfx_clear_segment_tree();
    // An arrow without length still makes both primitives, with a shaft from the point to itself
    // and a head of size 0.
    gfx_define_arrow(3, D3_Point(5, 5, 5), D3_Point(5, 5, 5), 8, 1.0);
    EXPECT_EQ(primitives(), (std::vector<std::string>{"11 100: 5 5 5 5 5 5", "3 8: 0 0"}));
}

TEST_F(SegmentRoutines, TextsAndMarksGetTheirLooks) {
    gfx_mark_point(3, D3_Point(1, 2, 3), 1);
    gfx_mark_point(4, D3_Point(4, 5, 6), 1);
    // Kind 5 leaves no marker, while kinds 3 and 4 give "X" and "O", so only two marks are
    // expected.
    gfx_mark_point(5, D3_Point(7, 8, 9), 1);
    gfx_segment_text("LABEL", D3_Point(0, 0, 0), 2);
    // The two colours come out in the order they are passed, red as 0x80ff0000 and then white as
    // 0x80ffffff.
    gfx_segment_text_coloured("RED", D3_Point(0, 0, 0), kGfxRed, kGfxWhite, 3);
    EXPECT_EQ(markers(),
              "marker 1 2 3 \"X\"\nmarker 4 5 6 \"O\"\n"
              "marker 0 0 0 \"LABEL\" colours 0x80ffffff 0x800000ff size 50\n"
              "marker 0 0 0 \"RED\" colours 0x80ff0000 0x80ffffff size 50\n");
}

TEST_F(SegmentRoutines, ThePreviousSiblingIsTheOneBeforeOrTheFirstItself) {
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {7, 31});
    pelvane::VRG_define_segment(segment_navigation::NEXT_SIBLING, {7, 32});
    pelvane::VRG_define_segment(segment_navigation::NEXT_SIBLING, {7, 33});
    // No segment here has this name, so it shows whether the routine wrote anything.
    GFX_SegmentName previous{-1, -1};
    gfx_previous_sibling({7, 33}, previous);
    EXPECT_EQ(previous, (GFX_SegmentName{7, 32}));
    // Looking up the sibling must leave the current segment where it was.
    EXPECT_EQ(current(), (GFX_SegmentName{7, 33}));
    gfx_goto_segment({7, 31});
    gfx_previous_sibling({7, 31}, previous);
    EXPECT_EQ(previous, (GFX_SegmentName{7, 31}));
    // Not current, or not there: nothing written.
    previous = {-1, -1};
    // {7, 32} does have a previous sibling, but {7, 31} is current, so the result stays untouched.
    gfx_previous_sibling({7, 32}, previous);
    gfx_previous_sibling({7, 99}, previous);
    EXPECT_EQ(previous, (GFX_SegmentName{-1, -1}));
}

TEST_F(SegmentRoutines, ASegmentTreeIsNonGraphicalOnlyWhenNothingInItDraws) {
    EXPECT_TRUE(gfx_element_is_non_graphical({55, 66})) << "no such segment";
    gfx_goto_segment(kRoot);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {-55, 66});  // the branch's tube pieces
    // The element goes inside {-55, 66}, which makes that segment the group whose tree is tested.
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, {55, 66});
    EXPECT_TRUE(gfx_element_is_non_graphical({55, 66})) << "nothing drawn";
    gfx_goto_segment({-55, 66});
    // {56, 66} is put beside the group, not in it, so its line does not count for {55, 66}.
    pelvane::VRG_define_segment(segment_navigation::NEXT_SIBLING, {56, 66});
    gfx_define_line(D3_Point(0, 0, 0), D3_Point(1, 0, 0), 1);
    gfx_goto_segment(kRoot);
    EXPECT_FALSE(gfx_element_is_non_graphical({56, 66}));
    // A piece that draws, in its group beside the element: the group's tree is
    // what counts.
    gfx_goto_segment({55, 66});
    pelvane::VRG_define_segment(segment_navigation::NEXT_SIBLING, {55, 67});
    gfx_define_line(D3_Point(0, 0, 0), D3_Point(1, 0, 0), 1);
    // {55, 66} is still empty itself; the line in its neighbour {55, 67} changes the answer.
    EXPECT_FALSE(gfx_element_is_non_graphical({55, 66}));
    // The test moves the current segment to the group, so a caller that draws afterwards has to go
    // back first.
    EXPECT_EQ(current(), (GFX_SegmentName{-55, 66}));
}

TEST_F(SegmentRoutines, BisectorsAxisRotationsAndViewAxesWithoutAView) {
    // Opposite directions cancel out and have no bisector, so the result is the zero vector
    // whatever length is asked for.
    EXPECT_TRUE(gfx_bisector(D3_Vector(1, 0, 0), D3_Vector(-1, 0, 0), 5.0).isZero());
    // The last argument is the length of the result: 2 along the diagonal gives 2 / sqrt(2) =
    // sqrt(2) on each axis.
    const D3_Vector b = gfx_bisector(D3_Vector(1, 0, 0), D3_Vector(0, 1, 0), 2.0);
    EXPECT_NEAR(b.x(), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(b.y(), std::sqrt(2.0), 1e-12);
    // The sine comes before the cosine: 1 and 0 make a quarter turn, which takes X to Y.
    const D3_Transform quarter = gfx_axis_rotation(D3_Vector(0, 0, 1), 1.0, 0.0);
    const D3_Point turned = quarter.apply(D3_Point(1, 0, 0));
    EXPECT_NEAR(turned.x(), 0.0, 1e-12);
    EXPECT_NEAR(turned.y(), 1.0, 1e-12) << "right-handed";

    D3_Vector a, up, c;
    // No view has been made, so the axes fall back to fixed ones: -Y for the first and Z for up.
    gfx_view_axes(a, up, c);
    EXPECT_NEAR(D3_Vector(a - D3_Vector(0, -1, 0)).length(), 0.0, 1e-12);
    EXPECT_NEAR(D3_Vector(up - D3_Vector(0, 0, 1)).length(), 0.0, 1e-12);
    // The distance is split equally between up and the reverse of the first axis, so sqrt(2) moves
    // the label by 1 in Y and 1 in Z.
    const D3_Point label = gfx_text_offset_point(D3_Point(0, 0, 0), std::sqrt(2.0));
    EXPECT_NEAR(label.y(), 1.0, 1e-12);
    EXPECT_NEAR(label.z(), 1.0, 1e-12);
}

}  // namespace
}  // namespace krv::testing
