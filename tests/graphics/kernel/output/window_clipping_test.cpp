// Paths clipped to the window (0, 0, 10, 10): the pieces in line mode, the
// closed outlines of area mode, conic pieces, and the small clippers.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "graphics/kernel/kernel_fixture.h"
#include "graphics/kernel/output/window_clipping.h"

namespace krv::testing {
namespace {

// The edges belong to the window: a path lying on them is kept whole, and the corner (10, 10) is
// classed with the inside points.
constexpr KernelBox kWindow{0, 0, 10, 10};

struct Piece {
    int32_t type = 0;
    std::vector<float> words;
};

// The tests hand the same three elements to GKCLIP call after call. In line mode a path is
// complete in one call; in area mode the paths of an outline come one by one, and a last call with
// element 0 closes it. SetUp makes fresh elements for each test, so no half-built outline passes
// from one test to the next.
class WindowClipping : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        for (int32_t* e : {&w_, &b_, &j_}) HCRTEL(kernel_state().area, 0, 0, *e);
    }
    // The length written is the count of floats, not of points. A conic path begins with its start
    // point and then has five words a span: a middle point, a number and the end point.
    int32_t path(const std::vector<float>& words, int32_t type = 1) {
        int32_t e = 0;
        HCRTEL(kernel_state().area, 0, 0, e);
        HTYPEL(e, type);
        HPUTRA(e, 1, words, static_cast<int32_t>(words.size()));
        return e;
    }
    ClipOutput recorder() {
        // The words are copied out during the call, so a piece can still be compared after later
        // calls. Pieces are only appended: whoever starts a new outline or path clears pieces_
        // first.
        return [this](int32_t element, int32_t type, bool) {
            Piece p{type, {}};
            const KestroRealWords w = HQRXIR(element);
            for (std::size_t i = 0; i < w.size(); ++i) p.words.push_back(w[i]);
            pieces_.push_back(p);
        };
    }
    std::vector<Piece> clip_line(const std::vector<float>& words, int32_t type = 1) {
        pieces_.clear();
        GKCLIP(path(words, type), kWindow, true, false, w_, b_, j_, recorder());
        return pieces_;
    }
    // The size check comes first, since the loop indexes both lists by the length of one. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    static void expect_near(const std::vector<float>& got, const std::vector<float>& want, float tolerance = 1e-4f) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << i;
    }
    // The shoelace area of the points of all pieces, one after another.
    static float outline_area(const std::vector<Piece>& pieces) {
        // The pieces are simply strung together, so they must arrive in outline order and hold
        // plain point pairs. An end point repeated as the next start adds nothing to the sum.
        std::vector<float> points;
        for (const Piece& p : pieces) points.insert(points.end(), p.words.begin(), p.words.end());
        double area = 0;
        const std::size_t n = points.size() / 2;
        // The modulus joins the last point to the first. For the square (0, 0), (5, 0), (5, 5),
        // (0, 5) the terms are 0, 25, 25 and 0, half of which is 25. The absolute value taken at
        // the end makes the direction of the outline irrelevant.
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = (i + 1) % n;
            area += double{points[2 * i]} * points[2 * k + 1] - double{points[2 * k]} * points[2 * i + 1];
        }
        return static_cast<float>(std::fabs(area) / 2);
    }

    int32_t w_ = 0, b_ = 0, j_ = 0;
    std::vector<Piece> pieces_;
};

TEST_F(WindowClipping, LinePieces) {
    struct Case {
        const char* what;
        std::vector<float> path;
        std::vector<std::vector<float>> pieces;
    };
    // Two cases are near misses of the upper left corner: the line from (8, 15) to (-2, 9) is at y
    // = 10.2 where x is 0, just above the window. Leaving and coming back gives two pieces, each
    // cut at y = 10, and a single point gives none.
    const std::vector<Case> cases{
        {"across", {-5, 5, 15, 5}, {{0, 5, 10, 5}}},
        {"corner to corner", {-5, -5, 15, 15}, {{0, 0, 10, 10}}},
        {"past a corner", {-10, -1, 12, 40}, {}},
        {"inside", {1, 1, 5, 5, 9, 2}, {{1, 1, 5, 5, 9, 2}}},
        {"on the edges", {0, 5, 5, 10, 10, 5}, {{0, 5, 5, 10, 10, 5}}},
        {"out and in again", {5, 5, 5, 15, 8, 15, 8, 5}, {{5, 5, 5, 10}, {8, 10, 8, 5}}},
        {"outside", {-5, -5, -1, 20}, {}},
        {"from above past the upper left corner", {8, 15, -2, 9}, {}},
        {"one point", {5, 5}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Piece> got = clip_line(c.path);
        ASSERT_EQ(got.size(), c.pieces.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].type, 1) << c.what;
            expect_near(got[i].words, c.pieces[i]);
        }
    }
    // The outside piece of a path past a corner runs along the boundary.
    const int32_t p = path({-10, -1, 12, 40});
    // Line mode passes on no outside pieces, so GKCLPL is called directly to see one. The caller
    // must set the length of the path in words, here 4 for two points.
    ClipState state;
    state.words = 4;
    ClipWords piece(w_, HQLNIR(w_));
    GKCLPL(HQIXIR(p), kWindow, state, piece);
    EXPECT_EQ(state.state, clip_state::kOutside);
    EXPECT_EQ(state.more, 0);
    std::vector<float> words;
    for (int32_t i = 0; i < piece.count(); ++i) words.push_back(piece.at(i));
    // The ends are clamped, (-10, -1) to (0, 0) and (12, 40) to (10, 10), and the corner (0, 10)
    // is put between them. Without it the piece would cut across the window instead of following
    // its edge.
    expect_near(words, {0, 0, 0, 10, 10, 10});
    // From the top middle past the upper left corner: the corner is the
    // boundary's, and the piece stays outside.
    const int32_t q = path({8, 15, -2, 9});
    // The state carries the position in a path from one call to the next, so another path needs a
    // fresh one. The piece can be reused, as its old words are replaced.
    state = ClipState{};
    state.words = 4;
    GKCLPL(HQIXIR(q), kWindow, state, piece);
    EXPECT_EQ(state.state, clip_state::kOutside);
    EXPECT_EQ(state.more, 0);
    words.clear();
    for (int32_t i = 0; i < piece.count(); ++i) words.push_back(piece.at(i));
    expect_near(words, {8, 10, 0, 10, 0, 9});
}

