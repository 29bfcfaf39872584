// The DETAIL command typed into the sub-mode on the sample ABC: the lists it
// makes, labels and their option checks, spools added once, named systems,
// the remove list and the refusals; and the element names it reports by.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace detail_command_checks {

void report_line(const std::string& line) { check_output_line(line); }

// The entries of a list as "name" words of the sample, and its labels.
std::string entries(int32_t index) {
    // A list index of 0 gives "none", while a list that exists without entries gives "empty". The
    // expectations depend on this difference.
    const int32_t list = iso_shared().detailList[static_cast<std::size_t>(index)];
    if (list == 0) return "none";
    std::string text;
    // Each entry takes three words. Words k + 1 and k + 2 are the two halves of the reference; the
    // remaining word is not shown. An incomplete group at the end is ignored.
    for (int32_t k = 0; k + 3 <= HQLNIR(list); k += 3) {
        const std::array<int32_t, 2> reference{HGETI1(list, k + 1), HGETI1(list, k + 2)};
        text += "[" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]) + "]";
    }
    return text.empty() ? "empty" : text;
}

// Formats a reference as entries() does, so a report line can carry the actual and the wanted text
// side by side for comparison character by character.
std::string ref(std::string_view name) {
    const auto element = sample_element(name);
    return "[" + std::to_string(element[0]) + "/" + std::to_string(element[1]) + "]";
}

// Entries count from 1. An entry past the end of the list reads "missing", which keeps it apart
// from an entry whose label is the empty text ''.
std::string label(int32_t index, int32_t entry) {
    const int32_t list = iso_shared().detailList[static_cast<std::size_t>(index)];
    if (list == 0 || entry > HQLNSA(list)) return "missing";
    std::array<char, 64> text{};
    int32_t length = 0;
    HGETS1(list, entry, text, length);
    return "'" + std::string(text.data(), static_cast<std::size_t>(HQNCS1(list, entry))) + "'";
}

// The echoed "> " line is what the test later cuts the output at, so a command whose messages are
// looked up must go through here and not straight to type_command_line.
void typed(const std::string& line) {
    report_line("> " + line);
    type_command_line(line);
}

int run_detail_checks() {
    report_line("--- checks");
    type_command_line("ISODRAFT");
    type_command_line("OPTION PLOTFILE /%MUVOWK%/p1");
    type_command_line("OPTION MESSAGEFILE /%MUVOWK%/detail.msg");
    type_command_line("OPTION MESSAGES ON");
    typed("DETAIL CHECK");
    typed("DETAIL CHECK /P1 /P2/B1 /E1");
    report_line("add " + entries(kAddListIndex) + " want " + ref("/P1") + ref("/P2/B1") + ", check " +
        std::to_string(iso_shared().checkOnly));

    // This flag stays on for the rest of the run; the spool commands below are expected to write
    // their "Adding" and "Removing" lines under it.
    trace_flags().value[16] = 1;
    typed("DETAIL CHECK /P2-SD /P2-SD");
    report_line("spools " + entries(kSpoolAddListIndex) + " want " + ref("/P2-SD"));
    typed("DETAIL CHECK /P2-ISO");
    report_line("register " + entries(kSpoolAddListIndex));
    // The first REMOVE takes out the spool just added, and the second finds nothing left to take
    // out.
    typed("DETAIL CHECK /P2-SD REMOVE /P2-SD REMOVE /P2-SD");
    report_line("removed spools " + entries(kSpoolAddListIndex));

    // With the value 1 label A is accepted and label B is refused; the value 3 set further down
    // refuses label A.
    ISOOPT().IOPT[21] = 1;
    typed("DETAIL CHECK LABEL A NUMBER 12 VALUE 8 /P1 /P3 REMOVE LABEL A 'X' /P1");
    // The label is used up by the first element: /P1 gets 8/12, value before number, and /P3 gets
    // an empty label. The B list still has an entry for /P1, an empty one. The removal of /P1 goes
    // to the remove list with its label X and leaves the 8/12 in the add list.
    report_line("labels A " + label(kAddListIndex + 2, 1) + label(kAddListIndex + 2, 2) + " B " + label(kAddListIndex + 1, 1) +
        " removed " + entries(kRemoveListIndex) + label(kRemoveListIndex + 2, 1));
    // The text has 41 characters, one more than a label keeps, so only the final 1 is lost.
    typed("DETAIL CHECK LABEL A '12345678901234567890123456789012345678901' /P1");
    report_line("cut " + label(kAddListIndex + 2, 1));
    typed("DETAIL CHECK LABEL A 5 /PZ");
    report_line("non-pipe " + entries(kAddListIndex));
    typed("DETAIL CHECK LABEL B 5 /P1");
    ISOOPT().IOPT[21] = 3;
    typed("DETAIL CHECK LABEL A 5 /P1");
    report_line("refused " + entries(kAddListIndex));
    typed("DETAIL BOLTREPORT /P1");

    typed("DETAIL CHECK SYSTEM 'PROCESS'");
    report_line("system " + std::to_string(iso_shared().systemMode) + " '" + iso_shared().systemName.text() + "' " +
        entries(kAddListIndex));
    // Back to 1 so that label A passes the option check and the refusal comes from combining a
    // label with SYSTEM.
    ISOOPT().IOPT[21] = 1;
    typed("DETAIL CHECK LABEL A 1 SYSTEM 'PROCESS'");
    report_line("labelled system " + entries(kAddListIndex));
    typed("DETAIL CHECK /P1");
    report_line("after " + std::to_string(iso_shared().systemMode) + " " + entries(kAddListIndex));
    report_line("--- end");
    return 0;
}

