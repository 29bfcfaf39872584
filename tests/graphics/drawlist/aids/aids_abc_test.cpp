// The AID command on the sample project ABC with the draw list's segments
// made: what each kind leaves in its list and under its group segment, the
// segment that aids of one number share and lose together, the arc from its
// tangents, inch values, the refusals that leave everything as it was, and
// the arrow that follows the current element.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/draw_list_fixture.h"
#include "graphics/drawlist/drawlist_start.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "tests/model/modelling/check_lines.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// The dump lines of the segment and everything under it, indented from it.
std::string subtree(std::array<int32_t, 2> name) {
    // The dump is one line per segment, primitive or marker, and nesting is shown by indentation
    // alone, so the extent of a subtree is found from the leading spaces.
    std::istringstream lines(pelvane::pelvane_dump_tree());
    // The closing space makes the second number match whole: a search for 27 1 does not stop at 27
    // 10.
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    std::string out;
    // While this is npos the segment has not been found; afterwards it holds the column at which
    // the segment's own line starts.
    std::size_t indent = std::string::npos;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find_first_not_of(' ');
        if (indent == std::string::npos) {
            // The line that matches sets indent and then falls through to the append below, so the
            // segment's own line is part of the result.
            if (line.compare(at, head.size(), head) == 0) indent = at;
        } else if (at <= indent) {
            // A line no deeper than the segment is a sibling or belongs further up, so the subtree
            // is complete. For segment 20 that is the line of segment 21.
            break;
        }
        // Cutting at the segment's own column keeps the inner nesting but drops the depth at which
        // the segment hangs. Segment -103 therefore prints with two spaces, though it lies below a
        // group segment.
        if (indent != std::string::npos) out += "  " + line.substr(indent) + "\n";
    }
    // Nothing collected means that the segment does not exist, which the checks rely on to show
    // that the current-element arrow is gone.
    return out.empty() ? "  no segment " + std::to_string(name[0]) + "\n" : out;
}

// It counts straight-line primitives in the segment and in the segments below it. For a missing
// segment the result is 0, since the text subtree gives then holds no primitive.
int32_t primitive_count(std::array<int32_t, 2> name) {
    const std::string lines = subtree(name);
    int32_t count = 0;
    for (std::size_t at = lines.find("primitive 11 "); at != std::string::npos; at = lines.find("primitive 11 ", at + 1)) {
        ++count;
    }
    return count;
}

// The kind's value is the index into the lists, so the order of the enumerators and of the lists
// must agree.
int32_t list_of(AidKind kind) { return aid_lists().lists[static_cast<std::size_t>(kind)]; }

// The count of the kind's list, then each entry's first words as the form
// says: 'i' a whole word, 'r' a real.
std::string entries(AidKind kind, std::string_view form) {
    // The header length and the entry length differ between kinds, so both come from the kind's
    // layout.
    const AidListLayout& layout = aid_layout(kind);
    const int32_t list = list_of(kind);
    // The count is the first word of the list; words are numbered from 1.
    const int32_t count = HGETI1(list, 1);
    std::string text = "count " + std::to_string(count);
    for (int32_t n = 0; n < count; ++n) {
        // Entry n, counted from 0, starts just after the header and n whole entries, so the first
        // one is at header + 1.
        const int32_t at = layout.header + 1 + n * layout.entry;
        text += " [";
        // A form may be shorter than the entry: "ii" shows just the aid number and its segment. It
        // must not be longer than the entry, or it would read on into the next one.
        for (std::size_t w = 0; w < form.size(); ++w) {
            const int32_t word = at + static_cast<int32_t>(w);
            text += (w > 0 ? " " : "") + (form[w] == 'i' ? std::to_string(HGETI1(list, word)) : rounded(HGETRF(list, word)));
        }
        text += "]";
    }
    return text;
}

// The line is echoed before it is run, so that any message it causes stands below it in the
// output.
void typed(std::string_view line) {
    check_output_line(std::string("> ") + std::string(line));
    type_command_line(line);
}

