// The pick decoding, descriptions and candidates on the sample project ABC
// with the draw list's segments made: segment names and pick numbers
// decoded, aids found in their lists, the one-line descriptions, the
// p-lines of a section that a qualifier accepts and the flash that shows
// each place of a line once.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/draw_list_fixture.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/pick_services.h"
#include "language/expressions/expression_start.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"
#include "module/library_start.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

using Words2 = std::array<int32_t, 2>;

// Gives PKDECD's kind and the two words of the name on one line, so {-7, 2} with "FULL" reads
// "TUBING -7 2". The kind comes back in a fixed-length field, hence the trim.
std::string decoded(Words2 name, std::string_view option) {
    std::array<char, kPickKindLength> kind{};
    PKDECD(kind, name, option);
    return std::string(trim_right(view_of(kind))) + " " + std::to_string(name[0]) + " " + std::to_string(name[1]);
}

// Gives the detail kind and the shape number PKDETL chooses from the counts of vertices, edges and
// faces picked.
std::string detail(int32_t vertices, int32_t edges, int32_t faces) {
    std::array<char, kPickKindLength> kind{};
    int32_t shape = 0;
    PKDETL(kind, vertices, edges, faces, shape);
    return std::string(trim_right(view_of(kind))) + " " + std::to_string(shape);
}

// Runs one description routine on a 256-character field and brackets the text up to the length it
// reports. " length off" is added when that length differs from the text's own trimmed length.
// This also catches a routine that never sets the length: the -1 it starts from turns into a huge
// size, substr then takes the whole field and the comparison fails.
template <typename Describe>
std::string described(Describe describe) {
    std::array<char, 256> text{};
    int32_t length = -1;
    describe(std::span<char>(text), length);
    const std::string_view all = view_of(text);
    return "[" + std::string(all.substr(0, static_cast<std::size_t>(length))) + "]" +
           (trim_right(all).size() == static_cast<std::size_t>(length) ? "" : " length off");
}

// Echoes the command before running it, so that in the expected text whatever the command prints
// stands below its own line.
void typed(std::string_view line) {
    check_output_line(std::string("> ") + std::string(line));
    type_command_line(line);
}

// An INPUT array whose slot holds the text.
int32_t input_array_with(int32_t slot, std::string_view text) {
    // The string value is filled first and then put into the array's slot. Macro strings are
    // passed as one integer per character, which is why the text is widened into a vector of
    // int32_t.
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    const int32_t value = ZEKCV(" ", 1, "STRING", 6, false);
    const std::vector<int32_t> words(text.begin(), text.end());
    ZEKSSV(value, words, static_cast<int32_t>(words.size()));
    int32_t error = 0;
    ZEKINE(array, slot, value, error);
    return array;
}

// The keys the sample's section catalogue gives its p-lines, by name.
std::string key_text(int32_t key) {
    // Packs each known name and compares it with the key; a key that matches none is shown as its
    // number, so an unexpected p-line still shows in the output.
    for (std::string_view name : {"TOS", "BOS", "NA", "LOS", "ROS"}) {
        if (key == pack_name(name)) return std::string(name);
    }
    return std::to_string(key);
}

// Shows the candidates of the last EVPLIN twice: as the shared record holds them and as GTPLNS
// hands them out. Two accepted p-lines read "some 2: TOS BOS, list 2"; when all are accepted the
// record still names them, but GTPLNS gives no list.
std::string plines_listed() {
    const PlineCandidates& c = pline_candidates();
    std::string text = std::string(c.all_accepted ? "all" : "some") + " " + std::to_string(c.count) + ":";
    for (int32_t i = 0; i < c.count; ++i) text += " " + key_text(c.keys[static_cast<std::size_t>(i)]);
    std::array<Words2, 2> room{};
    // Goes in as the room in the array and comes back as the number listed, 0 when nothing was
    // accepted.
    int32_t count = 2;
    bool all = false;
    bool truncated = false;
    GTPLNS(room, count, all, truncated);
    text += all ? ", no list" : ", list " + std::to_string(count) + (truncated ? " truncated" : "");
    return text;
}

