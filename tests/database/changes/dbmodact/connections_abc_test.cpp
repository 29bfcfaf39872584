// Connection checks and line tables on the sample project ABC, whose beam
// /BEAM3 below /FRAME1 names the joint /J2 at its start while /J2 names
// nothing back, and whose line owner /LINES1 holds no members and no lines;
// the checks run in a child that types command lines into the module's
// command entry and reads the answers through the routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/element_history.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/changes/line_identifiers.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_start.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void say(const std::string& line) { check_output_line(line); }

std::string reference_name(std::span<const int32_t, 2> reference) {
    if (reference[0] == 0 && reference[1] == 0) return "null";
    for (const std::string_view name : {"/BEAM1", "/BEAM3", "/J2", "/E1", "/E2", "/LINES1", "/LB1", "/LB2"}) {
        const std::array<int32_t, 2> r = sample_element(name);
        if (r[0] == reference[0] && r[1] == reference[1]) return std::string(name);
    }
    return "other";
}

std::string held(std::string_view element, std::string_view attribute) {
    std::array<int32_t, 2> value{};
    DGOTO(sample_element(element));
    DGETF(pack_name_or_key(attribute), value);
    db_clear_error();
    return std::string(element) + " " + std::string(attribute) + " " + reference_name(value);
}

int32_t connection_errors(std::string_view element) {
    int32_t errors = -1;
    int32_t status = -1;
    CKCONN(sample_element(element), true, false, false, std::array<int32_t, 2>{0, 0}, errors, status);
    return status == 0 ? errors : -status;
}

int connection_checks() {
    say("--- checks");
    say("errors " + std::to_string(connection_errors("/SITEG")));
    type_command_line("CHECK CONNECTIONS /SITEG");
    // Both sides made in the same work: which one is right is not known.
    type_command_line("CHECK CONNECTIONS CORRECT /SITEG");
    // The beam's start set after a save: the joint is the side left behind,
    // and it is made to name the beam.
    DGOTO(sample_element("/BEAM3"));
    DPUTF(name_code("JOIS"), std::array<int32_t, 2>{0, 0});
    db_clear_error();
    type_command_line("SAVEWORK");
    DGOTO(sample_element("/BEAM3"));
    DPUTF(name_code("JOIS"), sample_element("/J2"));
    db_clear_error();
    type_command_line("CHECK CONNECTIONS CORRECT /SITEG");
    say(held("/J2", "CREF"));
    say(held("/BEAM3", "JOIS"));
    say("errors after " + std::to_string(connection_errors("/SITEG")));
    // A partner that is gone: the reference is reported, then unset.
    DGOTO(sample_element("/BEAM1"));
    DPUTF(name_code("JOIS"), sample_element("/E1"));
    db_clear_error();
    type_command_line("/E1");
    type_command_line("DELETE EQUI");
    std::array<int32_t, 2> gone{};
    DGOTO(sample_element("/BEAM1"));
    DGETF(name_code("JOIS"), gone);
    db_clear_error();
    say("to a deleted element " + std::to_string(connection_errors("/FRAME1")));
    type_command_line("CHECK CONNECTIONS CORRECT /FRAME1");
    say(held("/BEAM1", "JOIS"));
    say("end");
    return 0;
}

std::vector<int32_t> characters(std::string_view text) { return {text.begin(), text.end()}; }

// Writes the table back as the line command does.
void write_table(std::string_view owner, const LineTable& table) {
    DGOTO(sample_element(owner));
    DPUTIA(kLineNames, table.names, static_cast<int32_t>(table.names.size()));
    DPUTIA(kLineNameLengths, table.lengths, static_cast<int32_t>(table.lengths.size()));
    std::vector<int32_t> words;
    for (const auto& m : table.members) words.insert(words.end(), m.begin(), m.end());
    DPUTFA(kLineMembers, words, static_cast<int32_t>(table.members.size()));
    db_clear_error();
}

std::string found_by_line(std::string_view start, std::string_view name) {
    std::array<int32_t, 2> member{};
    int32_t status = -1;
    const std::vector<int32_t> text = characters(name);
    GTLNID(sample_element(start), name_code("BOX"), text, static_cast<int32_t>(text.size()), false, member, status);
    return std::string(name) + " from " + std::string(start) + ": " + std::to_string(status) + " " +
           reference_name(member);
}

