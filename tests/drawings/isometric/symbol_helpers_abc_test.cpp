// The symbol area's small helpers on the sample's /ISO-P1: the distance to
// the next weld across members and branch ends, the tube test before an
// attachment and the part numbering's getters.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "model/catalogue/catalogue_context.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kArrive = name_code("ARRI");
constexpr int32_t kLeave = name_code("LEAV");

std::string weld_distance_text(float distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(distance));
    return text;
}

// The member of /ISO-P1/B1 at the place in its list, reached from the branch
// as the walk reaches it (the helpers return to the owner).
void reach_b1_member(int32_t place) {
    go_to_reference(sample_element("/ISO-P1/B1"));
    move_down(kDbDirectionForward, place);
}

int symbol_helper_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    check_output_line("--- checks");
    // The distance from a component's arrive p-point to the next welded end
    // walking forward, and from its leave p-point walking back.
    struct WeldCase {
        std::string_view component;
        int32_t place;
        int32_t direction;
        bool stop_at_branch;
    };
    // The sample's welded ends are butt welds ("BWD"), which decide nothing:
    // the search goes on to a flanged end or the open tail.
    for (const WeldCase& c : {WeldCase{"/ISO-FL2", 5, kDbDirectionForward, false},
                              WeldCase{"/ISO-EL1", 3, kDbDirectionForward, false},
                              WeldCase{"/ISO-EL1", 3, kDbDirectionBackward, false},
                              WeldCase{"/ISO-W1", 11, kDbDirectionForward, true}}) {
        reach_b1_member(c.place);
        const bool forward = c.direction == kDbDirectionForward;
        const float distance = GETWAF(c.direction, forward ? kArrive : kLeave, forward ? kLeave : kArrive,
                                      c.stop_at_branch);
        db_clear_error();
        check_output_line("weld from " + std::string(c.component) + (forward ? " on" : " back") +
                          (c.stop_at_branch ? " (stop at branch)" : "") + ": " + weld_distance_text(distance));
    }
    // The tube test: along the direction, against it, and off it with and
    // without the flag; the same point is a tube only when the next member
    // does not sit there.
    go_to_reference(sample_element("/ISO-FL1"));
    const std::array<float, 3> a{748.0F, -20000.0F, 1000.0F};
    const std::array<float, 3> x{1.0F, 0.0F, 0.0F};
    const std::array<float, 3> along{1500.0F, -20000.0F, 1000.0F};
    const std::array<float, 3> behind{0.0F, -20000.0F, 1000.0F};
    const std::array<float, 3> aside{748.0F, -19000.0F, 1000.0F};
    std::string tubes;
    for (const auto& c : {along, behind, aside}) {
        for (bool flag : {false, true}) tubes += ARRTUB(a, x, c, flag) ? "T" : "F";
        tubes += " ";
    }
    check_output_line("tubes: " + tubes);
    // The gasket reached from its branch, as the walk reaches it.
    reach_b1_member(1);
    const std::array<float, 3> at_flange{748.0F, -20000.0F, 1000.0F};
    const std::array<float, 3> elsewhere{900.0F, -20000.0F, 1000.0F};
    const bool next_there = ARRTUB(at_flange, x, at_flange, false);
    const bool next_elsewhere = ARRTUB(elsewhere, x, elsewhere, false);
    db_clear_error();
    check_output_line(std::string("same point: next member there ") + (next_there ? "T" : "F") + ", not there " +
                      (next_elsewhere ? "T" : "F"));
    // The getters of the current element, and of a referenced element in
    // the spool-record mode.
    const std::array<int32_t, 2> flange = sample_element("/ISO-FL1");
    const int32_t flange_type = name_code("FLAN");
    go_to_reference(flange);
    int32_t value = -1;
    int32_t status = -1;
    PNGETI(0, kArrive, flange, flange_type, value, status);
    std::string line = "current: " + std::to_string(value) + "/" + std::to_string(status);
    PNGETI(0, name_code("PTNUMX"), flange, flange_type, value, status);
    line += " unreadable " + std::to_string(value) + "/" + std::to_string(status) + " error " +
            std::to_string(db_last_error());
    check_output_line(line);
    go_to_reference(sample_element("/ISO-EL1"));
    PNGETI(1, kLeave, flange, flange_type, value, status);
    line = "referenced: leave " + std::to_string(value) + "/" + std::to_string(status);
    std::array<int32_t, 20> values{};
    int32_t count = -1;
    PNGETA(1, kArrive, flange, flange_type, values, count);
    line += " array " + std::to_string(count) + ":" + std::to_string(values[0]);
    // The one attribute read in the element's own type: its failure (here on
    // a pipe, which carries no part number) is raised as an error.
    PNGETI(1, name_code("PTNO"), sample_element("/ISO-P1"), name_code("PIPE"), value, status);
    line += " part number " + std::to_string(value) + "/" + std::to_string(status != 0);
    check_output_line(line);
    db_clear_error();
    check_output_line("--- end");
    return 0;
}

class SymbolHelpers : public ProjectCommands {};

TEST_F(SymbolHelpers, WeldDistancesTubeTestsAndPartNumberGettersOnTheSamplePipe) {
    const Outcome outcome = check_on_design(symbol_helper_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Its own leave end is flanged; the elbow's search runs over the
              // butt-welded tee to that flange, or back to the first flange's
              // flanged arrive end; the weld at the tail meets nothing.
              "weld from /ISO-FL2 on: -1.0\n"
              "weld from /ISO-EL1 on: -1.0\n"
              "weld from /ISO-EL1 back: -1.0\n"
              "weld from /ISO-W1 on (stop at branch): -1.0\n"
              // Along the direction a tube either way; against it or aside
              // only with the flag.
              "tubes: TT FT FT \n"
              "same point: next member there F, not there T\n"
              "current: 2/0 unreadable 0/1 error 0\n"
              // Another attribute is read in the specification component's
              // context, the part number in the flange's own, which fails.
              "referenced: leave 1/0 array 1:2 part number 0/1\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