// One sign for each primitive in the order they were made, + for shown and - for hidden, so "+-+"
// means that the middle one is hidden.
std::string shown_primitives(const Words2& segment) {
    const pelvane::Segment* s = pelvane::find_segment(segment);
    if (s == nullptr) return "no segment";
    std::string text;
    for (const pelvane::Primitive& p : s->primitives) text += p.shown ? "+" : "-";
    return text;
}

// Runs inside the sample project and prints what it finds; the test compares the printed text. The
// sections share the aid lists, the candidate records and the draw list, so the order of the calls
// is part of the check.
int feedback_checks() {
    start_draw_list();
    AIDINI();
    // Qualifiers are evaluated by the plant value types' methods, as after
    // the library start.
    install_plant_value_services();
    CXINI();
    // Sets the lowest bit of the input mode and keeps its other bits.
    SETMOD(QRYMOD() | 1);
    check_output_line("--- checks");

    check_output_line("- segment names");
    // With a second word of 0 the first word alone tells the kind: 3 is the axes, 7 a pin, -5 an
    // aid. With a second word other than 0 the sign decides: 9 is an element, -7 its tubing, and 0
    // is unknown.
    for (const Words2& name : {Words2{3, 0}, Words2{7, 0}, Words2{-5, 0}, Words2{-7, 2}, Words2{9, 4}, Words2{0, 4}}) {
        check_output_line(decoded(name, "FULL"));
    }
    check_output_line("- pick numbers");
    // With a second word of 0, 1 is a p-point, 0 and -3 are d-points and 100 is geometry. The pair
    // 8195, 6 is a p-line, while a negative word beside a second word other than 0 is unknown.
    for (const Words2& pick : {Words2{1, 0}, Words2{0, 0}, Words2{-3, 0}, Words2{100, 0}, Words2{4, -2},
                               Words2{8195, 6}, Words2{-1, 2}}) {
        check_output_line(decoded(pick, "RESTRICTED"));
    }
    // The same pair is a p-point under "RESTRICTED"; an option that is neither of the two used
    // above gives UNKNOWN.
    check_output_line(decoded({1, 0}, "OTHER"));
    check_output_line("- details");
    // A vertex goes before an edge and an edge before a face: 1, 1, 1 is a VERTEX, 0, 1, 4 an EDGE
    // and 0, 0, 4 a FACET.
    check_output_line(detail(1, 1, 1) + ", " + detail(0, 0, 4) + ", " + detail(0, 1, 4) + ", " + detail(0, 0, 0));

    check_output_line("- aids by their segments");
    typed("AID LINE NUMBER 3 E 0 TO E 100");
    typed("AID SPHERE AT U 10 DIAMETER 50");
    const int32_t lines = aid_lists().lists[static_cast<std::size_t>(AidKind::line)];
    const int32_t spheres = aid_lists().lists[static_cast<std::size_t>(AidKind::sphere)];
    // The aids' segment numbers are read from the headers of their lists, so both commands must
    // have run before this.
    const Words2 line_segment{HGETI1(lines, aid_layout(AidKind::line).header + 2), 0};
    const Words2 sphere_segment{HGETI1(spheres, aid_layout(AidKind::sphere).header + 2), 0};
    // -999 decodes as an aid by its sign alone, but it stands in no list, so its description says
    // UNKNOWN.
    for (const Words2& segment : {line_segment, sphere_segment, Words2{-999, 0}}) {
        check_output_line(decoded(segment, "FULL") + " " +
                          described([&](std::span<char> t, int32_t& l) { GTAID(segment, t, l); }));
    }
    int32_t aid_error = 0;
    const int32_t aid_names = input_array_with(4, "line sphere");
    // Slot 4 is both where the text was put and what EVQUAL is told to read. The lower-case word
    // "line" accepts the LINE aid, and a segment found in no list is not taken for a box.
    check_output_line("aid list 'line sphere' takes the line " +
                      std::to_string(EVQUAL(line_segment, aid_names, 4, aid_error)) + ", the box " +
                      std::to_string(EVQUAL(Words2{-999, 0}, input_array_with(4, "box"), 4, aid_error)));

    check_output_line("- descriptions");
    const Words2 pump = sample_element("/PUMP");
    const Words2 branch = sample_element("/B1");
    const Words2 beam = sample_element("/BEAM1");
    // Keeps the pump's first word with a second word that belongs to no element, which brings out
    // the "Unknown ref" text with both numbers.
    const Words2 unknown{pump[0], 999999};
    // A first word made negative names a tube: the head tube for the branch, the leave tube for
    // the pump.
    for (const Words2& segment : {pump, Words2{-branch[0], branch[1]}, Words2{-pump[0], pump[1]}, unknown}) {
        check_output_line(described([&](std::span<char> t, int32_t& l) { GTTYPF(segment, t, l); }));
    }
    // Positive picks are one more than the p-point's number, so 3 is P-point 2; a d-point's number
    // is the pick without its sign, so -2 is D-point 2.
    check_output_line(described([&](std::span<char> t, int32_t& l) { GTPPTF(pump, 3, t, l); }) + " " +
                      described([&](std::span<char> t, int32_t& l) { GTPPTF(pump, -2, t, l); }) + " " +
                      described([&](std::span<char> t, int32_t& l) { GTPPTF(unknown, 1, t, l); }));
    check_output_line(described([&](std::span<char> t, int32_t& l) { GTPIN(Words2{7, 0}, t, l); }) + " " +
                      described([&](std::span<char> t, int32_t& l) { GTPLF(beam, name_code("TOS"), t, l); }) + " " +
                      described([&](std::span<char> t, int32_t& l) { GTPLF(unknown, name_code("TOS"), t, l); }));
    // A field shorter than the text takes what fits.
    std::array<char, 8> short_field{};
    // The length counts what was written, not what was wanted: "EQUI /PUMP" has 10 characters, the
    // field holds 8 and the length is 8.
    int32_t short_length = 0;
    GTTYPF(pump, short_field, short_length);
    check_output_line("short field [" + std::string(view_of(short_field)) + "] " + std::to_string(short_length));

    check_output_line("- p-lines of a section");
    int32_t error = 0;
    EVPLIN(beam, false, {}, false, 0, error);
    check_output_line(plines_listed());
    // The accepted p-lines keep the order in which the section lists them (NA TOS BOS LOS ROS),
    // not the order in which the qualifier names them.
    EVPLIN(beam, false, {}, true, input_array_with(1, "PKEY EQ 'TOS' OR PKEY EQ 'BOS'"), error);
    check_output_line(plines_listed() + ", error " + std::to_string(error != 0));
    int32_t key = 0;
    // Reads the references left by the call above, so it has to come before the next EVPLIN
    // replaces them. The first reference kept is that of TOS.
    GTPKEY(beam, pline_candidates().references[0][0], key);
    // Starts at 1 so that the 0 printed for an unlisted reference is seen to come from GTPKEY.
    int32_t none = 1;
    GTPKEY(beam, 0, none);
    check_output_line("key " + key_text(key) + ", unlisted " + std::to_string(none));
    // Every p-line passing is all accepted, with no list.
    EVPLIN(beam, false, {}, true, input_array_with(1, "TYPE EQ 'PLIN'"), error);
    check_output_line(plines_listed() + ", error " + std::to_string(error != 0));
    // A qualifier that fails ends the walk with its error, reported once.
    EVPLIN(beam, false, {}, true, input_array_with(1, "PKEY EQ 1 +"), error);
    check_output_line(plines_listed() + ", error " + std::to_string(error != 0));
    // EVPLIN only hands the error back; this call prints it, which is why the message follows the
    // line with the empty list.
    if (error != 0) ZEKOPE(error);
    // A one-character qualifier does not restrict.
    EVPLIN(beam, false, {}, true, input_array_with(1, "X"), error);
    check_output_line(plines_listed());
    // An element with no catalogue: nothing listed, none flashes.
    EVPLIN(pump, false, {}, false, 0, error);
    check_output_line(plines_listed());

    check_output_line("- p-points");
    for (const Words2& element : {sample_element("/P2-T1"), pump}) {
        // Slot 2 holds the p-point qualifier. For /P2-T1 it leaves 2 and 3, so GTPPNO refuses 1
        // and takes 2. The pump comes back as all accepted with a count of 0, and GTPPNO then
        // takes both numbers, so the count means nothing without the all_accepted flag.
        EVPPNT(element, input_array_with(2, "NUMB GT 1"), error);
        const PpointCandidates& c = ppoint_candidates();
        std::string text = std::string(c.all_accepted ? "all" : "some") + (c.dpoints ? " d-points" : "") + " " +
                           std::to_string(c.count) + ":";
        for (int32_t i = 0; i < c.count; ++i) text += " " + std::to_string(c.numbers[static_cast<std::size_t>(i)]);
        bool first = false;
        bool second = false;
        GTPPNO(1, first);
        GTPPNO(2, second);
        check_output_line(text + ", 1 " + std::to_string(first) + ", 2 " + std::to_string(second));
    }

    check_output_line("- the flash shows each line once");
    const Words2 segment{beam[0], beam[1]};
    pelvane::GLGOTO({0, 1000});
    // The segment carries the beam's own name, since FLPLIN is given only this name to find both
    // the section and the lines drawn for it.
    pelvane::GLDFSG(pelvane::kChildSegment, segment);
    std::array<float, 16> unit{};
    pelvane::GLUNIT(unit);
    // The three lines share their end at 100, 0, 0 and start at 0, 1 and 4 along the second axis.
    // The second, 1 away from the first, counts as the same place and stays hidden; the third, 4
    // away, is shown, giving "+-+".
    const std::array<std::array<float, 6>, 3> ends{{{0, 0, 0, 100, 0, 0}, {0, 1, 0, 100, 0, 0}, {0, 4, 0, 100, 0, 0}}};
    int32_t id = 1;
    for (const auto& e : ends) pelvane::GLDFPR(19, {beam[0], id++}, {}, e, unit);
    FLPLIN(segment, false, {}, false, 0, error);
    check_output_line("all accepted " + shown_primitives(segment));
    // Follows on from the flash above, so "---" also proves that lines shown before are hidden
    // again.
    FLPLIN(segment, false, {}, true, input_array_with(1, "PKEY EQ 'NONE'"), error);
    check_output_line("none accepted " + shown_primitives(segment));
    return 0;
}

