// The clash commands typed on the sample project: the clearance and touch
// values with their refusals, the options and type lists, the report
// options switched together, the tube identifications, and the obstruction
// and exclusion lists with the members a zone brings. The checks run in a
// child and print one line each after the line they typed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/spatial_map_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using ClashCommands = ProjectCommands;


// The child starts the clash facility as the module's start-up does, so that
// nothing of the test process's own stores is seen.
void start_clash_facility() { DCXINI(); }



// The name of a type the checks meet.
std::string name_text(int32_t code) {
    // A type missing from this list still prints, as its bare code, so a settings list holding one
    // shows up as a number in the compared text instead of stopping the child. A check that stores
    // a new type needs its name added here to read well.
    for (const char* name : {"SITE", "ZONE", "EQUI", "PIPE", "BRAN", "STRU", "FRMW", "SUBS", "HANG", "SCTN", "PANE",
                             "GENSEC", "NOZZ", "BOX", "CYLI", "ELBO", "TEE", "FLAN", "GASK", "VALV", "SUBE", "TMPL"}) {
        if (pack_name(name) == code) return name;
    }
    return std::to_string(code);
}

// Each name carries its own leading space, so an empty list adds nothing: after OPTION DEFAULTS
// the line reads "ignored | only 0".
std::string types(const std::vector<int32_t>& list) {
    std::string text;
    for (const int32_t type : list) text += " " + name_text(type);
    return text;
}

// The line is typed before the settings are read, so a refused command shows its message and its
// own text first, and then the values it left standing.
void values(const std::string& typed) {
    type_command_line(typed);
    const ClashSettings& s = clash_settings();
    // The overlap is typed as a positive depth and held with the sign turned: 3 is stored as -3.
    // Zero has to be stored as plain zero, since %g would print a negative zero as "-0" and the
    // expected text has "overlap 0".
    line("clearance " + real(s.clearance) + " gap " + real(s.touchGap) + " overlap " + real(s.touchOverlap));
}

int values_are_checked() {
    start_clash_facility();
    line("--- checks");
    // The bare command changes none of the three values, so this prints what the start-up sets:
    // clearance 0, gap 0, overlap -2.
    values("CLASH");
    // The order matters, as each line works on what the earlier ones left. With clearance 10, a
    // gap of 10 is refused because equal is not less, while 2 is taken; a clearance of 2 is then
    // refused against that gap. CLEARANCE 0 changes nothing and prints no message. The last line
    // brings the gap and the clearance back to 0, a pair of equal values that is allowed, as it
    // was at the start.
    for (const char* typed : {"CLASH CLEARANCE 10", "CLASH TOUCH GAP 10", "CLASH TOUCH GAP 2", "CLASH CLEARANCE 2",
                              "CLASH CLEARANCE 0", "CLASH CLEARANCE -5", "CLASH TOUCH GAP -1",
                              "CLASH TOUCH OVERLAP 3", "CLASH TOUCH OVERLAP -3", "CLASH TOUCH OVERLAP 0",
                              "CLASH TOUCH GAP 0 CLEARANCE OFF"}) {
        values(typed);
    }
    line("--- end");
    return 0;
}

