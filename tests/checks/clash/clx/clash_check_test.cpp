// The clash check on the sample's zone of boxes: the box margin and the box
// class as a table, the box-only check's clashes, touches and clearances at
// the centres of their overlaps, the obstruction and exclusion lists, and
// the check list cleaned of what cannot be checked. The checks run in a
// child and print one line each after the line they typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/check_driver.h"
#include "checks/clash/clx_check/pair_decision.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/map_snapshots.h"
#include "system/memory/memory_areas.h"
#include "database/kernel/interface/current_element_calls.h"
#include "clash_child_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using ClashCheck = ProjectCommands;
using Record = std::array<int32_t, kBoxRecordWords>;




// One entry of the clash list as the save walk gives it.
struct Listed {
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    int32_t code = 0;
    std::array<float, 3> at{};
};

std::vector<Listed> listed_clashes() {
    std::vector<Listed> listed;
    Listed entry;
    bool first_tube = false;
    bool second_tube = false;
    int32_t number = 0;
    bool end = false;
    for (bool start = true;; start = false) {
        CLROU2(start, entry.first, first_tube, entry.second, second_tube, entry.code, number, entry.at, end);
        if (end) return listed;
        listed.push_back(entry);
    }
}

// Each clash of the list once, from the element of the smaller name.
void clashes(const std::string& typed) {
    type_command_line(typed);
    std::vector<std::string> found;
    // The report numbers one entry of each clash and leaves its mirror
    // out of the walk: each pair is shown once, by name, whichever entry
    // stands for it.
    for (const Listed& c : listed_clashes()) {
        const bool turned = name_of(c.first) > name_of(c.second);
        int32_t code = c.code;
        if (turned) CLCVRT(c.code, code);
        found.push_back(name_of(turned ? c.second : c.first) + "-" + name_of(turned ? c.first : c.second) + " " +
                        std::to_string(code) + " at " + real(c.at[0]) + " " + real(c.at[1]) + " " + real(c.at[2]));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::string text = "clashes:";
    for (const std::string& f : found) text += " " + f + ";";
    line(text + " list " + std::to_string(clash_settings().checkListCount));
}

Record record_of(const char* name) {
    Record record{};
    DGOTO(sample_element(name));
    map_entry_record(false, record);
    return record;
}

void classes() {
    struct Setting {
        std::string typed;
        int32_t margin;
    };
    for (const Setting& s : std::vector<Setting>{{"CLASH OPTION DEFAULTS", 3},
                                                 {"CLASH OPTION CLASHES ONLY", -17},
                                                 {"CLASH OPTION DEFAULTS CLEARANCE 50", 503},
                                                 {"CLASH OPTION DEFAULTS TOUCH GAP 2", 23}}) {
        type_command_line(s.typed);
        line(s.typed + ": margin " + std::to_string(clash_box_margin()) +
             (clash_box_margin() == s.margin ? "" : " expected " + std::to_string(s.margin)));
    }
    struct Pair {
        std::string typed;
        Record a;
        Record b;
    };
    // Boxes 5 mm apart on X, hard.
    const Record near_a{0, 0, 0, 100, 100, 100, 2};
    const Record near_b{150, 0, 0, 250, 100, 100, 2};
    Record soft_b = near_b;
    soft_b[6] = 1;
    for (const Pair& p : std::vector<Pair>{{"CLASH OPTION DEFAULTS", record_of("/BC1"), record_of("/BC2")},
                                           {"CLASH OPTION DEFAULTS", record_of("/BC4"), record_of("/BC5")},
                                           {"CLASH OPTION DEFAULTS CLEARANCE 50", record_of("/BC5"),
                                            record_of("/BC6")},
                                           {"CLASH OPTION DEFAULTS CLEARANCE 10 TOUCH GAP 2", near_a, near_b},
                                           {"CLASH OPTION DEFAULTS CLEARANCE 10 TOUCH GAP 2", near_a, soft_b},
                                           {"CLASH OPTION DEFAULTS CLEARANCE 10 TOUCH GAP 2", soft_b, near_a},
                                           {"CLASH OPTION DEFAULTS", near_a, near_b}}) {
        type_command_line(p.typed);
        clash_check_work().boxMargin = clash_box_margin();
        std::array<int32_t, 6> overlap{};
        int32_t code = -1;
        CLDMIN(p.a, p.b, overlap, code);
        line("code " + std::to_string(code) + " overlap x " + std::to_string(overlap[0]) + " " +
             std::to_string(overlap[3]));
    }
}

int boxes_are_classed() {
    DCXINI();
    silence_report();
    line("--- checks");
    classes();
    line("--- end");
    return 0;
}

TEST_F(ClashCheck, TheMarginAndTheBoxClassFollowTheSettings) {
    const Outcome outcome = check_on_design(boxes_are_classed);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "CLASH OPTION DEFAULTS: margin 3\n"
              "CLASH OPTION CLASHES ONLY: margin -17\n"
              "CLASH OPTION DEFAULTS CLEARANCE 50: margin 503\n"
              "CLASH OPTION DEFAULTS TOUCH GAP 2: margin 23\n"
              // /BC1 into /BC2 by 100 mm: iminov 1003, a clash.
              "code 1 overlap x 203999 205001\n"
              // /BC5 into /BC4 by 1 mm: 13 < 20, a touch.
              "code 11 overlap x 304989 305001\n"
              // /BC5 to /BC6, 30 mm apart: -300 + 503 = 203 < 500, a clearance.
              "code 21 overlap x 315039 315241\n"
              // 5 mm apart with clearance 10 and gap 2: 53 < 80.
              "code 21 overlap x 99 151\n"
              // A soft second element is the S of HS, a soft first the S of SH.
              "code 23 overlap x 99 151\n"
              "code 27 overlap x 99 151\n"
              // Boxes apart are kept from the class by the map search; alone
              // they read as a touch, as the least overlap is below the depth.
              "code 11 overlap x 149 101\n"
              "--- end\n")
        << outcome.err;
}

