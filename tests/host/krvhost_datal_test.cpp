// DATAL on the sample: the listing written through the report channel to a
// file, read back as a macro by a second krvhost on a project whose design
// holds nothing but its worlds, recreates the hierarchies; the listing's
// own form (indentation, quotes, rules cut over lines, the lock, names only
// with the index) and the options it refuses; the change listing since a
// saved session, run on a copy of the project at that session and, reversed,
// on one in the current state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"
#include "support/texts.h"

namespace krv::testing {
namespace {

// The report file's text with its lines ended by new lines alone.
std::string report_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string lines = text.str();
    std::erase(lines, '\r');
    return lines;
}

// An answer without the line it was typed on, which differs between runs.
std::string without_line_numbers(const std::string& answer) {
    std::string kept;
    for (const std::string& line : lines_of(answer)) {
        if (!line.starts_with(" In line ")) kept += line + "\n";
    }
    return kept;
}

// krvhost on the sample (full or empty), with DATALDIR naming the folder
// its listing files are written to and read from.
class KrvhostDatal : public ::testing::Test {
protected:
    HostRun run(SampleProject& project, const std::string& commands) {
        EXPECT_TRUE(project.built()) << project.build_errors();
        project.add_environment("DATALDIR", folder.string());
        return run_on_design(project, commands + "FINISH\n");
    }

    // The listing file read back by a macro that goes on past a refused
    // line, so that one refusal does not hide what follows.
    std::string read_back_macro(const std::string& listing) {
        std::ofstream(folder / "readback.mac") << "ONERROR CONTINUE\n" << report_text(folder / listing);
        return "$M /%DATALDIR%/readback.mac\n";
    }

