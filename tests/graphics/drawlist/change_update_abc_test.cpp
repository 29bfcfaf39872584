// The update after changes on ABC in graphics mode, commands run as the
// host runs them through the module's plugs: a size changed rebuilds
// exactly the primitive's segment, a move re-sends one matrix, an undone
// move rebuilds the moved element's structure, an undone creation leaves
// the draw list and comes back with the redo, new elements are drawn at
// once, the kinds merge, and the change list is empty after every update.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/undo/undo_entries.h"
#include "draw_list_fixture.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/krv_observable.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "module/host_events.h"
#include "support/recorded_host_events.h"
#include "module/module_mode.h"
#include "module/module_plugs.h"
#include "project_commands_fixture.h"
#include "ui/forms/forms_update.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// Commands are run against a drawn sample design, and the test then looks at what happened in the
// segment forest, the change list and the draw list. A check takes a snapshot or counters, runs a
// command followed by the deferred update, and prints the difference, which the tests at the end
// compare with fixed texts. The check functions all begin with start_changes(), which switches
// graphics mode on and draws /ZONEG. Within a check the steps share the design, so later ones
// build on earlier edits. The names here replace reference numbers in the dump.
constexpr std::array<const char*, 4> kNamed = {"/VESSEL", "/SHELL", "/PUMP", "/CASING"};

// The dump names segments by their two reference numbers. Those of the elements in kNamed are
// replaced by the name, so that the expected texts can say "segment /PUMP"; other segments keep
// their numbers.
std::vector<std::string> dump_lines() {
    std::istringstream lines(pelvane::pelvane_dump_tree());
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);) {
        for (const char* name : kNamed) {
            const std::array<int32_t, 2> ref = sample_element(name);
            // The closing space belongs to the match: without it the reference 8194 10 would also
            // be found at the start of 8194 106.
            const std::string words = "segment " + std::to_string(ref[0]) + " " + std::to_string(ref[1]) + " ";
            const std::size_t at = line.find(words);
            if (at != std::string::npos) line.replace(at, words.size(), std::string("segment ") + name + " ");
        }
        out.push_back(line);
    }
    return out;
}

// What a command changed in the forest: the counters' differences and the
// dump lines gone and come, in dump order.
class ForestChange {
public:
    // The snapshot is taken on construction, so the object must be made before the command whose
    // effect is wanted and after any command whose effect is to be left out.
    ForestChange() : before_(dump_lines()), counters_(pelvane::pelvane_counters()) {}

    std::string report() const {
        const pelvane::Counters now = pelvane::pelvane_counters();
        // The counters show work that the lines cannot. A segment rebuilt with the same content
        // leaves its lines as they were, yet counts as one deleted and one defined.
        std::string text = "defined " + std::to_string(now.segments_defined - counters_.segments_defined) +
                           ", deleted " + std::to_string(now.segments_deleted - counters_.segments_deleted) +
                           ", primitives " + std::to_string(now.primitives_defined - counters_.primitives_defined) +
                           ", matrices " + std::to_string(now.matrices_set - counters_.matrices_set) + "\n";
        const std::vector<std::string> after = dump_lines();
        // Lines are compared by their text and not by their position. A line that merely moved, or
        // one of several equal lines that went away, is therefore not reported.
        for (const std::string& line : before_) {
            if (std::find(after.begin(), after.end(), line) == after.end()) text += "- " + line + "\n";
        }
        for (const std::string& line : after) {
            if (std::find(before_.begin(), before_.end(), line) == before_.end()) text += "+ " + line + "\n";
        }
        return text;
    }

private:
    std::vector<std::string> before_;
    pelvane::Counters counters_;
};