int zone_is_checked() {
    DCXINI();
    silence_report();
    line("--- checks");
    // A selection takes BOX as an element type, so the check list comes on a
    // line of its own.
    type_command_line("CLASH /ZONEC");
    clashes("CLASH BOX CHECK");
    const ClashSettings& settings = clash_settings();
    line("mode " + std::to_string(settings.lastCheckMode) + " checked " + std::to_string(settings.lastCheck.count) +
         " clearance " + real(settings.lastCheck.clearance));
    clashes("CLASH CLEARANCE 50 BOX CHECK");
    line("mode " + std::to_string(settings.lastCheckMode) + " clearance " + real(settings.lastCheck.clearance));
    clashes("CLASH OPTION CLASHES ONLY BOX CHECK");
    type_command_line("CLASH OPTION CLASHES TOUCHES CLEARANCE OFF");
    type_command_line("CLASH /EQC2 OBSTRUCTION EXCLUDE");
    type_command_line("CLASH /EQC1");
    clashes("CLASH BOX CHECK");
    // The exclusion list keeps the pair from being found from /BC1's side
    // only: /BC2 finds it.
    type_command_line("CLASH /EQC2");
    clashes("CLASH BOX CHECK");
    line("copied exclusions " + std::to_string(clash_store().member_count[kCheckedExclusionList]));
    type_command_line("CLASH /EQC2 REMOVE EXCLUSION");
    type_command_line("CLASH ALL REMOVE OBSTRUCTION");
    type_command_line("CLASH /EQC5 OBSTRUCTION ADD");
    type_command_line("CLASH /ZONEC");
    clashes("CLASH BOX CHECK");
    type_command_line("CLASH /EQC1");
    clashes("CLASH BOX CHECK");
    type_command_line("CLASH ALL REMOVE OBSTRUCTION");
    clashes("CLASH BOX CHECK");
    type_command_line("CLASH ALL OBSTRUCTION ADD");
    type_command_line("CLASH /EQC1 /BORE /EQC4");
    clashes("CLASH BOX CHECK");
    type_command_line("/EQC4");
    type_command_line("DELETE EQUI");
    clashes("CLASH BOX CHECK");
    line("--- end");
    return 0;
}

