// A split's operation list applied on ABC with the panels of data/links:
// the panel /PA cut along x = 400 keeps its left half, and a copy of it
// made after it in its owner takes the right half, the cut vertices made
// in both.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/loop_vertices.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "links_fixture.h"
#include "model/modelling/split/split_pieces.h"
#include "model/modelling/split/split_walk.h"
#include "structure_checks.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// "(x y)" of each vertex of the panel's loop.
std::string loop_of(const Ref& panel) {
    // The walk moves the current element down to the loop and then along its vertices, and does
    // not put it back. Callers must go to their own element again afterwards.
    DGOTO(panel);
    DFIND(kDbDirectionFromStart, 1);
    std::string text;
    // The step down to the first vertex is taken only if the panel has a member. Otherwise the
    // error stays set, the loop below is skipped and the text is empty.
    if (db_last_error() == 0) DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        std::array<float, 3> p{};
        int32_t count = 3;
        DGETRA(pack_name("POS"), p, count);
        // The cast cuts off decimals, so 399.9 would print as 399.
        text += " (" + std::to_string(static_cast<int>(p[0])) + " " + std::to_string(static_cast<int>(p[1])) + ")";
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    // Running past the last vertex is what ends the loop, so an error is normally pending here and
    // must not be left for the next call.
    db_clear_error();
    return text;
}

int split_pieces_checks() {
    // The set-operation library as the module's start leaves it.
    INIGM2();
    show("--- checks");
    const Ref panel = element("/PA");
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t loop = 0;
    HCRTEL(area, 0, 0, loop);
    DGOTO(panel);
    int32_t vertices = 0;
    int32_t type = 0;
    int32_t nw = 0;
    bool have_normal = false;
    std::array<float, 3> normal{};
    FILOOP(loop, vertices, type, nw, have_normal, normal);
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // FILOOP and LOOPSZ are given no element and read the current one, so the panel is made
    // current again before each.
    DGOTO(panel);
    LOOPSZ(x0, x1, y0, y1);
    // LOOPSZ gives both x limits and then both y limits, whereas the box holds the low corner and
    // then the high one. With 10 added all round, a panel from 0 to 1000 gives -10, -10, 1010,
    // 1010.
    std::array<float, 4> box{x0 - 10, y0 - 10, x1 + 10, y1 + 10};
    float size = 0;
    OutlineSplit split;
    const SplitEnd end = split_outline(loop, vertices, box, std::array<float, 2>{400, 0},
                                       std::array<float, 2>{0, 1}, size, split);
    show("split " + std::to_string(static_cast<int>(end)) + ", pieces " + std::to_string(split.pieces.size()));
    std::vector<ElementRef> pieces;
    std::vector<CutEdge> edges;
    // Starting at -1 keeps a status that was never written from passing as 0.
    int32_t status = -1;
    DOOPER(panel, split.operations, HQLNIR(split.operations), pieces, edges, status);
    show("status " + std::to_string(status) + ", cut edges " + std::to_string(edges.size()));
    for (const ElementRef& p : pieces) show(name_of(p) + ":" + loop_of(p));
    DGOTO(element("/LFRAME"));
    DFIND(kDbDirectionFromStart, 2);
    Ref second{};
    DGETF(pack_name("REF"), second);
    db_clear_error();
    // The size is tested first so that pieces[1] is not read when no copy was made.
    show(std::string("made after /PA: ") + (pieces.size() == 2 && second == pieces[1] ? "yes" : "no"));
    show("first cut edge: " + name_of(edges.at(0).before) + " " + name_of(edges.at(0).after));
    split.free();
    HDLTAR(area);
    return 0;
}

TEST_F(LinksOnAbc, ASplitsOperationsKeepMoveAndMakeVerticesPieceByPiece) {
    const std::string out = run_checks(split_pieces_checks);
    // The copy has no name, so it is listed by a reference beginning with "=". That reference is
    // taken from the output itself, up to the colon, and put into the expected text instead of
    // being fixed here.
    const std::size_t made = out.find("\n=");
    ASSERT_NE(made, std::string::npos) << out;
    const std::string copy = out.substr(made + 1, out.find(':', made) - made - 1);
    EXPECT_EQ(out, "--- checks\n"
                   "split 0, pieces 2\n"
                   "status 0, cut edges 2\n"
                   "/PA: (0 0) (400 0) (400 1000) (0 1000)\n" +
                       copy + ": (400 0) (1000 0) (1000 1000) (400 1000)\n"
                   "made after /PA: yes\n"
                   "first cut edge: /PA1 /PA2\n");
}

}  // namespace
}  // namespace krv::testing
