// The segment forest, primitives and their records, read back through the
// tree dump and the library's queries.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/platform/pelvane/pelvane_fixture.h"

namespace pelvane_test {
namespace {

using pelvane::GLDFSG;
using pelvane::GLGOTO;
using pelvane::GLXIST;

// Reduces a dump to its segment lines, cut before " kind" but with their indentation kept, so that
// a test can compare order and nesting without spelling out attributes and matrices.
std::vector<std::string> segment_lines(const std::string& dump) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < dump.size()) {
        const std::size_t end = dump.find('\n', start);
        const std::string line = dump.substr(start, end - start);
        const std::size_t word = line.find_first_not_of(' ');
        // The comparison starts at the first character that is not a space, so segments at every
        // depth match, while primitive and marker lines are dropped.
        if (line.compare(word, 8, "segment ") == 0) {
            const std::size_t kind = line.find(" kind");
            lines.push_back(line.substr(0, kind));
        }
        // Each dump line ends in a newline, so one past it is the start of the next line, or the
        // dump's size after the last, which ends the loop.
        start = end + 1;
    }
    return lines;
}

TEST(PelvaneTree, ChildrenSiblingsAndMissingNames) {
    pelvane::GLINIT(0, 0);
    GLDFSG(300, {0, 1000});
    GLDFSG(300, {2, 0});
    // Kind 300 defines a child of the open segment and opens it, so (20, 0) goes under (2, 0).
    // Kind 301 below defines the next sibling instead, so (21, 0) follows (20, 0) under the same
    // owner.
    GLDFSG(300, {20, 0});
    GLDFSG(301, {21, 0});
    GLGOTO({2, 0});
    GLDFSG(301, {4, 0});
    GLGOTO({20, 0});
    GLDFSG(301, {19, 0});  // between (20, 0) and (21, 0)
    // A missing name leaves (19, 0) open; a name in use defines nothing.
    GLGOTO({77, 77});
    GLDFSG(300, {22, 0});
    // The name is taken, so the forest gains no segment, but (2, 0) becomes the open one: query
    // 303, which gives the open segment, answers (2, 0) and not (22, 0).
    GLDFSG(300, {2, 0});
    pelvane::SegmentName open{};
    ASSERT_TRUE(pelvane::GLGSEG(303, open));
    EXPECT_EQ(open, (pelvane::SegmentName{2, 0}));
    EXPECT_EQ(segment_lines(pelvane::pelvane_dump_tree()),
              (std::vector<std::string>{"segment 0 1000", "  segment 2 0", "    segment 20 0", "    segment 19 0",
                                        "      segment 22 0", "    segment 21 0", "  segment 4 0"}));
    GLGOTO({22, 0});
    // Query 302 gives the owner and leaves (22, 0) open. Had it moved, GLOWNR, which does move to
    // the owner, would end at (2, 0) and not at (19, 0).
    ASSERT_TRUE(pelvane::GLGSEG(302, open));
    EXPECT_EQ(open, (pelvane::SegmentName{19, 0}));
    pelvane::GLOWNR();
    ASSERT_TRUE(pelvane::GLGSEG(303, open));
    EXPECT_EQ(open, (pelvane::SegmentName{19, 0}));

    // Deleting takes the subtree and opens the owner of the open segment.
    GLGOTO({22, 0});
    // The open segment (22, 0) lies inside the subtree being deleted, so it cannot stay open;
    // query 303 then finds (2, 0), the owner of the deleted (19, 0).
    pelvane::GLDELE({19, 0});
    EXPECT_EQ(GLXIST({19, 0}), 0);
    EXPECT_EQ(GLXIST({22, 0}), 0);
    EXPECT_EQ(GLXIST({20, 0}), 1);
    ASSERT_TRUE(pelvane::GLGSEG(303, open));
    EXPECT_EQ(open, (pelvane::SegmentName{2, 0}));
    pelvane::GLDELE({55, 0});
    // Seven segments less (19, 0) and (22, 0) leave five; deleting the unknown (55, 0) took
    // nothing more.
    EXPECT_EQ(segment_lines(pelvane::pelvane_dump_tree()).size(), 5u);
    GLGOTO({0, 1000});
    // A root has no owner, so the query fails although a segment is open. After the root is
    // deleted, even query 303 fails.
    EXPECT_FALSE(pelvane::GLGSEG(302, open));
    pelvane::GLDELE({0, 1000});
    EXPECT_FALSE(pelvane::GLGSEG(303, open));
    // With nothing open a definition is a root again.
    GLDFSG(300, {3, 0});
    EXPECT_EQ(segment_lines(pelvane::pelvane_dump_tree()), (std::vector<std::string>{"segment 3 0"}));
    pelvane::GLSTOP();
}