// The descriptions a press and the moves after it ask for, with a rename
// and a rename back between them, a shorter field and a tube, as the kept
// descriptions give them and as each rendered afresh gives them.
std::string descriptions_in_turn() {
    const Words2 pump = sample_element("/PUMP");
    const Words2 branch = sample_element("/B1");
    std::string seen;
    const auto describe = [&](const Words2& segment) {
        seen += described([&](std::span<char> t, int32_t& l) { GTTYPF(segment, t, l); }) + " ";
    };
    const auto ppoint = [&](int32_t pick) {
        seen += described([&](std::span<char> t, int32_t& l) { GTPPTF(pump, pick, t, l); }) + " ";
    };
    describe(pump);
    // Each repeat asks for a text just rendered, so it can be answered from the kept one; the
    // results must be equal.
    describe(pump);
    ppoint(3);
    ppoint(3);
    // Same element with another pick: a kept p-point text must not answer for a d-point.
    ppoint(-2);
    describe(Words2{-branch[0], branch[1]});
    describe(Words2{-pump[0], pump[1]});
    describe(Words2{-pump[0], pump[1]});
    std::array<char, 8> short_field{};
    int32_t short_length = 0;
    // The cut text must not be kept for the next caller, whose field is longer: the describe(pump)
    // after it has to give the full name again.
    GTTYPF(pump, short_field, short_length);
    seen += "[" + std::string(view_of(short_field)) + "] " + std::to_string(short_length) + " ";
    describe(pump);
    // Makes the pump the current element, the one the NAME commands below rename.
    type_command_line("/PUMP");
    type_command_line("NAME /PUMPX");
    // A kept text that outlived the rename would still say /PUMP here; /PUMPX is expected.
    describe(pump);
    ppoint(3);
    // The old name has to be back before the function ends, since its second run looks the pump up
    // as /PUMP.
    type_command_line("NAME /PUMP");
    describe(pump);
    ppoint(3);
    seen += "error " + std::to_string(db_last_error());
    return seen;
}

