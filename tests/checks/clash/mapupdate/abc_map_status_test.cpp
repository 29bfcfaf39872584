// The spatial map of the sample project as mkproject builds it and the host
// opens it: its entries, its records and statuses, the report of all maps,
// volume queries through it and the change list that follows the user's
// changes. The checks run in a child and print one line each.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "database/access/family_registration.h"
#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/volume_walk.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "checks/clash/mapupdate/map_status.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "module/module_plugs.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using ProjectSpatialMap = ProjectCommands;
// Runs map calls and typed commands on a built project and compares the printed text word for
// word. Each check function runs through check_on_design, prints between "--- checks" and "---
// end" and returns 0; its test first requires that status and then compares the lines. The
// functions change entries and statuses as they go, so the order of their steps is part of what is
// tested. This number selects the database in the record and status calls.
constexpr int32_t kDesign = 1;

void line(const std::string& text) { check_output_line(text); }

// Prints an element's own entry and its tube entry in tenths of a millimetre, so 4600 mm appears
// as 46000. It leaves the named element current.
std::string entries_of(const char* name) {
    DGOTO(sample_element(name));
    std::string text = name;
    for (const bool tube : {false, true}) {
        std::array<float, 6> box{};
        int32_t status = 0;
        MAPBOX(tube, box, status);
        text += tube ? " | tube" : " own";
        // A non-zero status means there is no such entry; the box then holds nothing worth
        // printing.
        if (status != 0) {
            text += " none";
            continue;
        }
        for (const float v : box) text += " " + std::to_string(std::lround(v * 10.0F));
    }
    return text;
}