TEST(PelvaneTree, AnAnswerAskedAgainFollowsEveryDefinitionAndDeletion) {
    // Each name is asked for just before the forest changes and again just
    // after, as an update asks for a segment and then opens it.
    pelvane::GLINIT(0, 0);
    EXPECT_EQ(GLXIST({5, 0}), 0);
    GLDFSG(300, {5, 0});
    EXPECT_EQ(GLXIST({5, 0}), 1);
    EXPECT_EQ(GLXIST({6, 0}), 0);
    // (5, 0) is still open from its definition, which makes (6, 0) its child; the deletion below
    // depends on that.
    GLDFSG(300, {6, 0});
    EXPECT_EQ(GLXIST({6, 0}), 1);
    GLGOTO({6, 0});
    EXPECT_EQ(GLXIST({6, 0}), 1);
    pelvane::GLDELE({5, 0});  // with its child (6, 0)
    // The last answer for (6, 0) was 1, and the deletion named only (5, 0). An answer kept for a
    // name must therefore also go when an owner above it is deleted.
    EXPECT_EQ(GLXIST({6, 0}), 0);
    EXPECT_EQ(GLXIST({5, 0}), 0);
    GLDFSG(300, {6, 0});
    EXPECT_EQ(GLXIST({6, 0}), 1);
    pelvane::GLSTOP();
    pelvane::GLINIT(0, 0);
    // (6, 0) was present when the library stopped, so an answer carried over from the earlier
    // forest would give 1 here.
    EXPECT_EQ(GLXIST({6, 0}), 0) << "a new forest";
    pelvane::GLSTOP();
}

