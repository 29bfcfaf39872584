// HIGHLIGHT, UNHIGHLIGHT, the identified-item highlight and CLIP on the
// sample project ABC: the segment attributes each leaves, the refusals that
// leave segments and the clip-box record as they were, the tube pieces the
// item kinds reach, and the clip box drawn as a wire box inside it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "checks/clash/clash_display.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/highlight/clip_box.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "tests/graphics/drawlist/build/segment_dump_lines.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// Types highlight and clip commands into the sample project and prints what each leaves on the
// segments and in the clip box's record. The show functions below print the state;
// highlight_checks puts the commands in order, and the test compares the whole output. The
// commands build on one another: a refused one is followed by a printout that must equal the one
// before. A tube is addressed by its element's name with the first word made negative, which is
// what this function returns.
std::array<int32_t, 2> tube_piece(std::string_view name) {
    const std::array<int32_t, 2> element = sample_element(name);
    return {-element[0], element[1]};
}

// The attributes come out as number=value. The commands below show which is which: COLOUR 5 gives
// 1=5 and TRANSLUCENCY 99 gives 3=99.
void show(std::string_view label, const std::array<int32_t, 2>& segment) {
    check_output_line(std::string(label) + " " + segment_attributes(segment));
}

void show_elements(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) show(name, sample_element(name));
}

// Prints the record as twelve numbers: three sides, three angles, three coordinates, then three
// integer words that begin with the on switch.
void show_record() {
    int32_t record = 0;
    QICLLS(record);
    std::string line = "record";
    // The words before kOn are reals and those from kOn to kWords, the last included, are
    // integers, so each range needs its own getter. The cast drops fractions, so a change of less
    // than 1 may not show in the line.
    for (int32_t word = clip_word::kSides; word < clip_word::kOn; ++word) {
        line += " " + std::to_string(static_cast<int32_t>(HGETRF(record, word)));
    }
    for (int32_t word = clip_word::kOn; word <= clip_word::kWords; ++word) {
        line += " " + std::to_string(HGETI1(record, word));
    }
    check_output_line(line);
}

void show_clip_segment() {
    const std::array<int32_t, 2> clip{kClipBoxSegment, 0};
    show("clip", clip);
    pelvane::SegmentName owner{};
    // The query works on the current segment, so GLGOTO comes first, and only when the segment
    // exists. Without it the owner keeps its zeros and prints as "owner 0 0".
    if (pelvane::GLXIST(clip) == 1) {
        pelvane::GLGOTO(clip);
        pelvane::GLGSEG(pelvane::kQueryOwner, owner);
    }
    check_output_line("owner " + std::to_string(owner[0]) + " " + std::to_string(owner[1]));
    for (const std::string& line : dump_lines_of(clip)) check_output_line(line);
}

