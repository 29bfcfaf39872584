// The spool numbering of the sample pipe /P2 and of copies of it: the texts
// each element gets, the highest number, numbers kept by a second run, the
// check mode, the break markers, and the branch list walked once per branch.
// The branch list is filled here as the branch collection would fill it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "drawings/spool/splnum/spool_numbering.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "drawings/spool/splnum/spool_text_access.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr std::array<std::string_view, 5> kFlangedRun{"/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2"};

// The catalogue's families plugged as at the module's start-up, so that
// p-points are read from the components' own catalogue entries.
void plug_catalogue() {
    KRVPPG();
    CATPPG();
}

void make_shop(std::string_view name) {
    type_command_line(name);
    type_command_line("SHOP true");
}

// A run over the listed branches of /P2, as the command's run makes it.
void number(int32_t mode, int32_t function, std::string_view prefix,
            std::initializer_list<std::string_view> branches = {"/P2/B1", "/P2/B2"}) {
    SpoolNumberingRecord& record = spool_numbering_record();
    set_spool_numbering_mode(mode);
    record.function = function;
    assign_counted(record.working_prefix, prefix);
    record.current_spool = 0;
    record.check_flag = false;
    record.marker_pending = false;
    NumberingRecord& work = numbering_record();
    work.identified_element = sample_element("/P2");
    work.identified_type = spool_names::kPipe;
    int32_t& list = numbering_lists().branch_list;
    if (list == 0) {
        // The module start that makes the work lists is not run here.
        int32_t area = 0;
        HCRTAR(" ", area);
        HCRTEL(area, 0, 0, list);
    }
    HLENIR(list, 0);
    for (const std::string_view branch : branches) {
        const auto reference = sample_element(branch);
        const std::array<int32_t, 3> triple{reference[0], reference[1], 0};
        HPUTIA(list, HQLNIR(list) + 1, triple, 3);
    }
    SPLCRE();
    HLENIR(list, 0);
}

std::string texts(std::string_view name) {
    const auto element = sample_element(name);
    std::string line(name);
    for (const auto& [label, attribute] : {std::pair{"N", spool_names::kComponentText},
                                          std::pair{"T", spool_names::kLeaveText},
                                          std::pair{"M", spool_names::kBreakMarker}}) {
        line += std::string(" ") + label + "=" + element_text(element, attribute);
    }
    return line;
}

std::string last_message() {
    const MR_Message* message = mr_routine_message();
    return "last (" + std::to_string(message->ModuleNumber()) + "," + std::to_string(message->MessageNumber()) + ")";
}

void show(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) check_output_line(texts(name));
    check_output_line("SMAX " + std::to_string(spool_numbering_record().smax) + " SPLH B1=" +
                      element_text(sample_element("/P2/B1"), spool_names::kHeadText));
}

int flanged_run_checks() {
    plug_catalogue();
    for (const std::string_view name : kFlangedRun) make_shop(name);
    check_output_line("--- checks");
    spool_numbering_record().smax = 0;
    number(kSpoolModeUpdate, kSpoolFunctionPlain, "AB-");
    // The elbow is shop, but alone between two field tubes: no spool.
    show({"/P2-E1", "/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2", "/P2-E3"});
    // A second update finds the numbers written and keeps them.
    spool_numbering_record().smax = 0;
    number(kSpoolModeUpdate, kSpoolFunctionPlain, "AB-");
    show({"/P2-V1"});
    // The check mode writes nothing and finds nothing to report.
    number(kSpoolModeCheck, kSpoolFunctionPlain, "AB-");
    check_output_line(std::string("check flag ") + (spool_numbering_record().check_flag ? "set" : "clear"));
    // A text changed by hand is a difference.
    type_command_line("/P2-V1");
    type_command_line("SPLN 'AB-7'");
    number(kSpoolModeCheck, kSpoolFunctionPlain, "AB-");
    check_output_line(std::string("check flag ") + (spool_numbering_record().check_flag ? "set" : "clear"));
    check_output_line(last_message());
    show({"/P2-V1"});
    check_output_line("--- end");
    return 0;
}

