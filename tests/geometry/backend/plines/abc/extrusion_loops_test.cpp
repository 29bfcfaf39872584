// The loops of the sample's plates and of the polygon and boundary of
// tests/geometry/backend/data/loops, appended to ABC's own files, read on
// the sample project as the host opens it: the vertices counted, one vertex,
// the extent, and every row with the loop's normal.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/loop_vertices.h"
#include "model/modelling/split/kcurves.h"
#include "project_commands_fixture.h"
#include "support/child_lines.h"
#include "support/temp_dir.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "tests/geometry/backend/appended_sample.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

void say(const std::string& text) { std::fputs((text + "\n").c_str(), stdout); }

Ref go_to_named(std::string_view name) {
    Ref r{};
    MDENCO(name, r);
    DGOTO(r);
    db_clear_error();
    return r;
}

Ref current_ref() {
    Ref r{};
    DGETF(name_code("REF"), r);
    db_clear_error();
    return r;
}

template <std::size_t N>
std::string loop_values(const std::array<float, N>& v) {
    std::string s = "(";
    for (std::size_t i = 0; i < N; ++i) s += (i ? " " : "") + rounded(v[i], 5);
    return s + ")";
}

// FILOOP's rows and normal at the current element, and whether it was kept.
void rows_here(std::string_view name, bool have_normal = false, std::array<float, 3> normal = {}) {
    const Ref at = current_ref();
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t rows = 0;
    HCRTEL(area, 0, 0, rows);
    int32_t nv = 0;
    int32_t type = 0;
    int32_t nw = 0;
    FILOOP(rows, nv, type, nw, have_normal, normal);
    std::string text = std::string(name) + " NV " + std::to_string(nv) + " NW " + std::to_string(nw) + " type " +
                       (type == 0 ? std::string("none") : std::to_string(type));
    for (int32_t v = 0; v < nv; ++v) {
        text += " (";
        for (int32_t w = 0; w < nw; ++w) text += (w ? " " : "") + rounded(HGETRF(rows, v * nw + w + 1), 5);
        text += ")";
    }
    text += have_normal ? " normal " + loop_values(normal) : " no normal";
    if (current_ref() != at) text += " moved";
    say(text);
    HDLTAR(area);
}

void rows_of(std::string_view name, bool have_normal = false, std::array<float, 3> normal = {}) {
    go_to_named(name);
    rows_here(name, have_normal, normal);
}

int loop_checks() {
    say("--- checks");
    go_to_named("/PL1");
    say("NLOOPT /PL1 " + std::to_string(NLOOPT()));
    for (const int32_t n : {2, 0, 5}) {
        std::array<float, 3> p{9, 9, 9};
        int32_t status = -1;
        LOOPVP(n, p, status);
        say("LOOPVP " + std::to_string(n) + " " + loop_values(p) + " status " + std::to_string(status));
    }
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    LOOPSZ(x0, x1, y0, y1);
    say("LOOPSZ /PL1 " + loop_values(std::array<float, 4>{x0, x1, y0, y1}));
    go_to_named("/PL1-L");
    say("NLOOPT /PL1-L " + std::to_string(NLOOPT()));
    go_to_named("/FRAME-P");
    LOOPSZ(x0, x1, y0, y1);
    say("no loop: NLOOPT " + std::to_string(NLOOPT()) + " LOOPSZ " + loop_values(std::array<float, 4>{x0, x1, y0, y1}));
    rows_of("/PL1");
    rows_of("/PL2");
    rows_of("/PL1-J");
    rows_of("/POLYG");
    rows_of("/ARCS");
    rows_of("/FRAME-P");
    // The sample's rail: a spine of two points with a half circle through
    // (1000 1000 0) between them.
    go_to_named("/RAIL");
    DFIND(kDbDirectionFromStart, 1);
    db_clear_error();
    rows_here("/RAIL's spine");
    // A normal given is made a unit vector; a null one cannot be.
    rows_of("/PL1", true, {0, 0, 2});
    rows_of("/PL1", true, {0, 0, 0});
    // The boundary's arc turns clockwise, against a normal given upwards.
    rows_of("/ARCS", true, {0, 0, 1});
    // The profiles' spans of the filleted plate, and of the boundary, whose
    // loop holds spans already.
    for (const std::string_view name : {"/PL2", "/ARCS"}) {
        int32_t kcurve = 0;
        int32_t spans = 0;
        int32_t reals = 0;
        std::array<float, 3> normal{0, 0, 1};
        DB2KCU(go_to_named(name), Ref{}, true, kcurve, spans, normal, reals);
        std::string text = "DB2KCU " + std::string(name) + " " + std::to_string(spans) + " of " + std::to_string(reals);
        for (int32_t i = 1; i <= spans * reals; ++i) text += (i % reals == 1 ? " (" : " ") + rounded(HGETRF(kcurve, i), 4) + (i % reals == 0 ? ")" : "");
        say(text);
        HDLTEL(kcurve);
    }
    say("--- end");
    std::fflush(stdout);
    return 0;
}

class LoopsOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        sample_data = append_to_sample(data_, KRV_SAMPLE_DATA_DIR, std::filesystem::path(KRV_BACKEND_DATA_DIR) / "loops");
        ProjectCommands::SetUp();
    }

    TempDir data_;
};

// Hand figures: /PL1 is the 1000 x 600 plate, /PL2 has a fillet of 100 at
// its third vertex; the joint's rows keep z; the polygon's first three
// vertices lie on the x axis, so its normal comes from vertices 2, 3 and 4;
// the boundary's span from (0 0) through (1 1) to (2 0) is a half circle,
// whose value is sqrt 2 - 1.
TEST_F(LoopsOnAbc, LoopsAreCountedMeasuredAndCopiedRowByRow) {
    const Outcome outcome = check_on_design(loop_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    const std::string pl1 = "(0 0 0) (1000 0 0) (1000 600 0) (0 600 0)";
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "NLOOPT /PL1 4\n"
              "LOOPVP 2 (1000 0 0) status 0\n"
              "LOOPVP 0 (0 0 0) status 1\n"
              "LOOPVP 5 (0 0 0) status 1\n"
              "LOOPSZ /PL1 (0 1000 0 600)\n"
              "NLOOPT /PL1-L 4\n"
              "no loop: NLOOPT 0 LOOPSZ (0 0 0 0)\n"
              "/PL1 NV 4 NW 3 type " + std::to_string(name_code("PLOO")) + " " + pl1 + " no normal\n"
              "/PL2 NV 4 NW 3 type " + std::to_string(name_code("PLOO")) +
                  " (0 0 0) (1000 0 0) (1000 600 100) (0 600 0) no normal\n"
              "/PL1-J NV 2 NW 4 type " + std::to_string(name_code("PALJ")) + " (100 0 0 0) (900 0 0 0) no normal\n"
              "/POLYG NV 4 NW 4 type " + std::to_string(name_code("POGO")) +
                  " (0 0 0 0) (100 0 0 0) (200 0 0 0) (200 0 100 0) normal (0 -1 0)\n"
              "/ARCS NV 2 NW 4 type " + std::to_string(name_code("BOUN")) + " (0 0 0 0.41421) (2 0 0 0) no normal\n"
              "/FRAME-P NV 0 NW 3 type none no normal\n"
              "/RAIL's spine NV 2 NW 4 type " + std::to_string(name_code("SPINE")) + " (0 0 0 -1) (2000 0 0 0) normal (0 0 1)\n"
              "/PL1 NV 4 NW 3 type " + std::to_string(name_code("PLOO")) + " " + pl1 + " normal (0 0 1)\n"
              "/PL1 NV 4 NW 3 type " + std::to_string(name_code("PLOO")) + " " + pl1 + " no normal\n"
              "/ARCS NV 2 NW 4 type " + std::to_string(name_code("BOUN")) +
                  " (0 0 0 -0.41421) (2 0 0 0) normal (0 0 1)\n"
              "DB2KCU /PL2 5 of 4 (0 0 0 0) (1000 0 0 0) (1000 500 0 0.4142) (900 600 0 0) (0 600 0 0)\n"
              "DB2KCU /ARCS 2 of 4 (0 0 0 -0.4142) (2 0 0 0)\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
