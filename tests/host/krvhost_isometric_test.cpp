// The isometric sub-mode end to end: options set by command, a sheet text and
// a table column placed, a refusal copied to the message file, and the
// recreate file, which a second session runs back to the same report without
// a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// Reads the whole file in one go. A file that cannot be opened gives an empty string and no error,
// so a missing iso.msg or iso.rec shows up as a failed expectation on its text.
std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the text after the first `from`, up to the next `to` behind it. With "a[x]b", "[" and
// "]", start is 1 and end is 3, so 3 - 1 - 1 = 1 character is taken: "x". A missing `from` gives
// an empty string, a missing `to` the rest of the text.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return {};
    // The search starts behind `from`, so a `to` that stands earlier in the text, or inside `from`
    // itself, is not taken.
    const std::size_t end = text.find(to, start + from.size());
    return text.substr(start + from.size(), end == std::string::npos ? std::string::npos : end - start - from.size());
}

// Both sessions share one project, so the second finds the files the first left in the work
// folder. The Q ISO report is the measure: an option it does not print is not compared.
TEST(IsometricOnTheSample, TheRecreateFileRunsBackToTheSameOptions) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    // The order matters: RECREATE OPTIONS comes after the last setting and directly before the
    // report, so the file and the report describe the same state. The $P lines mark where the
    // report is cut out.
    const HostRun first = run_on_design(project,
                                        "ISODRAFT\n"
                                        "OPTION CHARSIZE 3.5\n"
                                        "OPTION SHEET A 3\n"
                                        "OPTION SHEET WIDTH 4000\n"
                                        "OPTION MARGIN ONE 12.5\n"
                                        "OPTION PLOTFILE /%MUVOWK%/plot\n"
                                        "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
                                        "OPTION MESSAGES ON\n"
                                        "OPTION SHEET WIDTH 5000\n"
                                        // Settings whose report differs from the command that sets them.
                                        "OPTION MARKERS SECOND ON\n"
                                        "OPTION STACK COUNT 2\n"
                                        "OPTION STACK DOWN\n"
                                        "SKEW BOX\n"
                                        "SKEW ANGLE 5\n"
                                        "SKEW FIRST\n"
                                        "OPTION SPOOL TEN PREFIX 'SP'\n"
                                        "BENDRADIUS VALUE 3 DIAMETERS\n"
                                        "COORDS OFF NORTH\n"
                                        "OPTION ITEMCODES CATEGORY TWO\n"
                                        "OPTION ITEMCODES MODE TWO\n"
                                        "OPTION FALL STYLE TWO\n"
                                        "MATLIST LAYOUT SORTED\n"
                                        "WELDS TYPE THREE\n"
                                        "OPTION TRUEWORD 'YES'\n"
                                        "OPTION FLOWARROWS SPACING 10\n"
                                        "OPTION FLOWARROWS EXTRA\n"
                                        "TAPPINGS FIRST ON\n"
                                        "BOLTING MODE ONE\n"
                                        "TEXT FREE 'NOTE' AT 100 50 CHARSIZE 3\n"
                                        "TEXT BOX TWO AT 10 20\n"
                                        "TABLE TWO COLUMN 1 HEADING 'REV' WIDTH 5\n"
                                        "Q ISO CHARSIZE\n"
                                        "RECREATE OPTIONS /%MUVOWK%/iso.rec\n"
                                        "$P ---- first report\n"
                                        "Q ISO\n"
                                        "$P ---- end\n"
                                        "EXIT\n");
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_TRUE(has(first.out, "OPTION CHARSIZE 3.5\n")) << first.out;
    EXPECT_FALSE(has(first.out, "(47,")) << first.out;
    EXPECT_TRUE(has(first.out, "(33:210) The size is more than 3275 mm: 3275 mm is used\n")) << first.out;
    // The second refusal came after the message file was opened: it is copied there.
    std::string work;
    // MUVOWK holds the folder that %MUVOWK% stands for in the typed commands, so the test opens
    // the same files the session wrote.
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") work = value;
    }
    const std::string messages = file_text(std::filesystem::path(work) / "iso.msg");
    // Width 4000 is typed before OPTION MESSAGEFILE and width 5000 after OPTION MESSAGES ON. Both
    // exceed 3275, but just the later one may reach the file, hence exactly one.
    EXPECT_EQ(count_of(messages, "(33:210) The size is more than 3275 mm"), 1U) << messages;
    const std::string recreate = file_text(std::filesystem::path(work) / "iso.rec");
    EXPECT_TRUE(has(recreate, "OPTION MARGIN ONE 12.5")) << recreate;
    // The table column comes back in a fuller form than was typed, with BOX and NOATTRIBUTE added,
    // so the typed lines cannot serve as the expected text.
    EXPECT_TRUE(has(recreate, "TABLE BOX TWO COLUMN 1 HEADING 'REV' NOATTRIBUTE WIDTH 5")) << recreate;

    // Every line is a command of the sub-mode or a comment: the file runs
    // back without its first line, the error switch, and refuses nothing.
    ASSERT_EQ(recreate.substr(0, recreate.find_first_of("\r\n")), "ONERROR CONTINUE");
    // The unnamed stream is closed at the end of this statement, so strict.rec is complete on disk
    // before the second session reads it.
    std::ofstream(std::filesystem::path(work) / "strict.rec") << recreate.substr(recreate.find('\n') + 1);
    const HostRun second = run_on_design(project,
                                         "ISODRAFT\n"
                                         "$M/%MUVOWK%/strict.rec\n"
                                         "$P ---- first report\n"
                                         "Q ISO\n"
                                         "$P ---- end\n"
                                         "EXIT\n");
    ASSERT_EQ(second.status, 0) << second.out << second.err;
    // Looks for any message number in the comma form, such as (2,779), whatever its text.
    EXPECT_FALSE(std::regex_search(second.out, std::regex("\\([0-9]+,[0-9]+\\)"))) << second.out << recreate;
    const std::string expected = between(first.out, "---- first report\n", "---- end");
    // Without this check a missing marker would make both cuts empty, and the comparison below
    // would pass with nothing compared.
    ASSERT_FALSE(expected.empty()) << first.out;
    EXPECT_EQ(between(second.out, "---- first report\n", "---- end"), expected) << second.out;
}

}  // namespace
}  // namespace krv::testing
