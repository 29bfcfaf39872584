#include "system/files/debug_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/environment.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

using testing::lines_of;

bool starts_with(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

class DebugOutput : public ::testing::Test {
protected:
    void SetUp() override {
        fh_configure();
        os::unset_environment("MNDEBUGF");
    }
    void TearDown() override {
        MNDSET("");
        os::unset_environment("MNDEBUGF");
        fh_configure();
    }
    // MNDEBUGF's name has a field of 120 characters: the tests name their
    // files relative to their own folder, so that they fit wherever it lies.
    static std::string log_path() { return "debug.log"; }
    // The lines of the debug file, those that a long name wrapped joined again.
    static std::vector<std::string> log_lines() {
        return lines_of(testing::unwrapped(testing::read_whole_file(log_path()), kDebugLineLength));
    }
    testing::TempDir dir;
    testing::WorkingFolder working_folder{dir.path()};
};

TEST_F(DebugOutput, DebugFileHeaderTracesAndTrailer) {
    ASSERT_TRUE(os::set_environment("MNDEBUGF", log_path()));
    MNDSET("FH");
    EXPECT_TRUE(mn_debug_selected("FHFIND"));
    EXPECT_TRUE(mn_debug_selected("FHRENA  "));
    EXPECT_FALSE(mn_debug_selected("FHLOCK"));
    EXPECT_FALSE(mn_debug_selected(""));
    const int32_t debug_token = mn_debug_token();
    ASSERT_GT(debug_token, 0);

    MNDTXT("abc  ");
    MNDTRM("def   ");
    MNDINT(-42);
    MNDLIN();
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(dir.file("other.txt"), "NEW, WRITE", "ST", token));  // a long name is traced whole
    ASSERT_TRUE(FHLOSE(token, "KEEP"));
    MNDEND();
    EXPECT_EQ(mn_debug_token(), -1);
    EXPECT_FALSE(mn_debug_selected("FHFIND"));

    std::vector<std::string> lines = log_lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Mondra Debug file " + log_path() + " on token " + std::to_string(debug_token));
    // The second header line is long (it holds the program's path) and
    // continues on further lines of 120 characters where it must.
    auto text_line = std::find(lines.begin(), lines.end(), "abc  def-42");
    ASSERT_NE(text_line, lines.end());
    // Compared without blanks: a blank at a line's end may not survive the
    // write, and the line before it is then too short to be joined again.
    std::string produced;
    for (auto line = lines.begin() + 1; line != text_line; ++line) produced += *line;
    std::erase(produced, ' ');
    for (std::string_view piece : {"usingMN3K6from", "onWINDOWS-NT(", ")running", "at"}) {
        EXPECT_NE(produced.find(piece), std::string::npos) << piece << " in " << produced;
    }
    EXPECT_TRUE(starts_with(produced, "Producedby")) << produced;
    EXPECT_TRUE(starts_with(*(text_line + 1), "FHFIND Name " + dir.file("other.txt"))) << *(text_line + 1);
    EXPECT_TRUE(starts_with(lines[lines.size() - 2], "Mondra debug ended at ")) << lines[lines.size() - 2];
    EXPECT_EQ(lines[lines.size() - 2].size(), std::string("Mondra debug ended at hh:mm:ss").size());
    EXPECT_EQ(lines.back(), std::string(48, '*'));

    // The file is kept and appended to by the next debug output.
    MNDSET("FHLOSE");
    MNDEND();
    std::vector<std::string> again = log_lines();
    ASSERT_GE(again.size(), lines.size() + 4);
    EXPECT_TRUE(starts_with(again[lines.size()], "Mondra Debug file "));
}

TEST_F(DebugOutput, LongTextsContinueOnTheNextLine) {
    ASSERT_TRUE(os::set_environment("MNDEBUGF", log_path()));
    MNDSET("FHFIND");
    MNDTXT(std::string(100, 'a'));
    MNDTXT(std::string(100, 'b'));
    MNDLIN();
    MNDEND();
    // The lines as written, not joined again.
    std::vector<std::string> lines = lines_of(testing::read_whole_file(log_path()));
    auto first = std::find(lines.begin(), lines.end(), std::string(100, 'a') + std::string(20, 'b'));
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first + 1), std::string(80, 'b'));
}