TEST(PelvaneTree, DumpShowsAttributesMatricesPrimitivesAndWorldBoxes) {
    pelvane::GLINIT(0, 0);
    GLDFSG(300, {0, 1000});
    pelvane::GLSATT(1, 3);
    pelvane::GLSMAT(translation(100, 0, 0));
    GLDFSG(300, {1, 0});
    pelvane::GLSATT(8, 2);
    pelvane::GLSMAT(translation(0, 10, 0));
    const std::array<float, 2> cylinder{50, 200};
    // The dumped box is in world coordinates. Radius 50 and height 200 are centred on the origin,
    // then moved by 1 in z here, 10 in y by the segment and 100 in x by the root: x 50 to 150, y
    // -40 to 60, z -100 + 1 = -99 to 101.
    pelvane::GLDFPR(2, {100, 0}, {}, cylinder, translation(0, 0, 1));
    const std::array<float, 3> place{1, 2, 3};
    pelvane::GLMK(place, "AB", 2, 2);
    EXPECT_EQ(pelvane::pelvane_dump_tree(),
              "segment 0 1000 kind 300 attributes 1=3 matrix 1 0 0 0 0 1 0 0 0 0 1 0 100 0 0 1\n"
              "  segment 1 0 kind 300 attributes 8=2 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 10 0 1\n"
              "    primitive 2 identifier 100 0 aux - data 50 200 box 50 -40 -99 150 60 101\n"
              "    marker 1 2 3 \"AB\"\n");
    std::array<float, 16> world{};
    // With the null name as reference the matrices of all owners are combined, giving 100 and 10.
    // Relative to (0, 1000), the root's own 100 drops out and only the segment's 10 is left.
    pelvane::GLGMAT({1, 0}, pelvane::kNullName, world);
    EXPECT_EQ(world[12], 100.0F);
    EXPECT_EQ(world[13], 10.0F);
    pelvane::GLGMAT({1, 0}, {0, 1000}, world);
    EXPECT_EQ(world[12], 0.0F);
    EXPECT_EQ(world[13], 10.0F);
    // An unknown segment gives the identity. The array still holds 10 in element 13 from the call
    // before, so the comparison also shows that it was overwritten.
    pelvane::GLGMAT({9, 9}, pelvane::kNullName, world);
    EXPECT_EQ(world, (std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    pelvane::GLSTOP();
}

TEST(PelvaneTree, PrimitiveQueriesByIndex) {
    pelvane::GLINIT(0, 0);
    GLDFSG(300, {0, 1000});
    const std::array<float, 3> point{1, 2, 3};
    const std::array<float, 9> pline{1, 2, 3, 4, 5, 6, 0, 0, 1};
    pelvane::GLDFPR(10, {4, 0}, {}, point, translation(0, 0, 0));
    pelvane::GLDFPR(19, {5, 7}, {}, pline, translation(0, 0, 0));
    pelvane::SegmentName id{};
    int32_t kind = 0;
    // Indexes count from 0 in order of definition, so 1 is the second primitive and 2 is already
    // past the end.
    ASSERT_TRUE(pelvane::GLGPRI(1, id, kind));
    EXPECT_EQ(kind, 19);
    EXPECT_EQ(id, (pelvane::SegmentName{5, 7}));
    EXPECT_FALSE(pelvane::GLGPRI(2, id, kind));
    EXPECT_FALSE(pelvane::GLGPRI(-1, id, kind));
    std::array<float, 3> at{};
    std::array<float, 6> ends{};
    EXPECT_TRUE(pelvane::GLGPPT(0, id, at));
    EXPECT_EQ(at, point);
    // The index exists, but primitive 1 is of kind 19 and not a point. The line query refuses
    // primitive 0, the point, in the same way.
    EXPECT_FALSE(pelvane::GLGPPT(1, id, at));
    EXPECT_TRUE(pelvane::GLGPLN(1, id, ends));
    EXPECT_EQ(ends, (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(pelvane::GLGPLN(0, id, ends));
    pelvane::GLSTOP();
}

// Counted records whose counts run past their data define nothing; so do
// unknown kinds, short records and words that are not numbers.
TEST(PelvaneTree, RecordsThatOverrunTheirDataDefineNothing) {
    pelvane::GLINIT(0, 0);
    GLDFSG(300, {0, 1000});
    const Matrix unit = translation(0, 0, 0);
    // A vertex takes 12 floats, so 36 hold three. A count of four would need 48 and must be
    // refused.
    const std::vector<float> outline(36, 1.0F);  // three vertices
    // A unit cube as a facetted body: 8 vertices, 1 normal, 6 quads.
    const std::vector<float> cube{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1};
    std::vector<int32_t> faces{0, 8, 1};
    for (const auto& quad : std::vector<std::array<int32_t, 4>>{
             {1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}}) {
        faces.push_back(4);
        // Each corner is a pair: the normal's number, then the vertex's, both counted from 1. A
        // quad is thus its count and eight words.
        for (const int32_t v : quad) faces.insert(faces.end(), {1, v});
    }
    // The first word is the length of the whole record, itself included: 3 + 6 x 9 = 57. It can be
    // set only once the faces are in.
    faces[0] = static_cast<int32_t>(faces.size());
    struct Case {
        const char* what;
        int32_t kind;
        std::vector<int32_t> aux;
        std::vector<float> data;
        bool defined;
    };
    std::vector<int32_t> long_loop = faces;
    // Word 3 is the first loop's corner count. Forty corners would need 80 words, but only 53
    // follow.
    long_loop[3] = 40;
    std::vector<int32_t> beyond_aux = faces;
    beyond_aux[0] = static_cast<int32_t>(faces.size()) + 1;
    std::vector<int32_t> many_vertices = faces;
    // Nine vertices and one normal need 30 floats; the cube has 27.
    many_vertices[1] = 9;
    std::vector<int32_t> huge_loop = faces;
    // A negative count marks a hole, but the negation of this value does not fit in 32 bits, so
    // its size cannot be had by changing the sign. It is written as a subtraction because
    // 2147483648 is not an int literal.
    huge_loop[3] = -2147483647 - 1;
    const std::vector<Case> cases{
        {"outline of three vertices", 16, {3}, outline, true},
        {"outline counting four", 16, {4}, outline, false},
        {"outline without a count", 16, {}, outline, false},
        {"outline of two", 16, {2}, outline, false},
        {"cube", 18, faces, cube, true},
        {"negative variant", 68, faces, cube, true},
        {"loop past the record", 18, long_loop, cube, false},
        {"total past the aux", 18, beyond_aux, cube, false},
        {"vertices past the data", 18, many_vertices, cube, false},
        {"loop of INT32_MIN", 18, huge_loop, cube, false},
        {"short header", 18, {3, 8}, cube, false},
        {"short box", 1, {}, {1, 2}, false},
        {"not a number", 1, {}, {1, 2, std::numeric_limits<float>::quiet_NaN()}, false},
        {"unknown kind", 42, {}, {1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        // The counter runs on through the cases, so each one is judged by the difference across
        // its own call.
        const int64_t before = pelvane::pelvane_counters().primitives_defined;
        pelvane::GLDFPR(c.kind, {100, 0}, c.aux, c.data, unit);
        EXPECT_EQ(pelvane::pelvane_counters().primitives_defined - before, c.defined ? 1 : 0) << c.what;
    }
    pelvane::GLSTOP();
}

TEST_F(PelvaneView, FacetedBodyWithAHoleAndOutlinesDraw) {
    pelvane::GLGOTO(kRoot);
    pelvane::GLDFSG(300, {8, 0});
    pelvane::GLSATT(1, 3);
    // A square of side 40 with a square hole of side 20, facing up.
    const std::vector<float> data{-20, -20, 0, 20, -20, 0, 20, 20, 0, -20, 20, 0,
                                  -10, -10, 0, 10, -10, 0, 10, 10, 0, -10, 10, 0, 0, 0, 1};
    // The loop count of -4 makes the second loop a hole in the face before it, with its corners
    // listed in the opposite direction, 8 down to 5. The length is 3 + 9 + 9 = 21.
    const std::vector<int32_t> aux{21, 8, 1, 4, 1, 1, 1, 2, 1, 3, 1, 4, -4, 1, 8, 1, 7, 1, 6, 1, 5};
    pelvane::GLDFPR(18, {100, 0}, aux, data, translation(0, 0, 0));
    const pelvane::ViewPicture picture = render();
    EXPECT_EQ(box_of(picture, kRed).count, 1600 - 400);
    EXPECT_EQ(at(picture, 50, 50), 0u);
    // The origin falls on pixel (50, 50), so (35, 35) is 15 out on both axes: past the hole's edge
    // at 10 and inside the square's at 20.
    EXPECT_EQ(at(picture, 35, 35), kRed);
    // An L-shaped extrusion: its concave corner stays empty.
    pelvane::GLDELE({8, 0});
    pelvane::GLGOTO(kRoot);
    pelvane::GLDFSG(300, {9, 0});
    pelvane::GLSATT(1, 3);
    const std::vector<std::array<float, 2>> corners{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    std::vector<float> record;
    // The 12 floats of a corner are its bottom point, its top point 5 higher, and six zeros.
    for (const auto& c : corners) record.insert(record.end(), {c[0], c[1], 0, c[0], c[1], 5, 0, 0, 0, 0, 0, 0});
    pelvane::GLDFPR(16, {100, 0}, std::array<int32_t, 1>{6}, record, translation(0, 0, 0));
    const pelvane::ViewPicture l_shape = render();
    // The L covers 20 x 10 + 10 x 10 = 300. Filling it as a convex shape would add the triangle
    // across the notch and give 350.
    EXPECT_EQ(box_of(l_shape, kRed).count, 300);
    EXPECT_EQ(at(l_shape, 65, 35), 0u);
}

// The bounds bracket the area seen from above: radius 20 gives about 1257, the half torus between
// radii 10 and 20 about 471, and the full one about 942. The negative variant's bounds lie far
// below its disc's area and near its circumference of about 126. The quarter arc is about 31 long,
// and the line covers 21 pixels because both ends count.
TEST_F(PelvaneView, ShapesAndVariants) {
    struct Case {
        const char* what;
        int32_t kind;
        std::vector<float> data;
        int32_t least, most;  // pixels drawn
    };
    // Looking down at the origin, one pixel a millimetre.
    const std::vector<Case> cases{
        {"cylinder of radius 20", 2, {20, 10}, 1230, 1260},
        {"its negative variant", 52, {20, 10}, 60, 130},
        {"sphere of radius 20", 6, {20}, 1200, 1260},
        {"snout 20 to 10", 7, {20, 10, 30, 0, 0}, 1230, 1260},
        {"circular torus of bend 15, tube 5, half", 4, {15, 5, 3.14159265F}, 440, 480},
        {"rectangular torus, full", 5, {10, 20, 5, 6.2831853F}, 900, 960},
        {"pyramid 20 x 10", 8, {20, 10, 0, 0, 10, 0, 0}, 195, 205},
        {"dish of radius 20", 9, {20, 5}, 1230, 1260},
        {"line", 11, {-10, 0, 0, 10, 0, 0}, 21, 21},
        {"point", 10, {3, 3, 0}, 1, 1},
        {"quarter arc", 20, {20, 1.5707963F}, 28, 34},
    };
    for (const Case& c : cases) {
        pelvane::GLGOTO(kRoot);
        pelvane::GLDFSG(300, {10, 0});
        pelvane::GLSATT(1, 3);
        pelvane::GLDFPR(c.kind, {100, 0}, {}, c.data, translation(0, 0, 0));
        const pelvane::ViewPicture picture = render();
        const auto count = static_cast<int32_t>(std::count_if(picture.colour.begin(), picture.colour.end(),
                                                              [](uint32_t c) { return c != 0; }));
        EXPECT_GE(count, c.least) << c.what;
        EXPECT_LE(count, c.most) << c.what;
        // The next case defines (10, 0) again, and a name still in use would define nothing,
        // leaving this shape in the next picture.
        pelvane::GLDELE({10, 0});
    }
}

TEST_F(PelvaneView, DashedLinesAtStyleTwo) {
    pelvane::GLGOTO(kRoot);
    pelvane::GLDFSG(300, {10, 0});
    pelvane::GLSATT(1, 3);
    pelvane::GLSATT(2, 2);
    // The line covers pixels 10 to 59, both included, which is exactly five dash periods of 10.
    const std::array<float, 6> ends{-40, 0, 0, 9, 0, 0};
    pelvane::GLDFPR(11, {100, 0}, {}, ends, translation(0, 0, 0));
    const pelvane::ViewPicture picture = render();
    EXPECT_EQ(box_of(picture, kRed).count, 30);  // 50 steps: 5 x 6 on
    EXPECT_EQ(at(picture, 10, 50), kRed);
    // The first dash covers pixels 10 to 15, the gap 16 to 19, and the next dash starts at 20.
    EXPECT_EQ(at(picture, 16, 50), 0u);
    EXPECT_EQ(at(picture, 20, 50), kRed);
}

}  // namespace
}  // namespace pelvane_test
