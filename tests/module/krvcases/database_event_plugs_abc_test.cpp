// The module's database-event plugs on the sample project ABC: what a
// deletion does in terminal mode and what the undo counterpart does in
// graphics mode, the host's events, getting work, savework in and out of
// batch mode, the draw list's special selection list (also through a
// selection FROM it), and leaving the MDB.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/session_values.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/draw_list_fixture.h"
#include "module/host_events.h"
#include "support/recorded_host_events.h"
#include "module/interdb_macros.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/module_plugs.h"
#include "module/scmechanism/plug_table.h"
#include "module/version_plugs.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// Drives the database-event plugs in one long run on the sample design and prints what each did to
// the elements, the draw list, the change list and the recorded host events. The steps build on
// each other: elements put in the draw list, deleted or created early are used again later, and
// the input mode stays as the last step set it. Flags and lists are reset just before a call whose
// effect is to be seen. References are compared in the code and printed as fixed words, so the
// expected text need not hold their numbers. A second, separate check calls the version plugs
// through the plug table.
std::string last_event() {
    const std::vector<HostEvent>& sent = recorded_host_events();
    if (sent.empty()) return "no event";
    const HostEvent& event = sent.back();
    return "event " + std::to_string(event.type) + " '" + event.first + "' '" + event.second + "'";
}

std::string reference_words(std::array<int32_t, 2> element) {
    return "=" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
}

// Asks by trying to go there, so the current element may change. The error a failed move leaves is
// cleared, or it would still be pending for the next step.
bool exists(std::array<int32_t, 2> element) {
    const bool found = go_to_reference(element);
    db_clear_error();
    return found;
}

void delete_element(std::string_view name) {
    type_command_line(std::string(name));
    // Cleared after the typed command and before the deletion, so that a later "changed" can only
    // come from ELDEL or what follows it.
    draw_list_record().draw_list_changed = false;
    int32_t status = -1;
    ELDEL(current_element_type(), status);
    check_output_line("ELDEL " + std::string(name) + ": " + std::to_string(status));
}

std::string flag() { return draw_list_record().draw_list_changed ? "changed" : "unchanged"; }

// The triples VKRVLV gives for the special-list word, in a list element of
// the area.
std::string special_list(int32_t area, int32_t word) {
    // The special-list word is the first word of the selection. The index starts at 0 and is
    // expected at 1 when the word is accepted, and still at 0 when it is not.
    const std::array<int32_t, 2> selection{word, 0};
    std::size_t index = 0;
    int32_t list = 0;
    int32_t count = 0;
    int32_t status = -1;
    VKRVLV(selection, index, area, list, count, status);
    std::string text = "status " + std::to_string(status) + ", index " + std::to_string(index) + ", " +
                       (list == 0 ? "no list" : "list") + ", count " + std::to_string(count) + ":";
    for (int32_t i = 0; i < count; ++i) {
        std::array<int32_t, 3> triple{};
        // List words count from 1 and each entry takes three, two for the reference and one for
        // the type: entry 0 starts at word 1, entry 1 at word 4.
        HGETIA(list, 3 * i + 1, triple, 3);
        text += " " + reference_words({triple[0], triple[1]}) + (triple[2] == name_code("EQUI") ? " EQUI" : " ?");
    }
    // The list element is released here once its triples are read; 0 means that none was made, as
    // for an empty draw list.
    if (list != 0) HDLTEL(list);
    return text;
}

std::string special_text(int32_t word) {
    const std::array<int32_t, 1> selection{word};
    std::size_t index = 0;
    std::array<char, 16> text{};
    int32_t length = -1;
    int32_t status = -1;
    VKRVLT(selection, index, text, length, status);
    // The length must have been set even for a refused word: the expected text there is empty, so
    // length is 0. The starting -1 would turn into an enormous size in this conversion.
    return "status " + std::to_string(status) + ", index " + std::to_string(index) + ", '" +
           std::string(text.data(), static_cast<std::size_t>(length)) + "'";
}

