// The implied tubes of the sample's second pipe /P2 and their lengths,
// runs, straight legs and centre lines, with the tube test and centre-line
// cases on plain values; run in a child on the sample project that prints
// one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/end_matching.h"
#include "database/access/family_registration.h"
#include "database/access/tube_runs.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/compatibility_table.h"
#include "model/catalogue/catalogue_context.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using V = std::array<float, 3>;

std::string fixed(float value) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%.2f", static_cast<double>(value));
    return text.data();
}

bool at(std::string_view name) { return go_to_reference(sample_element(name)); }

std::string tube(int32_t selector) {
    float value = 0.0F;
    int32_t status = 0;
    G1TITB(selector, value, status);
    return fixed(value) + "/" + std::to_string(status);
}

std::string has_tube() {
    int32_t status = 0;
    const bool has = GATTUB(status);
    return std::string(has ? "T" : "F") + "/" + std::to_string(status);
}

std::string centre_line(const V& p1, const V& p2, const V& d1, const V& d2) {
    float length = 0.0F;
    int32_t status = 0;
    G1TCCL(p1, p2, d1, d2, length, status);
    return fixed(length) + "/" + std::to_string(status);
}

int tube_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    COMPTA();
    check_output_line("--- checks");
    const int32_t plain = name_code("ITLEN");
    const int32_t qualified = name_code("ITLE");
    const int32_t slope = name_code("GRDE");
    for (const char* name : {"/P2/B1", "/P2-E1", "/P2-T1", "/P2-FL1", "/P2-G1", "/P2-V1", "/P2-FL2", "/P2-E2"}) {
        at(name);
        const ElementRef before = current_reference();
        std::string line = std::string(name) + " " + tube(plain) + " " + tube(qualified) + " slope " + tube(slope) +
                           " has " + has_tube();
        if (current_reference() != before) line += " moved";
        check_output_line(line);
    }
    at("/BOXA");
    check_output_line("box has " + has_tube());

    at("/P2/B1");
    float length = 0.0F;
    int32_t status = 0;
    std::string totals = "/P2/B1 totals";
    for (const int32_t selector : {name_code("BTUBL"), name_code("CLLE"), name_code("TUCL")}) {
        G1TTBL(selector, length, status);
        totals += " " + fixed(length) + "/" + std::to_string(status);
    }
    check_output_line(totals);
    at("/P2/B2");
    G1TTBL(name_code("BTUBL"), length, status);
    check_output_line("/P2/B2 tubes " + fixed(length) + "/" + std::to_string(status));

    at("/P2-E1");
    V middle{};
    G3TITB(middle, status);
    check_output_line("middle after /P2-E1 " + fixed(middle[0]) + " " + fixed(middle[1]) + " " + fixed(middle[2]) + "/" +
             std::to_string(status));

    std::string straight = "straight after";
    for (const char* name : {"/P2-E1", "/P2-T1", "/P2-V2"}) {
        at(name);
        G1TSTB(current_element_type(), length, status);
        straight += " " + fixed(length) + "/" + std::to_string(status);
    }
    straight += ", before";
    for (const char* name : {"/P2-FL2", "/P2-E1"}) {
        at(name);
        G1TSTA(current_element_type(), length, status);
        straight += " " + fixed(length) + "/" + std::to_string(status);
    }
    at("/P2/B1");
    G1TSTB(current_element_type(), length, status);
    straight += ", branch " + std::to_string(status);
    check_output_line(straight);

    // No component is tube-like: a valve is a run of its own, bounded by
    // itself and its neighbour.
    at("/P2-V1");
    ElementRef first{};
    ElementRef last{};
    G1TMTB(name_code("MTLEN"), length, first, last, status);
    ElementRef valve{};
    ElementRef gasket{};
    MDENCO("/P2-V1", valve);
    MDENCO("/P2-G2", gasket);
    check_output_line("run at /P2-V1 " + fixed(length) + "/" + std::to_string(status) + " from valve " +
             std::to_string(first == valve) + " to gasket " + std::to_string(last == gasket));

    ElementRef elbow{};
    MDENCO("/P2-E1", elbow);
    const ElementRef world{};
    std::string ends = "tube ends of /P2-E1";
    for (const int32_t end : {1, 2, 3}) {
        V point{};
        GTTUBP(elbow, end, world, 0, point, status);
        ends += " (" + fixed(point[0]) + " " + fixed(point[1]) + " " + fixed(point[2]) + ")/" + std::to_string(status);
    }
    check_output_line(ends);

    // The tube test on the Part's cases: ends off the line by an offset.
    const V east{1, 0, 0};
    const V west{-1, 0, 0};
    const auto valid = [&](float reach, float off, float start_bore, float end_bore) {
        return std::to_string(LIMPS(V{0, 0, 0}, east, start_bore, V{reach, off, 0}, west, end_bore));
    };
    check_output_line("valid " + valid(400, 0.3F, 50, 50) + valid(2000, 1.2F, 50, 50) + valid(100, 0.5F, 50, 50) +
             valid(400, 0, 100, 100.004F) + valid(400, 0, 100, 100.01F) + valid(0, 0, 50, 50) +
             std::to_string(LIMPS(V{0, 0, 0}, west, 50, V{400, 0, 0}, west, 50)));

    at("/P2-E1");
    // Elbows of radius 50.8 turning 90 and 45 degrees, the 90-degree bend
    // with ends 100 sqrt 2 apart, and a turn too small to count as an arc.
    const float r = 50.8F;
    std::string arcs = "arcs " + centre_line(V{r, 0, 0}, V{0, r, 0}, east, V{0, 1, 0});
    const float s45 = std::sqrt(0.5F);
    const float t = r * std::tan(0.125F * 3.14159265F);
    arcs += " " + centre_line(V{t, 0, 0}, V{-t * s45, t * s45, 0}, east, V{-s45, s45, 0});
    arcs += " " + centre_line(V{100, 0, 0}, V{0, 100, 0}, east, V{0, 1, 0});
    arcs += " " + centre_line(V{50, 0, 0}, V{-50, 0.5F, 0}, east, V{-std::cos(0.01F), std::sin(0.01F), 0});
    check_output_line(arcs);
    at("/P2-V1");
    std::string straight_through = "others " + centre_line(V{-89, 0, 0}, V{89, 0, 0}, west, east);
    // Parallel ends off the axis: along each direction, then across.
    straight_through += " " + centre_line(V{-50, 30, 0}, V{50, -30, 0}, west, east);
    // Square ends in one plane: to the corner and out.
    straight_through += " " + centre_line(V{-40, 0, 0}, V{0, 60, 0}, west, V{0, 1, 0});
    check_output_line(straight_through);
    // End matching: bores and alignment with the neighbour on each side.
    std::string matching = "matching";
    for (const char* name : {"/P2/B1", "/P2-E1", "/P2-V1", "/P2-FL2", "/P2-E2"}) {
        at(name);
        const ElementRef self = current_reference();
        const int32_t type = current_element_type();
        matching += std::string(" ") + name;
        for (const int32_t side : {name_code("QANGA"), name_code("QANGB")}) {
            const bool bores = GTQBOR(self, type, side == name_code("QANGA") ? name_code("QBORA") : 0, status);
            float angle = -1.0F;
            float offset = -1.0F;
            int32_t angle_status = -1;
            GTQANG(self, type, side, angle, offset, angle_status);
            matching += " " + std::to_string(bores) + "/" + std::to_string(status) + " " + fixed(angle) + " " +
                        fixed(offset) + "/" + std::to_string(angle_status);
        }
    }
    check_output_line(matching);
    std::string connections = "connections";
    for (const char* name : {"/P2/B1", "/P2-E1", "/P2-FL1", "/P2-G1", "/P2-V1", "/P2-FL2", "/P2-V2"}) {
        at(name);
        const ElementRef self = current_reference();
        const int32_t type = current_element_type();
        const bool in = GTQCON(self, type, status);
        connections += std::string(" ") + name + " " + std::to_string(in) + "/" + std::to_string(status);
        const bool out = GTLQCO(self, type, status);
        connections += " " + std::to_string(out) + "/" + std::to_string(status);
    }
    at("/P2-T1");
    GTPQCO(current_reference(), current_element_type(), 3, status);
    connections += ", tee p3 " + std::to_string(status);
    check_output_line(connections);
    at("/P2-T1");
    float angle = 0.0F;
    float offset = 0.0F;
    const bool bores = GTPQBO(current_reference(), current_element_type(), 3, status);
    std::string numbered = "tee p3 " + std::to_string(bores) + "/" + std::to_string(status);
    GTPQAN(current_reference(), current_element_type(), 2, angle, offset, status);
    numbered += ", p2 " + fixed(angle) + " " + fixed(offset) + "/" + std::to_string(status);
    at("/P2/B1");
    GTPQAN(current_reference(), current_element_type(), 2, angle, offset, status);
    numbered += ", branch tail " + fixed(angle) + " " + fixed(offset) + "/" + std::to_string(status);
    GTPQAN(current_reference(), current_element_type(), 3, angle, offset, status);
    numbered += ", branch p3 " + std::to_string(status);
    check_output_line(numbered);

    // /P2-FL1 moved 2 mm sideways: its arrive end is out of line with the
    // tee's leave end 236.5 mm away by the angle of the gap.
    at("/P2-FL1");
    const V moved{800, 2002, 1000};
    const int32_t put = db_put_real_array(name_code("POS"), moved, 3);
    GTQANG(current_reference(), current_element_type(), name_code("QANGA"), angle, offset, status);
    check_output_line("moved " + std::to_string(put != 0) + " " + fixed(angle * 1000.0F) + " " + fixed(offset) + "/" +
              std::to_string(status));
    check_output_line("--- end");
    return 0;
}