TEST_F(WindowClipping, AreaOutlinesAreClosed) {
    pieces_.clear();
    // The square reaches from -5 to 5 both ways, and only its quarter from (0, 0) to (5, 5) is in
    // the window, hence the area 25.
    GKCLIP(path({-5, -5, 5, -5, 5, 5, -5, 5, -5, -5}), kWindow, true, true, w_, b_, j_, recorder());
    GKCLIP(0, kWindow, true, true, w_, b_, j_, recorder());
    ASSERT_FALSE(pieces_.empty());
    EXPECT_NEAR(outline_area(pieces_), 25.0f, 1e-4f);
    EXPECT_EQ(HQLNIR(j_), 0);
    EXPECT_EQ(HQLNIR(b_), 0);

    // An open outline of two paths is closed by its joints.
    pieces_.clear();
    // The joints (8, 2)-(8, 8) and (2, 8)-(2, 2) are added to the two paths, which makes four
    // pieces around a square of side 6.
    GKCLIP(path({2, 2, 8, 2}), kWindow, true, true, w_, b_, j_, recorder());
    GKCLIP(path({8, 8, 2, 8}), kWindow, true, true, w_, b_, j_, recorder());
    GKCLIP(0, kWindow, true, true, w_, b_, j_, recorder());
    EXPECT_EQ(pieces_.size(), 4u);
    EXPECT_NEAR(outline_area(pieces_), 36.0f, 1e-4f);

    // An outline wholly outside is a path along the boundary.
    pieces_.clear();
    // Each point lies beyond the upper right corner and is clamped to (10, 10). The outline
    // shrinks to that corner, so the coordinates can be compared exactly.
    GKCLIP(path({20, 20, 30, 20, 30, 30, 20, 20}), kWindow, true, true, w_, b_, j_, recorder());
    GKCLIP(0, kWindow, true, true, w_, b_, j_, recorder());
    for (const Piece& p : pieces_) {
        for (std::size_t i = 0; i < p.words.size(); ++i) EXPECT_EQ(p.words[i], 10.0f);
    }

    // Without clipping the joints and paths go out as they are.
    pieces_.clear();
    GKCLIP(path({20, 20, 30, 20}), kWindow, false, true, w_, b_, j_, recorder());
    GKCLIP(0, kWindow, false, true, w_, b_, j_, recorder());
    ASSERT_EQ(pieces_.size(), 2u);
    // The joint leads from the path's end (30, 20) back to its start (20, 20).
    EXPECT_EQ(pieces_[1].words, (std::vector<float>{30, 20, 20, 20}));
}

TEST_F(WindowClipping, ConicPieces) {
    // A circle of radius 5 about the origin: the quarter in the window.
    const std::vector<Piece> circle = clip_line({5, 0, 0, 5, 1, -5, 0, 0, -5, 1, 5, 0}, kConicPathType);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].type, kConicPathType);
    ASSERT_EQ(circle[0].words.size(), 7u);
    // The quarter runs from (5, 0) to (0, 5) with its middle at 45 degrees, 5 / sqrt(2) = 3.5355.
    // Word 4, the number between middle and end point, is left out of the comparison.
    expect_near({circle[0].words[0], circle[0].words[1], circle[0].words[2], circle[0].words[3], circle[0].words[5],
                 circle[0].words[6]},
                {5, 0, 3.5355f, 3.5355f, 0, 5});
    // A span out through the top and back: two visible pieces.
    const std::vector<Piece> arch = clip_line({2, 5, 5, 15, 0, 8, 5}, kConicPathType);
    ASSERT_EQ(arch.size(), 2u);
    EXPECT_NEAR(arch[0].words[6], 10.0f, 1e-4f);
    EXPECT_NEAR(arch[1].words[1], 10.0f, 1e-4f);
    EXPECT_NEAR(arch[1].words[5], 8.0f, 1e-4f);
    // One touching the top edge from below stays whole.
    const std::vector<Piece> touching = clip_line({2, 5, 5, 7.5f, 0, 8, 5}, kConicPathType);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0].words.size(), 7u);
    // A closed conic outline in area mode: the quarter disc.
    pieces_.clear();
    GKCLIP(path({5, 0, 0, 5, 1, -5, 0, 0, -5, 1, 5, 0}, kConicPathType), kWindow, true, true, w_, b_, j_, recorder());
    GKCLIP(0, kWindow, true, true, w_, b_, j_, recorder());
    // Besides the arc, straight pieces are needed along the window's edges. The shoelace helper
    // does not fit here, because conic words are not plain point pairs.
    EXPECT_GE(pieces_.size(), 2u);
}