TEST_F(DebugOutput, SelectionTexts) {
    // Without a debug file every line, the endings included, goes to the console.
    ::testing::internal::CaptureStdout();
    MNDSET("FHLOCKFHUNLK");
    EXPECT_TRUE(mn_debug_selected("FHLOCK"));
    EXPECT_TRUE(mn_debug_selected("FHUNLK"));
    EXPECT_FALSE(mn_debug_selected("FHFIND"));
    MNDSET("ALL");
    for (std::string_view routine : {"FHFIND", "FHITER", "FHNPTH", "FHSWIT", "FHLOSE", "FHCOPY", "FHDELT",
                                     "FHEXST", "FHOUT", "FHRENA"}) {
        EXPECT_TRUE(mn_debug_selected(routine)) << routine;
    }
    EXPECT_FALSE(mn_debug_selected("FHLOCK"));
    MNDSET("   ");  // off
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("Mondra debug ended at "), std::string::npos);
    EXPECT_FALSE(mn_debug_selected("FHFIND"));
    EXPECT_FALSE(debug_output().active);
}

TEST_F(DebugOutput, WithoutADebugFileTheLinesGoToTheConsole) {
    ::testing::internal::CaptureStdout();
    MNDSET("FH");
    EXPECT_EQ(mn_debug_token(), -1);
    MNDTXT("to the console");
    MNDLIN();
    MNDEND();
    std::vector<std::string> lines = lines_of(::testing::internal::GetCapturedStdout());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "to the console");
    EXPECT_TRUE(starts_with(lines[1], "Mondra debug ended at "));
    EXPECT_EQ(lines[2], std::string(48, '*'));
}

TEST_F(DebugOutput, AFileThatCannotBeOpenedSendsTheLinesToTheConsole) {
    const std::string missing = "missing/debug.log";
    ASSERT_TRUE(os::set_environment("MNDEBUGF", missing));
    ::testing::internal::CaptureStdout();
    MNDSET("FH");
    EXPECT_TRUE(debug_output().active);
    EXPECT_EQ(mn_debug_token(), -1);
    MNDTXT("still traced");
    MNDLIN();
    std::vector<std::string> lines = lines_of(::testing::internal::GetCapturedStdout());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Unable to open Mondra debug file:");
    EXPECT_EQ(lines[1], missing);
    EXPECT_EQ(lines[2], "Error:DNF:Directory not found");
    EXPECT_EQ(lines[3], "Debug output will appear at the terminal.");
    EXPECT_EQ(lines[4], "still traced");
}

TEST_F(DebugOutput, ADebugFileClosedBehindItsBackIsReopened) {
    ASSERT_TRUE(os::set_environment("MNDEBUGF", log_path()));
    MNDSET("FHLOSE");
    int32_t stolen = mn_debug_token();
    ASSERT_GT(stolen, 0);
    // The close is traced on the debug file itself: "FHLOSE Token" before it
    // goes, "FHLOSE OK" after, which finds the token gone.
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(FHLOSE(stolen, "KEEP"));
    MNDTXT("after the close");
    MNDLIN();
    std::vector<std::string> console = lines_of(::testing::internal::GetCapturedStdout());
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0], "Have reopened Mondra debug file:");
    EXPECT_EQ(console[1], log_path());
    EXPECT_GT(mn_debug_token(), 0);
    MNDEND();

    std::vector<std::string> lines = log_lines();
    auto first_trace = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return starts_with(l, "FHLOSE Token "); });
    ASSERT_NE(first_trace, lines.end());
    auto reopened = std::find_if(first_trace, lines.end(), [](const std::string& l) { return starts_with(l, "Mondra Debug file "); });
    ASSERT_NE(reopened, lines.end());
    auto ok = std::find(reopened, lines.end(), "FHLOSE OK");
    ASSERT_NE(ok, lines.end());
    EXPECT_EQ(*(ok + 1), "after the close");
}

}  // namespace
}  // namespace krv