TEST_F(ClashCommands, ClearanceAndTouchValuesAreRefusedAsTheyCross) {
    const Outcome outcome = check_on_design(values_are_checked);
    // The status is asserted before the text is compared, so a child that failed is reported with
    // its whole output and not as a long text difference.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "clearance 0 gap 0 overlap -2\n"
              "clearance 10 gap 0 overlap -2\n"
              "(69,21)   The touch gap must be less than the clearance\n"
              "CLASH TOUCH GAP 10\n"
              "clearance 10 gap 0 overlap -2\n"
              "clearance 10 gap 2 overlap -2\n"
              "(69,19)   The clearance must be greater than the touch gap\n"
              "CLASH CLEARANCE 2\n"
              "clearance 10 gap 2 overlap -2\n"
              "clearance 10 gap 2 overlap -2\n"
              "(69,18)   The clearance must not be negative\n"
              "CLASH CLEARANCE -5\n"
              "clearance 10 gap 2 overlap -2\n"
              "(69,20)   The touch gap must not be negative\n"
              "CLASH TOUCH GAP -1\n"
              "clearance 10 gap 2 overlap -2\n"
              "clearance 10 gap 2 overlap -3\n"
              "(69,22)   The touch overlap must not be negative\n"
              "CLASH TOUCH OVERLAP -3\n"
              "clearance 10 gap 2 overlap -3\n"
              "clearance 10 gap 2 overlap 0\n"
              "clearance 0 gap 0 overlap 0\n"
              "--- end\n")
        << outcome.err;
}

// Prints the settings after the typed line, with only the length and the last entry of the
// significant types. That is enough to tell an addition at the end from a removal elsewhere in the
// list. The list must hold at least one type, because back() has no meaning on an empty vector.
void options(const std::string& typed) {
    type_command_line(typed);
    const ClashSettings& s = clash_settings();
    line("ignored" + types(s.ignoreWithinTypes) + " | only " + std::to_string(s.clashesOnly) + " branch " +
         std::to_string(s.branchCheckOption) + " sections " + std::to_string(s.sectionConnectionMode) + " | " +
         std::to_string(s.significantTypes.size()) + " significant, last " + name_text(s.significantTypes.back()));
}

int options_are_set() {
    start_clash_facility();
    line("--- checks");
    options("CLASH");
    // Four options in one line: EQUI leaves the ignored types, clashes only goes from 0 to 1, the
    // branch option from 1 to 2 and the sections mode from 0 to 1.
    options("CLASH OPTION INCLUDE EQUI OPTION CLASHES ONLY OPTION BCHECK OPTION SECTIONS SPREF");
    // EQUI went with the line before, so including it again is refused and the settings stay as
    // they are.
    options("CLASH OPTION INCLUDE EQUI");
    // BOX is given twice but enters once, without a message: 13 types and BOX make 14, and
    // removing NOZZ brings them back to 13 with BOX last.
    options("CLASH SIGNIFICANT BOX SIGNIFICANT BOX REMOVE SIGNIFICANT NOZZ");
    options("CLASH REMOVE SIGNIFICANT NOZZ");
    // The defaults are not the state after start-up: the ignored list becomes empty, where the
    // start-up had EQUI, STRU, SUBE and TMPL. The filling below relies on this, as it needs room
    // for exactly twenty types.
    options("CLASH OPTION DEFAULTS");
    // One line carries twenty IGNORE options, which brings the empty list to its limit. It is
    // typed directly and prints no settings; the next check shows the twenty in the order typed,
    // together with clashes only still 0.
    std::string twenty = "CLASH";
    for (const char* type : {"SITE", "ZONE", "EQUI", "PIPE", "BRAN", "STRU", "FRMW", "SUBS", "HANG", "SCTN", "PANE",
                             "GENSEC", "NOZZ", "BOX", "CYLI", "ELBO", "TEE", "FLAN", "GASK", "VALV"}) {
        twenty += std::string(" OPTION IGNORE ") + type;
    }
    type_command_line(twenty);
    // The twenty-first abandons the rest of its line.
    options("CLASH OPTION IGNORE ATTA OPTION CLASHES ONLY");
    line("--- end");
    return 0;
}