int highlight_checks() {
    start_draw_list();
    int32_t area = 0;
    HCRTAR(" ", area);
    // The element that holds the clip box's values has to exist before CLPINI, and CLPINI has to
    // run before the first CLIP command or printout of the record.
    HCRTEL(area, 0, 0, clip_box_record().element);
    CLPINI();
    SETMOD(QRYMOD() | 1);
    // Done before the marker line, with which the expected text begins; the segments this adds are
    // the ones highlighted below.
    type_command_line("ADD /ZONEG /PZ");
    check_output_line("--- checks");

    check_output_line("- selections highlighted, refused, unhighlighted");
    // The state before any highlight, 1=194 for both, is what UNHIGHLIGHT has to bring back.
    show_elements({"/VESSEL", "/PUMP"});
    // Without COLOUR the highlight takes 200.
    type_command_line("HIGHLIGHT /VESSEL /PUMP");
    show_elements({"/VESSEL", "/PUMP"});
    // Replaces the 200 given just before; /VESSEL must keep its own.
    type_command_line("HIGHLIGHT /PUMP COLOUR 5");
    // 99 is the highest translucency taken. With no COLOUR given, attribute 1 stays out of the
    // printout for /CASING.
    type_command_line("HIGHLIGHT /CASING TRANSLUCENCY 99");
    show_elements({"/VESSEL", "/PUMP", "/CASING"});
    // One above the limit. The message appears both before and after the refused command line.
    type_command_line("HIGHLIGHT /PUMP TRANSLUCENCY 100");
    // The colour is fine but the translucency is not, and the command is refused as a whole: /PUMP
    // stays at 5 and does not turn 6.
    type_command_line("HIGHLIGHT /PUMP COLOUR 6 TRANSLUCENCY -1");
    // ALL alone is too wide for HIGHLIGHT, which wants an expression, a volume or FOR; UNHIGHLIGHT
    // further down takes it as it stands.
    type_command_line("HIGHLIGHT ALL");
    show_elements({"/VESSEL", "/PUMP", "/CASING"});
    // Only the named element goes back to 194; /PUMP keeps 5 until the ALL below.
    type_command_line("UNHIGHLIGHT /VESSEL");
    show_elements({"/VESSEL", "/PUMP"});
    type_command_line("UNHIGHLIGHT ALL");
    show_elements({"/PUMP"});
    // A count of 0 shows that /CASING, which is not printed here, was dropped too.
    check_output_line("recorded " + std::to_string(highlight_count()));

    check_output_line("- items by kind");
    type_command_line("HIGHLIGHT ITEM COMPONENT /EL1");
    // A branch not connected at its head is refused whatever the kind.
    type_command_line("HIGHLIGHT ITEM TEE COLOUR 4 /P2/B1");
    // Makes the branch current so that the next line sets its LHEA. The same TEE command, refused
    // a moment ago, then goes through without a message.
    type_command_line("/P2/B1");
    type_command_line("LHEA TRUE");
    type_command_line("HIGHLIGHT ITEM TEE COLOUR 4 /P2/B1");
    // The later CONNECTION must not repaint what TEE coloured: the tube of /P2-T1 still shows 4
    // below.
    type_command_line("HIGHLIGHT ITEM CONNECTION /P2-T1");
    type_command_line("HIGHLIGHT ITEM HEAD /P2/B2");
    show("-/EL1", tube_piece("/EL1"));
    show("-/P2-T1", tube_piece("/P2-T1"));
    show("-/P2-E3", tube_piece("/P2-E3"));
    show("-/P2/B2", tube_piece("/P2/B2"));
    check_output_line("- unfit items and lengths");
    type_command_line("HIGHLIGHT ITEM HEAD /B1");
    // /P2/B2 was accepted for HEAD above, but neither HANGER HEAD nor COMPONENT takes it: the item
    // kind decides which elements fit.
    type_command_line("HIGHLIGHT ITEM HANGER HEAD /P2/B2");
    type_command_line("HIGHLIGHT ITEM COMPONENT /P2/B2");
    // A length has to be greater than 0, so 0 itself is refused.
    type_command_line("HIGHLIGHT ITEM COMPONENT LENGTH 0 /EL2");
    // Gives no message, yet the tube of /EL2 shows no colour afterwards, just 2=2: a highlight
    // with a length does not recolour the whole piece.
    type_command_line("HIGHLIGHT ITEM COMPONENT LENGTH 100 /EL2");
    show("-/EL2", tube_piece("/EL2"));
    // The refused HEAD command must have left this tube without a colour.
    show("-/B1", tube_piece("/B1"));
    type_command_line("UNHIGHLIGHT ITEM COMPONENT /EL1");
    type_command_line("UNHIGHLIGHT ITEM TEE /P2/B1");
    // Attribute 1 is gone from both tubes, while attribute 2 keeps the value it had under the
    // highlight.
    show("-/EL1", tube_piece("/EL1"));
    show("-/P2-T1", tube_piece("/P2-T1"));
    // Two entries are still held here, unlike after UNHIGHLIGHT ALL, as only the named items were
    // taken off.
    check_output_line("recorded " + std::to_string(highlight_count()));

    check_output_line("- the clip box");
    // Before the first command the sides, angles and position are 0 and the box is off.
    show_record();
    type_command_line("CLIP XLEN 2000 YLEN 1000 ZLEN 500 AT E 100 N 200 U 300 ON REDRAW");
    show_record();
    // Twelve primitives, one for each edge, drawn 0.5 inside the box: a side of 2000 gives 2000 /
    // 2 - 0.5 = 999.5 either way. Around the centre at E 100 that runs from -899.5 to 1099.5, and
    // the height of 500 around U 300 starts at 300 - 249.5 = 50.5.
    show_clip_segment();
    // The limit itself is refused: a side has to be longer than 0.01.
    type_command_line("CLIP YLEN 0.01");
    // One direction alone does not make an orientation; the command that works below gives two
    // axes.
    type_command_line("CLIP ORIENTATION E");
    // N 45 E is a direction, not a position, so AT refuses it.
    type_command_line("CLIP AT N 45 E");
    // Must equal the record printed before the three refused commands.
    show_record();
    // Turns the box by -90 about the vertical and changes one side; what is not named, such as
    // XLEN and the position, keeps its value.
    type_command_line("CLIP ORIENTATION Y IS E AND Z IS U ZLEN 1000 REDRAW");
    show_record();
    // The long side of 2000 now lies along north, 200 - 999.5 = -799.5 to 1199.5, and the side of
    // 1000 along east, 100 - 499.5 = -399.5 to 599.5. The height has grown to -199.5 up to 799.5.
    show_clip_segment();
    // Switching off clears only the on word: sides, angles and position stay in the record, while
    // the segment is removed from the draw list.
    type_command_line("CLIP OFF REDRAW");
    show_record();
    show_clip_segment();
    return 0;
}

