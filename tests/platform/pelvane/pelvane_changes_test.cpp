// Renders that draw again only what changed since a view's picture was
// drawn give, pixel for pixel (colours, IDs and depths), the picture a whole
// render gives: random changes of every kind the library takes, each run
// followed by updates of some views, checked against a whole render of a
// copy of each view after every update, and the same events run with every
// render whole compared picture by picture and canvas by canvas.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/pelvane.h"
#include "platform/pelvane/render.h"

namespace pelvane_test {
namespace {

using pelvane::Matrix;
using pelvane::SegmentName;

constexpr SegmentName kSceneRoot{0, 1000};
constexpr int32_t kSteps = 150;

Matrix turned_at(float x, float y, float z, float turn) {
    const float c = std::cos(turn), s = std::sin(turn);
    return Matrix{c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

// Views of one forest: parallel and perspective, looking down, across and
// from an angle, some with clip planes, edges or wirelines.
class ChangedScenes : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::GLINIT(0, 0);
        pelvane::GLDFSG(300, kSceneRoot);
        for (int32_t c = 1; c <= 8; ++c) kandor::CTCRGB(c, 0.1F * c, 1.0F - 0.1F * c, 0.5F);
        add_view(120, 90, {0, 0, 1}, 1, 2, 1.0F / 60.0F);
        add_view(100, 100, {0.6F, -0.5F, 0.62F}, 2, 2, 1.0F / 50.0F);
        add_view(80, 110, {0, -1, 0}, 1, 1, 1.0F / 40.0F);
        add_view(90, 90, {0.3F, 0.4F, 0.86F}, 1, 2, 1.0F / 30.0F);
        const std::array<float, 3> point{0, 0, -5}, normal{0.2F, 0.1F, 1};
        pelvane::GLVMCP(views_[3], 1, point, normal);
        pelvane::GLVMCA(views_[3], 1, 1);
        pelvane::GLSTFI(views_[3], 5);
    }
    void TearDown() override {
        for (const int32_t view : views_) pelvane::GLVDEL(view);
        pelvane::GLSTOP();
        for (const int32_t canvas : canvases_) kandor::kandor_destroy_canvas(canvas);
        kandor::CTRSET();
        pelvane::pelvane_set_whole_renders(false);
        pelvane::pelvane_set_part_by_part_changes(false);
        pelvane::pelvane_set_colours_read_every_update(false);
    }

    // A fresh forest and views, as SetUp leaves them.
    void restart() {
        TearDown();
        segments_.clear();
        views_.clear();
        canvases_.clear();
        SetUp();
    }

    void add_view(int32_t width, int32_t height, std::array<float, 3> towards_eye, int32_t projection, int32_t style,
                  float scale) {
        int32_t canvas = 0;
        kandor::kandor_create_canvas(width, height, canvas);
        int32_t view = canvas;
        pelvane::GLVCRE(view, 0);
        pelvane::GLVSIZ(view, width, height);
        pelvane::GLVSEG(view, kSceneRoot);
        const std::array<float, 3> centre{0, 0, 0};
        pelvane::GLVCEN(view, centre);
        pelvane::GLVDIR(view, towards_eye, 300.0F);
        pelvane::GLVSCA(view, scale);
        pelvane::GLVANG(view, 40.0F);
        pelvane::GLVPRJ(view, projection);
        pelvane::GLVSTY(view, style);
        canvases_.push_back(canvas);
        views_.push_back(view);
    }

    // A primitive of a random kind at a random place in the open segment.
    void define_primitive(std::mt19937& random, int32_t key) {
        std::uniform_real_distribution<float> at(-40.0F, 40.0F), size(2.0F, 18.0F), turn(0.0F, 3.0F);
        const Matrix m = turned_at(at(random), at(random), at(random) / 4, turn(random));
        const SegmentName id{key, key % 3};
        switch (random() % 7) {
            case 0: pelvane::GLDFPR(1, id, {}, std::array<float, 3>{size(random), size(random), size(random)}, m); break;
            case 1: pelvane::GLDFPR(2, id, {}, std::array<float, 2>{size(random) / 2, size(random)}, m); break;
            case 2: pelvane::GLDFPR(6, id, {}, std::array<float, 1>{size(random)}, m); break;
            case 3: pelvane::GLDFPR(11, id, {}, std::array<float, 6>{0, 0, 0, size(random), size(random), 3}, m); break;
            case 4: pelvane::GLDFPR(10, id, {}, std::array<float, 3>{0, 0, 0}, m); break;
            case 5: pelvane::GLDFPR(19, id, {}, std::array<float, 6>{0, 0, 0, size(random), 0, 0}, m); break;
            default: pelvane::GLDFPR(51, id, {}, std::array<float, 3>{size(random), size(random), size(random)}, m);
        }
    }

    // The window of the view's canvas.
    static gdi::HWND canvas_of(int32_t view) { return kandor::kandor_canvas_window(pelvane::find_view(view)->canvas); }

    int32_t built_ = 30;  // segments made at the start
    bool all_at_root_ = false;
    SegmentName segment_of(std::mt19937& random) const { return segments_[random() % segments_.size()]; }

    void build(std::mt19937& random) {
        for (int32_t i = 0; i < built_; ++i) {
            // A third under the root, the rest under an earlier segment.
            const SegmentName owner =
                i < 10 || all_at_root_ || random() % 3 == 0 ? kSceneRoot : segments_[random() % segments_.size()];
            const SegmentName name{i + 1, static_cast<int32_t>(random() % 4)};
            pelvane::GLGOTO(owner);
            pelvane::GLDFSG(300, name);
            segments_.push_back(name);
            if (random() % 2 == 0) pelvane::GLSATT(1, static_cast<int32_t>(1 + random() % 8));
            std::uniform_real_distribution<float> at(-30.0F, 30.0F), turn(0.0F, 3.0F);
            pelvane::GLSMAT(turned_at(at(random), at(random), 0, turn(random)));
            const int32_t count = static_cast<int32_t>(random() % 4);
            for (int32_t k = 0; k < count; ++k) define_primitive(random, 100 + k);
        }
    }

    // One change of a random kind.
    void change(std::mt19937& random) {
        const SegmentName segment = segment_of(random);
        pelvane::GLGOTO(segment);
        std::uniform_real_distribution<float> at(-30.0F, 30.0F), turn(0.0F, 3.0F);
        switch (random() % 14) {
            case 0:
            case 1:
            case 2: pelvane::GLSMAT(turned_at(at(random), at(random), at(random) / 5, turn(random))); break;
            case 3: pelvane::GLSATT(1, static_cast<int32_t>(random() % 9)); break;
            case 4: pelvane::GLSATT(static_cast<int32_t>(2 + random() % 3), static_cast<int32_t>(random() % 3)); break;
            case 5: pelvane::GLSATT(8, random() % 3 == 0 ? 2 : 0); break;
            case 6: (random() % 2 == 0 ? pelvane::GLFL : pelvane::GLUNFL)(segment, pelvane::kNullName); break;
            case 7: define_primitive(random, 100 + static_cast<int32_t>(random() % 4)); break;
            case 8: pelvane::VRG_delete_primitive(1, {100 + static_cast<int32_t>(random() % 4), 0}); break;
            case 9: pelvane::GLSPAT(static_cast<int32_t>(random() % 3), pelvane::kNullName, 1, static_cast<int32_t>(random() % 2)); break;
            case 10: {
                const std::string text = "T" + std::to_string(random() % 1000);
                pelvane::GLMK(std::array<float, 3>{at(random), at(random), 0}, text, 8, static_cast<int32_t>(text.size()));
                break;
            }
            case 11: pelvane::GLUNMK(); break;
            case 12:
                if (random() % 2 == 0) {
                    pelvane::VRG_flash_primitive(segment, {100 + static_cast<int32_t>(random() % 4), 1});
                } else {
                    pelvane::VRG_unflash_primitive(segment, {100 + static_cast<int32_t>(random() % 4), 1});
                }
                break;
            default:
                if (random() % 2 == 0 && segments_.size() > 5) {
                    pelvane::GLDELE(segment);
                    std::erase_if(segments_, [](const SegmentName& s) { return pelvane::GLXIST(s) == 0; });
                } else {
                    const SegmentName made{static_cast<int32_t>(200 + segments_.size()), 7};
                    // Among many children, now and then one put after another.
                    pelvane::GLDFSG(all_at_root_ && random() % 2 == 0 ? 301 : 300, made);
                    segments_.push_back(made);
                    define_primitive(random, 100);
                }
        }
    }

    // Now and then the colour table, a camera or a view's size; or the
    // canvas: drawn over by someone else, a rubber band shown or taken
    // away, a part repaired.
    void change_view(std::mt19937& random) {
        const int32_t view = views_[random() % views_.size()];
        switch (random() % 7) {
            case 0: kandor::CTCRGB(static_cast<int32_t>(1 + random() % 8), 0.9F, 0.2F, 0.1F * (random() % 10)); break;
            case 1: pelvane::GLVCEN(view, std::array<float, 3>{static_cast<float>(random() % 9), 0, 0}); break;
            case 2: pelvane::GLVBKI(view, static_cast<int32_t>(random() % 4)); break;
            case 3: {
                const gdi::HWND window = canvas_of(view);
                const gdi::HDC dc = gdi::GetDC(window);
                const gdi::HGDIOBJ brush = gdi::CreateSolidBrush(0x00FF00);
                gdi::FillRect(dc, gdi::Rect{5, 5, 40, 30}, brush);
                gdi::DeleteObject(brush);
                gdi::ReleaseDC(window, dc);
                break;
            }
            case 4:
                if (random() % 2 == 0) {
                    pelvane::VRG_view_rectangle(view, 10, 10, 50, 40);
                } else {
                    pelvane::VRG_view_rectangle(view, 0, 0, 0, 0);
                }
                break;
            case 5: {
                int32_t done = 0;
                pelvane::VRG_view_repair(view, 20, 20, 30, 30, done);
                break;
            }
            default: pelvane::GLVSIZ(view, static_cast<int32_t>(70 + random() % 40), 90);
        }
    }

    // Each view's picture and canvas after the events of a seed.
    struct Shown {
        std::vector<pelvane::ViewPicture> pictures;
        std::vector<std::vector<uint8_t>> canvases;
    };
    Shown run(uint32_t seed, bool check_each_update, int32_t steps = kSteps) {
        std::mt19937 random(seed);
        build(random);
        pelvane::GLUPDA(0);
        Shown shown;
        for (int32_t step = 0; step < steps; ++step) {
            const int32_t changes = static_cast<int32_t>(1 + random() % 3);
            for (int32_t k = 0; k < changes; ++k) change(random);
            if (random() % 25 == 0) change_view(random);
            const int32_t view = random() % 4 == 0 ? 0 : views_[random() % views_.size()];
            pelvane::GLUPDA(view);
            if (check_each_update) expect_as_whole(view, seed, step);
            if (::testing::Test::HasFailure()) break;
        }
        for (const int32_t view : views_) {
            shown.pictures.emplace_back();
            pelvane::pelvane_view_picture(view, shown.pictures.back());
            const gdi::Raster* canvas = gdi::window_raster(canvas_of(view));
            shown.canvases.push_back(canvas != nullptr ? canvas->rgb : std::vector<uint8_t>{});
        }
        return shown;
    }

    // The same events with the library's test setting off (each update
    // checked against a whole render) and on: the same pictures and canvases.
    void expect_the_same_both_ways(void (*setting)(bool), std::initializer_list<uint32_t> seeds) {
        for (const uint32_t seed : seeds) {
            restart();
            const Shown off = run(seed, true);
            if (HasFailure()) return;
            restart();
            setting(true);
            const Shown on = run(seed, true);
            setting(false);
            ASSERT_EQ(off.pictures.size(), on.pictures.size());
            for (std::size_t v = 0; v < off.pictures.size(); ++v) {
                EXPECT_EQ(off.pictures[v].colour, on.pictures[v].colour) << "seed " << seed << " view " << v;
                EXPECT_TRUE(off.pictures[v].ids == on.pictures[v].ids) << "seed " << seed << " view " << v;
                EXPECT_EQ(off.canvases[v], on.canvases[v]) << "seed " << seed << " view " << v;
            }
        }
    }

    // The updated views' pictures are those a whole render of them gives.
    void expect_as_whole(int32_t updated, uint32_t seed, int32_t step) {
        for (const int32_t number : views_) {
            if (updated != 0 && number != updated) continue;
            const pelvane::View* view = pelvane::find_view(number);
            ASSERT_NE(view, nullptr);
            pelvane::View whole = *view;
            pelvane::render_whole(whole);
            const pelvane::Picture& got = view->picture;
            ASSERT_EQ(got.width, whole.picture.width);
            ASSERT_EQ(got.height, whole.picture.height);
            for (std::size_t i = 0; i < got.colour.size(); ++i) {
                const bool same = got.colour[i] == whole.picture.colour[i] && got.ids[i] == whole.picture.ids[i] &&
                                  (got.depth[i] == whole.picture.depth[i] ||
                                   (std::isinf(got.depth[i]) && std::isinf(whole.picture.depth[i])));
                ASSERT_TRUE(same) << "seed " << seed << " step " << step << " view " << number << " pixel ("
                                  << i % static_cast<std::size_t>(got.width) << ", "
                                  << i / static_cast<std::size_t>(got.width) << ") colour " << got.colour[i] << " against "
                                  << whole.picture.colour[i];
            }
            // The canvas shows the picture (and the band, when one is shown).
            gdi::Raster expected = pelvane::picture_raster(whole.picture);
            const gdi::Raster* canvas = gdi::window_raster(canvas_of(number));
            ASSERT_NE(canvas, nullptr);
            if (!view->band && canvas->width == expected.width && canvas->height == expected.height) {
                ASSERT_TRUE(canvas->rgb == expected.rgb) << "seed " << seed << " step " << step << " view " << number;
            }
        }
    }

    std::vector<int32_t> canvases_;
    std::vector<int32_t> views_;
    std::vector<SegmentName> segments_;
};

TEST_F(ChangedScenes, EveryUpdateGivesTheWholeRendersPicture) {
    const int64_t before = pelvane::pelvane_counters().renders_in_part;
    for (const uint32_t seed : {20270103u, 99u}) {
        restart();
        run(seed, true);
        if (HasFailure()) return;
    }
    // Most updates drew only what had changed.
    EXPECT_GT(pelvane::pelvane_counters().renders_in_part - before, kSteps);
}

// Hundreds of segments under the root, some put among them later: the
// render passes over runs of its children whose reach lies outside what
// changed, and still gives the whole render's picture.
TEST_F(ChangedScenes, ManyChildrenOfOneSegmentGiveTheWholeRendersPicture) {
    built_ = 200;
    all_at_root_ = true;
    restart();
    run(777, true, 60);
}

// A row of boxes under the root, as a plant's equipment stand: one moved
// far from its run of neighbours is drawn where it went when only what is
// round it there changes later.
TEST_F(ChangedScenes, AChildMovedFarFromItsRunIsDrawnAgainWhereItWent) {
    const auto place = [](int32_t i, float z) { return turned_at(-30.0F + 0.3F * static_cast<float>(i), 0, z, 0); };
    for (int32_t i = 0; i < 200; ++i) {
        pelvane::GLGOTO(kSceneRoot);
        pelvane::GLDFSG(300, {500 + i, 0});
        pelvane::GLSATT(1, 1 + i % 8);
        pelvane::GLSMAT(place(i, 0));
        pelvane::GLDFPR(1, {100, 0}, {}, std::array<float, 3>{1.0F, 4.0F, 2.0F}, turned_at(0, 0, 0, 0));
    }
    pelvane::GLUPDA(0);
    pelvane::GLGOTO({505, 0});
    pelvane::GLSMAT(place(190, 1));
    pelvane::GLUPDA(0);
    expect_as_whole(0, 0, 0);
    pelvane::GLGOTO({690, 0});
    pelvane::GLSATT(1, 3);
    pelvane::GLUPDA(0);
    expect_as_whole(0, 0, 1);
}

// A change that reaches most of the picture, or all of it and beyond its
// edges, as a handle's rings turning across a view do, is drawn in part too
// and gives the whole render's picture and canvas.
TEST_F(ChangedScenes, ChangesReachingMostOfThePictureAreDrawnInPartAsAWholeRenderDrawsThem) {
    std::mt19937 random(3);
    build(random);
    pelvane::GLUPDA(0);
    pelvane::GLGOTO(kSceneRoot);
    pelvane::GLDFSG(300, {900, 0});
    pelvane::GLSATT(1, 2);
    pelvane::GLDFPR(1, {100, 0}, {}, std::array<float, 3>{60.0F, 50.0F, 4.0F}, turned_at(0, 0, 0, 0));
    pelvane::GLUPDA(0);
    int32_t step = 0;
    for (const float turn : {0.3F, 0.9F, 1.6F}) {
        for (const float reach : {1.0F, 3.0F}) {
            pelvane::GLGOTO({900, 0});
            pelvane::GLSMAT(Matrix{reach * std::cos(turn), reach * std::sin(turn), 0, 0, -reach * std::sin(turn),
                                   reach * std::cos(turn), 0, 0, 0, 0, 1, 0, 2, -3, 0, 1});
            const int64_t parts = pelvane::pelvane_counters().renders_in_part;
            pelvane::GLUPDA(0);
            EXPECT_EQ(pelvane::pelvane_counters().renders_in_part - parts, static_cast<int64_t>(views_.size()))
                << "turn " << turn << " reach " << reach;
            expect_as_whole(0, 3, step++);
            if (HasFailure()) return;
        }
    }
}

TEST_F(ChangedScenes, TheSameEventsWithEveryRenderWholeShowTheSamePicturesAndCanvases) {
    const Shown in_part = run(5150, false);
    restart();
    pelvane::pelvane_set_whole_renders(true);
    const int64_t parts = pelvane::pelvane_counters().renders_in_part;
    const Shown whole = run(5150, false);
    EXPECT_EQ(pelvane::pelvane_counters().renders_in_part, parts);
    ASSERT_EQ(in_part.pictures.size(), whole.pictures.size());
    for (std::size_t v = 0; v < whole.pictures.size(); ++v) {
        EXPECT_EQ(in_part.pictures[v].colour, whole.pictures[v].colour) << "view " << v;
        EXPECT_TRUE(in_part.pictures[v].ids == whole.pictures[v].ids) << "view " << v;
        EXPECT_EQ(in_part.canvases[v], whole.canvases[v]) << "view " << v;
    }
}

// The later parts of one segment join its change in the segment's frame;
// carried into the world part by part instead, the same events draw the
// same pictures and canvases, and each way matches a whole render.
TEST_F(ChangedScenes, PartsJoinedInTheirSegmentsFrameShowWhatPartByPartChangesShow) {
    expect_the_same_both_ways(pelvane::pelvane_set_part_by_part_changes, {20270103u, 99u});
}

// An unchanged colour table is known by its revision; read entry by entry
// at every update instead, the same events (colour changes among them) draw
// the same pictures and canvases.
TEST_F(ChangedScenes, ColoursKeptByTheTablesRevisionShowWhatReadingTheTableShows) {
    expect_the_same_both_ways(pelvane::pelvane_set_colours_read_every_update, {5150u, 77u});
}

// A view looking at what does not change draws nothing again: an update
// after a change elsewhere, or above nothing it shows, leaves it as it was.
TEST_F(ChangedScenes, ChangesOutsideAViewsContentsDrawNothingAgainAndChangesAboveThemDrawItWhole) {
    std::mt19937 random(11);
    build(random);
    pelvane::GLUPDA(0);
    pelvane::GLGOTO(kSceneRoot);
    pelvane::GLOWNR();
    pelvane::GLDFSG(301, {9, 9});  // a second root, shown by no view
    define_primitive(random, 100);
    const pelvane::Counters before = pelvane::pelvane_counters();
    pelvane::GLUPDA(0);
    EXPECT_EQ(pelvane::pelvane_counters().renders - before.renders, 4);
    EXPECT_EQ(pelvane::pelvane_counters().renders_in_part, before.renders_in_part);
    // One view's contents below a segment that then moves.
    pelvane::GLVSEG(views_[0], segments_[10]);
    pelvane::GLUPDA(views_[0]);
    const int64_t parts = pelvane::pelvane_counters().renders_in_part;
    pelvane::GLGOTO(kSceneRoot);
    pelvane::GLSMAT(turned_at(3, 4, 0, 0.5F));
    pelvane::GLUPDA(views_[0]);
    EXPECT_EQ(pelvane::pelvane_counters().renders_in_part, parts);
    expect_as_whole(views_[0], 11, 0);
}

}  // namespace
}  // namespace pelvane_test