    SampleProject abc;
    std::filesystem::path folder = abc.dir().path();
};

constexpr const char* kQueries =
    "/P2/B2\nQ POS\nQ SPRE\nQ HREF\n/P2-E1\nQ ORI\nQ POS\nQ SPRE\nQ LOCK\n/B1\nQ MEMB\n/P2-T1\nQ CREF\n";

void expect_same_answers(const HostRun& original, const HostRun& copy) {
    std::size_t from_original = 0, from_copy = 0;
    for (const std::string& line : lines_of(kQueries)) {
        if (line.empty()) continue;
        EXPECT_EQ(without_line_numbers(answer_to(copy, line, from_copy)),
                  without_line_numbers(answer_to(original, line, from_original)))
            << line;
    }
}

TEST_F(KrvhostDatal, TheListingOfTwoSitesReadBackIntoAnEmptyModelAnswersAsTheSample) {
    // The elbow is locked, and so is its copy.
    const HostRun original = run(abc, std::string("/P2-E1\nLOCKELEMENT\nALPHA REPORT /%DATALDIR%/abc.txt OVERWRITE\n"
                                                  "DATAL /S1\nDATAL /PIPING\nALPHA REPORT END\n") + kQueries);
    ASSERT_EQ(original.status, 0) << original.out;
    const std::string listing = report_text(folder / "abc.txt");
    // References wait for the second pass, when every element exists.
    EXPECT_TRUE(has(listing, "OLD /P2/B2\nHREF /P2-T1\n")) << listing;
    EXPECT_TRUE(has(listing, "NEW ELBO /P2-E1\n")) << listing;
    EXPECT_TRUE(has(original.out, "LOCK true")) << original.out;

    SampleProject empty(SampleModel::empty);
    const HostRun copy = run(empty, read_back_macro("abc.txt") + kQueries);
    ASSERT_EQ(copy.status, 0) << copy.out;
    expect_same_answers(original, copy);
    EXPECT_TRUE(has(copy.out, "HREF /P2-T1")) << copy.out;
    EXPECT_TRUE(has(copy.out, " 7 REDU 1  /R1")) << copy.out;
}

// A site of our own: a description with a quote, two members indented by
// two, a rule of 250 characters, a lock; then names only, numbered.
TEST_F(KrvhostDatal, TheFormOfTheListingAndItsReadBack) {
    std::string rule = "XLEN";
    for (int i = 1; rule.size() < 235; ++i) rule += " + " + std::to_string(i);
    const HostRun original =
        run(abc, "NEW SITE /DLS\nNEW ZONE /DLZ\nNEW EQUI /DL1\nDESC 'it''s'\nNEW BOX /DLB1\nXLEN 100\nEND\n"
                 "NEW BOX /DLB2\nRULE SET YLEN (" + rule + ")\nLOCKELEMENT\n"
                 "ALPHA REPORT /%DATALDIR%/form.txt OVERWRITE\nDATAL INDENT 2 /DLS\n"
                 "DATAL NAMES NUMBERS /DL1\nALPHA REPORT END\n");
    ASSERT_EQ(original.status, 0) << original.out;
    const std::string listing = report_text(folder / "form.txt");
    EXPECT_TRUE(has(listing, "NEW SITE /DLS\n  NEW ZONE /DLZ\n    NEW EQUI /DL1\n      DESC 'it''s'\n"
                             "      NEW BOX /DLB1\n        XLEN 100\n      END\n      NEW BOX /DLB2\n        YLEN "))
        << listing;
    EXPECT_TRUE(has(listing, "\n      END\n    END\n  END\nEND\n")) << listing;
    // Pass 2 is not indented; the rule is cut at blanks, each line but the
    // last continued by " $".
    const std::vector<std::string> lines = lines_of(listing);
    const auto rule_line = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.starts_with("RULE SET YLEN STATIC ( "); });
    ASSERT_NE(rule_line, lines.end()) << listing;
    ASSERT_LT(rule_line + 3, lines.end()) << listing;
    EXPECT_EQ(*(rule_line - 1), "OLD /DLB2") << listing;
    EXPECT_LE(rule_line->size(), 92U);
    EXPECT_TRUE(rule_line->ends_with(" $")) << *rule_line;
    EXPECT_TRUE((rule_line + 1)->ends_with(" $")) << *(rule_line + 1);
    EXPECT_TRUE((rule_line + 2)->ends_with(" )")) << *(rule_line + 2);
    // The report file keeps no trailing blank.
    EXPECT_EQ(*(rule_line + 3), "LOCK") << listing;
    // Names only: NEW and END lines, numbered, then the index.
    EXPECT_TRUE(has(listing, "$(       1. $) NEW EQUI /DL1\n$(       2. $) NEW BOX /DLB1\n$(       3. $) END\n"
                             "$(       4. $) NEW BOX /DLB2\n$(       5. $) END\n$(       6. $) END\n$(\n"))
        << listing;
    EXPECT_TRUE(has(listing, "         --- NAME INDEX ---\n   /DL1                 ...      1\n"
                             "   /DLB1                ...      2\n   /DLB2                ...      4\n$)\n"))
        << listing;

    SampleProject empty(SampleModel::empty);
    std::ofstream(folder / "first.txt") << listing.substr(0, listing.find("$(       1."));
    const HostRun copy = run(empty, read_back_macro("first.txt") +
                                        "/DL1\nQ DESC\n/DLB1\nQ XLEN\n/DLB2\nQ RULE YLEN\nQ OWNER\nQ LOCK\n");
    ASSERT_EQ(copy.status, 0) << copy.out;
    EXPECT_TRUE(has(copy.out, "DESC it's\n")) << copy.out;
    EXPECT_TRUE(has(copy.out, "XLEN 100")) << copy.out;
    EXPECT_TRUE(has(copy.out, "YLEN Static Rule  ( ATTRIB XLEN + 1 + 2 + 3 ")) << copy.out;
    EXPECT_TRUE(has(copy.out, "OWNER /DL1")) << copy.out;
    // The listing's LOCK line locks the element it follows.
    EXPECT_TRUE(has(copy.out, "LOCK true")) << copy.out;
}

