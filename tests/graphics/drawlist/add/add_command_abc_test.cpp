// ADD, REMOVE and the display settings on the sample project ABC: the
// entry and segment attributes each setting leaves, the refusals that add
// nothing, the highlight and its undoing, the rebuild that drops vanished
// elements, the holes switch and the dump.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "graphics/drawlist/add/add_command.h"
#include "graphics/drawlist/add/display_settings.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/draw_list_fixture.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/build/segment_dump_lines.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// Puts what the add list holds for an element beside what its drawn segment carries. The two can
// differ: a highlight changes the segment's translucency while the entry keeps its own, which is
// what undoing the highlight relies on.
std::string entry_of(std::string_view name) {
    int32_t word = 0;
    int32_t colour = -1;
    int32_t translucency = -1;
    bool edges = false;
    bool visible = false;
    if (!LADALL(sample_element(name), word, colour, translucency, edges, visible)) {
        return std::string(name) + " not listed";
    }
    return std::string(name) + " entry " + std::to_string(colour) + " " + std::to_string(translucency) +
           (edges ? " edges" : "") + (visible ? "" : " hidden") + ", segment " +
           segment_attributes(sample_element(name));
}

void show(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) check_output_line(entry_of(name));
}

// The sections share one draw list and the settings left by the sections before, so moving or
// dropping a step changes later output. Nothing is judged here: each result is printed, and the
// test compares the whole text. The return value of 0 says only that the run reached its end.
int add_command_checks() {
    start_draw_list();
    // ADD and REMOVE are graphics commands.
    SETMOD(QRYMOD() | 1);
    check_output_line("--- checks");
    check_output_line("- translucency and edges from the command");
    // 99 is the highest translucency accepted. No colour is given, so the entry shows the default
    // of 194; /PUMP's translucency of 0 leaves no attribute 3 on its segment.
    type_command_line("ADD /VESSEL TRANSLUCENCY 99 EDGES ON");
    type_command_line("ADD /PUMP COLOUR 5 TRANSLUCENCY 0");
    show({"/VESSEL", "/PUMP"});
    // Both values lie just outside 0 to 99. The count stays at 2, so /SADDLE1 gets no entry and
    // /PUMP keeps the one it had.
    type_command_line("ADD /SADDLE1 TRANSLUCENCY 100");
    type_command_line("ADD /PUMP TRANSLUCENCY -1");
    check_output_line("entries " + std::to_string(DRLLEN()));

    check_output_line("- refusals add nothing");
    // Empties the list first, so that the counts of 0 below show that the refused commands added
    // nothing.
    type_command_line("REMOVE ALL");
    type_command_line("ADD ALL");
    check_output_line("entries " + std::to_string(DRLLEN()));
    type_command_line("ADD SPCOMPONENT /PUMP");
    check_output_line("entries " + std::to_string(DRLLEN()));
    // This one is a specification component and is accepted; the catalogue element noted as drawn
    // is /C-TUBE-50, not the component named in the command.
    type_command_line("ADD SPCOMPONENT /A1-TUBE-50 COLOUR 4");
    check_output_line(std::string("catalogue drawn ") +
                      (draw_list_record().catalogue_drawn == sample_element("/C-TUBE-50") ? "/C-TUBE-50" : "another") +
                      ", entries " + std::to_string(DRLLEN()));
    REMALL();

    check_output_line("- setters of one element and of a tree");
    type_command_line("ADD /VESSEL /PUMP TRANSLUCENCY 30 EDGES ON");
    // These two setters touch /VESSEL alone; /PUMP keeps its edges, as its next line shows.
    ELEEDG(sample_element("/VESSEL"), false);
    ELECOL(sample_element("/VESSEL"), 7);
    show({"/VESSEL"});
    // /SHELL is drawn as part of /VESSEL and has no entry of its own. The call reports false, and
    // /VESSEL's translucency stays at 30 rather than becoming 40.
    const bool none = ELETRA(sample_element("/SHELL"), 40);
    check_output_line(std::string("ELETRA of a member without an entry: ") + (none ? "true" : "false"));
    // A variable is needed because SETVIS replaces the reference it is given with that of the
    // listed element above it. Hiding /SHELL therefore hides the whole of /VESSEL.
    std::array<int32_t, 2> member = sample_element("/SHELL");
    SETVIS(member, false);
    check_output_line(std::string("SETVIS of /SHELL gives the top ") +
                      (member == sample_element("/VESSEL") ? "/VESSEL" : "another"));
    show({"/VESSEL"});
    // The segment is left with 8=1, an explicit visible mark, rather than going back to having no
    // attribute 8.
    VISALL();
    show({"/VESSEL"});
    // The zone is not listed itself; the colour reaches both listed elements below it and leaves
    // their translucency and edges as they were.
    SETCOL(sample_element("/ZONEG"), 9);
    show({"/VESSEL", "/PUMP"});

    check_output_line("- the highlight and its undoing");
    // The highlighted element's segment goes to 1 and the others to the given 50, while both
    // entries still say 30.
    REPHIG(sample_element("/VESSEL"), 50);
    show({"/VESSEL", "/PUMP"});
    // With -1 the highlight already in force is applied to the element again, so neither segment
    // changes here.
    REPHIG(sample_element("/VESSEL"), -1);
    REPHIG(sample_element("/PUMP"), -1);
    show({"/VESSEL", "/PUMP"});
    // A rebuilt member of the highlighted element stays solid.
    SEGTRN(sample_element("/SHELL"), 50);
    // The 50 just put on /SHELL is taken off again because it belongs to the highlighted /VESSEL;
    // its segment ends without an attribute 3.
    REPHIG(sample_element("/SHELL"), -1);
    check_output_line("/SHELL segment " + segment_attributes(sample_element("/SHELL")));
    // Both listed elements are inside the zone, so both become solid and the 60 shows on neither.
    REPHIG(sample_element("/ZONEG"), 60);
    show({"/VESSEL", "/PUMP"});
    // 0 ends the highlight: each segment gets back the 30 kept in its entry, and the highlight bit
    // is cleared.
    REPHIG(sample_element("/ZONEG"), 0);
    show({"/VESSEL", "/PUMP"});
    check_output_line(std::string("highlight bit ") +
                      ((representation_settings().words[0] & kRepTranslucencyHighlight) != 0 ? "set" : "clear"));

    check_output_line("- a rebuild drops elements that no longer exist");
    // A reference that matches no element. DRWADD lists it all the same, making three entries, and
    // only the rebuild finds it missing and brings the count back to 2.
    const std::array<int32_t, 2> gone{99999, 77};
    DRWADD(gone, 3, 0, false, true);
    const int32_t before = DRLLEN();
    REPALL();
    check_output_line("entries " + std::to_string(before) + " then " + std::to_string(DRLLEN()));
    // The rebuilt segment of /VESSEL has lost 4=2 and 8=1: edges off and visible are what a new
    // segment has anyway, so they are not written.
    show({"/VESSEL", "/PUMP"});

    check_output_line("- holes shown once, and taken back once");
    // A reference into the live settings, so the bits changed by hand here are those the hole
    // routines read and write.
    int32_t& word = representation_settings().words[0];
    word |= kRepHolesCut;
    REPHOL(sample_element("/VESSEL"));
    const int32_t shown = word & (kRepNegativesWithHoles | kRepHolesPass);
    // Clearing one of the two bits by hand shows whether the second REPHOL acts. It does not: the
    // bit stays clear and the value falls from 24576 to 8192.
    word &= ~kRepHolesPass;
    REPHOL(sample_element("/VESSEL"));
    const int32_t again = word & (kRepNegativesWithHoles | kRepHolesPass);
    // Put back so that REPRHO has both bits to take away. The first call leaves 0, and the second
    // must change nothing.
    word |= kRepHolesPass;
    REPRHO(sample_element("/VESSEL"));
    const int32_t back = word & (kRepNegativesWithHoles | kRepHolesPass);
    REPRHO(sample_element("/VESSEL"));
    check_output_line("holes bits " + std::to_string(shown) + " " + std::to_string(again) + " " +
                      std::to_string(back) + " " + std::to_string(word & (kRepNegativesWithHoles | kRepHolesPass)));
    word &= ~kRepHolesCut;

    check_output_line("- the dump");
    AVDUMP();
    // /SHELL has no entry, so the command removes the entry of /VESSEL that draws it, and the dump
    // goes from two items to one.
    type_command_line("REMOVE /SHELL");
    AVDUMP();
    REMALL();
    AVDUMP();
    return 0;
}

