// The selection routines that other parts of the module call, run on the
// sample project ABC: where a new element meets its branch, forwards and
// backwards (GEBOCO), and the head tube a branch gets for a bore (CNHSTU).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/specification_selection.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::array<int32_t, 2> abc_named(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

std::string abc_name(std::span<const int32_t, 2> reference) {
    if (reference[0] == 0 && reference[1] == 0) return "null";
    std::string name;
    MDDECO(reference, name);
    db_clear_error();
    return name;
}

void connection_at(std::string_view label, std::string_view element) {
    DGOTO(abc_named(element));
    db_clear_error();
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = -1;
    GEBOCO(bore, connection, status);
    std::printf("%s: %d %.1f %s\n", std::string(label).c_str(), status, bore,
                connection == name_code("BWD") ? "BWD" : std::to_string(connection).c_str());
}

int routine_checks() {
    // The p-points are computed by the modelling and catalogue families,
    // which the module registers as it starts.
    KRVPPG();
    CATPPG();
    std::fputs("--- checks\n", stdout);
    ChooseRecord& record = choose_record();
    SSETKY(selection_names::kSpecReference, selection_names::kSpecReference);
    connection_at("after /EL1", "/EL2");
    connection_at("first", "/EL1");
    // Backwards the element before is the one after: the reducer, arrived
    // at by its 50 end.
    BACKWA();
    connection_at("backwards before /R1", "/V1");
    connection_at("backwards last", "/R1");
    FORWAR();
    // The tube after an element starts where the element itself is left:
    // the reducer's 80 end.
    SSETKY(selection_names::kTubeReference, selection_names::kTubeReference);
    connection_at("tube of /R1", "/R1");

    record.action = kChoiceApplied;
    CNHSTU(abc_named("/B1"), 80.0F);
    std::array<int32_t, 2> tube{};
    DGOTO(abc_named("/B1"));
    DGETF(name_code("HSTU"), tube);
    db_clear_error();
    std::printf("head tube 80: %s %s\n", abc_name(tube).c_str(), record.action == kChoiceApplied ? "DONE" : "FAIL");
    std::printf("target after the head tube: %s\n",
                record.target == selection_names::kTubeReference ? "the tube, as before" : "changed");
    CNHSTU(abc_named("/Z1"), 80.0F);
    zek_report_pending_error();
    std::printf("no specification: %s\n", record.action == kChoiceApplied ? "DONE" : "FAIL");
    std::fflush(stdout);
    return 0;
}

std::string routine_lines(const std::string& out) {
    const std::size_t at = out.find("--- checks\n");
    return at == std::string::npos ? out : out.substr(at);
}

class SelectionRoutinesOnAbc : public ProjectCommands {};

TEST_F(SelectionRoutinesOnAbc, WhereAnElementMeetsItsBranchAndTheHeadTubeOfABore) {
    const Outcome outcome = check_on_design(routine_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string lines = routine_lines(outcome.out) + outcome.err;
    EXPECT_NE(lines.find("after /EL1: 0 50.0 BWD\n"), std::string::npos) << lines;
    // Before the first component: the branch head.
    EXPECT_NE(lines.find("first: 0 50.0 BWD\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("backwards before /R1: 0 50.0 BWD\n"), std::string::npos) << lines;
    // After the last component backwards: the branch tail.
    EXPECT_NE(lines.find("backwards last: 0 80.0 "), std::string::npos) << lines;
    EXPECT_NE(lines.find("tube of /R1: 0 80.0 BWD\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("head tube 80: /A1-TUBE-80 DONE\n"), std::string::npos) << lines;
    // What the user's next CHOOSE fills is not the connection's business.
    EXPECT_NE(lines.find("target after the head tube: the tube, as before\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("(7,27)    The branch has no piping specification\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("no specification: FAIL\n"), std::string::npos) << lines;
}

}  // namespace
}  // namespace krv::testing