TEST_F(ClashCheck, ABoxCheckFindsTheZonesClashTouchAndClearance) {
    const Outcome outcome = check_on_design(zone_is_checked);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // /BC1 into /BC2 by 100 mm at the centre of their overlap, /BC5
              // into /BC4 by 1 mm.
              "clashes: /BC1-/BC2 1 at 20450 0 500; /BC4-/BC5 11 at 30499.5 0 500; list 1\n"
              "mode 3 checked 1 clearance 0\n"
              // /BC5 30 mm clear of /BC6.
              "clashes: /BC1-/BC2 1 at 20450 0 500; /BC4-/BC5 11 at 30499.5 0 500; /BC5-/BC6 21 at 31514 0 500; "
              "list 1\n"
              "mode 3 clearance 50\n"
              "clashes: /BC1-/BC2 1 at 20450 0 500; list 1\n"
              // /BC2 lies below the excluded /EQC2.
              "clashes: list 1\n"
              "clashes: /BC1-/BC2 1 at 20450 0 500; list 1\n"
              "copied exclusions 1\n"
              // Only /EQC5 is an obstruction: the touch is found from /BC4.
              "clashes: /BC4-/BC5 11 at 30499.5 0 500; list 1\n"
              "clashes: list 1\n"
              "(69,66)   The obstruction list is empty: there is nothing to check against\n"
              "CLASH BOX CHECK\n"
              "clashes: list 0\n"
              "Nothing in NCYL /BORE takes part in a clash check\n"
              "clashes: /BC1-/BC2 1 at 20450 0 500; /BC4-/BC5 11 at 30499.5 0 500; list 2\n"
              "/EQC4\n"
              "/ZONEC\n"
              // The deleted equipment leaves the list without a word.
              "clashes: /BC1-/BC2 1 at 20450 0 500; list 1\n"
              "--- end\n")
        << outcome.err;
}

int large_box_is_found() {
    DCXINI();
    silence_report();
    line("--- checks");
    // A box of 25 m, on the top level of the map, whose minimum X is below
    // 0, and a small box inside it, filed by a build (the child has no
    // change list).
    for (const char* typed : {"/ZONEC", "NEW EQUI /EQNEG", "POS E -50000 N 0 U 0",
                              "NEW BOX /BNEG XLEN 25000 YLEN 25000 ZLEN 25000", "OBST 2", "/ZONEC", "NEW EQUI /EQS",
                              "POS E -40000 N 0 U 0", "NEW BOX /BS XLEN 100 YLEN 100 ZLEN 100", "OBST 2",
                              "MAP BUILD", "CLASH /EQS"}) {
        type_command_line(typed);
    }
    type_command_line("CLASH BOX CHECK");
    const std::vector<Listed> listed = listed_clashes();
    const std::array<int32_t, 2> bs = sample_element("/BS");
    const std::array<int32_t, 2> bneg = sample_element("/BNEG");
    for (const Listed& c : listed) {
        const bool pair = (c.first == bs && c.second == bneg) || (c.first == bneg && c.second == bs);
        line(std::string(pair ? "/BS and /BNEG" : "other") + " code " + std::to_string(c.code) + " at " +
             real(c.at[0]) + " " + real(c.at[1]) + " " + real(c.at[2]));
    }
    if (listed.empty()) line("no clash");
    line("--- end");
    return 0;
}

TEST_F(ClashCheck, TheTopLevelIsSearchedOverItsWholeBand) {
    const Outcome outcome = check_on_design(large_box_is_found);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("/BS and /BNEG code 1 at -40000 0 0\n"), std::string::npos) << checks << outcome.err;
}

// The clash list whole, in the order its walk meets the records: each
// record's key and every word of its entries (codes, marks, numbers and
// positions).
std::string whole_clash_list() {
    std::string text;
    for (int32_t record = 0; CLISTN(clash_store().lists[kClashList], record);) {
        for (int32_t word = 1; word <= HQLNIR(record); ++word) text += std::to_string(HGETI1(record, word)) + " ";
        text += "\n";
    }
    return text;
}

