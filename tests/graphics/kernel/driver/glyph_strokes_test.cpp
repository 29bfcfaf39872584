/*
 * Feeds stroke lists to GKGSTR and checks the elements it outputs and the area flags it reports. A
 * stroke list is a run of records, each led by its own length in words and a code, with
 * coordinates after them. The fixture supplies the work elements and an output context, and its
 * two callbacks collect results in drawn_ and flags_. Whether an area is open is kept in the
 * driver state between calls, so tests that draw repeatedly clear what they compare.
 */
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/driver/glyph_strokes.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {
namespace {

struct Drawn {
    int32_t type;
    bool area;
    std::vector<float> reals;
};

class GlyphStrokes : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        // The driver state outlives a single test, so the work elements are created anew here and
        // TearDown clears their handles before the kernel goes down. Context 1 is contexts[0], as
        // contexts count from 1.
        CanvasDriverState& d = canvas_driver();
        for (int32_t& w : d.work) HCRTEL(kernel_state().area, 0, 0, w);
        HTYPEL(d.work[driver_work::kPolyline], 2);
        HTYPEL(d.work[driver_work::kPolyconic], 3);
        d.current_context = 1;
        OutputContext& c = d.contexts[0];
        HCRTEL(kernel_state().area, 0, 0, c.join_a);
        HCRTEL(kernel_state().area, 0, 0, c.join_b);
        d.fill_open = false;
    }
    void TearDown() override {
        canvas_driver().work = {};
        canvas_driver().contexts[0] = OutputContext{};
        KernelTest::TearDown();
    }
    GlyphDrawing drawing(float x0, float y0, float unit, int32_t mode = 0) {
        GlyphDrawing g;
        g.origin = {x0, y0};
        g.x_vector = {unit, 0};
        g.y_vector = {0, unit};
        g.box = {-1000, -1000, 1000, 1000};
        g.clip = false;
        g.mode = mode;
        g.area_callback = [this](int32_t flag, int32_t, int32_t, int32_t) { flags_.push_back(flag); };
        g.output = [this](int32_t element, int32_t type, bool area) {
            Drawn d{type, area, {}};
            // The element stores its reals as int words, so the bits are reinterpreted; a numeric
            // conversion would give wrong coordinates.
            for (int32_t w : HQIXIR(element)) d.reals.push_back(std::bit_cast<float>(w));
            drawn_.push_back(d);
        };
        return g;
    }
    static std::vector<int32_t> strokes(int32_t glyph) {
        // The first three words of a glyph's record come before its strokes and are skipped.
        const std::vector<int32_t> r = device_table_record(kGlyphList, glyph);
        return {r.begin() + 3, r.end()};
    }
    std::vector<Drawn> drawn_;
    std::vector<int32_t> flags_;
};

TEST_F(GlyphStrokes, CrossMapsCornerToCornerAroundTheOrigin) {
    const float s = 6.0F;
    // The corners lie 10 glyph units from the centre, so a unit of 0.6 puts them 6 away: the first
    // stroke runs from (94, 206) to (106, 194).
    GKGSTR(strokes(8196), drawing(100, 200, s / 10));
    ASSERT_EQ(drawn_.size(), 2u);
    EXPECT_EQ(drawn_[0].reals, (std::vector<float>{100 - s, 200 + s, 100 + s, 200 - s}));
    EXPECT_EQ(drawn_[1].reals, (std::vector<float>{100 + s, 200 + s, 100 - s, 200 - s}));
    EXPECT_TRUE(flags_.empty());
}

TEST_F(GlyphStrokes, HalfCircleSpansHaveShapeOne) {
    GKGSTR(strokes(8192), drawing(0, 0, 1));
    ASSERT_EQ(drawn_.size(), 2u);
    for (const Drawn& d : drawn_) {
        // Two spans make 12 reals: a start point, then for each span an intermediate point, a
        // shape and an end point. The shapes therefore stand at 4 and 9.
        ASSERT_EQ(d.reals.size(), 12u);
        EXPECT_FLOAT_EQ(d.reals[4], 1.0F);
        EXPECT_FLOAT_EQ(d.reals[9], 1.0F);
    }
}

TEST_F(GlyphStrokes, FilledStrokesOpenAndCloseAreas) {
    struct Case {
        std::vector<int32_t> strokes;
        int32_t mode;
        std::vector<int32_t> flags;
        bool open_after;
    };
    const std::vector<int32_t> square{10, 100, 0, 0, 4, 0, 4, 4, 0, 4};
    std::vector<int32_t> two = square;
    two.insert(two.end(), {10, 100, 5, 5, 9, 5, 9, 9, 5, 9});
    // Flag 1 opens an area, 2 closes it, and 3 closes one and opens the next. Mode 4 leaves the
    // area open, and its case has to stay last because the call after the loop continues from that
    // state.
    for (const Case& c : {Case{square, 5, {1, 2}, false}, Case{square, 0, {}, false}, Case{two, 5, {1, 3, 2}, false},
                          Case{square, 4, {1}, true}}) {
        flags_.clear();
        canvas_driver().fill_open = false;
        GKGSTR(c.strokes, drawing(0, 0, 1, c.mode));
        EXPECT_EQ(flags_, c.flags) << c.mode;
        EXPECT_EQ(canvas_driver().fill_open, c.open_after) << c.mode;
        EXPECT_EQ(GKGFCK(c.strokes), 5);
    }
    // The open outline goes on in the next call: its first start stroke
    // closes it and starts the next area.
    flags_.clear();
    GKGSTR(square, drawing(0, 0, 1, 4));
    EXPECT_EQ(flags_, (std::vector<int32_t>{3}));
    EXPECT_EQ(GKGFCK(strokes(8196)), 0);
}

TEST_F(GlyphStrokes, BrokenCountsEndTheGlyphAndChordlessSpansDrawNothing) {
    struct Case {
        std::vector<int32_t> strokes;
        std::size_t drawn;
    };
    // In turn: a length of 0, a length of 99 running past the end, a negative length, a conic span
    // that ends where it starts, and a continuation. A good stroke before a broken length is still
    // drawn. The last case stays last, as drawn_ is read after the loop.
    for (const Case& c : {Case{{6, 0, 0, 0, 1, 1, 0, 0, 9}, 1}, Case{{6, 0, 0, 0, 1, 1, 99, 0}, 1},
                          Case{{-3, 0, 0, 0}, 0}, Case{{9, 2, 0, 0, 1, 1, 3, 0, 0}, 0},
                          Case{{4, 1, 5, 5}, 1}}) {
        drawn_.clear();
        GKGSTR(c.strokes, drawing(0, 0, 1));
        EXPECT_EQ(drawn_.size(), c.drawn) << c.strokes[0];
    }
    // A continuation first in a glyph starts from the glyph's origin.
    EXPECT_EQ(drawn_[0].reals, (std::vector<float>{0, 0, 5, 5}));
}

}  // namespace
}  // namespace krv::testing