// All steps share one set of lists and segments. New segments are numbered downwards from -101 and
// the number of a cleared one is not used again in this run, so a command put in early shifts the
// segment numbers expected later.
int aid_checks() {
    start_draw_list();
    // The aids are set up after the draw list and before the first AID command is typed.
    AIDINI();
    // AID is a graphics command.
    SETMOD(QRYMOD() | 1);
    check_output_line("--- checks");

    check_output_line("- two lines of number 3 share a segment and go together");
    // The first two lines carry number 3 and share segment -101. The third has no number, is
    // recorded as -1 and gets segment -102. DASHED shows as 1 in the third word of its entry.
    typed("AID LINE NUMBER 3 E 0 TO E 100");
    typed("AID LINE NUMBER 3 N 0 TO N 100 U 50 DASHED");
    typed("AID LINE E 0 TO U 100");
    check_output_line(entries(AidKind::line, "iiirrrrrr"));
    check_output_line(subtree({20, 0}));
    // Both entries of number 3 go and the unnumbered line moves up to be the first. Segment -101
    // goes with them, while -102 stays under 20.
    typed("AID CLEAR LINE NUMBER 3");
    check_output_line(entries(AidKind::line, "iiirrrrrr"));
    check_output_line(subtree({20, 0}));
    // Number 3 is now unused, so clearing it within a kind is refused. The next command names no
    // kind, and there a number that is not found passes without a message.
    typed("AID CLEAR LINE NUMBER 3");
    typed("AID CLEAR NUMBER 3");

    check_output_line("- arcs");
    // The point typed after TANGENT is where the tangents meet and is not on the arc, so the entry
    // keeps the computed point 100 41.421 in its place. The next arc's THROUGH point lies on the
    // arc and is kept as typed, 100 50.
    typed("AID ARC E 0 TO E 200 TANGENT E 100 N 100");
    typed("AID ARC NUMBER 2 E 0 TO E 200 THROUGH E 100 N 50");
    check_output_line(entries(AidKind::arc, "iirrrrrrrrr"));
    check_output_line(subtree({-103, 0}));
    // On the chord's line or at its middle: straight lines instead.
    typed("AID ARC E 0 TO E 200 TANGENT E 300");
    typed("AID ARC E 0 TO E 200 TANGENT E 100");
    // The arc list still has two entries, and the line list has grown from one to three. The new
    // lines have no number and so join segment -102.
    check_output_line(entries(AidKind::arc, "ii") + ", lines " + entries(AidKind::line, "iiirrrrrr"));

    check_output_line("- solids, texts and arrows");
    // This comes before the solids because their segments take the value when they are made: they
    // show it as 3=40. The refusal of 100 further down is checked against it too.
    typed("AID TRANSLUCENCY 40");
    // The position is the middle of the box. With sides 10, 20 and 30 about 10 20 30, its extent
    // runs from 5 10 15 to 15 30 45.
    typed("AID BOX NUMBER 5 AT E 10 N 20 U 30 ORIENTATION Y IS N XLEN 10 YLEN 20 ZLEN 30 SOLID ON");
    // The parts start afresh: no X or Z side, a wire box of twelve edges.
    typed("AID BOX AT E 0 YLEN 20");
    check_output_line(entries(AidKind::box, "iiirrrrrrrrr"));
    // A wire box has no solid primitive, so its lines are counted instead of dumped.
    check_output_line(subtree({-105, 0}) + "wire lines " + std::to_string(primitive_count({-106, 0})));
    // A cylinder is also placed by its middle: a height of 80 about U 100 runs from 60 to 140. The
    // primitive takes the radius, 20 for the diameter of 40, and likewise 25 for the sphere of 50.
    typed("AID CYLINDER AT U 100 DIAMETER 40 HEIGHT 80 SOLID ON");
    typed("AID SPHERE NUMBER 1 AT U 10 DIAMETER 50");
    // The head takes its length from the proportion: 0.3 of 100 is 30, so it covers 70 to 100
    // along north, with a radius of half that, 15.
    typed("AID ARROW AT E 5 DIRECTION N LENGTH 100 PROPORTION 0.3");
    typed("AID TEXT 'Pump' AT E 10");
    check_output_line(entries(AidKind::cylinder, "iiirrrrrrrr") + ", " + entries(AidKind::sphere, "iirrrr") + ", " +
                      entries(AidKind::arrow, "iirrrrrrrr") + ", " + entries(AidKind::text, "iirrr"));
    check_output_line(subtree({26, 0}) + subtree({24, 0}) + subtree({22, 0}) + subtree({21, 0}));

    // A text that cannot be evaluated is not recorded.
    typed("AID TEXT ('A' + 1) AT E 0");
    // The count is still 1, so the failed expression has left no entry behind.
    check_output_line(entries(AidKind::text, "iirrr"));
    check_output_line("- lengths typed in inches");
    typed("UNITS DISTANCE INCH");
    // Lengths are kept in millimetres whatever the unit typed: 10 inches are stored as 254. The
    // unit is set back at once because the later commands are meant in millimetres.
    typed("AID ARROW AT E 0 DIRECTION N LENGTH 10");
    typed("UNITS DISTANCE MM");
    check_output_line(entries(AidKind::arrow, "iirrrrrrrr"));

    check_output_line("- refusals");
    // Each line breaks one rule. Number 0 and translucency 100 lie just outside their ranges. E
    // without a distance is a direction, not a position, and E 100 is the reverse; neither E 10
    // nor any other position serves as an orientation. No box has number 7.
    typed("AID LINE NUMBER 0 E 0 TO E 100");
    typed("AID TRANSLUCENCY 100");
    typed("AID LINE E TO E 100");
    typed("AID ARROW AT E 0 DIRECTION E 100 LENGTH 10");
    typed("AID BOX AT E 0 ORIENTATION E 10 XLEN 5");
    typed("AID CLEAR BOX NUMBER 7");
    // The translucency of 40 and the counts of 3, 2 and 2 are those from before the refusals, so
    // no half-read command was recorded.
    check_output_line("translucency " + std::to_string(aid_settings().translucency) + ", " +
                      entries(AidKind::line, "ii") + ", " + entries(AidKind::arrow, "ii") + ", " +
                      entries(AidKind::box, "ii"));

    check_output_line("- the current-element arrow");
    // Typing a name makes that element the current one, and the arrow commands that follow take
    // their place and direction from it.
    typed("/PUMP");
    typed("AID CEARROW ON");
    check_output_line(subtree({27, 0}));
    typed("/SHELL");
    // The head is 0.25 of 200, so 50 long with a radius of 25. Segment 27 again holds one shaft
    // and one head: the new arrow has replaced the one at the pump.
    typed("AID CEARROW FLOW LENGTH 200 PROPORTION 0.25");
    check_output_line(subtree({27, 0}));
    typed("/P100/B1");
    // The proportion is not carried over from the command before. Without one the head is 0.2 of
    // 200, which gives 40 and a radius of 20.
    typed("AID CEARROW LEAVE LENGTH 200");
    check_output_line(subtree({27, 0}));
    typed("/P100/EL1");
    // The shaft starts at the arrive point, at height 2847.6, and ends 200 lower at 2647.6, where
    // the head is.
    typed("AID CEARROW ARRIVE LENGTH 200");
    check_output_line(subtree({27, 0}));
    // Turning the arrow off deletes its segment, not just what is drawn in it.
    typed("AID CEARROW OFF");
    check_output_line(subtree({27, 0}));

    check_output_line("- a number cleared in every kind");
    typed("AID SPHERE NUMBER 5 AT U 0 DIAMETER 10");
    // Without a kind the number is looked for in every list: box 5 and sphere 5 both go. The
    // unnumbered box and sphere 1 do not match and stay.
    typed("AID CLEAR NUMBER 5");
    check_output_line(entries(AidKind::box, "ii") + ", " + entries(AidKind::sphere, "ii") + ", segment -105 " +
                      (pelvane::GLXIST({-105, 0}) == 1 ? "kept" : "gone"));

    check_output_line("- everything cleared");
    // A kind without a number clears its whole list, here the unnumbered arc and arc 2 together,
    // and leaves the other kinds alone.
    typed("AID CLEAR ARC");
    check_output_line(entries(AidKind::arc, "ii") + ", " + entries(AidKind::box, "ii"));
    typed("AID CLEAR ALL");
    std::string counts = "counts";
    // The loop runs over every kind, so a kind added later puts another figure on this line and
    // changes the expected text.
    for (int32_t kind = 0; kind < kAidKinds; ++kind) counts += " " + std::to_string(HGETI1(list_of(static_cast<AidKind>(kind)), 1));
    check_output_line(counts);
    // The group segments 20 to 26 outlive their contents, ready for new aids. Segment 27 is absent
    // because the arrow was turned off before.
    check_output_line(subtree({2, 0}));
    check_output_line("--- end");
    return 0;
}