TEST_F(ClashCommands, OptionsAndTypeListsKeepTheirOrderAndLimits) {
    const Outcome outcome = check_on_design(options_are_set);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "ignored EQUI STRU SUBE TMPL | only 0 branch 1 sections 0 | 13 significant, last NOZZ\n"
              "ignored STRU SUBE TMPL | only 1 branch 2 sections 1 | 13 significant, last NOZZ\n"
              "(69,17)   Clashes are not ignored within EQUI\n"
              "CLASH OPTION INCLUDE EQUI\n"
              "ignored STRU SUBE TMPL | only 1 branch 2 sections 1 | 13 significant, last NOZZ\n"
              "ignored STRU SUBE TMPL | only 1 branch 2 sections 1 | 13 significant, last BOX\n"
              "(69,13)   NOZZ is not a significant type\n"
              "CLASH REMOVE SIGNIFICANT NOZZ\n"
              "ignored STRU SUBE TMPL | only 1 branch 2 sections 1 | 13 significant, last BOX\n"
              "ignored | only 0 branch 1 sections 0 | 13 significant, last NOZZ\n"
              "\n"
              "(69,16)   Clashes are already ignored within twenty types\n"
              "CLASH OPTION IGNORE ATTA OPTION CLASHES ONLY\n"
              "ignored SITE ZONE EQUI PIPE BRAN STRU FRMW SUBS HANG SCTN PANE GENSEC NOZZ BOX CYLI ELBO TEE FLAN GASK "
              "VALV | only 0 branch 1 sections 0 | 13 significant, last NOZZ\n"
              "--- end\n")
        << outcome.err;
}

// Shows the report settings in one line, so that an option changing a neighbour's value is seen
// too. The series base is read from the clash store and not from the settings; it goes from 0 to
// 10 at the third line typed.
void report_options(const std::string& typed) {
    type_command_line(typed);
    const ClashSettings& s = clash_settings();
    const ReportLevel& l = s.reportLevel;
    std::string pairs;
    // The nine flags print in index order, 3 x first + second. LEVEL HH HS gives 101000100: HH is
    // index 0, HS is index 2, and its mirror SH, index 6, is set along with it though only HS was
    // typed.
    for (const bool on : l.pairs) pairs += on ? "1" : "0";
    line("reference " + std::to_string(s.reportReference) + " numbering " + std::to_string(s.reportNumbering) +
         " header " + std::to_string(s.reportHeader) + " macro " + std::to_string(s.reportMacroOn) + " duplicates " +
         std::to_string(s.reportDuplicates) + " position " + std::to_string(s.reportPosition) + " | level " + pairs +
         " np " + std::to_string(l.not_proven) + " all " + std::to_string(l.all) + " kinds " +
         std::to_string(l.clashes) + std::to_string(l.touches) + std::to_string(l.clearances) + " | series " +
         std::to_string(clash_store().report_series_base));
}

int report_options_are_switched() {
    start_clash_facility();
    line("--- checks");
    // REFERENCE has no ON of its own: the names gather until ON or OFF comes and then switch
    // together.
    report_options("CLASH REPORT REFERENCE NUMBERING ON");
    // With no option named before it, ON leaves the printed values as they were; the macro in
    // particular stays 0.
    report_options("CLASH REPORT ON");
    // One OFF clears both the header and the reference, while numbering, not named here, stays 1.
    // FIRST ALL is held as -1 for the duplicates, and SITE as 2 for the position.
    report_options("CLASH REPORT HEADER REFERENCE OFF DUPLICATES FIRST ALL POSITION SITE");
    // Naming pairs and one kind narrows a level that took everything: np and all drop to 0 and the
    // kinds go from 111 to 010.
    report_options("CLASH REPORT LEVEL HH HS TOUCHES");
    // The level's first pair of a command clears the kinds given before it.
    report_options("CLASH REPORT CLEARANCES LEVEL NP");
    // Refused, as no report template has been read in this child; the macro stays 0 and the level
    // keeps what the line before gave it.
    report_options("CLASH REPORT MACRO ON");
    // ALL and ALLKINDS bring back 1 and 111, and FIRST alone brings the duplicates from -1 to 0.
    // The header and the reference stay off, since nothing in this line names them.
    report_options("CLASH REPORT LEVEL ALL ALLKINDS DUPLICATES FIRST POSITION OFF");
    line("--- end");
    return 0;
}

