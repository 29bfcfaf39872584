// Approvals on the sample's zone of boxes: approving a clash by number or
// by pair keeps it out of the next check until the approval goes; a moved
// element's approvals are found from either element, re-approved or
// removed; and the store's numbering, mirrors and refusals. The checks run
// in a child and print one line each.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/maplist/change_list.h"
#include "database/access/family_registration.h"
#include "module/module_plugs.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using ClashApprovals = ProjectCommands;

constexpr std::array<float, 6> kNoBox{};

// The approvals of the element, every one or the moved ones only.
void approvals_of(const char* name, bool moved_only) {
    std::string text = std::string(moved_only ? "moved of " : "approvals of ") + name + ":";
    std::array<int32_t, 2> other{};
    std::array<float, 6> box{};
    std::array<float, 6> other_box{};
    bool other_tube = false;
    int32_t code = 0;
    int32_t number = 0;
    int32_t times = 0;
    bool end = false;
    for (bool start = true;; start = false) {
        CLAOU2(start, moved_only, sample_element(name), false, other, other_tube, code, number, box, other_box, times,
               end);
        if (end) break;
        text += " " + std::to_string(number) + " with " + name_of(other) + (other_tube ? " tube" : "") + " code " +
                std::to_string(code);
    }
    line(text);
}

// Moves /EQC2 and refiles what moved, as the module does after the
// command.
void move_second_box(const char* position) {
    type_command_line("/EQC2");
    type_command_line(position);
    VDEMPR();
}

int approvals_keep_clashes_out() {
    DCXINI();
    silence_report();
    // The module's database-event plugs, which fill the map's change list.
    DEMPGI();
    MPCNIT();
    KRVPPG();
    CATPPG();
    line("--- checks");
    type_command_line("CLASH /ZONEC");
    // The check's report numbers the clashes: 1 is /BC1 with /BC2.
    found_after("CLASH CHECK");
    type_command_line("CLASH APPROVE CLASH 1");
    found_after("CLASH CHECK");
    // The approval is held in both records, the mirror with the number
    // negated.
    approvals_of("/BC1", false);
    approvals_of("/BC2", false);
    type_command_line("CLASH APPROVE CLASH 7");
    type_command_line("CLASH REMOVE APPROVAL 1");
    found_after("CLASH CHECK");
    type_command_line("CLASH APPROVE PAIR /BC1 WITH /BC2");
    type_command_line("CLASH APPROVE PAIR /BC1 WITH /BC2");
    found_after("CLASH CHECK");
    approvals_of("/BC2", true);
    // /BC2 moves 10 mm with its equipment: its approval is seen as moved
    // from either element until it is approved again where it is.
    move_second_box("POS E 20910 N 0 U 0");
    approvals_of("/BC1", true);
    approvals_of("/BC2", true);
    type_command_line("CLASH REAPPROVE 2");
    approvals_of("/BC1", true);
    approvals_of("/BC1", false);
    // Moved again, the approval goes with REMOVE MOVED.
    move_second_box("POS E 20900 N 0 U 0");
    type_command_line("CLASH REMOVE MOVED");
    approvals_of("/BC1", false);
    approvals_of("/BC2", false);
    found_after("CLASH CHECK");
    line("--- end");
    return 0;
}

TEST_F(ClashApprovals, ApprovedClashesStayOutOfTheCheckUntilTheApprovalGoes) {
    const Outcome outcome = check_on_design(approvals_keep_clashes_out);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "CLASH CHECK: /BC1-/BC2 1 /BC4-/BC5 11\n"
              "CLASH CHECK: /BC4-/BC5 11\n"
              // Approved for any code, as no kind was given.
              "approvals of /BC1: 1 with /BC2 code 0\n"
              "approvals of /BC2: 1 with /BC1 code 0\n"
              "(69,25)   There is no clash 7\n"
              "CLASH APPROVE CLASH 7\n"
              "CLASH CHECK: /BC1-/BC2 1 /BC4-/BC5 11\n"
              "(69,24)   The clash between BOX /BC1 and BOX /BC2 is already approved\n"
              "CLASH APPROVE PAIR /BC1 WITH /BC2\n"
              "CLASH CHECK: /BC4-/BC5 11\n"
              "moved of /BC2:\n"
              "/EQC2\n"
              "moved of /BC1: 2 with /BC2 code 0\n"
              "moved of /BC2: 2 with /BC1 code 0\n"
              "moved of /BC1:\n"
              "approvals of /BC1: 2 with /BC2 code 0\n"
              "approvals of /BC1:\n"
              "approvals of /BC2:\n"
              "CLASH CHECK: /BC1-/BC2 1 /BC4-/BC5 11\n"
              "--- end\n")
        << outcome.err;
}

// The approvals in number order, as the save file takes them.
std::string numbered() {
    std::string text = "numbered:";
    int32_t last = 0;
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    std::array<float, 6> box1{};
    std::array<float, 6> box2{};
    bool tube1 = false;
    bool tube2 = false;
    int32_t code = 0;
    bool end = false;
    for (;;) {
        CLAOUT(last, first, tube1, second, tube2, code, box1, box2, end);
        if (end) break;
        text += " " + std::to_string(last) + " " + name_of(first) + (tube1 ? " tube" : "") + "-" + name_of(second) +
                (tube2 ? " tube" : "") + " " + std::to_string(code);
    }
    return text;
}