TEST_F(WindowClipping, PiecesGrowTheirWorkElement) {
    // W holds two words; a piece of many crossings needs more.
    HLENIR(w_, 2);
    ClipWords piece(w_, HQLNIR(w_));
    ClipState state;
    const std::vector<float> zigzag{-1, 5, 11, 5, -1, 6, 11, 6, -1, 7, 11, 7};
    const int32_t p = path(zigzag);
    state.words = static_cast<int32_t>(zigzag.size());
    int32_t pieces = 0;
    do {
        GKCLPL(HQIXIR(p), kWindow, state, piece);
        ++pieces;
    } while (state.more != 0);
    // All six points lie outside, at x = -1 or 11, and each of the five segments crosses the
    // window. That gives five inside pieces and six outside ones, at the start, the four turns and
    // the end.
    EXPECT_EQ(pieces, 11);
    EXPECT_GE(HQLNIR(w_), 4);
}

TEST_F(WindowClipping, RegionsSqueezeAndSegments) {
    KernelPoint clamped{};
    // The regions are numbered from 1 to 9, row by row from the lower left, with the window itself
    // as 5. (11, 12) is in the third column of the third row, 3 + 2 * 3 = 9.
    EXPECT_EQ(GKCLRG({-1, -1}, kWindow, clamped), 1);
    EXPECT_EQ(clamped, (KernelPoint{0, 0}));
    EXPECT_EQ(GKCLRG({5, 5}, kWindow, clamped), 5);
    EXPECT_EQ(GKCLRG({10, 10}, kWindow, clamped), 5);
    EXPECT_EQ(GKCLRG({11, 12}, kWindow, clamped), 9);
    EXPECT_EQ(GKCLRG({5, 12}, kWindow, clamped), 8);
    EXPECT_EQ(GKCLRG({-3, 5}, kWindow, clamped), 4);

    std::vector<float> boundary{0, 0, 0, 3, 0, 6, 0, 6, 0, 10, 10, 10, 0, 10};
    int32_t count = static_cast<int32_t>(boundary.size());
    // The count is in words and goes both in and out, here from 14 to 4; the vector keeps its size
    // until it is cut to the count. Points along a straight run, repeated points and the detour to
    // (10, 10) and back all drop out.
    GKCLSQ(boundary, count);
    boundary.resize(static_cast<std::size_t>(count));
    EXPECT_EQ(boundary, (std::vector<float>{0, 0, 0, 10}));

    std::array<int32_t, 2> kept{};
    std::array<float, 2> t{};
    std::array<float, 4> clipped{};
    EXPECT_FALSE(GKCLSG(kWindow, {-5, 2, -5, 8}, kept, t, clipped));
    EXPECT_FALSE(GKCLSG(kWindow, {2, 12, 8, 12}, kept, t, clipped));
    // The segment is 30 long, enters after 10 and leaves after 20, so the parameters are 1/3 and
    // 2/3. In kept, -1 marks an end that lies inside and stays as it was, 0 one that was cut.
    ASSERT_TRUE(GKCLSG(kWindow, {-10, 5, 20, 5}, kept, t, clipped));
    EXPECT_EQ(clipped, (std::array<float, 4>{0, 5, 10, 5}));
    EXPECT_EQ(kept, (std::array<int32_t, 2>{0, 0}));
    EXPECT_NEAR(t[0], 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(t[1], 2.0f / 3.0f, 1e-6f);
    ASSERT_TRUE(GKCLSG(kWindow, {5, 5, 5, 20}, kept, t, clipped));
    EXPECT_EQ(kept, (std::array<int32_t, 2>{-1, 0}));
    EXPECT_EQ(clipped[3], 10.0f);

    int32_t target = 0;
    HCRTEL(kernel_state().area, 0, 0, target);
    GKINPT(path({1, 1, 20, 20, 5, 5}), kWindow, target);
    // Only (1, 1) and (5, 5) lie in the window, and two points are four words.
    EXPECT_EQ(HQLNIR(target), 4);
    GKSTTU(9);
    EXPECT_EQ(kernel_state().dump_unit, 9);
}

}  // namespace
}  // namespace krv::testing