TEST_F(ClashCommands, ReportOptionsWaitForOnOrOffAndTheLevelIsClearedOnce) {
    const Outcome outcome = check_on_design(report_options_are_switched);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "reference 1 numbering 1 header 1 macro 0 duplicates 0 position 0 | level 000000000 np 1 all 1 kinds "
              "111 | series 0\n"
              "reference 1 numbering 1 header 1 macro 0 duplicates 0 position 0 | level 000000000 np 1 all 1 kinds "
              "111 | series 0\n"
              "reference 0 numbering 1 header 0 macro 0 duplicates -1 position 2 | level 000000000 np 1 all 1 kinds "
              "111 | series 10\n"
              // HH, HS and SH by 3 x first + second representation.
              "reference 0 numbering 1 header 0 macro 0 duplicates -1 position 2 | level 101000100 np 0 all 0 kinds "
              "010 | series 10\n"
              "reference 0 numbering 1 header 0 macro 0 duplicates -1 position 2 | level 000000000 np 1 all 0 kinds "
              "000 | series 10\n"
              "(69,68)   No report template has been read\n"
              "CLASH REPORT MACRO ON\n"
              "reference 0 numbering 1 header 0 macro 0 duplicates -1 position 2 | level 000000000 np 1 all 0 kinds "
              "000 | series 10\n"
              "reference 0 numbering 1 header 0 macro 0 duplicates 0 position 0 | level 000000000 np 1 all 1 kinds "
              "111 | series 10\n"
              "--- end\n")
        << outcome.err;
}

// Reads the element the command left identified in the settings. It remains there when the command
// itself fails, which is what lets a refused removal serve as the probe.
void identified(const std::string& typed) {
    type_command_line(typed);
    const ClashSettings& s = clash_settings();
    line("identified " + name_of(s.identified) + (s.identifiedTube ? " tube" : ""));
}

int tubes_are_identified() {
    start_clash_facility();
    line("--- checks");
    // A tube is held as the element it leaves plus a flag, so this one is /P100/EL1 itself with
    // the flag set.
    identified("CLASH REMOVE PAIR LEAVE TUBE OF /P100/EL1 /EQC1");
    // The tube arriving at the branch's first component leaves no component, so it is named by the
    // branch: /P100/B1 tube, the same as the head tube asked for below.
    identified("CLASH REMOVE PAIR ARRIVE TUBE OF /P100/EL1 /EQC1");
    // The tail tube leaves the last component and so comes out as /P100/EL1 tube, the same as the
    // leave tube in the first check.
    identified("CLASH REMOVE PAIR TAIL TUBE OF /P100/B1 /EQC1");
    identified("CLASH REMOVE PAIR HEAD TUBE OF /P100/B1 /EQC1");
    // An equipment has neither a head nor a tail. The command is refused, and /EQC2 stays
    // identified without the tube flag.
    identified("CLASH REMOVE PAIR HEAD TUBE OF /EQC2 /EQC1");
    line("--- end");
    return 0;
}

TEST_F(ClashCommands, TubesAreNamedByTheElementTheyLeave) {
    const Outcome outcome = check_on_design(tubes_are_identified);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    // No approvals: each removal of a pair fails after its first element.
    for (const char* expected : {"identified /P100/EL1 tube\n", "identified /P100/B1 tube\n"}) {
        EXPECT_NE(checks.find(expected), std::string::npos) << expected << checks;
    }
    EXPECT_NE(checks.find("(69,48)   There is no approval between "), std::string::npos) << checks;
    // The messages in between are left out of the comparison, so the identified lines are gathered
    // by themselves, in the order printed.
    std::vector<std::string> identified_lines;
    for (std::size_t at = checks.find("identified "); at != std::string::npos;
         at = checks.find("identified ", at + 1)) {
        // The length is the distance to the line's end, which leaves the newline out of the
        // gathered text.
        identified_lines.push_back(checks.substr(at, checks.find('\n', at) - at));
    }
    EXPECT_EQ(identified_lines, (std::vector<std::string>{"identified /P100/EL1 tube", "identified /P100/B1 tube",
                                                          "identified /P100/EL1 tube", "identified /P100/B1 tube",
                                                          "identified /EQC2"}));
    EXPECT_NE(checks.find("(69,5)    Only a branch or a hanger has a head or tail tube\n"), std::string::npos)
        << checks;
}