int plug_checks() {
    recorded_host_events();
    DEMPGI();
    start_draw_list();
    int32_t area = 0;
    HCRTAR(" ", area);
    check_output_line("--- checks");
    // The references are taken while the elements still exist, because after the deletion /VESSEL
    // and /SHELL can no longer be looked up by name.
    const std::array<int32_t, 2> vessel = sample_element("/VESSEL");
    const std::array<int32_t, 2> shell = sample_element("/SHELL");
    const std::array<int32_t, 2> pump = sample_element("/PUMP");

    check_output_line("- a deletion in terminal mode deletes the members and touches no graphics");
    // Bit 1 of the mode is graphics mode. It is set just for the ADD and cleared again before the
    // deletion, with the other bits left as they were.
    SETMOD(QRYMOD() | 1);
    type_command_line("ADD /VESSEL /PUMP");
    SETMOD(QRYMOD() & ~1);
    // The segment tree as text before the deletion; comparing it with a second dump shows any
    // change to the graphics without listing segments here.
    const std::string tree = pelvane::pelvane_dump_tree();
    delete_element("/VESSEL");
    // Both elements are gone, yet the draw list still counts 2 entries: in terminal mode the
    // deletion leaves the entry of /VESSEL in place.
    check_output_line(std::string("/VESSEL ") + (exists(vessel) ? "exists" : "gone") + ", /SHELL " +
                      (exists(shell) ? "exists" : "gone") + ", entries " + std::to_string(DRLLEN()) + ", segments " +
                      (pelvane::pelvane_dump_tree() == tree ? "unchanged" : "changed") + ", " + flag());
    // On a match a fixed phrase is printed, otherwise the event itself, so a failing comparison
    // shows what was really sent.
    check_output_line(last_event() == "event 3 '" + reference_words(vessel) + "' ''" ? "event 3 with its reference"
                                                                                      : last_event());

    check_output_line("- the undo counterparts in graphics mode send no event");
    SETMOD(QRYMOD() | 1);
    // The count before both counterparts; the difference printed after KRVCRT covers the two calls
    // together.
    const std::size_t events = recorded_host_events().size();
    KRVDLG(pump, name_code("EQUI"));
    int32_t word = 0;
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    check_output_line(std::string("KRVDLG: /PUMP ") +
                      (LADDED(pump, word, colour, translucency, edges) ? "listed" : "not listed") + ", " + flag());
    // Cleared between the two calls, since KRVDLG has just set it and the "changed" after KRVCRT
    // would prove nothing.
    draw_list_record().draw_list_changed = false;
    const bool answer = KRVCRT(pump, name_code("EQUI"));
    check_output_line(std::string("KRVCRT: ") + (answer ? "true" : "false") + ", /PUMP " +
                      (LADDED(pump, word, colour, translucency, edges) ? "listed" : "not listed") + ", " + flag() +
                      ", events sent " + std::to_string(recorded_host_events().size() - events));

    check_output_line("- the host is told of creations and puts");
    type_command_line("NEW EQUI /PLUGTEST");
    const std::array<int32_t, 2> created = sample_element("/PLUGTEST");
    check_output_line(last_event() == "event 2 '" + reference_words(created) + "' ''" ? "event 2 with its reference"
                                                                                       : last_event());
    // The new equipment is still the current element, so the put goes to it and the event must
    // carry its reference together with the attribute's name.
    type_command_line("DESC 'told'");
    check_output_line(last_event() == "event 1 '" + reference_words(created) + "' 'DESC'" ? "event 1 with DESC"
                                                                                           : last_event());

    check_output_line("- a joint's catalogue reference recolours its node, other puts the element");
    const std::array<int32_t, 2> joint = sample_element("/J2");
    const std::array<int32_t, 2> node = sample_element("/NODE2");
    const std::array<int32_t, 2> beam = sample_element("/BEAM1");
    const auto recorded = [&](std::array<int32_t, 2> element, int32_t type) {
        // The change list is started afresh before the put and again after it, so only this call's
        // entries are read. The two calls joined in one line below therefore do not depend on
        // which runs first.
        CHAINI();
        VKRVPT(element, type, name_code("SPRE"));
        const int32_t list = change_list_record().change_list;
        std::string text = "SPRE:";
        // Entries are three words long, counted from 1, and only the reference in the first two is
        // compared. With 3 words in the list the loop reads words 1 and 2, then stops because 4 +
        // 2 exceeds 3.
        for (int32_t word = 1; word + 2 <= HQLNIR(list); word += 3) {
            const std::array<int32_t, 2> entry{HGETI1(list, word), HGETI1(list, word + 1)};
            text += entry == joint ? " /J2" : entry == node   ? " /NODE2"
                    : entry == beam ? " /BEAM1"
                                    : " " + reference_words(entry);
        }
        CHAINI();
        return text;
    };
    check_output_line(recorded(joint, name_code("PJOI")) + "; " + recorded(beam, name_code("SCTN")));

    check_output_line("- getting work");
    draw_list_record().draw_list_changed = false;
    // The call with true has to come first: it leaves the flag alone, while the call with false
    // sets it, and nothing clears the flag between them.
    VKRVGT(true);
    check_output_line("VKRVGT(true): " + flag());
    VKRVGT(false);
    check_output_line("VKRVGT(false): " + flag());

    check_output_line("- savework");
    // What savework writes in batch mode and out of it, and that the work
    // file starts afresh either way, is shown with another team's database
    // in ReadOnlyEnds (read_only_ends_test.cpp); here the work file stays
    // open and the host hears of the save.
    const int32_t work_file = macro_work_file_token();
    // USBATC hands back the former setting, kept here so that it can be restored after one save in
    // batch mode and one outside it.
    const bool batch = USBATC(true);
    VKRVCM();
    USBATC(false);
    VKRVCM();
    USBATC(batch);
    check_output_line(std::string("work file ") + (macro_work_file_token() == work_file ? "kept" : "lost") + "; " +
                      last_event());

    check_output_line("- the draw list's special list");
    REMALL();
    // An empty draw list is still an accepted word: status 0 and index 1, but no list element and
    // a count of 0.
    check_output_line("empty draw list: " + special_list(area, kDrawListWord));
    type_command_line("ADD /PUMP /PLUGTEST");
    // A draw list entry for a reference that has no element. The special list must leave it out,
    // giving a count of 2 from three entries added.
    DRWADD(std::array<int32_t, 2>{99999, 77}, 3, 0, false, true);
    const std::string listed = special_list(area, kDrawListWord);
    check_output_line(listed == "status 0, index 1, list, count 2: " + reference_words(pump) + " EQUI " +
                                    reference_words(created) + " EQUI"
                          ? "the two that exist"
                          : listed);
    int32_t pairs_element = 0;
    // The pairs are bare references of two words, so 2 pairs fill 4 words; the entry without an
    // element is left out here too.
    const int32_t pairs = GTDRWL(pairs_element);
    check_output_line("GTDRWL: " + std::to_string(pairs) + " pairs in " + std::to_string(HQLNIR(pairs_element)) +
                      " words");
    type_command_line("SELSCOPE 1");
    type_command_line("Q ALL EQUI FROM");
    check_output_line("obstructions: " + special_list(area, kObstructionListWord));
    // A word that is neither of the two special ones is answered with status 555, and the index
    // does not move past it.
    check_output_line("another word: " + special_list(area, 100023));
    check_output_line("texts: " + special_text(kDrawListWord) + "; " + special_text(kObstructionListWord) + "; " +
                      special_text(100023));

    check_output_line("- leaving the MDB in graphics mode empties the draw list");
    // Graphics mode has been on since the undo counterparts, and the draw list still holds the
    // entries added above, so the 0 that follows is the work of this call.
    VKRVME();
    check_output_line("entries " + std::to_string(DRLLEN()));
    return 0;
}