// A text holding dollars, which a macro would read as its directives, and a
// text of one blank, which is not the empty default, read back as they were.
TEST_F(KrvhostDatal, TextsWithDollarsAndABlankTextReadBackAsTheyWere) {
    // Typed, a dollar is doubled; "$0" inside a text is kept as it stands.
    const HostRun original = run(abc, "/Z1\nNEW EQUI /DD1\nDESC 'a $0 b $$ c$$'\n/Z1\nNEW EQUI /DD2\nDESC ' '\n"
                                      "ALPHA REPORT /%DATALDIR%/texts.txt OVERWRITE\nDATAL /DD1\nDATAL /DD2\n"
                                      "ALPHA REPORT END\n/DD1\nQ DESC\n");
    ASSERT_EQ(original.status, 0) << original.out;
    ASSERT_TRUE(has(original.out, "DESC a $0 b $ c$\n")) << original.out;
    const std::string listing = report_text(folder / "texts.txt");
    EXPECT_TRUE(has(listing, "DESC ' '\n")) << listing;

    SampleProject empty(SampleModel::empty);
    std::ofstream(folder / "readback.mac") << "NEW SITE /S1\nNEW ZONE /Z1\n" << listing;
    const HostRun copy = run(empty, "$M /%DATALDIR%/readback.mac\n/DD1\nQ DESC\n/DD2\nQ DESC\n");
    ASSERT_EQ(copy.status, 0) << copy.out;
    EXPECT_TRUE(has(copy.out, "* Q DESC\nDESC a $0 b $ c$\n* /DD2\n/DD2\n* Q DESC\nDESC  \n")) << copy.out;
    EXPECT_FALSE(has(copy.out, "texts.txt")) << copy.out;
}

// A group is ended like any element (nothing can be made inside it), and
// its members are added in pass 2, once they exist.
TEST_F(KrvhostDatal, AGroupEndsInPassOneAndGetsItsMembersInPassTwo) {
    const HostRun original = run(abc, "/*\nNEW GPWL /GW\nNEW GROU /GR1\nGADD /E1\nGADD /E2\nEND\nNEW GROU /GR2\n"
                                      "ALPHA REPORT /%DATALDIR%/group.txt OVERWRITE\nDATAL /GW\nALPHA REPORT END\n");
    ASSERT_EQ(original.status, 0) << original.out;
    const std::string listing = report_text(folder / "group.txt");
    EXPECT_EQ(listing, "NEW GPWL /GW\nNEW GROU /GR1\nEND\nNEW GROU /GR2\nEND\nEND\nOLD /GR1\nGADD /E1\nGADD /E2\n"
                       "OLD /GR2\n\n");

    SampleProject empty(SampleModel::empty);
    std::ofstream(folder / "members.txt")
        << "NEW SITE /S1\nNEW ZONE /Z1\nNEW EQUI /E1\nEND\nNEW EQUI /E2\nEND\nEND\nEND\n" << listing;
    const HostRun copy = run(empty, read_back_macro("members.txt") + "/GR1\nQ MEMB\n/GR2\nQ OWNER\n");
    ASSERT_EQ(copy.status, 0) << copy.out;
    EXPECT_TRUE(has(copy.out, "MEMB \n 1 EQUI 1  /E1\n 2 EQUI 2  /E2\n")) << copy.out;
    EXPECT_TRUE(has(copy.out, "OWNER /GW")) << copy.out;
    EXPECT_FALSE(has(copy.out, "(2,850)")) << copy.out;
}