int line_checks() {
    say("--- checks");
    for (const std::string_view line : {"/LINES1", "NEW BOX /LB1"}) type_command_line(line);
    const std::array<int32_t, 2> owner = sample_element("/LINES1");
    LineTable table;
    int32_t status = -1;
    const std::vector<int32_t> l1 = characters("L1");
    const std::vector<int32_t> l2 = characters("SECOND-LINE");
    LNMADD(sample_element("/E1"), owner, l1, 2, table, status);
    write_table("/LINES1", table);
    LNMADD(sample_element("/E2"), owner, l2, static_cast<int32_t>(l2.size()), table, status);
    write_table("/LINES1", table);
    say("added " + std::to_string(status) + " lines " + std::to_string(table.members.size()) + " words " +
        std::to_string(table.names.size()));
    say(found_by_line("/LB1", "L1"));
    say(found_by_line("/LB1", "SECOND-LINE"));
    say(found_by_line("/LB1", "L3"));
    say(found_by_line("/E1", "L1"));
    // At a keeper the second form searches the line owner the expression
    // context keeps, and only that one: none kept, the line owner, and an
    // element that is no line owner. The expression library's start, as the
    // module's, lets the search read what the context keeps.
    EXINI();
    for (const std::string_view kept : {"null", "/LINES1", "/E1"}) {
        EXPFSV(kept == "null" ? std::array<int32_t, 2>{0, 0} : sample_element(kept));
        std::array<int32_t, 2> member{};
        int32_t found = -1;
        GTLNID(sample_element("/FRAME"), name_code("STRU"), l1, 2, true, member, found);
        say("L1 at a keeper keeping " + std::string(kept) + ": " + std::to_string(found) + " " +
            reference_name(member));
    }
    // The second form elsewhere searches the start's first member of the
    // line-owner type, of which /LB1 has none.
    std::array<int32_t, 2> member{};
    GTLNID(sample_element("/LB1"), name_code("BOX"), l1, 2, true, member, status);
    say("L1 in /LB1's own line owner: " + std::to_string(status) + " " + reference_name(member));
    // A new name for /E1's line replaces its words in place.
    const std::vector<int32_t> longer = characters("FIRST-LINE");
    LNMADD(sample_element("/E1"), owner, longer, static_cast<int32_t>(longer.size()), table, status);
    write_table("/LINES1", table);
    say(found_by_line("/LB1", "FIRST-LINE"));
    say(found_by_line("/LB1", "SECOND-LINE"));
    // Removing takes the member's value too; a stranger changes nothing.
    DGOTO(owner);
    DPUTIA(kLineValues, std::vector<int32_t>{7, 9}, 2);
    db_clear_error();
    std::vector<int32_t> values;
    bool removed = true;
    bool changed = true;
    LNMREM(sample_element("/LB1"), owner, table, values, removed, changed, status);
    say("stranger " + std::to_string(status) + " " + std::to_string(removed) + std::to_string(changed) + " " +
        std::to_string(table.members.size()));
    LNMREM(sample_element("/E1"), owner, table, values, removed, changed, status);
    say("removed " + std::to_string(status) + " " + std::to_string(removed) + std::to_string(changed) + " " +
        std::to_string(table.members.size()) + " " + std::to_string(values.size()) + " " +
        std::to_string(values.empty() ? -1 : values[0]));
    write_table("/LINES1", table);
    say(found_by_line("/LB1", "SECOND-LINE"));
    // A full table takes no 501st line and is left as read.
    LineTable full;
    for (int i = 0; i < 500; ++i) {
        full.names.push_back(1000 + i);
        full.lengths.push_back(1);
        full.members.push_back(sample_element("/LB1"));
    }
    write_table("/LINES1", full);
    LNMADD(sample_element("/E1"), owner, l1, 2, table, status);
    say("full " + std::to_string(status) + " lines " + std::to_string(table.members.size()));
    say("end");
    return 0;
}

class ConnectionsOnAbc : public ProjectCommands {};

TEST_F(ConnectionsOnAbc, OneSidedConnectionsAreFoundAndMended) {
    const Outcome outcome = check_on_design(connection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\nerrors 1\n"
              "JOIS of SCTN /BEAM3 names PJOI /J2, which does not name it back\n"
              "JOIS of SCTN /BEAM3 names PJOI /J2, which does not name it back\n"
              "JOIS of SCTN /BEAM3 and CREF of PJOI /J2 changed alike: which side is right cannot be decided\n"
              "/BEAM3\n"
              "JOIS of SCTN /BEAM3 names PJOI /J2, which does not name it back\n"
              "CREF of PJOI /J2 now names SCTN /BEAM3\n"
              "/J2 CREF /BEAM3\n/BEAM3 JOIS /J2\nerrors after 0\n"
              "/E1\n/Z1\nto a deleted element 1\n"
              "JOIS of SCTN /BEAM1 names =8193/3, which cannot be reached\n"
              "JOIS of SCTN /BEAM1 has been unset\n"
              "/BEAM1 JOIS null\nend\n")
        << outcome.err;
}