class HighlightOnAbc : public ProjectCommands {};

TEST_F(HighlightOnAbc, SelectionsItemsAndClipBox) {
    const Outcome outcome = check_on_design(highlight_checks);
    // A run that failed would leave a cut text, so the status is checked first and the output is
    // shown with it.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Each refusal takes three lines here: the message, the command as typed and the message
    // again.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- selections highlighted, refused, unhighlighted\n"
              "/VESSEL 1=194\n"
              "/PUMP 1=194\n"
              "/VESSEL 1=200\n"
              "/PUMP 1=200\n"
              "/VESSEL 1=200\n"
              "/PUMP 1=5\n"
              "/CASING 2=1 3=99\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "HIGHLIGHT /PUMP TRANSLUCENCY 100\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "HIGHLIGHT /PUMP COLOUR 6 TRANSLUCENCY -1\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
              "HIGHLIGHT ALL\n"
              "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
              "/VESSEL 1=200\n"
              "/PUMP 1=5\n"
              "/CASING 2=1 3=99\n"
              "/VESSEL 1=194\n"
              "/PUMP 1=5\n"
              "/PUMP 1=194\n"
              "recorded 0\n"
              "- items by kind\n"
              "(61,321)  BRAN /P2/B1 is not connected at its head: it is not highlighted\n"
              "HIGHLIGHT ITEM TEE COLOUR 4 /P2/B1\n"
              "(61,321)  BRAN /P2/B1 is not connected at its head: it is not highlighted\n"
              "-/EL1 1=200 2=2\n"
              "-/P2-T1 1=4 2=1\n"
              "-/P2-E3 1=200 2=1\n"
              "-/P2/B2 1=200 2=1\n"
              "- unfit items and lengths\n"
              "(61,321)  BRAN /B1 is not connected at its head: it is not highlighted\n"
              "HIGHLIGHT ITEM HEAD /B1\n"
              "(61,321)  BRAN /B1 is not connected at its head: it is not highlighted\n"
              "(41,19)   The element given cannot be used here\n"
              "HIGHLIGHT ITEM HANGER HEAD /P2/B2\n"
              "(41,19)   The element given cannot be used here\n"
              "(41,19)   The element given cannot be used here\n"
              "HIGHLIGHT ITEM COMPONENT /P2/B2\n"
              "(41,19)   The element given cannot be used here\n"
              "(61,312)  A highlight length must be greater than 0\n"
              "HIGHLIGHT ITEM COMPONENT LENGTH 0 /EL2\n"
              "(61,312)  A highlight length must be greater than 0\n"
              "-/EL2 2=2\n"
              "-/B1 2=2\n"
              "-/EL1 2=2\n"
              "-/P2-T1 2=1\n"
              "recorded 2\n"
              "- the clip box\n"
              "record 0 0 0 0 0 0 0 0 0 0 1 0\n"
              "record 2000 1000 500 0 0 0 100 200 300 1 1 0\n"
              "clip 1=184\n"
              "owner 2 0\n"
              "primitive 11 identifier 100 0 aux - data -999.5 -499.5 -249.5 999.5 -499.5 -249.5 box -899.5 -299.5 50.5 1099.5 -299.5 50.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 -499.5 -249.5 999.5 499.5 -249.5 box 1099.5 -299.5 50.5 1099.5 699.5 50.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 499.5 -249.5 -999.5 499.5 -249.5 box -899.5 699.5 50.5 1099.5 699.5 50.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 499.5 -249.5 -999.5 -499.5 -249.5 box -899.5 -299.5 50.5 -899.5 699.5 50.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 -499.5 249.5 999.5 -499.5 249.5 box -899.5 -299.5 549.5 1099.5 -299.5 549.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 -499.5 249.5 999.5 499.5 249.5 box 1099.5 -299.5 549.5 1099.5 699.5 549.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 499.5 249.5 -999.5 499.5 249.5 box -899.5 699.5 549.5 1099.5 699.5 549.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 499.5 249.5 -999.5 -499.5 249.5 box -899.5 -299.5 549.5 -899.5 699.5 549.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 -499.5 -249.5 -999.5 -499.5 249.5 box -899.5 -299.5 50.5 -899.5 -299.5 549.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 -499.5 -249.5 999.5 -499.5 249.5 box 1099.5 -299.5 50.5 1099.5 -299.5 549.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 499.5 -249.5 999.5 499.5 249.5 box 1099.5 699.5 50.5 1099.5 699.5 549.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 499.5 -249.5 -999.5 499.5 249.5 box -899.5 699.5 50.5 -899.5 699.5 549.5\n"
              "(61,600)  The clip box side YLEN must be longer than 0.01\n"
              "CLIP YLEN 0.01\n"
              "(61,600)  The clip box side YLEN must be longer than 0.01\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "CLIP ORIENTATION E\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "CLIP AT N 45 E\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "record 2000 1000 500 0 0 0 100 200 300 1 1 0\n"
              "record 2000 1000 1000 0 0 -90 100 200 300 1 1 0\n"
              "clip 1=184\n"
              "owner 2 0\n"
              "primitive 11 identifier 100 0 aux - data -999.5 -499.5 -499.5 999.5 -499.5 -499.5 box -399.5 -799.5 -199.5 -399.5 1199.5 -199.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 -499.5 -499.5 999.5 499.5 -499.5 box -399.5 -799.5 -199.5 599.5 -799.5 -199.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 499.5 -499.5 -999.5 499.5 -499.5 box 599.5 -799.5 -199.5 599.5 1199.5 -199.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 499.5 -499.5 -999.5 -499.5 -499.5 box -399.5 1199.5 -199.5 599.5 1199.5 -199.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 -499.5 499.5 999.5 -499.5 499.5 box -399.5 -799.5 799.5 -399.5 1199.5 799.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 -499.5 499.5 999.5 499.5 499.5 box -399.5 -799.5 799.5 599.5 -799.5 799.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 499.5 499.5 -999.5 499.5 499.5 box 599.5 -799.5 799.5 599.5 1199.5 799.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 499.5 499.5 -999.5 -499.5 499.5 box -399.5 1199.5 799.5 599.5 1199.5 799.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 -499.5 -499.5 -999.5 -499.5 499.5 box -399.5 1199.5 -199.5 -399.5 1199.5 799.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 -499.5 -499.5 999.5 -499.5 499.5 box -399.5 -799.5 -199.5 -399.5 -799.5 799.5\n"
              "primitive 11 identifier 100 0 aux - data 999.5 499.5 -499.5 999.5 499.5 499.5 box 599.5 -799.5 -199.5 599.5 -799.5 799.5\n"
              "primitive 11 identifier 100 0 aux - data -999.5 499.5 -499.5 -999.5 499.5 499.5 box 599.5 1199.5 -199.5 599.5 1199.5 799.5\n"
              "record 2000 1000 1000 0 0 -90 100 200 300 0 1 0\n"
              "clip missing\n"
              "owner 0 0\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