void start_changes() {
    start_draw_list();
    // Bit 0 of the mode is graphics mode here. It is set on top of the present mode so that other
    // bits keep their values; the last step of change_checks clears the same bit.
    SETMOD(QRYMOD() | 1);
    krv_create_graphics_mngr();
    DEMPGI();
    KRVPLG();
    // The zone's elements have to be in the draw list beforehand, since the checks watch segments
    // being changed and not the first drawing.
    drawlist_add_element(sample_element("/ZONEG"));
}


// A command as the host runs it: the line (whose changes the module's
// plugs record), then the deferred forms update, which calls the update
// plug.
void host_command(std::string_view line) {
    type_command_line(line);
    // The typed line alone leaves its changes recorded. The checks that print a change list of 0
    // words after a command rely on this call having run the update.
    FZXUPD();
}

// Makes the element current as a user does and lets the update colour its
// group, so that the dumps taken next compare like with like.
void navigate(std::string_view name) { host_command(name); }

// What the command changed in the forest.
std::string forest_change_of(std::string_view line) {
    // The snapshot comes before the command. Callers navigate to the element first, so the change
    // of group colour is already in the snapshot and stays out of the report.
    const ForestChange change;
    host_command(line);
    return change.report();
}

void report_list(std::string_view when) {
    // The length is in words and not in entries: one recorded element takes 3 words, and 0 means
    // that the update has consumed the list.
    check_output_line(std::string(when) + ": change list words " +
                      std::to_string(HQLNIR(change_list_record().change_list)));
}

int change_checks() {
    start_changes();
    check_output_line("--- checks");
    const std::array<int32_t, 2> casing = sample_element("/CASING");
    const std::array<int32_t, 2> pump = sample_element("/PUMP");

    check_output_line("- a size: the primitive's segment alone is rebuilt");
    navigate("/CASING");
    // A diameter of 700 changes the radius in the primitive's data from 300 to 350 and its box in
    // x from 4700-5300 to 4650-5350. Four primitives are counted although one line differs,
    // because the three p-point markers are defined again with the same text.
    check_output_line(forest_change_of("DIAM 700"));
    report_list("after DIAM");

    check_output_line("- a move: one matrix, no segment");
    navigate("/PUMP");
    // The boxes in the dump are in the coordinates of the design, so the lines of the primitives
    // below /PUMP differ by 100 in x even though no primitive is defined again. The counters, 0
    // primitives and 1 matrix, are what prove the cheap update.
    check_output_line(forest_change_of("MOVE E DISTANCE 100"));
    report_list("after MOVE");

    check_output_line("- kinds merge to the larger, in either order");
    for (const std::array<int32_t, 2>& kinds : {std::array<int32_t, 2>{3, 4}, std::array<int32_t, 2>{4, 3}}) {
        // Both kinds are recorded with no update between them, so the second meets the entry of
        // the first. The result is one entry of 3 words for the element, whose third word holds
        // the larger kind, 4, for 3 then 4 as well as for 4 then 3.
        for (const int32_t kind : kinds) EVALCD(pump, kind);
        const int32_t list = change_list_record().change_list;
        check_output_line("kinds " + std::to_string(kinds[0]) + " " + std::to_string(kinds[1]) + ": words " +
                          std::to_string(HQLNIR(list)) + ", kind " + std::to_string(HGETI1(list, 3)));
        // The list is emptied by hand because no update runs here. Otherwise the second pair would
        // meet the 4 left by the first, and the DESC check below would not start from 0 words.
        CHAINI();
    }

    check_output_line("- an attribute without graphical effect records nothing");
    // The record call is made directly, without an update after it, so 0 words means that nothing
    // was recorded and not that an update cleared it.
    EVALAT(pump, name_code("EQUI"), name_code("DESC"));
    report_list("after DESC");

    check_output_line("- a notice from another library runs the update through the proxy");
    // An entry must be waiting before the notice is sent; with an empty list, the 0 words printed
    // afterwards would say nothing about whether the update ran.
    EVALCD(pump, kChangeMoved);
    // The result is not used. The call is made so that the proxy exists before the observable
    // sends its notice.
    KRV_KorvalProxy::instance();
    KRV_Observable::instance()->Notify(nullptr);
    report_list("after the notice");

    check_output_line("- terminal mode records nothing");
    // This step stands last because the mode is not put back. The attribute is the diameter, which
    // had a graphical effect in the first step, so the empty list comes from the mode and not from
    // the attribute.
    SETMOD(QRYMOD() & ~1);
    EVALAT(casing, name_code("CYLI"), name_code("DIAM"));
    report_list("in terminal mode");
    return 0;
}

