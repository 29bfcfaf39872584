// The list tops of ABC's equipment, pipes and sites: what LTOPLE and FNDTOP
// answer, and the current element they leave where it was.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/list_tops.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

// Serves both as the list of elements to check and as the names name_of can give back, so a top
// outside it would print as "another".
constexpr std::array<const char*, 8> kNames = {"/VESSEL", "/SHELL", "/BORE",  "/N1",
                                               "/P100",   "/P100/B1", "/P100/EL1", "/SITEG"};

std::string name_of(const ElementRef& reference) {
    if (is_null_reference(reference)) return "null";
    for (const char* name : kNames) {
        if (sample_element(name) == reference) return name;
    }
    return "another";
}

// Prints one line for each answer. The test compares the whole text, so a change of wording or
// order here has to be made in the expected text too.
int list_top_checks() {
    check_output_line("--- checks");
    for (const char* name : kNames) {
        if (!go_to_reference(sample_element(name))) {
            check_output_line(std::string(name) + " unreachable");
            continue;
        }
        ElementRef top{};
        // LTOPLE is given the type of the current element, so the move to that element has to come
        // first.
        const bool found = LTOPLE(current_element_type(), top);
        ElementRef drawing_owner{};
        FNDTOP(false, drawing_owner);
        // Compared after both calls, so a move by either one adds ", moved" to the line.
        const bool kept = current_reference() == sample_element(name);
        check_output_line(std::string(name) + ": " + (found ? "true " : "false ") + name_of(top) + ", FNDTOP " +
                          name_of(drawing_owner) + (kept ? "" : ", moved"));
    }
    // An implied tube stops at its branch; from an element of a site no list
    // top is found.
    go_to_reference(sample_element("/P100/EL1"));
    ElementRef tube_owner{};
    FNDTOP(true, tube_owner);
    check_output_line("tube of /P100/EL1: " + name_of(tube_owner));
    // Starts at 7, which is not an expected answer, so a call that leaves it unwritten shows in
    // the output.
    int32_t kind = 7;
    GTEDTP(sample_element("/SHELL"), kind);
    check_output_line("GTEDTP /SHELL " + std::to_string(kind));
    kind = 7;
    // Keeps the first word of /SHELL with a second word meant to name no element; the expected
    // kind is 4 all the same.
    GTEDTP(ElementRef{sample_element("/SHELL")[0], 999999}, kind);
    check_output_line("GTEDTP missing " + std::to_string(kind));
    return 0;
}

class ListTopsOnAbc : public ProjectCommands {};

// The parts of /VESSEL answer the vessel, and /P100/EL1 answers its branch. The pipe /P100 has no
// list top, although its branch /P100/B1 is its own.
TEST_F(ListTopsOnAbc, MembersFindTheirListTopsAndSitesHaveNone) {
    const Outcome outcome = check_on_design(list_top_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/VESSEL: true /VESSEL, FNDTOP /VESSEL\n"
              "/SHELL: true /VESSEL, FNDTOP /VESSEL\n"
              "/BORE: true /VESSEL, FNDTOP /VESSEL\n"
              "/N1: true /VESSEL, FNDTOP /VESSEL\n"
              "/P100: false null, FNDTOP null\n"
              "/P100/B1: true /P100/B1, FNDTOP /P100/B1\n"
              "/P100/EL1: true /P100/B1, FNDTOP /P100/B1\n"
              "/SITEG: false null, FNDTOP null\n"
              "tube of /P100/EL1: /P100/B1\n"
              "GTEDTP /SHELL 4\n"
              "GTEDTP missing 4\n");
}

}  // namespace
}  // namespace krv::testing
