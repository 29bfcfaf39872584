// The engine's entries on the sample drawing /P2-SD and on references that
// are not what an entry expects: the codes they answer, the remembered check
// results, and what every entry leaves behind (no cached object, the
// current element where it was).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "model/elements/objects/db_object.h"
#include "module/krvcases/database_event_plugs.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// What an entry left: the object cache must be empty and the current
// element the one before it.
std::string left_behind(const ElementRef& before) {
    // Empty when both conditions hold, so the expected lines carry no suffix. Two objects left in
    // the cache and a changed current element would add " cache 2 moved" to the entry's line,
    // which makes each printed line check the status and the side effects together.
    std::string text;
    if (DB_Object::cachedObjectCount() != 0) text += " cache " + std::to_string(DB_Object::cachedObjectCount());
    if (current_reference() != before) text += " moved";
    return text;
}

// Ends on /P2-E1, which gives the checks a known current element other than the drawing. An entry
// that goes to the drawing and does not come back is then seen as moved. The error state is
// cleared so that the typed command leaves nothing for the entries to find.
void open_sample() {
    KRVPPG();
    CATPPG();
    ISOPPG();
    type_command_line("/P2-E1");
    db_clear_error();
}

int entry_checks() {
    open_sample();
    check_output_line("--- checks");
    const Ref drawing = sample_element("/P2-SD");
    const Ref weld_group = sample_element("/P2-WG");
    const Ref pipe = sample_element("/P2");
    const Ref elbow = sample_element("/P2-E1");
    // Taken after the last lookup, so a difference found later comes from an entry and not from
    // sample_element.
    const ElementRef before = current_reference();
    int32_t status = -1;

    // A pipe is no spool drawing, yet the expected status is 0: this entry does not report the
    // wrong kind of element, unlike the ones below that answer 499.
    spoolAddToDrawing(pipe.data(), elbow.data(), name_code("ELBO"), status);
    check_output_line("add to a pipe: " + std::to_string(status) + left_behind(before));

    // The outputs start at 7 so that the expected "=0/0 tube 0" proves the entry clears them
    // itself when it fails.
    Ref extremity{7, 7};
    int32_t tube = 7;
    spoolExtremity(weld_group.data(), name_code("WLDGRP"), extremity.data(), tube, status);
    check_output_line("extremity of a weld group: " + std::to_string(status) + " =" + std::to_string(extremity[0]) +
                      "/" + std::to_string(extremity[1]) + " tube " + std::to_string(tube) + left_behind(before));

    const Ref nothing{0, 0};
    for (const char* entry : {"check", "welds", "clear", "remove piece"}) {
        // Set back for each entry; otherwise one that wrote no status would repeat the 499 of the
        // entry before it.
        status = -1;
        const std::string name = entry;
        if (name == "check") spoolDrawingCheck(nothing.data(), status);
        if (name == "welds") spoolDrawingCheckWelds(nothing.data(), -1, -1, status);
        if (name == "clear") spoolDrawingClear(nothing.data(), status);
        if (name == "remove piece") spoolRemovePiece(nothing.data(), status);
        check_output_line(name + " of no element: " + std::to_string(status) + left_behind(before));
    }
    // As with adding to a pipe, a component is the wrong kind of element here and the expected
    // status is still 0.
    spoolDrawingCreate(elbow.data(), -1, status);
    check_output_line("create on a component: " + std::to_string(status) + left_behind(before));

    // A check that passed is remembered until the checks are reset: the
    // drawing is not looked at again.
    spoolResetChecks();
    // The drawing is put into the set by hand. A real check of /P2-SD answers 6, as
    // sample_drawing_checks shows, so the expected 0 can only come from the remembered entry.
    checkedDrawings().insert(DB_Ref(drawing.data()));
    spoolDrawingCheck(drawing.data(), status);
    check_output_line("remembered check: " + std::to_string(status) + left_behind(before));
    // With both flags 0 neither check is asked for. The weld and joint sets do not hold the
    // drawing until the next lines insert it, so this 0 is not a remembered weld or joint result.
    spoolDrawingCheckWelds(drawing.data(), 0, 0, status);
    check_output_line("no weld or joint check asked: " + std::to_string(status) + left_behind(before));
    weldCheckedDrawings().insert(DB_Ref(drawing.data()));
    jointCheckedDrawings().insert(DB_Ref(drawing.data()));
    // All three sets hold the drawing at this point, the path set since the insertion further up,
    // so "0 0 0" shows that the reset empties each of them.
    spoolResetChecks();
    check_output_line("after reset: " + std::to_string(checkedDrawings().size()) + " " +
                      std::to_string(weldCheckedDrawings().size()) + " " +
                      std::to_string(jointCheckedDrawings().size()));
    // Leaving the MDB forgets them too.
    checkedDrawings().insert(DB_Ref(drawing.data()));
    VKRVME();
    check_output_line("after leaving the MDB: " + std::to_string(checkedDrawings().size()));

    int32_t area = 0;
    // Both lists are made in one memory area of their own, which is given up at the end of the
    // check.
    HCRTAR(" ", area);
    int32_t four = 0;
    int32_t empty = 0;
    HCRTEL(area, 4, 0, four);
    HCRTEL(area, 0, 0, empty);
    int32_t state = -1;
    // A list of 4 words has the wrong size and answers state 4, while the list of 0 words below is
    // accepted and answers 0. The state is set to -1 before each call so that neither answer can
    // be a leftover.
    spoolGroupStateList(four, state);
    check_output_line("list of 4 words: " + std::to_string(state) + left_behind(before));
    state = -1;
    spoolGroupStateList(empty, state);
    check_output_line("empty list: " + std::to_string(state) + left_behind(before));
    HDLTAR(area);
    check_output_line("--- end");
    return 0;
}