std::string segments_of(std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) {
        const std::array<int32_t, 2> ref = sample_element(name);
        // A segment carries the reference of its element as its name, so asking whether that
        // segment exists tells whether the element is drawn.
        text += std::string(text.empty() ? "" : ", ") + name + " " +
                (pelvane::GLXIST({ref[0], ref[1]}) == 1 ? "drawn" : "not drawn");
    }
    return text;
}

// An undo as the host runs it: back to the mark, then the deferred forms
// update.
void host_undo() {
    // As with a typed command, the undo comes first and the update after it; the segments are
    // looked at once both are done.
    UMUNDO();
    FZXUPD();
}

int undo_checks() {
    start_changes();
    check_output_line("--- checks");
    check_output_line("- an undone move: the structure is rebuilt, nothing else");
    navigate("/PUMP");
    // The mark is set after navigating and before the move, so the undo takes back the move and
    // leaves /PUMP current with its group colour of 195 in both dumps.
    UMMARK();
    host_command("MOVE E DISTANCE 100");
    {
        // The snapshot is made after the move, so the report covers the undo alone: the lines that
        // go are those at x 5100 and the lines that come are those at 5000.
        const ForestChange change;
        host_undo();
        check_output_line(change.report());
    }
    report_list("after UNDO");

    check_output_line("- an undone creation leaves the draw list and tells the host nothing");
    // The zone is made current so that the new EQUI is created in it, and before the mark, so that
    // the undo does not reach back over this step.
    host_command("/ZONEG");
    UMMARK();
    host_command("NEW EQUI /UNDONE");
    // The reference is kept now because the undo takes away the element that the name stands for;
    // the check afterwards asks for the segment by these numbers.
    const std::array<int32_t, 2> created = sample_element("/UNDONE");
    check_output_line(segments_of({"/UNDONE"}) + ", entries " + std::to_string(DRLLEN()));
    // The events of the creation are thrown away, so the count that follows sees what the undo
    // itself told the host.
    recorded_host_events().clear();
    host_undo();
    int32_t deletions_told = 0;
    // The comparison adds 1 for an event of deletion and 0 for another kind. The expected sum is
    // 0, although the entries fall from 7 to 6.
    for (const HostEvent& event : recorded_host_events()) deletions_told += event.type == kHostElementDeleted;
    check_output_line(std::string(pelvane::GLXIST({created[0], created[1]}) == 1 ? "drawn" : "not drawn") +
                      ", entries " + std::to_string(DRLLEN()) + ", deletions told " + std::to_string(deletions_told));
    report_list("after UNDO");

    check_output_line("- a redone creation is drawn again");
    UMREDO();
    FZXUPD();
    // The name can be looked up again after the redo, so this line needs no saved reference. Seven
    // entries show that the element is back in the draw list as well as in the forest.
    check_output_line(segments_of({"/UNDONE"}) + ", entries " + std::to_string(DRLLEN()));
    report_list("after REDO");
    return 0;
}