// A text that command text cannot carry is not listed (the rest is); the
// options outside their ranges abandon the command; a type named twice
// counts once.
TEST_F(KrvhostDatal, RefusedValuesAndOptions) {
    std::string types;
    for (const char* type : {"BOX", "BOX", "EQUI", "SITE", "ZONE", "PIPE", "BRAN", "ELBO", "TEE", "FLAN", "GASK",
                             "VALV"})
        types += std::string("TYPE ") + type + " ";
    const HostRun host = run(abc, "/Z1\nNEW EQUI /DLT\nDESC 'a\tb'\nPURP PIPE\n"
                                  "ALPHA REPORT /%DATALDIR%/refused.txt OVERWRITE\nDATAL /DLT\n"
                                  "DATAL INDENT 7 /DLT\nDATAL PASS 3 /DLT\nDATAL " + types + "/DLT\n"
                                  "DATAL " + types.substr(0, types.size() - 10) + "/DLT\nALPHA REPORT END\n");
    ASSERT_EQ(host.status, 0) << host.out;
    const std::string listing = report_text(folder / "refused.txt");
    EXPECT_FALSE(has(listing, "DESC")) << listing;
    EXPECT_TRUE(has(listing, "NEW EQUI /DLT\nPURP PIPE\nEND\n")) << listing;
    EXPECT_TRUE(has(host.out, "DESC of EQUI /DLT cannot be written as command text that reads back")) << host.out;
    EXPECT_TRUE(has(host.out, "The indentation must lie between 0 and 6")) << host.out;
    EXPECT_TRUE(has(host.out, "The listing has only passes 1 and 2")) << host.out;
    EXPECT_EQ(count_of(host.out, "At most 10 element types can be listed"), 1U) << host.out;
    // Without the last, ten distinct types (BOX twice) list the element.
    EXPECT_EQ(count_of(listing, "NEW EQUI /DLT\n"), 2U) << listing;
}

// ---- The change listing ----------------------------------------------------------

// Saved as the compared session in every project of the test: an element
// with a box whose YLEN a rule sets, and a second box.
constexpr const char* kCompared = "/Z1\nNEW EQUI /EQ1\nNEW BOX /BX1\nXLEN 5\nRULE SET YLEN (XLEN * 2)\nEND\n"
                                  "NEW BOX /BX2\nSAVEWORK\n";
// Then a text with a quote, a value and a rule changed, a hierarchy made, an
// element deleted, one renamed and reordered, a box moved and locked, an
// element without a name described (it is named by its reference).
constexpr const char* kChanges = "/E1\nDESC 'x''y'\n/BX1\nXLEN 7\nRULE SET YLEN (XLEN + 3)\n"
                                 "/Z1\nNEW EQUI /E9\nNEW BOX /E9B\nXLEN 10\n/E2\nDELETE EQUI\n"
                                 "/EQ1\nNAME /EQ2\n/Z1\nREORDER /EQ2 AFTER /E1\n/E1\nINCLUDE /BX2\n/BX2\nLOCKELEMENT\n"
                                 "/Z1\nLAST MEMBER\nDESC 'u'\nSAVEWORK\n";
constexpr const char* kChangeQueries = "/Z1\nQ MEMB\n/E1\nQ DESC\nQ MEMB\n/EQ1\nQ MEMB\n/EQ2\nQ MEMB\n/BX1\nQ XLEN\n"
                                       "Q RULE YLEN\n/BX2\nQ LOCK\nQ OWNER\n/E9B\nQ XLEN\nQ OWNER\n/E2\nQ OWNER\n"
                                       "/Z1\nLAST MEMBER\nQ DESC\n";

// The answers to the queries from the position on.
std::vector<std::string> change_answers(const HostRun& run, std::size_t from) {
    std::vector<std::string> answers;
    for (const std::string& line : lines_of(kChangeQueries))
        if (!line.empty()) answers.push_back(line + " -> " + without_line_numbers(answer_to(run, line, from)));
    return answers;
}