// The checks' lines without the message reports.
std::string spool_lines(const std::string& out) {
    std::string kept;
    std::size_t at = 0;
    const std::string checks = checks_of(out);
    while (at < checks.size()) {
        const std::size_t end = std::min(checks.find('\n', at), checks.size());
        std::string line = checks.substr(at, end - at);
        at = end + 1;
        if (line.starts_with("Message not defined") ||
            line.starts_with("Message number :"))
            continue;
        // Message reports are checked through the last message raised.
        if (line.starts_with("(")) continue;
        kept += line + "\n";
    }
    return kept;
}

class SpoolNumbering : public ProjectCommands {};

int reuse_and_marker_checks() {
    plug_catalogue();
    for (const std::string_view name : kFlangedRun) make_shop(name);
    spool_numbering_record().smax = 0;
    number(kSpoolModeUpdate, kSpoolFunctionPlain, "AB-");
    check_output_line("--- checks");
    // Spool 1 closes at the valve made field; the gasket after it has lost
    // its text. The flange beyond still holds 1, the spool just closed: a
    // new number is taken instead.
    type_command_line("/P2-V1");
    type_command_line("SHOP false");
    type_command_line("/P2-G2");
    type_command_line("SPLN ''");
    spool_numbering_record().smax = 1;
    number(kSpoolModeUpdate, kSpoolFunctionPlain, "AB-");
    show({"/P2-FL1", "/P2-V1", "/P2-G2", "/P2-FL2"});
    // With markers: the valve marked "L" ends spool 1 after itself; nothing
    // starts before the gasket marked "A", and no marker is written.
    type_command_line("/P2-V1");
    type_command_line("SHOP true");
    type_command_line("SPSP 'L'");
    type_command_line("/P2-G2");
    type_command_line("SPSP 'A'");
    type_command_line("SPLN ''");
    spool_numbering_record().smax = 1;
    number(kSpoolModeUpdate, kSpoolFunctionMarkers, "AB-");
    show({"/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2"});
    check_output_line("--- end");
    return 0;
}

TEST_F(SpoolNumbering, ADownstreamNumberOfTheSpoolJustClosedIsNotReusedAndMarkersBreakSpools) {
    const Outcome outcome = check_on_design(reuse_and_marker_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(spool_lines(outcome.out),
              "--- checks\n"
              "/P2-V1\n"
              "/P2-G2\n"
              "/P2-FL1 N=AB-1 T=AB-1 M=A\n"
              "/P2-V1 N= T= M=\n"
              "/P2-G2 N=AB-2 T=AB-2 M=\n"
              "/P2-FL2 N=AB-2 T= M=L\n"
              "SMAX 2 SPLH B1=\n"
              "/P2-V1\n"
              "/P2-G2\n"
              "/P2-FL1 N=AB-1 T=AB-1 M=A\n"
              "/P2-G1 N=AB-1 T=AB-1 M=\n"
              "/P2-V1 N=AB-1 T= M=L\n"
              "/P2-G2 N=AB-2 T=AB-2 M=A\n"
              "/P2-FL2 N=AB-2 T= M=L\n"
              "SMAX 2 SPLH B1=\n"
              "--- end\n");
}

TEST_F(SpoolNumbering, AFlangedRunOfShopPartsIsOneSpoolAndASecondRunKeepsItsNumber) {
    const Outcome outcome = check_on_design(flanged_run_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(spool_lines(outcome.out),
              "--- checks\n"
              "/P2-E1 N= T= M=\n"
              "/P2-FL1 N=AB-1 T=AB-1 M=A\n"
              "/P2-G1 N=AB-1 T=AB-1 M=\n"
              "/P2-V1 N=AB-1 T=AB-1 M=\n"
              "/P2-G2 N=AB-1 T=AB-1 M=\n"
              "/P2-FL2 N=AB-1 T= M=L\n"
              "/P2-E3 N= T= M=\n"
              "SMAX 1 SPLH B1=\n"
              "/P2-V1 N=AB-1 T=AB-1 M=\n"
              "SMAX 1 SPLH B1=\n"
              "check flag clear\n"
              "/P2-V1\n"
              "check flag set\n"
              // Another text than the one expected, then its number above SMAX.
              "last (61,377)\n"
              "/P2-V1 N=AB-7 T=AB-1 M=\n"
              "SMAX 1 SPLH B1=\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