int new_element_checks() {
    start_changes();
    check_output_line("--- checks");
    check_output_line("- a new member is built into its drawn owner's structure");
    navigate("/PUMP");
    host_command("NEW CYLI /NEWCYL DIAM 100 HEIG 100");
    // The new cylinder has a segment of its own but no entry: the count stays at 6, while the EQUI
    // made next under the zone raises it to 7.
    check_output_line(segments_of({"/NEWCYL"}) + ", entries " + std::to_string(DRLLEN()));

    check_output_line("- a new list top joins the draw list at once");
    host_command("/ZONEG");
    host_command("NEW EQUI /NEWEQ");
    check_output_line(segments_of({"/NEWEQ"}) + ", entries " + std::to_string(DRLLEN()));

    check_output_line("- a component's rebuild takes the tubes on both sides");
    // The branch has to be drawn before the counters are read, or its first drawing would be
    // counted with the rebuild of the elbow.
    drawlist_add_element(sample_element("/P100/B1"));
    navigate("/P100/EL1");
    {
        const pelvane::Counters before = pelvane::pelvane_counters();
        EVALAT(sample_element("/P100/EL1"), name_code("ELBO"), name_code("SPRE"));
        // The flag is read between the recording and the update, while it still tells what the
        // record call set.
        check_output_line(std::string("p-line flag ") + (change_list_record().pline_changed ? "set" : "clear"));
        // The update is called directly here and not through the forms update, because the change
        // was recorded by hand and no command line was typed.
        UPDATD();
        const pelvane::Counters after = pelvane::pelvane_counters();
        // The branch's own tube piece is rebuilt where the model building put
        // it: inside the branch's segment.
        const std::array<int32_t, 2> branch = sample_element("/P100/B1");
        // The tube piece is named by the branch's reference with its first number negated. GLGOTO
        // makes that segment current, and the call after it asks which segment it lies in.
        pelvane::GLGOTO({-branch[0], branch[1]});
        pelvane::SegmentName owner{};
        const bool owned = pelvane::GLGSEG(302, owner);
        // owned is tested first, so the owner is compared only when one was found. A tube rebuilt
        // outside the branch's segment would print "elsewhere", although the counts of deleted and
        // defined segments would be the same.
        check_output_line(std::string("head tube ") +
                          (owned && owner == pelvane::SegmentName{branch[0], branch[1]} ? "in the branch" : "elsewhere"));
        check_output_line("deleted " + std::to_string(after.segments_deleted - before.segments_deleted) +
                          ", defined " + std::to_string(after.segments_defined - before.segments_defined));
    }

    check_output_line("- an element deleted after its change is skipped");
    const std::array<int32_t, 2> gone = sample_element("/NEWCYL");
    // The change is recorded first and the element deleted afterwards, with no update between, so
    // the list still names an element that is gone when UPDATD runs.
    EVALAT(gone, name_code("CYLI"), name_code("DIAM"));
    go_to_reference(gone);
    DDELET();
    muvo_install_factory_for_mode(krv_module_mode());
    MUVO_ElementList taken;
    // Changes gathered by the earlier steps are taken out and dropped, so the size printed at the
    // end belongs to the update that follows.
    KRV_Observable::instance()->asKorvalObservable()->takeChanges(taken);
    taken.clear();
    const pelvane::Counters before = pelvane::pelvane_counters();
    // The update must pass over the deleted element and still empty the list: 0 words remain and
    // no segment is defined, yet one change is told.
    UPDATD();
    KRV_Observable::instance()->asKorvalObservable()->takeChanges(taken);
    check_output_line("change list words " + std::to_string(HQLNIR(change_list_record().change_list)) +
                      ", defined " + std::to_string(pelvane::pelvane_counters().segments_defined - before.segments_defined) +
                      ", changes told " + std::to_string(taken.size()));
    return 0;
}

// The attributes of a named segment in the dump.
std::string attributes_of(const char* name) {
    // The search relies on the names put in by dump_lines(), so an element that is not in kNamed
    // is reported as missing even when it is drawn.
    for (const std::string& line : dump_lines()) {
        const std::size_t at = line.find(std::string("segment ") + name + " ");
        if (at == std::string::npos) continue;
        // The 11 is the length of "attributes " with its space. From "attributes 1=195 matrix 1 0
        // 0" the text kept is "1=195".
        const std::size_t from = line.find("attributes ", at) + 11;
        return std::string(name) + " " + line.substr(from, line.find(" matrix", from) - from);
    }
    return std::string(name) + " missing";
}