std::string approved_codes(std::initializer_list<const char*> first, std::initializer_list<const char*> second) {
    std::vector<std::array<int32_t, 2>> keys1;
    std::vector<std::array<int32_t, 2>> keys2;
    for (const char* name : first) keys1.push_back(sample_element(name));
    for (const char* name : second) keys2.push_back(sample_element(name));
    std::array<bool, 30> flags{};
    CLATES(keys1, keys2, flags);
    std::string text;
    for (std::size_t c = 0; c < flags.size(); ++c) {
        if (flags[c]) text += " " + std::to_string(c == 29 ? 0 : c + 1);
    }
    return text.empty() ? " none" : text;
}

int the_store_numbers_and_mirrors_approvals() {
    DCXINI();
    MPCNIT();
    line("--- checks");
    const auto approve = [](const char* a, bool tube_a, const char* b, int32_t code) {
        int32_t status = -1;
        CLAPP(sample_element(a), tube_a, sample_element(b), false, code, false, kNoBox, kNoBox, status);
        return status;
    };
    // Refusals leave the store as it was.
    line("missing element " + std::to_string(approve("/BC1", false, "/NOSUCH", 1)) + ", not an item " +
         std::to_string(approve("/BC1", false, "/C-ELBO-PTS", 1)) + ", counter " +
         std::to_string(clash_store().approval_counter));
    const std::vector<std::array<const char*, 2>> pairs{
        {"/BC1", "/BC2"}, {"/BC1", "/BC3"}, {"/BC2", "/BC3"}, {"/BC4", "/BC5"}, {"/BC5", "/BC6"},
        {"/BC4", "/BC6"}, {"/BC1", "/BC4"}, {"/BC2", "/BC5"}, {"/BC3", "/BC6"}};
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        approve(pairs[n][0], false, pairs[n][1], n == 6 ? 0 : 3);
    }
    line("again " + std::to_string(approve("/BC1", false, "/BC2", 3)) + ", other code " +
         std::to_string(approve("/BC1", false, "/BC2", 13)));
    // An HS approval seen from the second element is SH; code 0 covers all.
    line("BC1 with BC2:" + approved_codes({"/BC1"}, {"/BC2"}) + "; BC2 with BC1:" + approved_codes({"/BC2"}, {"/BC1"}) +
         "; owners with BC4:" + approved_codes({"/EQC1", "/BC1"}, {"/BC4"}) +
         "; BC1 with BC6:" + approved_codes({"/BC1"}, {"/BC6"}));
    for (int32_t n : {1, 2, 4, 5, 6, 8, 10}) {
        int32_t not_found = 0;
        CLARM3(n, not_found);
    }
    int32_t not_found = 0;
    CLARM3(1, not_found);
    line("removed 1 again: not found " + std::to_string(not_found));
    line(numbered());
    // Restored after every approval went, in the order of the file, they
    // are numbered from 1 again.
    struct Saved {
        std::array<int32_t, 2> first, second;
        bool tube1, tube2;
        int32_t code;
        std::array<float, 6> box1, box2;
    };
    std::vector<Saved> saved;
    int32_t last = 0;
    for (;;) {
        Saved s{};
        bool end = false;
        CLAOUT(last, s.first, s.tube1, s.second, s.tube2, s.code, s.box1, s.box2, end);
        if (end) break;
        saved.push_back(s);
    }
    type_command_line("CLASH REMOVE APPROVALS");
    line("after REMOVE APPROVALS:" + approved_codes({"/BC3"}, {"/BC6"}));
    for (const Saved& s : saved) {
        int32_t status = 0;
        CLAPP(s.first, s.tube1, s.second, s.tube2, s.code, true, s.box1, s.box2, status);
    }
    line(numbered());
    // An element with its own tube form is a pair of two keys.
    approve("/BC1", true, "/BC1", 5);
    line(numbered());
    approvals_of("/BC1", false);
    line("--- end");
    return 0;
}

TEST_F(ClashApprovals, TheStoreNumbersMirrorsAndRefusesApprovals) {
    const Outcome outcome = check_on_design(the_store_numbers_and_mirrors_approvals);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "missing element 3, not an item 4, counter 0\n"
              "again 1, other code 0\n"
              "BC1 with BC2: 3 13; BC2 with BC1: 7 17; owners with BC4: 0; BC1 with BC6: none\n"
              "removed 1 again: not found 1\n"
              "numbered: 3 /BC2-/BC3 3 7 /BC1-/BC4 0 9 /BC3-/BC6 3\n"
              "after REMOVE APPROVALS: none\n"
              "numbered: 1 /BC2-/BC3 3 2 /BC1-/BC4 0 3 /BC3-/BC6 3\n"
              "numbered: 1 /BC2-/BC3 3 2 /BC1-/BC4 0 3 /BC3-/BC6 3 4 /BC1 tube-/BC1 5\n"
              // The mirror of the tube form's approval stands in /BC1's
              // record.
              "approvals of /BC1: 2 with /BC4 code 0 4 with /BC1 tube code 5\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
