// The router's bends and elbows made next to /P2/B1's first elbow on the
// sample, as its bend setting asks, and the refusals. Each check prints a
// line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "autorouter_site.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "parameter_notes.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::array<int32_t, 2> current() {
    std::array<int32_t, 2> words{};
    DGETF(name_code("REF"), words);
    db_clear_error();
    return words;
}

// The type and the neighbours of a new member, whether it was chosen from
// the specification (SPRE and LSTU set), and what is current.
std::string made_line(const std::array<int32_t, 2>& made, int32_t status) {
    if (made[0] == 0) return "none, status " + std::to_string(status);
    DGOTO(made);
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    std::array<int32_t, 2> spec{};
    std::array<int32_t, 2> tube{};
    DGETF(name_code("SPRE"), spec);
    DGETF(name_code("LSTU"), tube);
    float radius = 0.0F;
    if (type == name_code("BEND")) DGETR(name_code("RADI"), radius);
    db_clear_error();
    return std::string(type == name_code("ELBO") ? "ELBO" : type == name_code("BEND") ? "BEND" : "other") +
           " chosen " + std::to_string(spec[0] != 0 && tube[0] != 0) +
           " radius " + rounded(radius) + " status " + std::to_string(status);
}

DB_Element named_words(const std::array<int32_t, 2>& words) { return DB_Element(DB_Ref(words[0], words[1])); }

int member_count(std::string_view branch) {
    int count = 0;
    for (DB_Element m = named(branch)->mrbFirstMember(); !m.isNull(); m = m->mrbNext()) ++count;
    return count;
}

int creation_checks() {
    put_line("--- checks");
    const std::array<int32_t, 2> branch = element("/P2/B1");
    const std::array<int32_t, 2> head_pipe = element("/P2");
    const int before = member_count("/P2/B1");
    std::array<int32_t, 2> made{};
    int32_t status = -1;
    // The setting starts at NONE, which names no kind: nothing is made.
    DGOTO(head_pipe);
    ROCREA(branch, true, made, status);
    const bool kept = current() == head_pipe;
    put_line("start setting: " + made_line(made, status) + " current kept " + std::to_string(kept) + " members " +
             std::to_string(member_count("/P2/B1") - before));
    RTSWRD(kRouterModeKey, kElbowsWanted);
    DGOTO(head_pipe);
    // The elbow's own leave bore comes from a catalogue parameter the
    // sample lacks, so its leave tube cannot be chosen: the elbow is taken
    // away again and nothing is kept.
    ROCREA(branch, true, made, status);
    const bool still = current() == head_pipe;
    put_line("elbows, first of the branch: " + made_line(made, status) + " current kept " + std::to_string(still) +
             " members " + std::to_string(member_count("/P2/B1") - before));
    RODELE(made, status);
    put_line("nothing to delete " + std::to_string(status != 0));
    // /A1 has no bends: a bend that cannot be chosen is kept for the caller.
    RTSWRD(kRouterModeKey, kBendsWanted);
    ROCREA(branch, false, made, status);
    put_line("bends, last of the branch: " + made_line(made, status) + " members " +
             std::to_string(member_count("/P2/B1") - before) + " last " +
             std::to_string(named("/P2/B1")->mrbLastMember() == named_words(made)));
    RODELE(made, status);
    RTSWRD(kRouterModeKey, kBendElseElbow);
    ROCREA(branch, true, made, status);
    put_line("bend else elbow: " + made_line(made, status) + " members " +
             std::to_string(member_count("/P2/B1") - before));
    // Only a branch or its member takes a new member.
    DGOTO(element("/N1"));
    ROCREE(true, name_code("ELBO"), made, status);
    put_line("after a nozzle " + made_line(made, status));
    put_line("--- end");
    return 0;
}

class ComponentCreationOnAbc : public ProjectCommands {};

TEST_F(ComponentCreationOnAbc, BendsAndElbowsAreMadeAsTheSettingAsks) {
    const Outcome outcome = check_on_design(creation_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Unknown setting, failed final choice and a nozzle make nothing; a bend
    // whose own choice fails stays; a bend the specification cannot give
    // is replaced by an elbow, whose leave tube the sample cannot give.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "start setting: none, status 1 current kept 1 members 0\n"
              "(42,66)   Nothing in the specification is selected by PBOR 0 of 0\n"
              "(42,64)   No component of LSTU fits the answers given\n"
              "elbows, first of the branch: none, status 573 current kept 1 members 0\n"
              "nothing to delete 1\n"
              "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
              "(42,64)   No component of SPRE fits the answers given\n"
              "bends, last of the branch: BEND chosen 0 radius 0 status 573 members 1 last 1\n"
              "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
              "(42,64)   No component of SPRE fits the answers given\n"
              "(42,66)   Nothing in the specification is selected by PBOR 0 of 0\n"
              "(42,64)   No component of LSTU fits the answers given\n"
              "bend else elbow: none, status 573 members 0\n"
              "after a nozzle none, status 563\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