int group_colour_checks() {
    start_changes();
    check_output_line("--- checks");
    // The order is part of the check: a step shows the new group coloured and the one before it
    // restored. /SHELL comes after /VESSEL to stay within one group, and /ZONEG comes last to
    // leave the groups altogether.
    for (const char* name : {"/PUMP", "/VESSEL", "/SHELL", "/ZONEG"}) {
        navigate(name);
        check_output_line(std::string("at ") + name + ": " + attributes_of("/PUMP") + ", " + attributes_of("/VESSEL") +
                          ", " + attributes_of("/SHELL"));
    }
    return 0;
}

class ChangeUpdateOnAbc : public ProjectCommands {};

// In the expected text attribute 1 is the colour. /SHELL loses it when the group moves on, while
// its attribute 2=1 stays throughout.
TEST_F(ChangeUpdateOnAbc, TheCurrentElementsGroupIsColouredAndThePreviousOneRestored) {
    const Outcome outcome = check_on_design(group_colour_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Colour 195 on the group and all below it, 193 on a member that is
    // current, the draw-list colour (194) back on a top, and colour 0 (its
    // top's) on a member when the group moves on.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "at /PUMP: /PUMP 1=195, /VESSEL 1=194, /SHELL 2=1\n"
              "at /VESSEL: /PUMP 1=194, /VESSEL 1=195, /SHELL 1=195 2=1\n"
              "at /SHELL: /PUMP 1=194, /VESSEL 1=195, /SHELL 1=193 2=1\n"
              "at /ZONEG: /PUMP 1=194, /VESSEL 1=194, /SHELL 2=1\n");
}

// Two segments are deleted and defined, /PUMP and its cylinder, and the four primitives are the
// cylinder and its three markers. A plain move, by contrast, costs one matrix and no segment.
TEST_F(ChangeUpdateOnAbc, UndoRebuildsTheMovedStructureAndUndoAndRedoFollowACreation) {
    const Outcome outcome = check_on_design(undo_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The undo lists /PUMP as modified, which rebuilds its structure and
    // its cylinder back at the mark's position; no other line changes.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- an undone move: the structure is rebuilt, nothing else\n"
              "defined 2, deleted 2, primitives 4, matrices 3\n"
              "-     segment /PUMP kind 300 attributes 1=195 matrix 1 0 0 0 0 1 0 0 0 0 1 0 5100 4000 0 1\n"
              "-         primitive 2 identifier 100 42 aux - data 300 1000 box 4800 3700 1000 5400 4300 2000\n"
              "-         primitive 10 identifier 1 0 aux - data 0 0 0 box 5100 4000 1500 5100 4000 1500\n"
              "-         primitive 10 identifier 2 0 aux - data 0 0 0 box 5100 4000 2000 5100 4000 2000\n"
              "-         primitive 10 identifier 3 0 aux - data 0 0 0 box 5100 4000 1000 5100 4000 1000\n"
              "+     segment /PUMP kind 300 attributes 1=195 matrix 1 0 0 0 0 1 0 0 0 0 1 0 5000 4000 0 1\n"
              "+         primitive 2 identifier 100 42 aux - data 300 1000 box 4700 3700 1000 5300 4300 2000\n"
              "+         primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 4000 1500 5000 4000 1500\n"
              "+         primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 4000 2000 5000 4000 2000\n"
              "+         primitive 10 identifier 3 0 aux - data 0 0 0 box 5000 4000 1000 5000 4000 1000\n"
              "\n"
              "after UNDO: change list words 0\n"
              "- an undone creation leaves the draw list and tells the host nothing\n"
              "/UNDONE drawn, entries 7\n"
              "not drawn, entries 6, deletions told 0\n"
              "after UNDO: change list words 0\n"
              "- a redone creation is drawn again\n"
              "/UNDONE drawn, entries 7\n"
              "after REDO: change list words 0\n");
}

