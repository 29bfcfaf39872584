// The exclusion lists of the sample's connected elements: a branch's
// component and its tubes, a nozzle and the branch whose head it is, a tee
// and the branch it feeds, an equipment's members and what lies within it;
// and a box check that the exclusions keep clean. The checks run in a child
// and print one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_check/connection_exclusions.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "system/memory/memory_areas.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using ClashExclusions = ProjectCommands;

// The list's entries by name, sorted, a tube marked; the list released.
std::string entries_of(int32_t list) {
    if (list == 0) return "none";
    std::vector<std::string> names;
    const int32_t count = HGETI1(list, 1);
    for (int32_t n = 0; n < count; ++n) {
        const std::array<int32_t, 2> reference{HGETI1(list, 2 + 3 * n), HGETI1(list, 3 + 3 * n)};
        const bool tube = HGETI1(list, 4 + 3 * n) == clash_codes::kTubeType;
        names.push_back(name_of(reference) + (tube ? "(tube)" : ""));
    }
    HDLTEL(list);
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

void connections(const char* name, bool tube, bool option_2) {
    DGOTO(sample_element(name));
    int32_t list = 0;
    CONALL(tube ? clash_codes::kTubeType : current_element_type(), option_2, 0, list);
    line(std::string(name) + (tube ? "(tube)" : "") + (option_2 ? " B: " : " A: ") + entries_of(list));
}

// The pairs of the clash list by name, each once.
void pairs_after(const std::string& typed) {
    type_command_line(typed);
    std::vector<std::string> found;
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    std::array<float, 3> at{};
    bool first_tube = false;
    bool second_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    bool end = false;
    for (bool start = true;; start = false) {
        CLROU2(start, first, first_tube, second, second_tube, code, number, at, end);
        if (end) break;
        const std::string a = name_of(first) + (first_tube ? "(tube)" : "");
        const std::string b = name_of(second) + (second_tube ? "(tube)" : "");
        if (a < b) found.push_back(a + "-" + b);
    }
    std::sort(found.begin(), found.end());
    std::string text = typed + ":";
    for (const std::string& f : found) text += " " + f;
    line(text);
}

int lists_are_made() {
    DCXINI();
    silence_report();
    line("--- checks");
    for (const bool option_2 : {false, true}) {
        connections("/P100/EL1", false, option_2);
        connections("/P100/EL1", true, option_2);
        connections("/P100/B1", true, option_2);
        connections("/N1", false, option_2);
        connections("/P2-T1", false, option_2);
        connections("/P2-FL1", false, option_2);
        connections("/P2-G1", false, option_2);
        connections("/P2-G1", true, option_2);
    }
    int32_t list = 0;
    CLCMEM(sample_element("/VESSEL"), clash_codes::kEquipmentType, list);
    line("members: " + entries_of(list));
    CLCMEM(sample_element("/VESSEL"), clash_codes::kZoneType, list);
    line("members of a zone: " + entries_of(list));
    CLCWTH(sample_element("/VESSEL"), clash_codes::kEquipmentType, list);
    line("within: " + entries_of(list));
    CLCWTH(sample_element("/P100/B1"), clash_codes::kBranchType, list);
    line("within a branch: " + entries_of(list));
    type_command_line("CLASH OPTION IGNORE BRAN");
    CLCWTH(sample_element("/P100/B1"), clash_codes::kBranchType, list);
    line("within an ignored branch: " + entries_of(list));
    // A beam whose end joint connects back to it.
    const std::array<int32_t, 2> beam = sample_element("/BEAM1");
    const std::array<int32_t, 2> joint = sample_element("/J2");
    DGOTO(joint);
    DPUTF(name_code("CREF"), beam);
    DGOTO(beam);
    DPUTF(name_code("JOIE"), joint);
    for (const int32_t mode : {0, 1, 2}) {
        DGOTO(sample_element("/BEAM1"));
        CONALL(current_element_type(), false, mode, list);
        line("section mode " + std::to_string(mode) + ": " + entries_of(list));
    }
    CONSTL(sample_element("/FRAME"), list);
    line("structure: " + entries_of(list));
    // The members of an equipment are kept apart from each other whether it
    // is ignored within or not, and a nozzle from the branch it feeds.
    type_command_line("CLASH OPTION DEFAULTS");
    type_command_line("CLASH /VESSEL");
    pairs_after("CLASH BOX CHECK");
    pairs_after("CLASH OPTION IGNORE EQUI BOX CHECK");
    type_command_line("CLASH OPTION DEFAULTS");
    type_command_line("CLASH /ZONEC");
    pairs_after("CLASH BOX CHECK");
    pairs_after("CLASH OPTION IGNORE ZONE BOX CHECK");
    line("--- end");
    return 0;
}

// The lines of the checks without the catalogue's complaints about the
// sample's fittings, which have no dimensions.
std::string without_catalogue_notes(const std::string& text) {
    std::string kept;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size() - 1;
        const std::string one = text.substr(from, to + 1 - from);
        if (one.rfind("PARAM ", 0) != 0) kept += one;
        from = to + 1;
    }
    return kept;
}

TEST_F(ClashExclusions, ConnectedElementsAndMembersAreListed) {
    const Outcome outcome = check_on_design(lists_are_made);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Without dimensions the sample's flanges and gaskets have no length, so
    // a walk passes over them as over a chain of zero-length fittings, and
    // the fittings have no leave tubes; the one tube is /P100/B1's head tube.
    // ACHECK and BCHECK agree: no fitting's ends can be worked out to meet.
    const std::string lists =
        "/P100/EL1 {}: /N1\n"
        "/P100/EL1(tube) {}: /P100/EL1\n"
        "/P100/B1(tube) {}: /N1 /P100/EL1\n"
        "/N1 {}: /P100/B1(tube)\n"
        "/P2-T1 {}: /P2-E1 /P2-FL1 /P2-G1 /P2-V1 /P2/B2(tube)\n"
        "/P2-FL1 {}: /P2-G1 /P2-T1 /P2-V1\n"
        "/P2-G1 {}: /P2-FL1 /P2-T1 /P2-V1\n"
        "/P2-G1(tube) {}: /P2-FL1 /P2-G1 /P2-T1 /P2-V1\n";
    const auto option = [&lists](const std::string& letter) {
        std::string text = lists;
        for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at)) {
            text.replace(at, 2, letter);
        }
        return text;
    };
    EXPECT_EQ(without_catalogue_notes(checks_of(outcome.out)),
              "--- checks\n" + option("A") + option("B") +
                  "members: /N1 /SADDLE1 /SADDLE2 /SHELL\n"
                  "members of a zone: none\n"
                  "within: /N1 /SADDLE1 /SADDLE2 /SHELL\n"
                  "within a branch: none\n"
                  "within an ignored branch: /P100/B1(tube) /P100/EL1 /P100/EL1(tube)\n"
                  // The end joint, then all below its node; attached (mode 2)
                  // also the node's owner and what the joint connects to. In
                  // mode 1 the joint has no section reference.
                  "section mode 0: /J2 /J2\n"
                  "section mode 1: /J2 /J2\n"
                  "section mode 2: /BEAM1 /FRAME1 /J2 /J2\n"
                  "structure: /BEAM1\n"
                  "CLASH BOX CHECK:\n"
                  "CLASH OPTION IGNORE EQUI BOX CHECK:\n"
                  "CLASH BOX CHECK: /BC1-/BC2 /BC4-/BC5\n"
                  "CLASH OPTION IGNORE ZONE BOX CHECK:\n"
                  "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