// Runs the same sequence with the descriptions kept and again with keeping switched off, then
// switches it back on. The two texts must match.
int kept_description_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    check_output_line("--- checks");
    const std::string kept = descriptions_in_turn();
    pick_descriptions_kept(false);
    const std::string afresh = descriptions_in_turn();
    pick_descriptions_kept(true);
    check_output_line(kept);
    // On a difference the whole second text is printed, so the failing test shows where the two
    // part.
    check_output_line(kept == afresh ? "the same rendered afresh" : "rendered afresh: " + afresh);
    return 0;
}

class PickFeedbackOnAbc : public ProjectCommands {};

TEST_F(PickFeedbackOnAbc, KeptDescriptionsAreTheOnesRenderedAfresh) {
    const Outcome outcome = check_on_design(kept_description_checks);
    // Stops before the comparison when the run itself failed, and shows what it printed up to
    // then.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "[EQUI /PUMP] [EQUI /PUMP] [P-point 2 of EQUI /PUMP] [P-point 2 of EQUI /PUMP] "
              "[D-point 2 of EQUI /PUMP] [Head tube of BRAN /B1] [Leave tube of EQUI /PUMP] "
              "[Leave tube of EQUI /PUMP] [EQUI /PU] 8 [EQUI /PUMP] [EQUI /PUMPX] [P-point 2 of EQUI /PUMPX] "
              "[EQUI /PUMP] [P-point 2 of EQUI /PUMP] error 0\n"
              "the same rendered afresh\n");
}