// Joins with single blanks and gives an empty string for an empty vector.
std::string numbers(const std::vector<int32_t>& values) {
    std::string text;
    for (const int32_t v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

int fresh_sample() {
    line("--- checks");
    for (const char* name : {"/SADDLE1", "/SHELL", "/BORE", "/P100/EL1", "/P100/B1", "/N1"}) line(entries_of(name));
    std::vector<int32_t> vector(900);
    // The count goes in as the room in triples and comes back as the number stored, which sets the
    // size of the vector below.
    int32_t count = kMostSessionTriples;
    int32_t status = 0;
    MUQMCE(kDesign, 0, 0, count, vector, status);
    vector.resize(3 * static_cast<std::size_t>(count));
    int32_t extract = 0;
    int32_t session = 0;
    int32_t pair_status = 0;
    MUQMES(kDesign, extract, session, pair_status);
    line("stored " + numbers(vector) + " status " + std::to_string(status) + ", map session " +
         std::to_string(extract) + "/" + std::to_string(session) + " status " + std::to_string(pair_status));
    // Asked twice on purpose: "rows 1" in the expected text shows that the second query adds no
    // second row to the cached statuses.
    MUSQRY(kDesign, status);
    MUSQRY(kDesign, status);
    line("status " + std::to_string(status) + ", rows " + std::to_string(cached_map_statuses()));
    int32_t usable = 0;
    // At level 2 even an up-to-date map gets its line; level 0 in the next check prints nothing.
    MAPSTA(2, usable);
    line("usable " + std::to_string(usable));
    line("--- end");
    return 0;
}

TEST_F(ProjectSpatialMap, TheSampleOpensWithItsMapsBuiltAndUpToDate) {
    // The stored triple "2 1 2" reads as database 2, extract 1, session 2. Status 1 goes with the
    // message that the map is up to date, and usable -1 means it may be used.
    const Outcome outcome = check_on_design(fresh_sample);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Boxes in tenths of a millimetre: a saddle of the turned vessel,
              // the shell and its negative bore (no entry of its own).
              "/SADDLE1 own 46000 9400 0 54000 10600 10000 | tube none\n"
              "/SHELL own 45000 5000 10000 55000 35000 20000 | tube none\n"
              "/BORE own none | tube none\n"
              // The elbow's catalogue box; the branch has no tail connection,
              // so no tube leaves it. The head tube runs from the head up to
              // the elbow's arrive point, 114.3 across (the catalogue's OD).
              "/P100/EL1 own 49429 19429 28476 51524 20572 30572 | tube none\n"
              "/P100/B1 own none | tube 49429 19429 22000 50572 20572 28476\n"
              "/N1 own 49429 19429 20000 50572 20572 22000 | tube none\n"
              "stored 2 1 2 status 0, map session 1/1 status 0\n"
              "status 1, rows 1\n"
              "The spatial map of *TEAM/MODEL is up to date\n"
              "usable -1\n"
              "--- end\n")
        << outcome.err;
}

int statuses_told() {
    line("--- checks");
    for (const int32_t status : {4, 3, 6, 5, 0, 2}) {
        // Sets the status directly, so no map has to be damaged to reach each message.
        MUSSET(kDesign, status);
        // Neither of the two answers, 0 and -1, is 9, so a call that leaves the value alone shows
        // in the output.
        int32_t usable = 9;
        // Printed before MAPSTA, because the message it prints then falls under the status it
        // belongs to.
        line("status " + std::to_string(status));
        MAPSTA(1, usable);
        line("usable " + std::to_string(usable));
        // The silent call must give the same answer as the telling one, with no message between.
        MAPSTA(0, usable);
        line("silently " + std::to_string(usable));
    }
    // Level 3 replaces the message for the single map with one general line, so a status that
    // forbids use is set first.
    MUSSET(kDesign, 4);
    int32_t usable = 9;
    MAPSTA(3, usable);
    line("start-up " + std::to_string(usable));
    line("--- end");
    return 0;
}

// Statuses 4, 5 and 0 forbid the use of the map, while 3, 6 and 2 allow it. Status 0 shares its
// text with 5, and status 2 is usable without a message at level 1.
TEST_F(ProjectSpatialMap, EachStatusIsToldAndSaysWhetherTheMapsMayBeUsed) {
    const Outcome outcome = check_on_design(statuses_told);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "status 4\n"
              "The spatial map of *TEAM/MODEL has discrepancies and cannot be used\n"
              "usable 0\n"
              "silently 0\n"
              "status 3\n"
              "The spatial map of *TEAM/MODEL has entries larger than needed\n"
              "usable -1\n"
              "silently -1\n"
              "status 6\n"
              "*TEAM/MODEL has changed in a way its spatial map cannot confirm\n"
              "usable -1\n"
              "silently -1\n"
              "status 5\n"
              "The spatial map of *TEAM/MODEL is out of date and cannot be used\n"
              "usable 0\n"
              "silently 0\n"
              "status 0\n"
              "The spatial map of *TEAM/MODEL is out of date and cannot be used\n"
              "usable 0\n"
              "silently 0\n"
              "status 2\n"
              "usable -1\n"
              "silently -1\n"
              "A spatial map cannot be used: QUERY MAP tells which\n"
              "start-up 0\n"
              "--- end\n")
        << outcome.err;
}