class DatabaseEventPlugsOnAbc : public ProjectCommands {};

TEST_F(DatabaseEventPlugsOnAbc, DeletionsCreationsGetWorkSaveWorkAndTheSpecialLists) {
    const Outcome outcome = check_on_design(plug_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- a deletion in terminal mode deletes the members and touches no graphics\n"
              "/VESSEL\n"
              "ELDEL /VESSEL: 0\n"
              "/VESSEL gone, /SHELL gone, entries 2, segments unchanged, unchanged\n"
              "event 3 with its reference\n"
              "- the undo counterparts in graphics mode send no event\n"
              "KRVDLG: /PUMP not listed, changed\n"
              "KRVCRT: true, /PUMP listed, changed, events sent 0\n"
              "- the host is told of creations and puts\n"
              "event 2 with its reference\n"
              "event 1 with DESC\n"
              "- a joint's catalogue reference recolours its node, other puts the element\n"
              "SPRE: /NODE2; SPRE: /BEAM1\n"
              "- getting work\n"
              "VKRVGT(true): unchanged\n"
              "VKRVGT(false): changed\n"
              "- savework\n"
              "work file kept; event 4 '' ''\n"
              "- the draw list's special list\n"
              "empty draw list: status 0, index 1, no list, count 0:\n"
              "the two that exist\n"
              "GTDRWL: 2 pairs in 4 words\n"
              // A selection from the draw list, as the user asks for it.
              "\n"
              " \n"
              "/PUMP\n"
              "/PLUGTEST\n"
              "obstructions: status 0, index 1, no list, count 0:\n"
              "another word: status 555, index 0, no list, count 0:\n"
              "texts: status 0, index 1, ' DRAWLIST'; status 0, index 1, ' OBSTRUCTION'; status 555, index 0, ''\n"
              "- leaving the MDB in graphics mode empties the draw list\n"
              "entries 0\n")
        << outcome.err;
}

// The component-version plugs give each component's text, blank-padded to
// the width the caller asks for.
int version_checks() {
    DEMPGI();
    check_output_line("--- checks");
    for (const int32_t plug : {kModellerVersionPlug, kGraphicsKernelVersionPlug, kSegmentLibraryVersionPlug}) {
        bool found = false;
        PlugValue value{};
        GTPLUG(plug, found, value);
        // A plug that is not set is reported and skipped, since its value could not be called; the
        // other plugs are still shown.
        if (!found) {
            check_output_line("plug " + std::to_string(plug) + " not set");
            continue;
        }
        std::array<char, 24> text{};
        // The buffer is four characters longer than the width asked for and filled with a mark.
        // "GK 1.0" must come back as 6 characters, 14 blanks and then four marks, which shows that
        // nothing is written beyond the width.
        text.fill('#');
        // The table holds plugs of different kinds in one value type, so the signature named here
        // has to be that of the routine stored.
        plug_routine<void(std::span<char>, int32_t)>(value)(text, 20);
        check_output_line("'" + std::string(text.data(), text.size()) + "'");
    }
    return 0;
}

TEST_F(DatabaseEventPlugsOnAbc, TheComponentVersionPlugsGiveTheirTexts) {
    const Outcome outcome = check_on_design(version_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "'ovx6k0 (12/9/2001)  ####'\n"
              "'GK 1.0              ####'\n"
              "'PELVANE 1.0         ####'\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
