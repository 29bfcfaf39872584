// The pick lists, feature picks, view matrix and the view services of the
// graphics layer on the red box of the fixture (pixels 50-69 x 25-34, its
// top at z = 2, 498 below the eye: pick depth 0.996).
#include <array>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/platform/pelvane/pelvane_fixture.h"

namespace pelvane_test {
namespace {

constexpr SegmentName kOther{6, 0};

class PelvanePicks : public PelvaneView {
protected:
    // A second box, segment (6, 0), left of the first: pixels 20-29 x 25-34.
    void other_box() {
        pelvane::GLGOTO(kRoot);
        pelvane::GLDFSG(300, kOther);
        const std::array<float, 3> sides{10, 10, 4};
        pelvane::GLDFPR(1, {200, 0}, {}, sides, translation(-25, 20, 0));
    }
    static std::vector<SegmentName> hits() {
        std::vector<SegmentName> names;
        SegmentName name{};
        while (pelvane::VRG_pick_next_segment(name) != 0) names.push_back(name);
        return names;
    }
    const gdi::Raster& canvas() const { return *gdi::window_raster(kandor::kandor_canvas_window(canvas_)); }
};

TEST_F(PelvanePicks, TolerancePicksListNearestFirstWithinTheStartAndTheirDepths) {
    box_scene();
    other_box();
    render();
    int32_t count = -1;
    // 48 is two pixels left of the box, 19 points past the other's edge.
    EXPECT_EQ(pelvane::VRG_pick(view_, 48, 30, 1, pelvane::kNullName, 0, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(pelvane::VRG_pick(view_, 48, 30, 6, pelvane::kNullName, 0, count), 1);
    SegmentName segment{}, key{};
    ASSERT_EQ(pelvane::VRG_pick_next(segment, key), 1);
    EXPECT_EQ(segment, kBox);
    EXPECT_EQ(key, (SegmentName{100, 0}));
    EXPECT_EQ(pelvane::VRG_pick_next(segment, key), 0);
    float zmin = 0, zmax = 0;
    pelvane::VRG_pick_zrange(zmin, zmax);
    EXPECT_NEAR(zmin, 0.996F, 1e-6F);
    EXPECT_NEAR(zmax, 0.996F, 1e-6F);
    // Between the boxes both are in reach, the nearer first; a start
    // segment keeps the other out.
    pelvane::VRG_pick(view_, 38, 30, 12, pelvane::kNullName, 0, count);
    EXPECT_EQ(hits(), (std::vector<SegmentName>{kOther, kBox}));
    pelvane::VRG_pick(view_, 38, 30, 12, kBox, 0, count);
    EXPECT_EQ(hits(), (std::vector<SegmentName>{kBox}));
    // A pick that hits nothing leaves no list and no depths behind.
    pelvane::VRG_pick(view_, 5, 90, 2, pelvane::kNullName, 0, count);
    EXPECT_EQ(hits(), std::vector<SegmentName>{});
    pelvane::VRG_pick_zrange(zmin, zmax);
    EXPECT_EQ(zmin + zmax, 0.0F);
}

TEST_F(PelvanePicks, RectanglePicksWhollyInsideOrTouching) {
    box_scene();
    other_box();
    render();
    int32_t count = 0;
    struct Case {
        std::array<int32_t, 4> rect;
        int32_t mode;
        std::vector<SegmentName> found;
    };
    const std::vector<Case> cases{
        {{50, 25, 69, 34}, 10, {kBox}},          // corners included
        {{69, 34, 50, 25}, 10, {kBox}},          // either corner first
        {{51, 25, 69, 34}, 10, {}},              // one column short
        {{51, 25, 69, 34}, 0, {kBox}},
        {{0, 0, 99, 99}, 10, {kOther, kBox}},   // by their first pixel
        {{30, 0, 49, 99}, 0, {}},
        {{28, 30, 55, 34}, 0, {kOther, kBox}},  // the rows below the rectangle not read
    };
    for (const Case& c : cases) {
        pelvane::VRG_pick_rectangle(view_, c.rect[0], c.rect[1], c.rect[2], c.rect[3], c.mode, count);
        EXPECT_EQ(count, static_cast<int32_t>(c.found.size())) << c.rect[0] << ' ' << c.mode;
        EXPECT_EQ(hits(), c.found) << c.rect[0] << ' ' << c.mode;
    }
}

// Overlapping boxes of several heights, some of two primitives, and
// rectangles anywhere, some beyond the picture: reading only the
// rectangle's pixels with the picture's count of each segment's pixels
// lists the same hits, keys and depth range as reading every pixel, also
// after boxes were taken away and added and the picture drawn again where
// they were.
TEST_F(PelvanePicks, RectanglePicksAnswerAsReadingEveryPixel) {
    uint32_t seed = 12345;
    const auto next = [&seed](int32_t below) {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(below));
    };
    const auto add_box = [&](int32_t b) {
        pelvane::GLGOTO(kRoot);
        pelvane::GLDFSG(300, {7, b});
        const std::array<float, 3> sides{static_cast<float>(2 + next(30)), static_cast<float>(2 + next(30)),
                                         static_cast<float>(1 + next(8))};
        const Matrix at = translation(static_cast<float>(next(100) - 50), static_cast<float>(next(100) - 50), 0);
        pelvane::GLDFPR(1, {200 + b, 0}, {}, sides, at);
        if (b % 5 == 0) pelvane::GLDFPR(1, {300 + b, 0}, {}, std::array<float, 3>{4, 4, 12}, at);
    };
    struct Answer {
        std::vector<std::array<int32_t, 4>> hits;
        std::array<float, 2> range{};
        bool operator==(const Answer&) const = default;
    };
    const auto pick = [&](const std::array<int32_t, 4>& r, int32_t mode, bool by_pixel) {
        pelvane::pelvane_set_pixel_rectangle_picks(by_pixel);
        int32_t count = 0;
        pelvane::VRG_pick_rectangle(view_, r[0], r[1], r[2], r[3], mode, count);
        pelvane::pelvane_set_pixel_rectangle_picks(false);
        Answer answer;
        SegmentName segment{}, key{};
        while (pelvane::VRG_pick_next(segment, key) != 0) answer.hits.push_back({segment[0], segment[1], key[0], key[1]});
        pelvane::VRG_pick_zrange(answer.range[0], answer.range[1]);
        return answer;
    };
    const auto compare = [&](const char* when) {
        int32_t found = 0;
        for (int32_t i = 0; i < 200; ++i) {
            const std::array<int32_t, 4> r{next(120) - 10, next(120) - 10, next(120) - 10, next(120) - 10};
            for (const int32_t mode : {0, 10}) {
                const Answer by_pixel = pick(r, mode, true);
                EXPECT_EQ(pick(r, mode, false), by_pixel)
                    << when << ": " << r[0] << ' ' << r[1] << ' ' << r[2] << ' ' << r[3] << ' ' << mode;
                found += by_pixel.hits.empty() ? 0 : 1;
            }
        }
        EXPECT_GT(found, 200) << when << ": most rectangles meet a box";
    };
    for (int32_t b = 0; b < 40; ++b) add_box(b);
    render();
    compare("drawn");
    for (int32_t b = 0; b < 40; b += 3) pelvane::VRG_delete_segment({7, b});
    for (int32_t b = 40; b < 50; ++b) add_box(b);
    render();
    compare("changed and drawn again");
}

// The two picks of a fence read the rectangle once: the second of the same
// box answers from the first's scan, as reading every pixel again does,
// also after a segment was taken away or the camera moved with the picture
// not drawn again, and after it was.
TEST_F(PelvanePicks, APickOfTheLastBoxAgainAnswersAsReadingItAgain) {
    box_scene();
    other_box();
    render();
    const auto pick = [&](int32_t mode, bool by_pixel) {
        pelvane::pelvane_set_pixel_rectangle_picks(by_pixel);
        int32_t count = 0;
        pelvane::VRG_pick_rectangle(view_, 25, 20, 60, 40, mode, count);
        pelvane::pelvane_set_pixel_rectangle_picks(false);
        std::vector<std::array<float, 5>> answer;
        SegmentName segment{}, key{};
        while (pelvane::VRG_pick_next(segment, key) != 0) {
            answer.push_back({static_cast<float>(segment[0]), static_cast<float>(segment[1]),
                              static_cast<float>(key[0]), static_cast<float>(key[1]), 0});
        }
        float zmin = 0, zmax = 0;
        pelvane::VRG_pick_zrange(zmin, zmax);
        answer.push_back({zmin, zmax, 0, 0, 1});
        return answer;
    };
    const auto compare = [&](const char* when, std::size_t hits) {
        for (const int32_t first : {0, 10}) {
            pick(first, false);
            for (const int32_t mode : {0, 10}) {
                const auto again = pick(mode, false);
                EXPECT_EQ(again, pick(mode, true)) << when << ", mode " << mode << " after " << first;
                if (mode == 0) {
                    EXPECT_EQ(again.size(), hits + 1) << when;
                }
            }
        }
    };
    compare("drawn", 2);
    pelvane::VRG_delete_segment(kOther);
    compare("the other box taken away", 1);
    pelvane::GLVCEN(view_, std::array<float, 3>{5, 0, 0});
    compare("the camera moved", 1);
    render();
    compare("drawn again", 1);
}

TEST_F(PelvanePicks, PositionsAtAPickDepthAndTheViewMatrix) {
    box_scene();
    render();
    std::array<float, 3> point{};
    // Depth 1 is the plane through the centre; library y from the bottom.
    pelvane::VRG_get_pos3(view_, 60, 99 - 30, 1.0F, point);
    EXPECT_EQ(point, (std::array<float, 3>{10.5F, 19.5F, 0.0F}));
    pelvane::VRG_get_pos3(view_, 60, 99 - 30, 0.996F, point);
    EXPECT_NEAR(point[2], 2.0F, 1e-3F);
    pelvane::VRG_get_pos(view_, 60, 99 - 30, point);
    EXPECT_EQ(point, (std::array<float, 3>{10.5F, 19.5F, 2.0F}));
    // A depth that is no depth leaves the point as it was.
    point = {7, 7, 7};
    pelvane::VRG_get_pos3(view_, 60, 69, 0.0F, point);
    EXPECT_EQ(point, (std::array<float, 3>{7, 7, 7}));

    // Looking down from 500 above the origin: x stays, y stays, the origin
    // lies 500 in front of the eye.
    std::array<float, 16> m{};
    pelvane::VRG_get_view_matrix(view_, m);
    const auto apply = [&](float x, float y, float z) {
        return std::array<float, 3>{x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
                                    x * m[2] + y * m[6] + z * m[10] + m[14]};
    };
    EXPECT_EQ(apply(0, 0, 0), (std::array<float, 3>{0, 0, -500}));
    EXPECT_EQ(apply(10, 20, 2), (std::array<float, 3>{10, 20, -498}));
    pelvane::VRG_get_view_matrix(99, m);
    EXPECT_EQ(m[0] + m[5] + m[10] + m[15], 4.0F);
}

TEST_F(PelvanePicks, FeaturesOfTheBoxAndAPPointAndTheDetailInTheirOwnFrames) {
    box_scene();
    pelvane::GLGOTO(kBox);
    const std::array<float, 3> pin{-30, -30, 0};
    pelvane::GLDFPR(10, {300, 0}, {}, pin, translation(0, 0, 0));
    render();
    std::array<float, 16> matrix{};
    std::array<float, 12> points{};
    int32_t kind = 0;
    SegmentName segment{};
    // Near the top left corner: the vertex, the edge and the face, in the
    // box's own frame.
    EXPECT_EQ(pelvane::VRG_pick_feature(view_, 51, 26, pelvane::kNullName, 31, 1), 3);
    ASSERT_EQ(pelvane::VRG_pick_next_feature(kind, segment, matrix, points), 1);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(segment, kBox);
    EXPECT_EQ((std::array<float, 3>{points[0], points[1], points[2]}), (std::array<float, 3>{-10, 5, 2}));
    EXPECT_EQ(matrix[12], 10.0F);
    ASSERT_EQ(pelvane::VRG_pick_next_feature(kind, segment, matrix, points), 2);
    EXPECT_EQ(kind, 8);
    // A face has four corners; a shorter array takes only what fits.
    std::array<float, 7> short_points{};
    EXPECT_EQ(pelvane::VRG_pick_next_feature(kind, segment, matrix, short_points), 2);
    EXPECT_EQ(kind, 16);
    EXPECT_EQ(pelvane::VRG_pick_next_feature(kind, segment, matrix, points), 0);
    // Only the kinds asked for.
    EXPECT_EQ(pelvane::VRG_pick_feature(view_, 51, 26, pelvane::kNullName, 16, 1), 1);
    ASSERT_EQ(pelvane::VRG_pick_next_feature(kind, segment, matrix, points), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(points[static_cast<std::size_t>(3 * i + 2)], 2.0F);
    // The p-point within six pixels, with its direction.
    pelvane::VRG_pick_feature(view_, 22, 81, pelvane::kNullName, 31, 1);
    ASSERT_EQ(pelvane::VRG_pick_next_feature(kind, segment, matrix, points), 2);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(segment, kBox);
    EXPECT_EQ((std::vector<float>(points.begin(), points.begin() + 6)), (std::vector<float>{-30, -30, 0, 0, 0, 1}));
    EXPECT_EQ(pelvane::VRG_pick_feature(view_, 22, 81, kOther, 31, 1), 0);

    std::array<float, 3> vertex{};
    std::array<float, 6> edge{};
    std::array<float, 12> face{};
    int32_t vertices = 0, edges = 0, faces = 0;
    pelvane::VRG_pick_detail(view_, 51, 26, kRoot, segment, vertex, vertices, edge, edges, face, faces, matrix);
    EXPECT_EQ(segment, kBox);
    ASSERT_EQ(vertices, 1);
    EXPECT_EQ(vertex, (std::array<float, 3>{-10, 5, 2}));
    EXPECT_EQ(edges + faces, 5);
    pelvane::VRG_pick_detail(view_, 51, 26, kOther, segment, vertex, vertices, edge, edges, face, faces, matrix);
    EXPECT_EQ(segment, pelvane::kNullName);
    EXPECT_EQ(vertices + edges + faces, 0);
}

TEST_F(PelvanePicks, RubberBandIsDrawnInTheCanvasOnlyAtThePenWidth) {
    box_scene();
    const pelvane::ViewPicture before = render();
    pelvane::VRG_width(2.0F);
    pelvane::VRG_view_rectangle(view_, 70, 80, 10, 40);
    EXPECT_EQ(canvas().pixel(10, 60), 0xFFFFFFu);
    EXPECT_EQ(canvas().pixel(11, 60), 0xFFFFFFu);
    EXPECT_EQ(canvas().pixel(12, 60), 0u);
    EXPECT_EQ(canvas().pixel(40, 80), 0xFFFFFFu);
    EXPECT_EQ(canvas().pixel(40, 78), 0u);
    pelvane::ViewPicture picture;
    pelvane::pelvane_view_picture(view_, picture);
    EXPECT_EQ(picture.colour, before.colour);
    // A redraw keeps the band; four zeros take it away.
    render();
    EXPECT_EQ(canvas().pixel(10, 60), 0xFFFFFFu);
    pelvane::VRG_view_rectangle(view_, 0, 0, 0, 0);
    EXPECT_EQ(canvas().pixel(10, 60), 0u);
    pelvane::VRG_width(-1.0F);
    EXPECT_EQ(pelvane::pelvane_width(), 2.0F);
}

// A fence takes away a band that was never shown as it starts and ends:
// the canvas is the picture afterwards, when something else drew over it
// too, as it is with every show whole.
TEST_F(PelvanePicks, TakingAwayABandNotShownLeavesThePictureOnTheCanvas) {
    std::vector<std::vector<uint8_t>> canvases;
    for (const bool whole : {false, true}) {
        pelvane::pelvane_set_whole_renders(whole);
        box_scene();
        render();
        const uint32_t box = canvas().pixel(55, 27);
        EXPECT_NE(box, 0u);
        pelvane::VRG_view_rectangle(view_, 0, 0, 0, 0);
        EXPECT_EQ(canvas().pixel(55, 27), box);
        const gdi::HWND window = kandor::kandor_canvas_window(canvas_);
        const gdi::HDC dc = gdi::GetDC(window);
        const gdi::HGDIOBJ brush = gdi::CreateSolidBrush(0x00FF00);
        gdi::FillRect(dc, gdi::Rect{5, 5, 60, 30}, brush);
        gdi::DeleteObject(brush);
        gdi::ReleaseDC(window, dc);
        EXPECT_EQ(canvas().pixel(10, 10), 0x00FF00u);
        pelvane::VRG_view_rectangle(view_, 0, 0, 0, 0);
        EXPECT_EQ(canvas().pixel(10, 10), 0u);
        EXPECT_EQ(canvas().pixel(55, 27), box);
        pelvane::VRG_view_rectangle(view_, 0, 0, 0, 0);
        canvases.push_back(canvas().rgb);
        pelvane::pelvane_set_whole_renders(false);
        pelvane::GLDELE(kBox);
    }
    EXPECT_EQ(canvases[0], canvases[1]);
}

TEST_F(PelvanePicks, FlashingDeletingAndMarkingPrimitives) {
    box_scene();
    pelvane::GLGOTO(kBox);
    const std::array<float, 3> sides{4, 4, 4};
    pelvane::GLDFPR(1, {101, 0}, {}, sides, translation(-20, -20, 0));
    pelvane::GLVBKI(view_, 0);
    pelvane::GLSTFI(view_, static_cast<int32_t>(0x8000FF00u));
    pelvane::VRG_flash_primitive(kBox, {100, 0});
    EXPECT_EQ(box_of(render(), 0x00FF00).count, 200);
    EXPECT_NE(pelvane::pelvane_dump_tree().find("identifier 100 0 aux - data 20 10 4 flashed"), std::string::npos);
    pelvane::VRG_unflash_primitive(kBox, {100, 0});
    EXPECT_EQ(box_of(render(), kRed).count, 216);
    pelvane::VRG_delete_primitive(1, {101, 0});
    EXPECT_EQ(box_of(render(), kRed).count, 200);
    const std::array<float, 3> at{0, 0, 0};
    pelvane::VRG_mark_segment(at, "X");
    EXPECT_NE(pelvane::pelvane_dump_tree().find("marker 0 0 0 \"X\""), std::string::npos);
    pelvane::VRG_unmark_segment();
    pelvane::VRG_delete_primitive(0, pelvane::kNullName);
    EXPECT_EQ(pelvane::pelvane_dump_tree().find("marker"), std::string::npos);
    EXPECT_EQ(pelvane::pelvane_dump_tree().find("primitive"), std::string::npos);
}

TEST_F(PelvanePicks, PrintCopyAndRegionRepair) {
    box_scene();
    pelvane::ViewPicture last;
    const int32_t printed = pelvane::pelvane_printed(last);
    EXPECT_EQ(pelvane::VRG_view_print(view_), 0);  // nothing drawn yet
    render();
    EXPECT_EQ(pelvane::VRG_view_print(view_), 1);
    EXPECT_EQ(pelvane::pelvane_printed(last), printed + 1);
    EXPECT_EQ(last.width, 100);
    // The copy is drawn at its own size; the view keeps its picture.
    EXPECT_EQ(pelvane::VRG_view_copy(view_, 200, 200), 1);
    const pelvane::ViewPicture copy = pelvane::pelvane_clipboard();
    EXPECT_EQ(copy.width, 200);
    EXPECT_EQ(box_of(copy, kRed).count, 800);
    EXPECT_EQ(pelvane::VRG_view_copy(view_, 0, 10), 0);
    pelvane::ViewPicture picture;
    pelvane::pelvane_view_picture(view_, picture);
    EXPECT_EQ(picture.width, 100);
    // A region repair copies just that region back into the canvas.
    gdi::resize_window(kandor::kandor_canvas_window(canvas_), 100, 100);
    int32_t repaired = 0;
    pelvane::VRG_view_repair(view_, 55, 28, 5, 3, repaired);
    EXPECT_EQ(repaired, 1);
    EXPECT_EQ(canvas().pixel(55, 28), 0x0000FFu);
    EXPECT_EQ(canvas().pixel(60, 28), 0u);
    pelvane::VRG_view_repair(view_, 55, 28, 0, 3, repaired);
    EXPECT_EQ(repaired, 0);
}

}  // namespace
}  // namespace pelvane_test
