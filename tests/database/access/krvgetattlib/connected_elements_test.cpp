// What is connected at the p-points of the sample's second pipe /P2 and at
// the nozzle /N1: along the branches through members and implied tubes, and
// across them through head, tail and connection references; with the 1 mm
// tube limit on both sides. Run in a child on the sample project that prints
// one line a check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/connected_elements.h"
#include "database/access/family_registration.h"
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

std::string name_of(int32_t first, int32_t second) {
    if (first == 0 && second == 0) return "0/0";
    for (const char* name : {"/P2/B1", "/P2/B2", "/P2-E1", "/P2-T1", "/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2",
                             "/P2-FL2", "/P2-E2", "/P2-E3", "/N1", "/P100/B1", "/P100/EL1"}) {
        if (sample_element(name) == ElementRef{first, second}) return name;
    }
    return "?";
}

std::string type_of(int32_t type) {
    for (const char* name : {"TUBI", "BRAN", "ELBO", "TEE", "FLAN", "GASK", "VALV", "NOZZ"}) {
        if (pack_name(name) == type) return name;
    }
    return std::to_string(type);
}

// "name pN: met-name met-type P met-ppoint/status count", asked of the
// element or, with tube, of the implied tube after it.
std::string connected(std::string_view name, int32_t number, bool tube = false) {
    const ElementRef self = sample_element(name);
    go_to_reference(self);
    const int32_t type = tube ? name_code("TUBI") : current_element_type();
    std::array<int32_t, 4> values{-9, -9, -9, -9};
    int32_t count = -1;
    int32_t status = -1;
    GATPCR(self, type, number, values, count, status);
    std::string line = std::string(tube ? "tube of " : "") + std::string(name) + " p" + std::to_string(number) + ": ";
    if (count == 4) {
        line += name_of(values[0], values[1]) + " " + type_of(values[2]) + " P" + std::to_string(values[3]);
    }
    line += "/" + std::to_string(status) + " " + std::to_string(count);
    if (current_reference() != self) line += " moved";
    return line;
}

void move_to(std::string_view name, float x) {
    go_to_reference(sample_element(name));
    std::array<float, 3> position{};
    int32_t count = 3;
    DGETRA(name_code("POS"), position, count);
    position[0] = x;
    db_put_real_array(name_code("POS"), position, 3);
    db_clear_error();
}

int connected_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    COMPTA();
    check_output_line("--- checks");
    check_output_line(connected("/P2-E1", 1));
    check_output_line(connected("/P2-E1", 2));
    check_output_line(connected("/P2-V1", 1));
    check_output_line(connected("/P2-FL1", 2));
    check_output_line(connected("/P2-FL2", 2));
    check_output_line(connected("/P2-FL2", 1));
    check_output_line(connected("/P2-T1", 3));
    check_output_line(connected("/P2-T1", 4));
    check_output_line(connected("/P2/B2", 1, true));
    check_output_line(connected("/P2/B1", 1, true));
    check_output_line(connected("/P2-T1", 2, true));
    check_output_line(connected("/P2-E2", 2, true));
    check_output_line(connected("/N1", 1));
    check_output_line(connected("/P2/B1", 1));

    // /P2-FL1 drawn back to leave 1 mm of tube after the tee, then half a
    // millimetre: the tee's leave side reaches the flange in both, the
    // flange's arrive side the 1 mm tube and then the tee itself.
    move_to("/P2-FL1", 564.5F);
    check_output_line(connected("/P2-T1", 2) + " | " + connected("/P2-FL1", 1));
    move_to("/P2-FL1", 564.0F);
    check_output_line(connected("/P2-T1", 2) + " | " + connected("/P2-FL1", 1));
    // A head tube of half a millimetre: the first member meets what the
    // head refers to; with no head reference, nothing.
    go_to_reference(sample_element("/P2/B2"));
    std::array<float, 3> head{};
    int32_t count = 3;
    DGETRA(name_code("HPOS"), head, count);
    head[2] = 300.0F + 50.8F + 0.5F;
    db_put_real_array(name_code("HPOS"), head, 3);
    check_output_line(connected("/P2-E3", 1));
    go_to_reference(sample_element("/P2/B2"));
    DPUTF(name_code("HREF"), ElementRef{0, 0});
    db_clear_error();
    check_output_line(connected("/P2-E3", 1));
    // The tee still names the branch, which no longer refers back.
    check_output_line(connected("/P2-T1", 3));
    check_output_line("--- end");
    return 0;
}

class ConnectedElementsOnAbc : public ProjectCommands {};

TEST_F(ConnectedElementsOnAbc, SecondPipe) {
    const Outcome outcome = check_on_design(connected_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Head tube, own tube, the flanged joints, the tee's branch
              // end through its connection reference (no fourth end).
              "/P2-E1 p1: /P2/B1 TUBI P2/0 4\n"
              "/P2-E1 p2: /P2-E1 TUBI P1/0 4\n"
              "/P2-V1 p1: /P2-G1 GASK P2/0 4\n"
              "/P2-FL1 p2: /P2-G1 GASK P1/0 4\n"
              "/P2-FL2 p2: /P2-G2 GASK P2/0 4\n"
              "/P2-FL2 p1: /P2-FL2 TUBI P1/0 4\n"
              "/P2-T1 p3: /P2/B2 TUBI P1/0 4\n"
              "/P2-T1 p4: /256 0\n"
              // Implied tubes: the second branch's head tube back to the
              // tee; the first branch and the last tube end at nothing.
              "tube of /P2/B2 p1: /P2-T1 TEE P3/0 4\n"
              "tube of /P2/B1 p1: 0/0 0 P-1/0 4\n"
              "tube of /P2-T1 p2: /P2-FL1 FLAN P1/0 4\n"
              "tube of /P2-E2 p2: 0/0 0 P-1/0 4\n"
              "/N1 p1: /P100/B1 TUBI P1/0 4\n"
              "/P2/B1 p1: /201 0\n"
              "/P2-T1 p2: /P2-FL1 FLAN P1/0 4 | /P2-FL1 p1: /P2-T1 TUBI P2/0 4\n"
              "/P2-T1 p2: /P2-FL1 FLAN P1/0 4 | /P2-FL1 p1: /P2-T1 TEE P2/0 4\n"
              "/P2-E3 p1: /P2-T1 TEE P3/0 4\n"
              "/P2-E3 p1: 0/0 0 P-1/0 4\n"
              "/P2-T1 p3: /240 0\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