// Searches a volume for elements of the given types and lists them as name=TYPE. MRFLIS first
// derives the owner and container types that belong to the wanted ones, and MAPELE uses these to
// fill a list with three words per hit: two of reference and one of type. The current element is
// moved to the hits on the way.
std::string found_in(const std::array<float, 6>& volume, std::vector<int32_t> types, bool inside) {
    std::array<int32_t, 200> owners{};
    std::array<int32_t, 200> containers{};
    // Goes in as the room of the array and comes back as the number filled, as does the container
    // count; MAPELE needs the returned values.
    int32_t owner_count = 200;
    int32_t container_count = 200;
    int32_t status = 0;
    MRFLIS(types, static_cast<int32_t>(types.size()), owners, owner_count, containers, container_count, status);
    int32_t list = 0;
    MAPELE(volume, list, types, static_cast<int32_t>(types.size()), owners, owner_count, containers, container_count,
           inside);
    // A negative length is treated as an empty list, since the cast would otherwise ask for a huge
    // vector.
    std::vector<int32_t> words(static_cast<std::size_t>(std::max(HQLNIR(list), 0)));
    if (!words.empty()) HGETIA(list, 1, words, static_cast<int32_t>(words.size()));
    // The words have been copied out by now. Without this each of the nine searches in volumes()
    // would leave its list behind.
    HDLTEL(list);
    std::string text = "status " + std::to_string(status) + ":";
    // The condition looks two words ahead, so an incomplete triple at the end would not be read.
    for (std::size_t at = 0; at + 2 < words.size(); at += 3) {
        DGOTO(std::array<int32_t, 2>{words[at], words[at + 1]});
        std::array<char, 40> name{};
        int32_t characters = 0;
        DGTNTS(name_code("NAME"), name, characters);
        // Reading a name may fail, and the error must not carry over into the next element or
        // search.
        db_clear_error();
        std::array<int32_t, 8> type_text{};
        int32_t length = 0;
        // The type code is unpacked into one integer per character, from which the string below is
        // built.
        HSHTXT(words[at + 2], type_text, 8, length);
        text += " " + std::string(name.data(), static_cast<std::size_t>(std::max(characters, 0))) + "=" +
                std::string(type_text.begin(), type_text.begin() + std::max(length, 0));
    }
    return text;
}

int volumes() {
    line("--- checks");
    const std::vector<int32_t> boxes{name_code("BOX")};
    // The saddle spans 4600 to 5400, 940 to 1060 and 0 to 1000 mm, so this volume encloses it with
    // some room on all sides.
    line("saddle inside " + found_in({4550, 900, -10, 5450, 1100, 1010}, boxes, true));
    // The volume starts in Y exactly where the saddle ends. The shared face is enough for
    // touching, but in the next line the saddle's minimum of 940 lies outside, so nothing is
    // inside.
    line("saddle touching at y 1060 " + found_in({4000, 1060, 0, 6000, 2000, 500}, boxes, false));
    line("saddle inside at y 1060 " + found_in({4000, 1060, 0, 6000, 2000, 500}, boxes, true));
    line("vessel " + found_in({4000, 500, 0, 6000, 3500, 2000}, {name_code("EQUI")}, false));
    // A slim volume within the tube, which is about 114 mm across. The tube has no element of its
    // own, so the hit names the branch with type TUBI.
    line("head tube " + found_in({4990, 1990, 2300, 5010, 2010, 2400}, {name_code("TUBI")}, false));
    line("nothing " + found_in({-100, -100, -100, -50, -50, -50}, boxes, false));
    const std::array<float, 6> row{19000, -1000, -100, 21000, 1000, 1100};
    line("row touching " + found_in(row, boxes, false));
    // /BC2 runs on past the volume's limit, so it is found by touching and not here.
    line("row inside " + found_in(row, boxes, true));
    line("row's equipment " + found_in(row, {name_code("EQUI")}, false));
    line("--- end");
    return 0;
}

// The order of the hits is part of the comparison, as are the lines where nothing is found.
TEST_F(ProjectSpatialMap, VolumesFindTheirElementsThroughTheMap) {
    const Outcome outcome = check_on_design(volumes);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "saddle inside status 0: /SADDLE1=BOX\n"
              "saddle touching at y 1060 status 0: /SADDLE1=BOX\n"
              "saddle inside at y 1060 status 0:\n"
              // The vessel is found once, through its boxes.
              "vessel status 0: /VESSEL=EQUI\n"
              "head tube status 0: /P100/B1=TUBI\n"
              "nothing status 0:\n"
              // /BC2 reaches into the volume from 20400 on; /BC1 lies within.
              "row touching status 0: /BC1=BOX /BC2=BOX\n"
              "row inside status 0: /BC1=BOX\n"
              "row's equipment status 0: /EQC1=EQUI /EQC2=EQUI\n"
              "--- end\n")
        << outcome.err;
}