// Gives two views of one list: the elements that the walk returns, and the number of records
// behind them. They differ when a zone is listed, as its members have records but are not returned
// by the walk.
std::string list_text(int32_t list) {
    std::string text = "list " + std::to_string(list) + ":";
    std::array<int32_t, 2> element{};
    bool tube = false;
    bool end = false;
    // Only the first call passes start as true; the later ones go on from where the walk stands.
    // The end flag is tested before the element is used, so an empty list prints no names.
    for (bool start = true;; start = false) {
        CLOOUT(list, start, element, tube, end);
        if (end) break;
        text += " " + name_of(element);
    }
    int32_t records = 0;
    // The loop has no step of its own: CLISTN moves record on, starting from 0, and its result
    // ends the count. For /ZONEC this gives 9, the zone and its eight equipments, against a member
    // count of 1.
    for (int32_t record = 0; CLISTN(clash_store().lists[static_cast<std::size_t>(list)], record);) ++records;
    return text + " | " + std::to_string(records) + " records, " +
           std::to_string(clash_store().member_count[static_cast<std::size_t>(list)]) + " members";
}

// Both lists are printed after every command, so a change to one that disturbed the other would
// show. The word "all" is a flag beside the obstruction list, which then has 0 records.
void lists(const std::string& typed) {
    type_command_line(typed);
    line(list_text(kObstructionList) + (clash_store().all[kObstructionList] ? " all" : "") + " / " +
         list_text(kExclusionList));
}

int lists_are_kept() {
    start_clash_facility();
    line("--- checks");
    // The obstruction list is ALL from the start, so a single element cannot be added. The refused
    // line still matters: the next one names no element, and it is /ZONEC that enters the
    // exclusion list.
    lists("CLASH /ZONEC OBSTRUCTION ADD");
    // The zone brings its eight equipments as members.
    lists("CLASH OBSTRUCTION EXCLUDE");
    // Refused although the walk shows only /ZONEC, because /EQC2 is already there as one of the
    // zone's members.
    lists("CLASH /EQC2 OBSTRUCTION EXCLUDE");
    // /BC1 is not among the zone's eight members, so it is taken as an entry of its own: 10
    // records, 2 members.
    lists("CLASH /BC1 OBSTRUCTION EXCLUDE");
    // A member that came with its zone cannot be taken out by itself; to the command it is not in
    // the list.
    lists("CLASH /EQC3 REMOVE EXCLUSION");
    // Removing the zone takes its members along: 10 records less 9 leave the one of /BC1. The
    // equipments can then be entered by themselves.
    lists("CLASH /ZONEC REMOVE EXCLUSION");
    lists("CLASH /EQC1 OBSTRUCTION EXCLUDE");
    lists("CLASH /EQC2 OBSTRUCTION EXCLUDE");
    // /BC1 stands first here. Removed and added again it comes last, after /EQC1 and /EQC2, so the
    // walk follows the order of addition and an old place is not kept.
    lists("CLASH /BC1 REMOVE EXCLUSION");
    lists("CLASH /BC1 OBSTRUCTION EXCLUDE");
    // An element of a type that takes no part in clash checks is refused, and the list is
    // unchanged.
    lists("CLASH /BORE OBSTRUCTION EXCLUDE");
    lists("CLASH ALL OBSTRUCTION EXCLUDE");
    // This clears the ALL flag and leaves an empty obstruction list, so that single elements can
    // be added next. The exclusion list keeps its three.
    lists("CLASH ALL REMOVE OBSTRUCTION");
    // One command takes several elements and keeps them as typed, /EQC3 before /EQC1.
    lists("CLASH /EQC3 /EQC1 OBSTRUCTION ADD");
    // The module's special list of obstructions reads the same members.
    std::string special = "special:";
    // This form of CLOOUT has no start flag: the index carries the position from call to call, so
    // it must begin at 0 and live outside the loop.
    int32_t index = 0;
    for (;;) {
        std::array<int32_t, 2> element{};
        bool tube = false;
        bool ended = false;
        CLOOUT(index, element, tube, ended);
        if (ended) break;
        special += " " + name_of(element);
    }
    line(special);
    // Going back to ALL drops the two single entries: the list has 0 records again, as after
    // start-up.
    lists("CLASH ALL OBSTRUCTION ADD");
    line("--- end");
    return 0;
}