int run_name_checks() {
    report_line("--- checks");
    auto name = [](std::array<int32_t, 2> reference, bool no_reference_form, bool instance) {
        std::string text;
        // Starts as true, so "not found" appears only if DNAMER itself clears it.
        bool found = true;
        DNAMER(reference, no_reference_form, instance, text, found);
        return "'" + text + "' " + (found ? "found" : "not found");
    };
    report_line("named " + name(sample_element("/P2/B1"), false, false));
    // A zero first half is left out of the reference form, so {0, 7} gives =/7. With
    // no_reference_form set, an unnamed element gives an empty text.
    report_line("unnamed " + name({12, 345}, false, false) + ", " + name({0, 7}, false, false) + ", " +
                name({12, 345}, true, false));
    // The count stays set for both calls below, which shows that the name is split only when the
    // instance argument is true as well.
    ISOOPT().IOPT[iso_opt::kInstrumentCount] = 2;
    report_line("instance " + name(sample_element("/P2/B1"), false, true) + ", not " +
                name(sample_element("/P2/B1"), false, false));
    report_line("--- end");
    return 0;
}

// Adds nothing to the fixture; it gives the tests below their suite name.
class DetailCommand : public ProjectCommands {};

TEST_F(DetailCommand, NamesLoseTheirSlashAndUnnamedElementsTakeTheReferenceForm) {
    const Outcome outcome = check_on_design(run_name_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("named 'P2/B1' found\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("unnamed '=12/345' not found, '=/7' not found, '' not found\n"), std::string::npos)
        << checks;
    EXPECT_NE(checks.find("instance 'P2 $B1' found, not 'P2/B1' found\n"), std::string::npos) << checks;
}

TEST(InstrumentNames, SplitAtTheFirstSeparatorOrBeforeTheFirstDigit) {
    // A separator is replaced by " $", and only the first one: A.B-C keeps its dash. Without a
    // separator " $" is inserted before the first digit and no character is lost, as in P12. A
    // name with neither stays as it is.
    for (const auto& [name, split] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PUMP-12", "PUMP $12"}, {"P12", "P $12"}, {"A.B-C", "A $B-C"}, {"FI/7", "FI $7"}, {"PUMP", "PUMP"}}) {
        std::string result;
        INSTNM(name, result);
        EXPECT_EQ(result, split) << name;
    }
}

TEST_F(DetailCommand, ListsLabelsSpoolsSystemsAndRefusals) {
    const Outcome outcome = check_on_design(run_detail_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    // What one typed command wrote, up to the next.
    auto after = [&](const std::string& command) {
        // The newline makes the match exact, so "DETAIL CHECK" does not find the longer commands
        // that begin with it. Only the first occurrence is found, so a command looked up here must
        // be typed once. The slice also holds the report lines printed before the next command.
        const std::size_t at = checks.find("> " + command + "\n");
        if (at == std::string::npos) return std::string();
        const std::size_t end = checks.find("\n> ", at + 1);
        return checks.substr(at, end == std::string::npos ? std::string::npos : end - at);
    };
    auto holds = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    EXPECT_TRUE(holds(after("DETAIL CHECK"), "(33,155)")) << checks;
    // An equipment is no detail; the pipe and the branch are listed in order.
    const std::string listed = after("DETAIL CHECK /P1 /P2/B1 /E1");
    EXPECT_TRUE(holds(listed, "(33:150)")) << listed;
    const std::size_t add = listed.find("add ");
    ASSERT_NE(add, std::string::npos) << listed;
    const std::size_t want = listed.find(" want ", add);
    const std::size_t comma = listed.find(',', want);
    // The references are known only at run time, so the two halves of the line are compared with
    // each other; 4 and 6 are the lengths of "add " and " want ".
    EXPECT_EQ(listed.substr(add + 4, want - add - 4), listed.substr(want + 6, comma - want - 6)) << listed;
    EXPECT_TRUE(holds(listed, ", check -1")) << listed;
    // A spool drawing listed twice is kept once and the second reported; a
    // register lists the spool drawings below it; the second removal is
    // reported.
    const std::string spools = after("DETAIL CHECK /P2-SD /P2-SD");
    EXPECT_TRUE(holds(spools, "Adding P2-SD to add list\nP2-SD already in add list\n(33:750)")) << spools;
    const std::size_t kept = spools.find("spools ");
    const std::size_t kept_want = spools.find(" want ", kept);
    ASSERT_NE(kept_want, std::string::npos) << spools;
    // 7 is the length of "spools ". If the spool were kept twice, the width would double and the
    // right side would run out, so the comparison below would fail.
    const std::size_t width = kept_want - kept - 7;
    EXPECT_EQ(spools.substr(kept + 7, width), spools.substr(kept_want + 6, width)) << spools;
    EXPECT_TRUE(holds(after("DETAIL CHECK /P2-ISO"), "Adding P2-SD to add list")) << checks;
    const std::string removed = after("DETAIL CHECK /P2-SD REMOVE /P2-SD REMOVE /P2-SD");
    EXPECT_TRUE(holds(removed, "Removing P2-SD from add list\n(33:751)")) << removed;
    EXPECT_TRUE(holds(removed, "removed spools empty")) << removed;
    // Labels: the value after the number, the remove list's own labels, a
    // text cut to 40 characters.
    EXPECT_TRUE(holds(checks, "labels A '8/12''' B '' removed " +
                                  listed.substr(add + 4, listed.find(']', add) - add - 3) + "'X'"))
        << checks;
    EXPECT_TRUE(holds(after("DETAIL CHECK LABEL A '12345678901234567890123456789012345678901' /P1"),
                      "(41:79) The text is longer than 40 characters: it is cut"))
        << checks;
    EXPECT_TRUE(holds(checks, "cut '1234567890123456789012345678901234567890'\n")) << checks;
    // Refusals end the command: nothing is listed and no run starts.
    for (const auto& [command, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"DETAIL CHECK LABEL A 5 /PZ", "(33,462)  Only a pipe or a branch takes a label, not a ZONE"},
             {"DETAIL CHECK LABEL B 5 /P1", "(33,435)"},
             {"DETAIL CHECK LABEL A 5 /P1", "(33,434)"},
             {"DETAIL BOLTREPORT /P1", "(33,289)  No bolt file is named"}}) {
        const std::string text = after(command);
        // This also proves that the command was found; on an empty slice the negative check below
        // would pass without testing anything.
        EXPECT_TRUE(holds(text, message)) << command << "\n" << text;
        EXPECT_FALSE(holds(text, "(33,157)")) << command << "\n" << text;
    }
    EXPECT_TRUE(holds(checks, "non-pipe empty\n")) << checks;
    EXPECT_TRUE(holds(checks, "refused empty\n")) << checks;
    // A named system empties the lists; with a label it is refused and the
    // add list dropped; the next DETAIL leaves system mode.
    EXPECT_TRUE(holds(checks, "system -1 'PROCESS' empty\n")) << checks;
    EXPECT_TRUE(holds(after("DETAIL CHECK LABEL A 1 SYSTEM 'PROCESS'"), "(33:436)")) << checks;
    // Here the list itself is gone, so the text is "none" and not the "empty" of the refusals
    // above.
    EXPECT_TRUE(holds(checks, "labelled system none\n")) << checks;
    // The list holds /P1 alone, so its entry from the earlier listing must be followed directly by
    // the end of the line.
    EXPECT_TRUE(holds(checks, "after 0 " + listed.substr(add + 4, listed.find(']', add) - add - 3) + "\n")) << checks;
}

}  // namespace detail_command_checks
}  // namespace krv::testing