// Read back into a copy of the project at the compared session, the listing
// brings it to the current state; the reverse listing brings a copy in the
// current state back to the compared one. Each macro runs without ONERROR,
// so a line that fails on read-back ends it.
TEST_F(KrvhostDatal, TheChangeListingLeadsFromTheComparedSessionToTheCurrentStateAndBack) {
    const HostRun original =
        run(abc, std::string(kCompared) + "/BX1\nQ SESSM\n" + kChanges +
                     kChangeQueries);
    ASSERT_EQ(original.status, 0) << original.out;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(original.out, found, std::regex("SESSM ([0-9]+)"))) << original.out;
    const std::string session = found[1];

    const HostRun listed = run(abc, "ALPHA REPORT /%DATALDIR%/forward.txt OVERWRITE\nDATAL CHANGES FROM SESSION " +
                                        session + " /Z1\nALPHA REPORT END\n"
                                        "ALPHA REPORT /%DATALDIR%/reverse.txt OVERWRITE\nDATAL CHANGES FROM SESSION " +
                                        session + " REVERSE /Z1\nALPHA REPORT END\n");
    ASSERT_EQ(listed.status, 0) << listed.out;
    const std::string forward = report_text(folder / "forward.txt");
    const std::string reverse = report_text(folder / "reverse.txt");
    // The deletion, the new element after its previous member, the reorder
    // by reference, the move, the changed value with its quote doubled, and
    // the rule and lock in the second pass.
    EXPECT_TRUE(has(forward, "OLD /E2\nUNLOCK ALL\nDELETE EQUI\nOLD /EQ1\nNAME /EQ2\n")) << forward;
    EXPECT_TRUE(has(forward, "OLD /Z1\nNEW EQUI /E9\nOLD /E9\nNEW BOX /E9B\nXLEN 10\n")) << forward;
    EXPECT_TRUE(has(forward, "OLD /E1\nINCLUDE /BX2\n")) << forward;
    EXPECT_TRUE(has(forward, "DESC 'x''y'\n")) << forward;
    EXPECT_TRUE(std::regex_search(forward, std::regex("\nOLD =[0-9]+/[0-9]+\nDESC 'u'\n"))) << forward;
    EXPECT_TRUE(has(forward, "OLD /BX2\nLOCK\n")) << forward;
    EXPECT_TRUE(has(forward, "OLD /BX1\nRULE SET YLEN STATIC ( ATTRIB XLEN + 3 )\n")) << forward;
    EXPECT_TRUE(has(reverse, "OLD /E9\nUNLOCK ALL\nDELETE EQUI\n")) << reverse;
    EXPECT_TRUE(has(reverse, "OLD /EQ1\nINCLUDE /BX2 AFTER /BX1\n")) << reverse;
    // Only elements below /Z1 are deleted, never its owner.
    EXPECT_EQ(count_of(reverse, "DELETE "), 1U) << reverse;
    std::ofstream(folder / "forward.mac") << forward;
    std::ofstream(folder / "reverse.mac") << reverse;

    // The answers of a project after the commands and the macro.
    const auto after_macro = [&](SampleProject& project, const std::string& commands, const std::string& macro) {
        const HostRun host = run(project, commands + "$M /%DATALDIR%/" + macro + "\n" + kChangeQueries);
        EXPECT_EQ(host.status, 0) << host.out;
        std::size_t from = 0;
        answer_to(host, "$M /%DATALDIR%/" + macro, from);
        return std::pair(change_answers(host, 0), change_answers(host, from));
    };
    SampleProject earlier;
    const auto [compared, brought] = after_macro(earlier, std::string(kCompared) + kChangeQueries, "forward.mac");
    EXPECT_EQ(brought, change_answers(original, 0));
    SampleProject current;
    EXPECT_EQ(after_macro(current, std::string(kCompared) + kChanges, "reverse.mac").second, compared);
}