TEST_F(PickFeedbackOnAbc, DecodesDescribesAndListsCandidates) {
    const Outcome outcome = check_on_design(feedback_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The text is compared as a whole, so a check added or moved above has to be added or moved
    // here as well.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- segment names\n"
              "AXES 3 0\n"
              "PIN 7 0\n"
              "KORVALAID -5 0\n"
              "TUBING -7 2\n"
              "ELEMENT 9 4\n"
              "UNKNOWN 0 4\n"
              "- pick numbers\n"
              "PPOINT 1 0\n"
              "DPOINT 0 0\n"
              "DPOINT -3 0\n"
              "GEOM 100 0\n"
              "UNKNOWN 4 -2\n"
              "PLINE 8195 6\n"
              "UNKNOWN -1 2\n"
              "UNKNOWN 1 0\n"
              "- details\n"
              "VERTEX 8, FACET 10, EDGE 9, UNKNOWN 6\n"
              "- aids by their segments\n"
              "> AID LINE NUMBER 3 E 0 TO E 100\n"
              "> AID SPHERE AT U 10 DIAMETER 50\n"
              "KORVALAID -101 0 [Korval Aid LINE 3]\n"
              "KORVALAID -102 0 [Korval Aid SPHERE]\n"
              "KORVALAID -999 0 [Korval Aid UNKNOWN]\n"
              "aid list 'line sphere' takes the line 1, the box 0\n"
              "- descriptions\n"
              "[EQUI /PUMP]\n"
              "[Head tube of BRAN /B1]\n"
              "[Leave tube of EQUI /PUMP]\n"
              "[Unknown ref =8193/999999]\n"
              "[P-point 2 of EQUI /PUMP] [D-point 2 of EQUI /PUMP] [Ppoint on unknown ref =8193/999999]\n"
              "[Pin 3] [P-line TOS of SCTN /BEAM1] [Pline on unknown ref =8193/999999]\n"
              "short field [EQUI /PU] 8\n"
              "- p-lines of a section\n"
              "all 5: NA TOS BOS LOS ROS, no list\n"
              "some 2: TOS BOS, list 2, error 0\n"
              "key TOS, unlisted 0\n"
              "all 5: NA TOS BOS LOS ROS, no list, error 0\n"
              "some 0:, list 0, error 1\n"
              "(47,62)   The command is not complete\n"
              "VOSKEVALBLCK PKEY EQ 1 +^^\n"
              "(47,62)   The command is not complete\n"
              "all 5: NA TOS BOS LOS ROS, no list\n"
              "some 0:, list 0\n"
              "- p-points\n"
              "some 2: 2 3, 1 0, 2 1\n"
              "all 0:, 1 1, 2 1\n"
              "- the flash shows each line once\n"
              "all accepted +-+\n"
              "none accepted ---\n");
}

}  // namespace
}  // namespace krv::testing