int kept_map_finds_what_the_band_walks_find() {
    DCXINI();
    silence_report();
    line("--- checks");
    // A row of 320 more equipment at one height, each box 10 mm into its
    // east neighbour's: their entries share one band on Z and one minimum.
    type_command_line("/ZONEC");
    for (int n = 0; n < 320; ++n) {
        for (const std::string& typed : {std::string("NEW EQUI"), "POS E " + std::to_string(40000 + 90 * n) + " N 20000 U 0",
                                         std::string("NEW BOX XLEN 100 YLEN 100 ZLEN 100"), std::string("/ZONEC")}) {
            type_command_line(typed);
        }
    }
    type_command_line("MAP BUILD");
    std::vector<std::string> lists;
    // Each report marks the entries it shows with a series of its own: both
    // rounds start from the same one.
    const int32_t series = clash_store().report_series_base;
    // The third round asks the kept map by testing each of its entries, as
    // the benchmarks' all-pairs search does, in place of its tree.
    for (const int round : {0, 1, 2}) {
        const bool kept = round != 1;
        clash_store().report_series_base = series;
        set_map_snapshots(kept);
        set_clash_record_indexes(kept);
        if (round == 2) {
            set_map_meeting_search([](const MapSnapshot& map, const BoxTree::Box& asked, std::vector<int32_t>& places) {
                for (std::size_t place = 0; place < map.entries.size(); ++place) {
                    const MapSnapshotEntry& entry = map.entries[place];
                    const auto& w = entry.words;
                    if (entry.word_count == kMapEntryWords && BoxTree::meets({w[0], w[1], w[2], w[3], w[4], w[5]}, asked)) {
                        places.push_back(static_cast<int32_t>(place));
                    }
                }
            });
        }
        std::string both;
        for (const char* checked : {"CLASH /SITEC /SITEG /SITES /PIPING", "CLASH /ZONEC /SITEG"}) {
            type_command_line(checked);
            type_command_line("CLASH CHECK");
            both += whole_clash_list() + "--\n";
            type_command_line("CLASH BOX CHECK");
            both += whole_clash_list() + "--\n";
        }
        lists.push_back(both);
    }
    set_map_meeting_search(nullptr);
    set_map_snapshots(true);
    set_clash_record_indexes(true);
    line(lists[0] == lists[1] ? "the same lists" : "the lists differ:\n" + lists[0] + "and\n" + lists[1]);
    line(lists[0] == lists[2] ? "every entry tested finds the same" : "every entry tested differs:\n" + lists[2]);
    line("records " + std::to_string(std::count(lists[0].begin(), lists[0].end(), '\n')));
    // The zone's members as the obstruction list, more than the check
    // searches from one by one: their database's world is searched, and
    // the zone's clashes are those found with every element an obstruction.
    type_command_line("CLASH /ZONEC");
    clash_store().report_series_base = series;
    type_command_line("CLASH BOX CHECK");
    const std::string with_all = whole_clash_list();
    type_command_line("CLASH ALL REMOVE OBSTRUCTION");
    type_command_line("CLASH /ZONEC OBSTRUCTION ADD");
    clash_store().report_series_base = series;
    type_command_line("CLASH BOX CHECK");
    line(with_all == whole_clash_list() ? "the zone's obstructions find the same" : "the zone's obstructions differ");
    line("roots " + std::to_string(clash_check_work().searchRoots.size()));
    line("--- end");
    return 0;
}

// The map held in memory and the indexes of the store's lists against the
// walk of each band and the search of each list's trees: the same clash
// lists, record by record and word by word, after a full check and a box
// check of sites with tubes, structures and a crowded band.
TEST_F(ClashCheck, TheMapKeptInMemoryFindsWhatTheBandWalksFind) {
    const Outcome outcome = check_on_design(kept_map_finds_what_the_band_walks_find);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("the same lists\n"), std::string::npos) << checks << outcome.err;
    EXPECT_NE(checks.find("every entry tested finds the same\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("the zone's obstructions find the same\nroots 1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("records "), std::string::npos) << checks;
    EXPECT_EQ(checks.find("records 8\n"), std::string::npos) << "nothing found: " << checks;
}

}  // namespace
}  // namespace krv::testing