std::string membership(std::string_view element) {
    std::array<int32_t, 2> owner{};
    int32_t count = -1;
    int32_t index = -1;
    const bool listed = QLNSET(sample_element(element), owner, count, index);
    DGOTO(sample_element("/LINES1"));
    std::vector<int32_t> values(10, -1);
    int32_t held = 10;
    DGETIA(kLineValues, values, held);
    db_clear_error();
    std::string line = std::string(element) + (listed ? " line " + std::to_string(index) : " no line") + " of " +
                       std::to_string(count) + ", values";
    for (int32_t i = 0; i < std::clamp(held, 0, 10); ++i) line += " " + std::to_string(values[static_cast<std::size_t>(i)]);
    return line;
}

int line_command_checks() {
    say("--- checks");
    for (const std::string_view line : {"/LINES1", "NEW BOX /LB1", "NEW BOX /LB2", "/LB1",
                                         "LINEMEMBER ADD /L1 VALUE 7"})
        type_command_line(line);
    say(membership("/LB1"));
    for (const std::string_view line : {"/LB2", "LINEMEMBER ADD /L1", "LINEMEMBER ADD /L2", "LINEMEMBER VALUE 5"})
        type_command_line(line);
    say(membership("/LB2"));
    for (const std::string_view line : {"/LB1", "LINEMEMBER ADD /ABCDEFGHIJKLMNOPQRSTU"}) type_command_line(line);
    say(found_by_line("/LB2", "ABCDEFGHIJKLMNOPQRST"));
    say(found_by_line("/LB2", "L1"));
    type_command_line("LINEMEMBER REMOVE");
    say(membership("/LB1"));
    say(membership("/LB2"));
    for (const std::string_view line :
         {"/LB1", "LINEMEMBER VALUE 3", "/LB2", "LINEMEMBER VALUE -1", "LINEMEMBER VALUE OFF"})
        type_command_line(line);
    say(membership("/LB2"));
    for (const std::string_view line : {"/Z1", "LINEMEMBER ADD /X"}) type_command_line(line);
    say("end");
    return 0;
}

class LinesOnAbc : public ProjectCommands {};

TEST_F(LinesOnAbc, LineCommandKeepsTheTable) {
    const Outcome outcome = check_on_design(line_command_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n/LINES1\n/LB1\n/LB2\n/LB1\n"
              "/LB1 line 1 of 1, values 7\n"
              "/LB2\n(2,185)   Line L1 is already used by BOX /LB1\nLINEMEMBER ADD /L1\n"
              // A member without a value has 0 until one is set.
              "/LB2 line 2 of 2, values 7 5\n"
              "/LB1\n(41,95)   The name is too long: it is cut to 20 characters\n"
              "LINEMEMBER ADD /ABCDEFGHIJKLMNOPQRSTU\n"
              // Renamed in place: the old name is gone.
              "ABCDEFGHIJKLMNOPQRST from /LB2: 0 /LB1\nL1 from /LB2: 180 null\n"
              // Removed with its value; the other line moves up.
              "/LB1 no line of 1, values 5\n/LB2 line 1 of 1, values 5\n"
              "(2,186)   BOX /LB1 is not a member of a line\nLINEMEMBER VALUE 3\n"
              "/LB2\n(2,187)   A line value cannot be negative\nLINEMEMBER VALUE -1\n"
              "/LB2 line 1 of 1, values 0\n"
              "/Z1\n(2,181)   ZONE /Z1 has no line owner above it\nLINEMEMBER ADD /X\nend\n")
        << outcome.err;
}

TEST_F(LinesOnAbc, TablesAddRenameRemoveAndFind) {
    const Outcome outcome = check_on_design(line_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n/LINES1\n/LB1\n"
              "added 0 lines 2 words 4\n"
              "L1 from /LB1: 0 /E1\nSECOND-LINE from /LB1: 0 /E2\nL3 from /LB1: 180 null\n"
              // /E1 lies outside the line owner.
              "L1 from /E1: 180 null\n"
              "L1 at a keeper keeping null: 180 null\nL1 at a keeper keeping /LINES1: 0 /E1\n"
              "L1 at a keeper keeping /E1: 180 null\nL1 in /LB1's own line owner: 180 null\n"
              "FIRST-LINE from /LB1: 0 /E1\nSECOND-LINE from /LB1: 0 /E2\n"
              "stranger 0 00 2\n"
              "removed 0 11 1 1 9\n"
              "SECOND-LINE from /LB1: 0 /E2\n"
              "full 182 lines 500\nend\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