// The sample drawing's spool and field are two paths: /P2-G1, /P2-V1 and
// /P2-G2 lie between them in no piece.
int sample_drawing_checks() {
    open_sample();
    check_output_line("--- checks");
    const Ref drawing = sample_element("/P2-SD");
    const ElementRef before = current_reference();
    int32_t status = -1;
    // Without the reset, a result remembered earlier could answer the first run.
    spoolResetChecks();
    // Two runs, because a failure must not be remembered: both have to answer 6 and leave the
    // count at 0. Only a pass may be answered from the set.
    for (int run = 1; run <= 2; ++run) {
        spoolDrawingCheck(drawing.data(), status);
        check_output_line("check " + std::to_string(run) + ": " + std::to_string(status) + ", remembered " +
                          std::to_string(checkedDrawings().count(DB_Ref(drawing.data()))) + left_behind(before));
    }
    int32_t state = -1;
    spoolGroupState(drawing.data(), state);
    // States 2 and 3 both print as "not connected", so the test holds whichever of the two the
    // engine answers. Any other state prints its number and fails the comparison.
    check_output_line(std::string("group state: ") + (state == 2 || state == 3 ? "not connected" : std::to_string(state)) +
                      left_behind(before));
    check_output_line("--- end");
    return 0;
}

using SpoolEntries = ProjectCommands;

TEST_F(SpoolEntries, ReferencesOfOtherKindsRememberedChecksAndListsOfTheWrongSize) {
    const Outcome outcome = check_on_design(entry_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "add to a pipe: 0\n"
              "extremity of a weld group: 499 =0/0 tube 0\n"
              "check of no element: 499\n"
              "welds of no element: 499\n"
              "clear of no element: 499\n"
              "remove piece of no element: 499\n"
              "create on a component: 0\n"
              "remembered check: 0\n"
              "no weld or joint check asked: 0\n"
              "after reset: 0 0 0\n"
              "after leaving the MDB: 0\n"
              "list of 4 words: 4\n"
              "empty list: 0\n"
              "--- end\n");
}

TEST_F(SpoolEntries, TheSampleDrawingHasTwoPathsAndAFailedCheckIsNotRemembered) {
    const Outcome outcome = check_on_design(sample_drawing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "check 1: 6, remembered 0\n"
              "check 2: 6, remembered 0\n"
              "group state: not connected\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