// The add list's entries, each as its element's name among those named,
// and its settings.
std::string entries(std::initializer_list<std::string_view> names) {
    std::string text = "entries:";
    // Entries are numbered from 1, so the last one is DRLLEN() itself.
    for (int32_t k = 1; k <= DRLLEN(); ++k) {
        const DrawListEntry entry = draw_list_entry(k);
        // An entry that is none of the named elements stays in the text as "?", so an unexpected
        // one still fails the comparison.
        std::string name = "?";
        for (const std::string_view each : names) {
            if (sample_element(each) == entry.element) name = each;
        }
        text += " " + name + " " + std::to_string(entry.colour) + " " + std::to_string(entry.translucency) +
                (entry.edges ? " edges" : "");
    }
    return text;
}

// A selection's implied tube is added as the component it leaves, with the
// settings of each of the three adding phrases.
int implied_tube_adding_checks() {
    start_draw_list();
    // The bit is added to the current mode so that the other mode bits stay as they are; ADD needs
    // graphics mode.
    SETMOD(QRYMOD() | 1);
    check_output_line("--- checks");
    for (const char* phrase : {" COLOUR 5", " COLOUR 5 TRANSLUCENCY 30 EDGES ON", " COLOUR 5 TRANSLUCENCY 40"}) {
        for (const char* selection : {"ALL TUBI FOR /P100/B1", "/P100/EL1"}) {
            type_command_line(std::string("ADD ") + selection + phrase);
            // The branch, the pipe and the elbow are all named, so a tube added under the wrong
            // one of them shows by name. Both selections are expected to give /P100/B1.
            check_output_line(std::string(selection) + phrase + ": " + entries({"/P100", "/P100/B1", "/P100/EL1"}));
            // Empties the list so that the next line shows only what its own command added.
            REMALL();
        }
    }
    return 0;
}

