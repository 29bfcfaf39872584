// The clash display on the sample's zone of boxes: a clash pair coloured
// and its records kept once, the commands that recreate it, its removal by
// element and all at once, a length at both ends of one tube, and the
// silent recheck after a move, which keeps the user's check list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "checks/clash/clash_display.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "clash_child_checks.h"
#include "database/project/files/db_module_table.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "project_commands_fixture.h"
#include "runtime/output/query_routines.h"
#include "tests/graphics/drawlist/build/segment_dump_lines.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

std::string colours(std::initializer_list<std::string_view> names) {
    std::string text = "count " + std::to_string(highlight_count());
    for (const std::string_view name : names) {
        text += " " + std::string(name) + " " + segment_attributes(sample_element(name));
    }
    return text;
}

std::string tube_colour(std::string_view name) {
    const std::array<int32_t, 2> element = sample_element(name);
    return "-" + std::string(name) + " " + segment_attributes({-element[0], element[1]});
}

// RECENH's lines, each closed by "|".
std::string recreated() { return queried_text(1, RECENH); }

std::string record_line(int32_t index) {
    const HighlightRecord r = highlight_record(index);
    std::string text = "record " + name_of(std::array<int32_t, 2>{std::abs(r.reference[0]), r.reference[1]}) +
                       (r.reference[0] < 0 ? " tube" : "") + " code " + std::to_string(r.code) + " kind " +
                       std::to_string(r.kind) + " length " + std::to_string(r.length) + " pieces";
    for (const int32_t s : r.segments) text += s != 0 ? " yes" : " no";
    std::array<int32_t, 2> picked{};
    AIDPCK(r.segments[0], picked);
    if (r.segments[0] != 0) text += " picked " + name_of(picked);
    return text;
}

int display_checks() {
    start_draw_list();
    DCXINI();
    SETMOD(QRYMOD() | 1);
    type_command_line("ADD /ZONEC /P1");
    line("--- checks");

    line("- a pair, again, in another colour");
    CRGRAP(sample_element("/BC1"), false, sample_element("/BC2"), false);
    line(colours({"/BC1", "/BC2"}));
    CRGRAP(sample_element("/BC1"), false, sample_element("/BC2"), false);
    CHLHIL(sample_element("/BC6"), false, -5);
    CHLHIL(sample_element("/BC6"), false, kClashColourCode);
    line(colours({"/BC1", "/BC2", "/BC6"}));
    line(recreated());

    line("- one element and everything below another");
    CHLITM(sample_element("/BC6"));
    CHLHIL(sample_element("/EQC4"), false, kObstructionColourCode);
    CHLITM(sample_element("/ZONEC"));
    line(colours({"/BC1", "/BC2", "/EQC4"}));
    line(recreated());

    line("- lengths at both ends of a tube");
    const int32_t word = representation_settings().words[0];
    PRTHIL(sample_element("/T1"), 3, 100.0F, 4, word);
    PRTHIL(sample_element("/T1"), 4, 50.0F, 6, word);
    for (int32_t k = 1; k <= highlight_count(); ++k) line(record_line(k));
    std::string pieces = "pieces from the start:";
    for (const int32_t s : highlight_record(1).segments) pieces += " " + segment_attributes({s, 0});
    line(pieces);
    line(recreated());
    CHLHIL(sample_element("/T1"), true, kClashColourCode);
    for (int32_t k = 1; k <= highlight_count(); ++k) line(record_line(k));
    CHLLOL();
    line(colours({}) + " " + tube_colour("/T1"));
    // A tube of 1 mm or less has no length to highlight.
    type_command_line("HIGHLIGHT ITEM COMPONENT LENGTH 10 /P2-FL1");
    line(colours({}));
    line(recreated());

    line("- the silent recheck after a move");
    // The recheck's report (the check's step of its own) is not this
    // test's: it goes nowhere.
    silence_report();
    type_command_line("CLASH /EQC2 /EQC1");
    CRGRAP(sample_element("/BC1"), false, sample_element("/BC2"), false);
    // Nothing changed: nothing to check again.
    UPCLSH();
    line(colours({"/BC1", "/BC2"}));
    type_command_line("/EQC2");
    type_command_line("POS E 40000");
    EVALCD(sample_element("/EQC2"), 3);
    UPCLSH();
    line(colours({"/BC1", "/BC2"}) + " check list " + std::to_string(clash_settings().checkListCount));

    line("- the check-list entries of components, their tubes and branches");
    for (const char* name : {"/T1", "/EL1", "/R1", "/B1", "/EQC1"}) {
        clash_list_renew(clash_settings().checkList, clash_settings().checkListCount);
        CLLADD(sample_element(name));
        std::string text = std::string(name) + ":";
        for (const ClashListEntry& e : clash_list_entries(clash_settings().checkList, clash_settings().checkListCount)) {
            text += " " + name_of(e.reference) + (e.tube ? " tube" : "");
        }
        line(text);
    }
    line("--- end");
    return 0;
}