int changes_followed() {
    // The module's database-event plugs, which fill the change list.
    DEMPGI();
    // Empties the change list, so that what VDEMPR processes below comes from the typed commands.
    MPCNIT();
    KRVPPG();
    CATPPG();
    line("--- checks");
    line(entries_of("/SADDLE1"));
    // Typing a name makes that element current for the next command and echoes it, which explains
    // the bare "/SADDLE1" line in the expected text.
    type_command_line("/SADDLE1");
    type_command_line("POS E -1000 N 0 U 600");
    // The move is in the database but not yet in the map: the entry must still be the old one
    // until VDEMPR runs.
    line("before processing " + entries_of("/SADDLE1"));
    // Refiles the saddle. It now stands 100 mm higher, so its Z range goes from 0..10000 to
    // 1000..11000 tenths.
    VDEMPR();
    line("after " + entries_of("/SADDLE1"));
    type_command_line("/VESSEL");
    // Moves the owner 100 mm east in world coordinates, without touching the saddle or the shell
    // themselves.
    type_command_line("POS E 5100 N 2000 U 0 WRT /*");
    // One change to the owner has to refile what lies below it: both entries move by 1000 tenths
    // in X, and the saddle keeps its earlier rise.
    VDEMPR();
    line("owner moved " + entries_of("/SADDLE1"));
    line(entries_of("/SHELL"));
    line("--- end");
    return 0;
}

// Compares entries before and after processing, which shows both that a change is held back until
// then and that it reaches the elements below a moved owner.
TEST_F(ProjectSpatialMap, TheChangeListRefilesWhatTheUserChanged) {
    const Outcome outcome = check_on_design(changes_followed);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/SADDLE1 own 46000 9400 0 54000 10600 10000 | tube none\n"
              "/SADDLE1\n"
              "before processing /SADDLE1 own 46000 9400 0 54000 10600 10000 | tube none\n"
              "after /SADDLE1 own 46000 9400 1000 54000 10600 11000 | tube none\n"
              "/VESSEL\n"
              "owner moved /SADDLE1 own 47000 9400 1000 55000 10600 11000 | tube none\n"
              "/SHELL own 46000 5000 10000 56000 35000 20000 | tube none\n"
              "--- end\n")
        << outcome.err;
}

// Calls the map functions directly: MAPDB(2) checks and counts, MAPDB(1) builds. After each run
// MUSQRY reads the status that the run left.
int builds_and_checks() {
    // The catalogue's geometry as the host reads it.
    KRVPPG();
    CATPPG();
    line("--- checks");
    const std::array<int32_t, 2> saddle = sample_element("/SADDLE1");
    int32_t status = 0;
    DGOTO(saddle);
    MAPDB(2);
    MUSQRY(kDesign, status);
    line("fresh: status " + std::to_string(status));
    // MAPREM takes no element and works on the current one, so the cursor is set again after the
    // check.
    DGOTO(saddle);
    MAPREM(false);
    MAPDB(2);
    MUSQRY(kDesign, status);
    // The check reports the missing entry and sets status 4 but does not put it back, which is why
    // the entry still prints as none.
    line("entry removed: status " + std::to_string(status) + ", " + entries_of("/SADDLE1"));
    // The build files the entry again and brings the status back to 1.
    MAPDB(1);
    MUSQRY(kDesign, status);
    line("rebuilt: status " + std::to_string(status) + ", " + entries_of("/SADDLE1"));
    DGOTO(saddle);
    // The saddle's box with 5 mm added on every side: 4600 becomes 4595 and 5400 becomes 5405. It
    // still encloses the element, so the finding is status 3, which leaves the map usable, and not
    // 4.
    MAPINS(std::array<float, 6>{4595, 935, -5, 5405, 1065, 1005}, std::array<int32_t, 3>{0, -1, 0}, false);
    MAPDB(2);
    MUSQRY(kDesign, status);
    line("entry enlarged: status " + std::to_string(status));
    line("--- end");
    return 0;
}