class AddCommandOnAbc : public ProjectCommands {};

TEST_F(AddCommandOnAbc, AnImpliedTubeIsAddedAsItsComponent) {
    const Outcome outcome = check_on_design(implied_tube_adding_checks);
    // Stops here if the run itself failed, with both outputs shown, since the text would then be
    // incomplete.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "ALL TUBI FOR /P100/B1 COLOUR 5: entries: /P100/B1 5 0\n"
              "/P100/EL1 COLOUR 5: entries: /P100/B1 5 0\n"
              "ALL TUBI FOR /P100/B1 COLOUR 5 TRANSLUCENCY 30 EDGES ON: entries: /P100/B1 5 30 edges\n"
              "/P100/EL1 COLOUR 5 TRANSLUCENCY 30 EDGES ON: entries: /P100/B1 5 30 edges\n"
              "ALL TUBI FOR /P100/B1 COLOUR 5 TRANSLUCENCY 40: entries: /P100/B1 5 40\n"
              "/P100/EL1 COLOUR 5 TRANSLUCENCY 40: entries: /P100/B1 5 40\n");
}

TEST_F(AddCommandOnAbc, CommandsSettingsHighlightRebuildAndDump) {
    const Outcome outcome = check_on_design(add_command_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Rebuilds model element after element: none may meet items the last
    // one cleared away.
    EXPECT_EQ(outcome.err.find("GM ERROR"), std::string::npos) << outcome.err;
    // In the segment texts 1 is the colour and 3 the translucency, 4 is 1 with edges and 2
    // without, and 8 is 1 when visible and 2 when hidden; an attribute not listed was not set. The
    // section headings tell which step a difference belongs to.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- translucency and edges from the command\n"
              "/VESSEL entry 194 99 edges, segment 1=194 3=99 4=1\n"
              "/PUMP entry 5 0, segment 1=5\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "ADD /SADDLE1 TRANSLUCENCY 100\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "ADD /PUMP TRANSLUCENCY -1\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "entries 2\n"
              "- refusals add nothing\n"
              "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
              "ADD ALL\n"
              "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
              "entries 0\n"
              "(61,357)  EQUI /PUMP is not a specification component: only one can be added this way\n"
              "ADD SPCOMPONENT /PUMP\n"
              "(61,357)  EQUI /PUMP is not a specification component: only one can be added this way\n"
              "entries 0\n"
              "catalogue drawn /C-TUBE-50, entries 1\n"
              "- setters of one element and of a tree\n"
              "/VESSEL entry 7 30, segment 1=7 3=30 4=2\n"
              "ELETRA of a member without an entry: false\n"
              "SETVIS of /SHELL gives the top /VESSEL\n"
              "/VESSEL entry 7 30 hidden, segment 1=7 3=30 4=2 8=2\n"
              "/VESSEL entry 7 30, segment 1=7 3=30 4=2 8=1\n"
              "/VESSEL entry 9 30, segment 1=9 3=30 4=2 8=1\n"
              "/PUMP entry 9 30 edges, segment 1=9 3=30 4=1\n"
              "- the highlight and its undoing\n"
              "/VESSEL entry 9 30, segment 1=9 3=1 4=2 8=1\n"
              "/PUMP entry 9 30 edges, segment 1=9 3=50 4=1\n"
              "/VESSEL entry 9 30, segment 1=9 3=1 4=2 8=1\n"
              "/PUMP entry 9 30 edges, segment 1=9 3=50 4=1\n"
              "/SHELL segment 2=1\n"
              "/VESSEL entry 9 30, segment 1=9 4=2 8=1\n"
              "/PUMP entry 9 30 edges, segment 1=9 4=1\n"
              "/VESSEL entry 9 30, segment 1=9 3=30 4=2 8=1\n"
              "/PUMP entry 9 30 edges, segment 1=9 3=30 4=1\n"
              "highlight bit clear\n"
              "- a rebuild drops elements that no longer exist\n"
              "entries 3 then 2\n"
              "/VESSEL entry 9 30, segment 1=9 3=30\n"
              "/PUMP entry 9 30 edges, segment 1=9 3=30 4=1\n"
              "- holes shown once, and taken back once\n"
              "holes bits 24576 8192 0 0\n"
              "- the dump\n"
              "Total Number of items    - 2\n"
              "Add List\n"
              "--------\n"
              "/VESSEL Colour 9 Translucency 30\n"
              "/PUMP Colour 9 Translucency 30 Edges On\n"
              "Total Number of items    - 1\n"
              "Add List\n"
              "--------\n"
              "/PUMP Colour 9 Translucency 30 Edges On\n"
              "Total Number of items    - 0\n"
              "Add List\n"
              "--------\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