// The three segments rebuilt for the elbow are counted in both directions, so a tube that was
// deleted and not drawn again would show as unequal numbers.
TEST_F(ChangeUpdateOnAbc, NewElementsComponentsAndDeletedOnes) {
    const Outcome outcome = check_on_design(new_element_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- a new member is built into its drawn owner's structure\n"
              "/NEWCYL drawn, entries 6\n"
              "- a new list top joins the draw list at once\n"
              "/NEWEQ drawn, entries 7\n"
              "- a component's rebuild takes the tubes on both sides\n"
              "p-line flag set\n"
              // The tube arriving from the head, the elbow, the tube leaving it.
              "head tube in the branch\n"
              "deleted 3, defined 3\n"
              "- an element deleted after its change is skipped\n"
              "change list words 0, defined 0, changes told 1\n");
}

// The steps run on one design: the move starts from the radius of 350 that the step before it
// left, so its lines show 350 on both sides.
TEST_F(ChangeUpdateOnAbc, SegmentsFollowSizesAndMoves) {
    const Outcome outcome = check_on_design(change_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- a size: the primitive's segment alone is rebuilt\n"
              "defined 1, deleted 1, primitives 4, matrices 1\n"
              "-         primitive 2 identifier 100 42 aux - data 300 1000 box 4700 3700 1000 5300 4300 2000\n"
              "+         primitive 2 identifier 100 42 aux - data 350 1000 box 4650 3650 1000 5350 4350 2000\n"
              "\n"
              "after DIAM: change list words 0\n"
              "- a move: one matrix, no segment\n"
              "defined 0, deleted 0, primitives 0, matrices 1\n"
              "-     segment /PUMP kind 300 attributes 1=195 matrix 1 0 0 0 0 1 0 0 0 0 1 0 5000 4000 0 1\n"
              "-         primitive 2 identifier 100 42 aux - data 350 1000 box 4650 3650 1000 5350 4350 2000\n"
              "-         primitive 10 identifier 1 0 aux - data 0 0 0 box 5000 4000 1500 5000 4000 1500\n"
              "-         primitive 10 identifier 2 0 aux - data 0 0 0 box 5000 4000 2000 5000 4000 2000\n"
              "-         primitive 10 identifier 3 0 aux - data 0 0 0 box 5000 4000 1000 5000 4000 1000\n"
              "+     segment /PUMP kind 300 attributes 1=195 matrix 1 0 0 0 0 1 0 0 0 0 1 0 5100 4000 0 1\n"
              "+         primitive 2 identifier 100 42 aux - data 350 1000 box 4750 3650 1000 5450 4350 2000\n"
              "+         primitive 10 identifier 1 0 aux - data 0 0 0 box 5100 4000 1500 5100 4000 1500\n"
              "+         primitive 10 identifier 2 0 aux - data 0 0 0 box 5100 4000 2000 5100 4000 2000\n"
              "+         primitive 10 identifier 3 0 aux - data 0 0 0 box 5100 4000 1000 5100 4000 1000\n"
              "\n"
              "after MOVE: change list words 0\n"
              "- kinds merge to the larger, in either order\n"
              "kinds 3 4: words 3, kind 4\n"
              "kinds 4 3: words 3, kind 4\n"
              "- an attribute without graphical effect records nothing\n"
              "after DESC: change list words 0\n"
              "- a notice from another library runs the update through the proxy\n"
              "after the notice: change list words 0\n"
              "- terminal mode records nothing\n"
              "in terminal mode: change list words 0\n");
}

}  // namespace
}  // namespace krv::testing