class AidsOnAbc : public ProjectCommands {};

TEST_F(AidsOnAbc, PlacedAndCleared) {
    // The status is checked first, so a run that failed is reported with its output and is not
    // compared line by line.
    const Outcome outcome = check_on_design(aid_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The whole text is compared at once, so the order of commands, messages and dumps counts as
    // much as their values. The error output is added to the report if they differ.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- two lines of number 3 share a segment and go together\n"
              "> AID LINE NUMBER 3 E 0 TO E 100\n"
              "> AID LINE NUMBER 3 N 0 TO N 100 U 50 DASHED\n"
              "> AID LINE E 0 TO U 100\n"
              "count 3 [3 -101 0 0 0 0 100 0 0] [3 -101 1 0 0 0 0 100 50] [-1 -102 0 0 0 0 0 0 100]\n"
              "  segment 20 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment -101 0 kind 300 attributes 1=184 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "      primitive 11 identifier 100 0 aux - data 0 0 0 100 0 0 box 0 0 0 100 0 0\n"
              "      primitive 11 identifier 100 0 aux - data 0 0 0 0 100 50 box 0 0 0 0 100 50\n"
              "    segment -102 0 kind 300 attributes 1=184 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "      primitive 11 identifier 100 0 aux - data 0 0 0 0 0 100 box 0 0 0 0 0 100\n"
              "\n"
              "> AID CLEAR LINE NUMBER 3\n"
              "count 1 [-1 -102 0 0 0 0 0 0 100]\n"
              "  segment 20 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment -102 0 kind 300 attributes 1=184 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "      primitive 11 identifier 100 0 aux - data 0 0 0 0 0 100 box 0 0 0 0 0 100\n"
              "\n"
              "> AID CLEAR LINE NUMBER 3\n"
              "(41,6)    No aid of this kind has that number\n"
              "AID CLEAR LINE NUMBER 3\n"
              "(41,6)    No aid of this kind has that number\n"
              "> AID CLEAR NUMBER 3\n"
              "- arcs\n"
              "> AID ARC E 0 TO E 200 TANGENT E 100 N 100\n"
              "> AID ARC NUMBER 2 E 0 TO E 200 THROUGH E 100 N 50\n"
              // The tangents meet 100 above the chord's middle: the arc bulges by
              // 100 x (sqrt 2 - 1), a quarter circle of radius 141.421.
              "count 2 [-1 -103 0 0 0 200 0 0 100 41.421 0] [2 -104 0 0 0 200 0 0 100 50 0]\n"
              "  segment -103 0 kind 300 attributes 1=184 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    primitive 20 identifier 100 0 aux - data 141.421 1.5708 box 0 0 0 200 41.4213 0\n"
              "\n"
              "> AID ARC E 0 TO E 200 TANGENT E 300\n"
              "> AID ARC E 0 TO E 200 TANGENT E 100\n"
              "count 2 [-1 -103] [2 -104], lines count 3 [-1 -102 0 0 0 0 0 0 100] [-1 -102 0 0 0 0 200 0 0] [-1 -102 0 0 0 0 200 0 0]\n"
              "- solids, texts and arrows\n"
              "> AID TRANSLUCENCY 40\n"
              "> AID BOX NUMBER 5 AT E 10 N 20 U 30 ORIENTATION Y IS N XLEN 10 YLEN 20 ZLEN 30 SOLID ON\n"
              "> AID BOX AT E 0 YLEN 20\n"
              "count 2 [5 -105 1 10 20 30 0 0 0 10 20 30] [-1 -106 0 0 0 0 0 0 0 0 20 0]\n"
              "  segment -105 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    primitive 1 identifier 100 0 aux - data 10 20 30 box 5 10 15 15 30 45\n"
              "wire lines 12\n"
              "> AID CYLINDER AT U 100 DIAMETER 40 HEIGHT 80 SOLID ON\n"
              "> AID SPHERE NUMBER 1 AT U 10 DIAMETER 50\n"
              "> AID ARROW AT E 5 DIRECTION N LENGTH 100 PROPORTION 0.3\n"
              "> AID TEXT 'Pump' AT E 10\n"
              "count 1 [-1 -107 1 0 0 100 0 0 0 40 80], count 1 [1 -108 0 0 10 50], count 1 [-1 -109 5 0 0 0 1 0 100 0.3], count 1 [-1 -110 10 0 0]\n"
              "  segment 26 0 kind 301 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment -107 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "      primitive 2 identifier 100 0 aux - data 20 80 box -20 -20 60 20 20 140\n"
              "  segment 24 0 kind 301 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment -108 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "      primitive 6 identifier 100 0 aux - data 25 box -25 -25 -15 25 25 35\n"
              "  segment 22 0 kind 301 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment -109 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "      primitive 11 identifier 100 0 aux - data 0 0 0 0 0 100 box 5 0 0 5 100 0\n"
              "      primitive 7 identifier 100 0 aux - data 0 15 30 0 0 0 0 0 0 box -10 70 -15 20 100 15\n"
              "  segment 21 0 kind 301 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment -110 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "      marker 10 0 0 \"Pump\"\n"
              "\n"
              "> AID TEXT ('A' + 1) AT E 0\n"
              "(2,409)   The operator does not take values of these kinds\n"
              "AID TEXT ('A' + 1) AT E 0\n"
              "(2,409)   The operator does not take values of these kinds\n"
              "count 1 [-1 -110 10 0 0]\n"
              "- lengths typed in inches\n"
              "> UNITS DISTANCE INCH\n"
              "> AID ARROW AT E 0 DIRECTION N LENGTH 10\n"
              "> UNITS DISTANCE MM\n"
              // 10 inches, and the head proportion back at 0.2.
              "count 2 [-1 -109 5 0 0 0 1 0 100 0.3] [-1 -109 0 0 0 0 1 0 254 0.2]\n"
              "- refusals\n"
              "> AID LINE NUMBER 0 E 0 TO E 100\n"
              "(61,320)  An aid number must be greater than 0\n"
              "AID LINE NUMBER 0 E 0 TO E 100\n"
              "(61,320)  An aid number must be greater than 0\n"
              "> AID TRANSLUCENCY 100\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "AID TRANSLUCENCY 100\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "> AID LINE E TO E 100\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "AID LINE E TO E 100\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "> AID ARROW AT E 0 DIRECTION E 100 LENGTH 10\n"
              "(62,338)  A direction is needed here\n"
              "AID ARROW AT E 0 DIRECTION E 100 LENGTH 10\n"
              "(62,338)  A direction is needed here\n"
              "> AID BOX AT E 0 ORIENTATION E 10 XLEN 5\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "AID BOX AT E 0 ORIENTATION E 10 XLEN 5\n"
              "(62,337)  A position is needed here (an orientation after ORIENTATION)\n"
              "> AID CLEAR BOX NUMBER 7\n"
              "(41,6)    No aid of this kind has that number\n"
              "AID CLEAR BOX NUMBER 7\n"
              "(41,6)    No aid of this kind has that number\n"
              "translucency 40, count 3 [-1 -102] [-1 -102] [-1 -102], count 2 [-1 -109] [-1 -109], count 2 [5 -105] [-1 -106]\n"
              "- the current-element arrow\n"
              "> /PUMP\n"
              // An equipment: at its position along its Z axis, 100 long.
              "> AID CEARROW ON\n"
              "  segment 27 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    primitive 11 identifier 100 0 aux - data 0 0 0 0 0 100 box 5000 4000 0 5000 4000 100\n"
              "    primitive 7 identifier 100 0 aux - data 0 10 20 0 0 0 0 0 0 box 4990 3990 80 5010 4010 100\n"
              "\n"
              // The shell's Z axis is turned to north.
              "> /SHELL\n"
              "> AID CEARROW FLOW LENGTH 200 PROPORTION 0.25\n"
              "  segment 27 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    primitive 11 identifier 100 0 aux - data 0 0 0 0 0 200 box 5000 2000 1500 5000 2200 1500\n"
              "    primitive 7 identifier 100 0 aux - data 0 25 50 0 0 0 0 0 0 box 4975 2150 1475 5025 2200 1525\n"
              "\n"
              // A branch's leave end: its tail, pointing west.
              "> /P100/B1\n"
              "> AID CEARROW LEAVE LENGTH 200\n"
              "  segment 27 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    primitive 11 identifier 100 0 aux - data 0 0 0 0 0 200 box 5800 2000 3000 6000 2000 3000\n"
              "    primitive 7 identifier 100 0 aux - data 0 20 40 0 0 0 0 0 0 box 5800 1980 2980 5840 2020 3020\n"
              "\n"
              // A component's arrive point, pointing down.
              "> /P100/EL1\n"
              "> AID CEARROW ARRIVE LENGTH 200\n"
              "  segment 27 0 kind 300 attributes 1=184 3=40 matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    primitive 11 identifier 100 0 aux - data 0 0 0 0 0 200 box 5000 2000 2647.6 5000 2000 2847.6\n"
              "    primitive 7 identifier 100 0 aux - data 0 20 40 0 0 0 0 0 0 box 4980 1980 2647.6 5020 2020 2687.6\n"
              "\n"
              "> AID CEARROW OFF\n"
              "  no segment 27\n"
              "\n"
              "- a number cleared in every kind\n"
              "> AID SPHERE NUMBER 5 AT U 0 DIAMETER 10\n"
              "> AID CLEAR NUMBER 5\n"
              "count 1 [-1 -106], count 1 [1 -108], segment -105 gone\n"
              "- everything cleared\n"
              "> AID CLEAR ARC\n"
              "count 0, count 1 [-1 -106]\n"
              "> AID CLEAR ALL\n"
              "counts 0 0 0 0 0 0 0\n"
              "  segment 2 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment 20 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment 21 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment 22 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment 23 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment 24 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment 25 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "    segment 26 0 kind 300 attributes - matrix 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
              "\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