// EXTRACT by number or name, given before the selection, is checked
// against the selection's database: by name it takes an extract of the
// database's own chain, another database is refused with both named; an
// extract it does not have is refused.
TEST_F(KrvhostDatal, TheChangeListingTakesAnExtractOfTheDatabasesChainByName) {
    const HostRun host = run(abc, "/E1\nDESC 'z'\nSAVEWORK\n"
                                  "ALPHA REPORT /%DATALDIR%/named.txt OVERWRITE\n"
                                  "DATAL CHANGES FROM SESSION 2 EXTRACT TEAM /MODEL /E1\n"
                                  "DATAL CHANGES FROM SESSION 2 EXTRACT TEAM /CATA /E1\n"
                                  "DATAL CHANGES FROM SESSION 2 EXTRACT 99 /E1\nALPHA REPORT END\n");
    ASSERT_EQ(host.status, 0) << host.out;
    EXPECT_EQ(report_text(folder / "named.txt"), "OLD /E1\nDESC 'z'\n\n");
    EXPECT_TRUE(has(host.out, "DB /*TEAM/CATA is not a database of the family of DB /*TEAM/MODEL")) << host.out;
    EXPECT_TRUE(has(host.out, "(43,388) *TEAM/MODEL has no extract 99")) << host.out;
}

// A type changed in place reads back as CHANGETYPE, forward and reversed.
TEST_F(KrvhostDatal, TheChangeListingChangesATypeInPlace) {
    const HostRun host = run(abc, "/EL1\nQ SESSM\nCHANGE TYPE BEND\nSAVEWORK\n"
                                  "ALPHA REPORT /%DATALDIR%/type.txt OVERWRITE\nDATAL CHANGES FROM SESSION 2 /EL1\n"
                                  "ALPHA REPORT END\nALPHA REPORT /%DATALDIR%/back.txt OVERWRITE\n"
                                  "DATAL CHANGES FROM SESSION 2 REVERSE /EL1\nALPHA REPORT END\n");
    ASSERT_EQ(host.status, 0) << host.out;
    ASSERT_TRUE(has(host.out, "SESSM 2\n")) << host.out;
    EXPECT_EQ(report_text(folder / "type.txt"), "OLD /EL1\nCHANGETYPE TO BEND\n\n");
    EXPECT_EQ(report_text(folder / "back.txt"), "OLD /EL1\nCHANGETYPE TO ELBO\n\n");

    SampleProject earlier;
    std::ofstream(folder / "type.mac") << report_text(folder / "type.txt");
    const HostRun copy = run(earlier, "$M /%DATALDIR%/type.mac\n/EL1\nQ TYPE\n");
    ASSERT_EQ(copy.status, 0) << copy.out;
    EXPECT_TRUE(has(copy.out, "TYPE BEND\n")) << copy.out;
}

// A reference changed since is set in the second pass under the element's
// OLD line; read back, its partner answers as in the original.
TEST_F(KrvhostDatal, TheChangeListingSetsAChangedReferenceInItsSecondPass) {
    const HostRun host = run(abc, "/P2/B2\nQ SESSM\nHREF /P2-E1\nSAVEWORK\n"
                                  "ALPHA REPORT /%DATALDIR%/href.txt OVERWRITE\nDATAL CHANGES FROM SESSION 2 /P2\n"
                                  "ALPHA REPORT END\n/P2-T1\nQ CREF\n");
    ASSERT_EQ(host.status, 0) << host.out;
    ASSERT_TRUE(has(host.out, "SESSM 2\n")) << host.out;
    EXPECT_EQ(report_text(folder / "href.txt"), "OLD /P2/B2\nHREF /P2-E1\n\n");

    SampleProject earlier;
    std::ofstream(folder / "href.mac") << report_text(folder / "href.txt");
    const HostRun copy = run(earlier, "$M /%DATALDIR%/href.mac\n/P2/B2\nQ HREF\n/P2-T1\nQ CREF\n");
    ASSERT_EQ(copy.status, 0) << copy.out;
    EXPECT_TRUE(has(copy.out, "HREF /P2-E1\n")) << copy.out;
    std::size_t in_copy = 0, in_original = 0;
    EXPECT_EQ(answer_to(copy, "Q CREF", in_copy), answer_to(host, "Q CREF", in_original));
}

}  // namespace
}  // namespace krv::testing
