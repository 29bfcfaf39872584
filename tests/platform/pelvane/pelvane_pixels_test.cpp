// Pictures of the red box probed pixel by pixel, and picks from them.
#include <array>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/platform/pelvane/pelvane_fixture.h"

namespace pelvane_test {
namespace {

TEST_F(PelvaneView, RedBoxLightsExactlyItsColumnsAndRowsAndReachesTheCanvas) {
    box_scene();
    const pelvane::ViewPicture picture = render();
    const Box box = box_of(picture, kRed);
    EXPECT_EQ(box.left, 50);
    EXPECT_EQ(box.right, 69);
    EXPECT_EQ(box.top, 25);
    EXPECT_EQ(box.bottom, 34);
    EXPECT_EQ(box.count, 200);
    EXPECT_EQ(at(picture, 0, 0), 0u);
    const gdi::Raster* canvas = gdi::window_raster(kandor::kandor_canvas_window(canvas_));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->pixel(60, 30), 0x0000FFu);  // the canvas keeps red in its low byte
    EXPECT_EQ(canvas->pixel(49, 30), 0u);
}

TEST_F(PelvaneView, PickGivesTheSegmentAndItsOwnersCutAtTheCount) {
    box_scene();
    render();
    std::vector<int32_t> path(2047, -1);
    int32_t count = 2047;
    pelvane::GLGTPK(view_, count, path, 60, 30);
    ASSERT_EQ(count, 4);
    EXPECT_EQ((std::vector<int32_t>(path.begin(), path.begin() + 4)), (std::vector<int32_t>{5, 0, 0, 1000}));
    count = 2047;
    pelvane::GLGTPK(view_, count, path, 49, 30);
    EXPECT_EQ(count, 0);
    // A caller's count of 3 gets three words and nothing past them.
    std::fill(path.begin(), path.end(), -1);
    count = 3;
    pelvane::GLGTPK(view_, count, path, 60, 30);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(path[2], 0);
    EXPECT_EQ(path[3], -1);
    // A count beyond the buffer is held to the buffer.
    std::array<int32_t, 2> small{};
    count = 2047;
    pelvane::GLGTPK(view_, count, small, 60, 30);
    EXPECT_EQ(count, 2);
}

TEST_F(PelvaneView, PickPathsStopAtTwoThousandAndFortySevenWords) {
    pelvane::GLGOTO(kRoot);
    for (int32_t depth = 1; depth <= 1100; ++depth) pelvane::GLDFSG(300, {depth, 1});
    pelvane::GLSATT(1, 3);
    const std::array<float, 3> sides{20, 10, 4};
    pelvane::GLDFPR(1, {100, 0}, {}, sides, translation(10, 20, 0));
    render();
    std::vector<int32_t> path(5000, -1);
    int32_t count = 5000;
    pelvane::GLGTPK(view_, count, path, 60, 30);
    EXPECT_EQ(count, 2047);
    EXPECT_EQ(path[0], 1100);
    EXPECT_EQ(path[2046], 77);  // the first word of (77, 1)
    EXPECT_EQ(path[2047], -1);
}

TEST_F(PelvaneView, TranslucencyFiftyShowsHalfTheBox) {
    box_scene();
    pelvane::GLSATT(3, 50);
    EXPECT_EQ(box_of(render(), kRed).count, 100);
}

TEST_F(PelvaneView, BearingNinetyStandsTheLongSideUp) {
    box_scene();
    const std::array<float, 3> up{0, 0, 1};
    pelvane::GLVTWT(view_, -90.0F);
    pelvane::GLVDIR(view_, up, 500.0F);
    const Box box = box_of(render(), kRed);
    EXPECT_EQ(box.right - box.left + 1, 10);
    EXPECT_EQ(box.bottom - box.top + 1, 20);
}

TEST_F(PelvaneView, WirelineDrawsTheOutlineOnly) {
    box_scene();
    pelvane::GLVSTY(view_, 1);
    const pelvane::ViewPicture picture = render();
    EXPECT_EQ(at(picture, 60, 30), 0u);
    EXPECT_EQ(at(picture, 55, 28), 0u);
    EXPECT_EQ(at(picture, 50, 30), kRed);
    EXPECT_EQ(at(picture, 60, 25), kRed);
    EXPECT_EQ(at(picture, 70, 35), kRed);
}

TEST_F(PelvaneView, ShadingFollowsTheHeadlightAndEdgesDrawBlack) {
    box_scene();
    // Seen at 60 degrees from its top, the face is lit 0.25 + 0.75 x 0.5.
    const std::array<float, 3> slanted{0, 0.8660254F, 0.5F};
    pelvane::GLVDIR(view_, slanted, 500.0F);
    const pelvane::ViewPicture slant = render();
    const Box top = box_of(slant, 0x9F0000);  // round(255 x 0.625) = 159
    EXPECT_GT(top.count, 50);
    pelvane::GLVDIR(view_, std::array<float, 3>{0, 0, 1}, 500.0F);
    pelvane::GLGOTO(kBox);
    pelvane::GLSATT(4, 1);
    const pelvane::ViewPicture edged = render();
    EXPECT_EQ(at(edged, 50, 30), 0u);
    EXPECT_EQ(at(edged, 60, 25), 0u);
    EXPECT_EQ(at(edged, 60, 30), kRed);
}

TEST_F(PelvaneView, InheritanceHiddenSubtreesFlashingAndWhite) {
    box_scene();
    // The box's own colour 0 takes its owner's; no colour anywhere is white.
    pelvane::GLSATT(1, 0);
    EXPECT_EQ(box_of(render(), 0xFFFFFF).count, 200);
    pelvane::GLGOTO(kRoot);
    pelvane::GLSATT(1, static_cast<int32_t>(0x8000FF00u));
    EXPECT_EQ(box_of(render(), 0x00FF00).count, 200);
    pelvane::GLSATT(8, 2);
    EXPECT_EQ(box_of(render(), 0x00FF00).count, 0);
    pelvane::GLSATT(8, 1);
    pelvane::GLSTFI(view_, static_cast<int32_t>(0x800000FFu));
    pelvane::GLFL(kBox, pelvane::kNullName);
    EXPECT_EQ(box_of(render(), 0x0000FF).count, 200);
    pelvane::GLUNFL(kBox, pelvane::kNullName);
    EXPECT_EQ(box_of(render(), 0x00FF00).count, 200);
}

TEST_F(PelvaneView, PrimitiveSwitchesHideByKindAndIdentifier) {
    box_scene({7, 0});
    pelvane::GLSPAT(0, pelvane::kNullName, 1, 0);
    EXPECT_EQ(box_of(render(), kRed).count, 0);
    pelvane::GLSPAT(1, {7, 0}, 1, 1);
    EXPECT_EQ(box_of(render(), kRed).count, 200);
    pelvane::GLSPAT(1, {8, 0}, 1, 0);
    EXPECT_EQ(box_of(render(), kRed).count, 200);
}

// The pixels lit in a rectangle of the picture, ends included.
int32_t lit(const pelvane::ViewPicture& p, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    int32_t count = 0;
    for (int32_t y = top; y <= bottom; ++y) {
        for (int32_t x = left; x <= right; ++x) count += p.colour[static_cast<std::size_t>(y * p.width + x)] != 0 ? 1 : 0;
    }
    return count;
}

// A cone, a polyline of three points and a marker draw where they stand; the
// cone is a solid of the body class, which a switch of kind 0 hides with the
// other solids, and the curves and markers each answer their own kind.
TEST_F(PelvaneView, ConesPolylinesAndMarkersDrawAndHideByKind) {
    pelvane::GLGOTO(kRoot);
    pelvane::GLDFSG(300, {7, 0});
    pelvane::GLSATT(1, 3);
    pelvane::GLDFPR(3, {1, 0}, {}, std::array<float, 2>{10, 20}, translation(-25, -20, 0));
    pelvane::GLDFPR(12, {2, 0}, std::array<int32_t, 1>{3}, std::array<float, 9>{-40, 30, 0, -20, 40, 0, 0, 30, 0},
                    translation(0, 0, 0));
    pelvane::GLDFPR(21, {3, 0}, std::array<int32_t, 1>{1}, std::array<float, 3>{30, -30, 0}, translation(0, 0, 0));
    const auto cone = [](const pelvane::ViewPicture& p) { return lit(p, 14, 59, 36, 81); };
    const auto polyline = [](const pelvane::ViewPicture& p) { return lit(p, 9, 9, 51, 21); };
    const auto marker = [](const pelvane::ViewPicture& p) { return lit(p, 78, 78, 82, 82); };
    pelvane::ViewPicture picture = render();
    EXPECT_GT(cone(picture), 200);
    EXPECT_GT(polyline(picture), 30);
    EXPECT_GT(marker(picture), 0);
    EXPECT_EQ(lit(picture, 0, 0, 99, 99), cone(picture) + polyline(picture) + marker(picture));
    pelvane::GLSPAT(0, pelvane::kNullName, 1, 0);
    picture = render();
    EXPECT_EQ(cone(picture), 0);
    EXPECT_GT(polyline(picture), 30);
    EXPECT_GT(marker(picture), 0);
    pelvane::GLSPAT(0, pelvane::kNullName, 1, 1);
    pelvane::GLSPAT(12, pelvane::kNullName, 1, 0);
    pelvane::GLSPAT(21, {3, 0}, 1, 0);
    picture = render();
    EXPECT_GT(cone(picture), 200);
    EXPECT_EQ(polyline(picture), 0);
    EXPECT_EQ(marker(picture), 0);
}

TEST_F(PelvaneView, PrimitivePicksAndDetails) {
    box_scene({7, 0});
    render();
    SegmentName name = kBox;
    int32_t pick = 0;
    pelvane::GLPKPR(view_, name, pick, 60, 30);
    EXPECT_EQ(name, kBox);
    EXPECT_EQ(pick, 7);
    // The root holds the box: still over it.
    name = kRoot;
    pelvane::GLPKPR(view_, name, pick, 60, 30);
    EXPECT_EQ(name, kRoot);
    EXPECT_EQ(pick, 7);
    name = {9, 9};
    pelvane::GLPKPR(view_, name, pick, 60, 30);
    EXPECT_EQ(name, kBox);
    EXPECT_EQ(pick, 100);
    name = kBox;
    pelvane::GLPKPR(view_, name, pick, 49, 30);
    EXPECT_EQ(name, kBox);
    EXPECT_EQ(pick, 100);

    std::array<float, 3> vertex{};
    std::array<float, 6> edge{};
    std::array<float, 12> face{};
    std::array<float, 16> matrix{};
    int32_t vertices = 0, edges = 0, faces = 0;
    name = kBox;
    pelvane::GLPKDT(view_, name, pick, 51, 26, vertex, vertices, edge, edges, face, faces, matrix);
    EXPECT_EQ(pick, 7);
    ASSERT_EQ(vertices, 1);
    EXPECT_EQ(vertex, (std::array<float, 3>{0, 25, 2}));
    ASSERT_EQ(edges, 1);
    ASSERT_EQ(faces, 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(face[static_cast<std::size_t>(3 * i + 2)], 2.0F);
    EXPECT_EQ(matrix[12], 10.0F);
    EXPECT_EQ(matrix[13], 20.0F);
    // Far from every corner: no vertex, but the edge and the face.
    pelvane::GLPKDT(view_, name, pick, 60, 30, vertex, vertices, edge, edges, face, faces, matrix);
    EXPECT_EQ(vertices, 0);
    EXPECT_EQ(edges, 1);
    EXPECT_EQ(faces, 4);
    pelvane::GLPKDT(view_, name, pick, 20, 30, vertex, vertices, edge, edges, face, faces, matrix);
    EXPECT_EQ(vertices + edges + faces, 0);
}

TEST_F(PelvaneView, PositionUnderThePixelFromDepthOrTheCentrePlane) {
    box_scene();
    render();
    std::array<float, 3> point{};
    pelvane::GLGPOS(view_, 60, 99 - 30, point);
    EXPECT_EQ(point, (std::array<float, 3>{10.5F, 19.5F, 2.0F}));
    pelvane::GLGPOS(view_, 10, 99 - 30, point);
    EXPECT_EQ(point, (std::array<float, 3>{-39.5F, 19.5F, 0.0F}));
    // In perspective the stored depth gives the point on the top face again,
    // and the centre plane off the box.
    pelvane::GLVPRJ(view_, 2);
    pelvane::GLVANG(view_, 11.4212F);
    render();
    pelvane::GLGPOS(view_, 60, 99 - 30, point);
    EXPECT_NEAR(point[2], 2.0F, 1e-3F);
    EXPECT_NEAR(point[0], 10.5F * 498.0F / 500.0F, 0.02F);
    pelvane::GLGPOS(view_, 10, 99 - 30, point);
    EXPECT_NEAR(point[2], 0.0F, 1e-3F);
    EXPECT_NEAR(point[0], -39.5F, 0.02F);
}

TEST_F(PelvaneView, ClipPlanesDropTheNegativeSideAndColourBackFaces) {
    box_scene();
    const std::array<float, 3> point{10, 0, 0}, normal{1, 0, 0};
    pelvane::GLVMCP(view_, 1, point, normal);
    pelvane::GLVMCA(view_, 1, 1);
    Box box = box_of(render(), kRed);
    EXPECT_EQ(box.left, 60);
    EXPECT_EQ(box.count, 100);
    pelvane::GLVMCA(view_, 0, 1);
    EXPECT_EQ(box_of(render(), kRed).count, 200);
    // Cut through its middle, the box shows the inside of its bottom: a back
    // face, painted in the clip colour while one is set.
    const std::array<float, 3> middle{0, 0, 0}, down{0, 0, -1};
    pelvane::GLVMCP(view_, 2, middle, down);
    pelvane::GLVMCA(view_, 1, 2);
    pelvane::GLVMCA(view_, 4, static_cast<int32_t>(0x8000FF00u));
    EXPECT_EQ(box_of(render(), 0x00FF00).count, 200);
    pelvane::GLVMCA(view_, 4, 0);
    EXPECT_EQ(box_of(render(), kRed).count, 200);
    // A line above the cut goes in mode 2 and stays in mode 3, which drops faces only.
    pelvane::GLDFSG(300, {6, 0});
    pelvane::GLSATT(1, static_cast<int32_t>(0x80FFFFFFu));
    const std::array<float, 6> ends{-40, -40, 5, -20, -40, 5};
    pelvane::GLDFPR(11, {100, 0}, {}, ends, translation(0, 0, 0));
    EXPECT_EQ(box_of(render(), 0xFFFFFF).count, 0);
    pelvane::GLVMCA(view_, 3, 2);
    EXPECT_EQ(box_of(render(), 0xFFFFFF).count, 21);
}

TEST_F(PelvaneView, DepthLimitsAndPerspective) {
    box_scene();
    // The box's top is at depth 498 from the eye at 500: a front of 499 cuts
    // the top and shows the inside, a back of 497 leaves nothing.
    pelvane::GLVCLP(view_, 497.0F, 1.0F);
    EXPECT_EQ(box_of(render(), kRed).count, 0);
    pelvane::GLVCLP(view_, 1000.0F, 1.0F);
    EXPECT_EQ(box_of(render(), kRed).count, 200);
    // In perspective at a full angle of 2 atan(50 / 500) the centre plane
    // keeps the parallel scale; the top face, nearer, comes out larger.
    pelvane::GLVPRJ(view_, 2);
    pelvane::GLVANG(view_, 11.4212F);
    const Box box = box_of(render(), kRed);
    EXPECT_EQ(box.left, 50);
    EXPECT_GE(box.right, 69);
    EXPECT_GE(box.count, 200);
}

TEST_F(PelvaneView, MarkersDrawLastAndWriteNoId) {
    pelvane::GLGOTO(kRoot);
    pelvane::GLDFSG(300, {6, 0});
    pelvane::GLSATT(1, 3);
    const std::array<float, 3> place{-40, 0, 0};
    pelvane::GLMK(place, "HI there", 10, 2);
    const Box box = box_of(render(), kRed);
    EXPECT_GT(box.count, 10);
    EXPECT_GE(box.left, 10);
    EXPECT_LT(box.right, 26);
    EXPECT_GE(box.top, 35);
    EXPECT_LE(box.bottom, 50);
    std::vector<int32_t> path(8);
    int32_t count = 8;
    pelvane::GLGTPK(view_, count, path, box.left, box.bottom);
    EXPECT_EQ(count, 0);
    pelvane::GLUNMK();
    EXPECT_EQ(box_of(render(), kRed).count, 0);
}

}  // namespace
}  // namespace pelvane_test