// The same findings through the commands a user types.
int typed_checks() {
    KRVPPG();
    CATPPG();
    line("--- checks");
    int32_t status = 0;
    DGOTO(sample_element("/BC3"));
    // Takes the entry away behind the map's back, so that the typed check has something to find.
    MAPREM(false);
    type_command_line("MAP CHECK");
    MUSQRY(kDesign, status);
    line("removed: status " + std::to_string(status));
    // Prints the message for the status that MAP CHECK recorded, without checking again.
    type_command_line("QUERY MAP");
    type_command_line("MAP BUILD");
    MUSQRY(kDesign, status);
    line("rebuilt: status " + std::to_string(status) + ", " + entries_of("/BC3"));
    // /BC1 filed 5 mm larger on every side.
    DGOTO(sample_element("/BC1"));
    // The entry is larger than the box and still covers it, so the check calls it larger than
    // needed and the status is 3. No build follows, and QUERY MAP must tell this finding.
    MAPINS(std::array<float, 6>{19495, -505, -5, 20505, 505, 1005}, std::array<int32_t, 3>{0, -1, 0}, false);
    type_command_line("MAP CHECK");
    MUSQRY(kDesign, status);
    line("enlarged: status " + std::to_string(status));
    type_command_line("QUERY MAP");
    line("--- end");
    return 0;
}

// The typed commands add a closing "complete" line that the direct MAPDB calls do not print. The
// missing entry stays missing until MAP BUILD.
TEST_F(ProjectSpatialMap, TypedChecksCountWithoutWritingAndQueryMapTellsTheirFinding) {
    const Outcome outcome = check_on_design(typed_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "Checking the spatial map of *TEAM/MODEL\n"
              "The map entry of BOX /BC3 is missing\n"
              "1 differences found in the spatial map\n"
              " \n"
              " \n"
              "Spatial map check complete\n"
              "removed: status 4\n"
              "The spatial map of *TEAM/MODEL has discrepancies and cannot be used\n"
              "Building the spatial map of *TEAM/MODEL\n"
              "Spatial map build complete\n"
              "rebuilt: status 1, /BC3 own 218990 -5000 0 228990 5000 10000 | tube none\n"
              "Checking the spatial map of *TEAM/MODEL\n"
              "The map entry of BOX /BC1 is larger than needed\n"
              "1 differences found in the spatial map\n"
              " \n"
              " \n"
              "Spatial map check complete\n"
              "enlarged: status 3\n"
              "The spatial map of *TEAM/MODEL has entries larger than needed\n"
              "--- end\n")
        << outcome.err;
}

// Goes through the findings in turn: 0 differences on a fresh map, then one missing and one
// oversized entry, with statuses 1, 4 and 3. The build between them shows that status 4 is lifted
// by mending the map.
TEST_F(ProjectSpatialMap, ACheckCountsWhatABuildWouldMendAndRecordsItsFinding) {
    const Outcome outcome = check_on_design(builds_and_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "Checking the spatial map of *TEAM/MODEL\n"
              "0 differences found in the spatial map\n"
              " \n"
              " \n"
              "fresh: status 1\n"
              "Checking the spatial map of *TEAM/MODEL\n"
              "The map entry of BOX /SADDLE1 is missing\n"
              "1 differences found in the spatial map\n"
              " \n"
              " \n"
              "entry removed: status 4, /SADDLE1 own none | tube none\n"
              "Building the spatial map of *TEAM/MODEL\n"
              "rebuilt: status 1, /SADDLE1 own 46000 9400 0 54000 10600 10000 | tube none\n"
              "Checking the spatial map of *TEAM/MODEL\n"
              "The map entry of BOX /SADDLE1 is larger than needed\n"
              "1 differences found in the spatial map\n"
              " \n"
              " \n"
              "entry enlarged: status 3\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