// Unhighlighting a spool takes the highlighting of the pieces it lists in
// the spooling module; elsewhere that of the elements below it only.
int spool_piece_checks() {
    start_draw_list();
    DCXINI();
    SETMOD(QRYMOD() | 1);
    type_command_line("ADD /P2");
    line("--- checks");
    const int32_t modelling = current_module_code();
    const auto both = [] {
        CHLHIL(sample_element("/P2-E1"), false, kClashColourCode);
        CHLHIL(sample_element("/P2-V1"), false, kClashColourCode);
    };
    both();
    CHLITM(sample_element("/P2-SP1"));
    line("modelling, the spool: " + colours({"/P2-E1", "/P2-V1"}));
    set_current_module('S');
    CHLITM(sample_element("/P2-SP1"));
    line("spooling, the spool: " + colours({"/P2-E1", "/P2-V1"}));
    // An element no spool lists goes with its owners there too.
    CHLITM(sample_element("/P2/B1"));
    line("spooling, the branch: " + colours({"/P2-V1"}));
    both();
    CHLITM(sample_element("/P2/B1"));
    line("spooling, the branch of a listed piece: " + colours({"/P2-E1"}));
    set_current_module(modelling);
    line("--- end");
    return 0;
}

using ClashDisplay = ProjectCommands;

TEST_F(ClashDisplay, ASpoolsPiecesGoWithItInTheSpoolingModule) {
    const Outcome outcome = check_on_design(spool_piece_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "modelling, the spool: count 2 /P2-E1 1=192 2=1 /P2-V1 1=192 2=1\n"
              "spooling, the spool: count 1 /P2-E1 2=1 /P2-V1 1=192 2=1\n"
              "spooling, the branch: count 0 /P2-V1 2=1\n"
              "spooling, the branch of a listed piece: count 1 /P2-E1 1=192 2=1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ClashDisplay, HighlightsPairsLengthsAndRenewsThemAfterAMove) {
    const Outcome outcome = check_on_design(display_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- a pair, again, in another colour\n"
              "count 2 /BC1 1=192 2=1 /BC2 1=191 2=1\n"
              "count 3 /BC1 1=192 2=1 /BC2 1=191 2=1 /BC6 1=192 2=1\n"
              "Unenhance All|Enhance /BC1 Colour  Clash |Enhance /BC2 Colour  Obst |Enhance /BC6 Colour  Clash |\n"
              "- one element and everything below another\n"
              // /EQC4 is drawn through its own segment, which takes its
              // draw-list colour back.
              "count 0 /BC1 2=1 /BC2 2=1 /EQC4 1=194\n"
              "Unenhance All|\n"
              "- lengths at both ends of a tube\n"
              "record /T1 tube code -4 kind 2 length 100 pieces yes yes yes picked /T1\n"
              "record /T1 tube code -6 kind 1 length 50 pieces yes yes yes picked /T1\n"
              "pieces from the start: 1=4 2=1 2=1 1=6 2=1\n"
              "Unenhance All|Enhance Length 100mm of Leave tube of /T1 Colour  4|"
              "Enhance Length 50mm of Arrive tube of /T1 Colour  6|\n"
              // The whole tube highlighted replaces both lengths.
              "record /T1 tube code 1 kind 0 length 0 pieces no no no\n"
              "count 0 -/T1 2=1\n"
              "(61,311)  The tube is too short to highlight a length of it\n"
              "HIGHLIGHT ITEM COMPONENT LENGTH 10 /P2-FL1\n"
              "(61,311)  The tube is too short to highlight a length of it\n"
              "count 0\n"
              "Unenhance All|\n"
              "- the silent recheck after a move\n"
              "count 2 /BC1 1=192 2=1 /BC2 1=191 2=1\n"
              "count 0 /BC1 2=1 /BC2 2=1 check list 2\n"
              "- the check-list entries of components, their tubes and branches\n"
              // The tube that leaves the component and the one arriving at it.
              "/T1: /T1 /T1 tube /EL2 tube\n"
              // The first component's arriving tube is its branch's head tube.
              "/EL1: /EL1 /EL1 tube /B1 tube\n"
              // No tube leaves the last component when the tail is not
              // connected.
              "/R1: /R1 /V1 tube\n"
              "/B1: /B1\n"
              "/EQC1: /EQC1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