TEST_F(ClashCommands, ElementListsNumberTheirAdditionsAndKeepAZonesMembers) {
    const Outcome outcome = check_on_design(lists_are_kept);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The whole text is compared, so the order of the elements, the counts and the place of each
    // refusal are all fixed. A change in how many equipments /ZONEC has in the sample would alter
    // the record counts here.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "(69,67)   The obstruction list is already ALL\n"
              "CLASH /ZONEC OBSTRUCTION ADD\n"
              "list 1: | 0 records, 0 members all / list 3: | 0 records, 0 members\n"
              "list 1: | 0 records, 0 members all / list 3: /ZONEC | 9 records, 1 members\n"
              "(69,80)   EQUI /EQC2 is already in the exclusion list\n"
              "CLASH /EQC2 OBSTRUCTION EXCLUDE\n"
              "list 1: | 0 records, 0 members all / list 3: /ZONEC | 9 records, 1 members\n"
              "list 1: | 0 records, 0 members all / list 3: /ZONEC /BC1 | 10 records, 2 members\n"
              "(69,81)   EQUI /EQC3 is not in the exclusion list\n"
              "CLASH /EQC3 REMOVE EXCLUSION\n"
              "list 1: | 0 records, 0 members all / list 3: /ZONEC /BC1 | 10 records, 2 members\n"
              "list 1: | 0 records, 0 members all / list 3: /BC1 | 1 records, 1 members\n"
              "list 1: | 0 records, 0 members all / list 3: /BC1 /EQC1 | 2 records, 2 members\n"
              "list 1: | 0 records, 0 members all / list 3: /BC1 /EQC1 /EQC2 | 3 records, 3 members\n"
              "list 1: | 0 records, 0 members all / list 3: /EQC1 /EQC2 | 2 records, 2 members\n"
              "list 1: | 0 records, 0 members all / list 3: /EQC1 /EQC2 /BC1 | 3 records, 3 members\n"
              "(69,6)    NCYL /BORE cannot take part in a clash check\n"
              "CLASH /BORE OBSTRUCTION EXCLUDE\n"
              "list 1: | 0 records, 0 members all / list 3: /EQC1 /EQC2 /BC1 | 3 records, 3 members\n"
              "\n"
              "(69,79)   The exclusion list cannot be ALL\n"
              "CLASH ALL OBSTRUCTION EXCLUDE\n"
              "list 1: | 0 records, 0 members all / list 3: /EQC1 /EQC2 /BC1 | 3 records, 3 members\n"
              "list 1: | 0 records, 0 members / list 3: /EQC1 /EQC2 /BC1 | 3 records, 3 members\n"
              "list 1: /EQC3 /EQC1 | 2 records, 2 members / list 3: /EQC1 /EQC2 /BC1 | 3 records, 3 members\n"
              "special: /EQC3 /EQC1\n"
              "list 1: | 0 records, 0 members all / list 3: /EQC1 /EQC2 /BC1 | 3 records, 3 members\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