class TubeRunsOnAbc : public ProjectCommands {};

TEST_F(TubeRunsOnAbc, SecondPipe) {
    const Outcome outcome = check_on_design(tube_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Plain and qualified lengths, slope and has-tube; the flanged run has
    // no tube between its faces (no slope: 223).
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2/B1 949.20/0 949.20/0 slope 1000000.00/0 has T/0\n"
              "/P2-E1 385.70/0 385.70/0 slope 0.00/0 has T/0\n"
              "/P2-T1 236.50/0 236.50/0 slope 0.00/0 has T/0\n"
              "/P2-FL1 0.00/0 0.00/0 slope 0.00/223 has F/0\n"
              "/P2-G1 0.00/0 0.00/0 slope 0.00/223 has F/0\n"
              "/P2-V1 0.00/0 0.00/0 slope 0.00/223 has F/0\n"
              "/P2-FL2 875.20/0 875.20/0 slope 0.00/0 has T/0\n"
              "/P2-E2 949.20/0 949.20/0 slope -1000000.00/0 has T/0\n"
              "box has F/201\n"
              // Tubes; with every component's centre line (arcs 79.80, tee
              // 127, flanges 45, gaskets 3, valve 178); with the tube-like.
              "/P2/B1 totals 3395.80/0 3956.39/0 3395.80/0\n"
              "/P2/B2 tubes 1755.30/0\n"
              "middle after /P2-E1 243.65 2000.00 1000.00/0\n"
              // After /P2-T1 the run goes on through the flanged valve to
              // the elbow; before /P2-E1 it reaches the head.
              "straight after 385.70/0 1385.70/0 360.20/0, before 465.50/0 949.20/0, branch 201\n"
              "run at /P2-V1 0.00/0 from valve 1 to gasket 1\n"
              "tube ends of /P2-E1 (50.80 2000.00 1000.00)/0 (436.50 2000.00 1000.00)/0 (0.00 0.00 0.00)/162\n"
              // 0.3 mm off over 400 kept; 1.2 mm over 2000 and 0.5 over 100
              // not; bores of one nominal size; a zero length; a start
              // pointing back.
              "valid 1001000\n"
              "arcs 79.80/0 39.90/0 157.08/0 100.00/0\n"
              "others 178.00/0 160.00/0 100.00/0\n"
              // Every end of the sample meets its neighbour in line, the head
              // and tail across their long tubes too (the gap along the
              // neighbour's direction reads 0); the tee's branch end is no
              // end of its run.
              "matching /P2/B1 1/0 0.00 0.00/0 1/0 0.00 0.00/0 /P2-E1 1/0 0.00 0.00/0 1/0 0.00 0.00/0 "
              "/P2-V1 1/0 0.00 0.00/0 1/0 0.00 0.00/0 /P2-FL2 1/0 0.00 0.00/0 1/0 0.00 0.00/0 "
              "/P2-E2 1/0 0.00 0.00/0 1/0 0.00 0.00/0\n"
              // Flanges, gaskets and valve fit each other (FBD against GBD),
              // butt-welded ends their tubes (BWD); the second branch's
              // flanged valve (FBD) does not fit the tubes either side.
              "connections /P2/B1 1/0 1/0 /P2-E1 1/0 1/0 /P2-FL1 1/0 1/0 /P2-G1 1/0 1/0 "
              "/P2-V1 1/0 1/0 /P2-FL2 1/0 1/0 /P2-V2 0/0 0/0, tee p3 260\n"
              "tee p3 0/260, p2 0.00 0.00/0, branch tail 0.00 0.00/0, branch p3 260\n"
              // atan(2 / 236.5) = 0.48452 degrees (in thousandths), offset 2.
              "moved 1 484.52 2.00/0\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
