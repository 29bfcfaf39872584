/*
 * Exercises how file names are built and looked up, and how a program is started from a command
 * line. Two kinds of name text run through the tests: plain characters in blank-padded fields, and
 * counted texts with the length in word 0 and one character per word after it. Names may hold a
 * variable between percent signs, so results depend on the process environment and on the project
 * set by USPROJ, both shared by the whole process. The fixtures set these up and undo them, and
 * calls that redirect standard output or end the process run in a child.
 */
#include "system/files/file_names.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "file_layer_fixture.h"
#include "platform/os/environment.h"
#include "support/child_process.h"
#include "support/texts.h"
#include "system/files/configuration.h"
#include "system/files/debug_output.h"
#include "system/files/project_id.h"

namespace krv {
namespace {

using testing::counted_name;
using testing::read_whole_file;
using testing::write_whole_file;

// Answers the whole 24-character field, trailing blanks included, so the expected texts check the
// padding and the cut as well as the name.
std::string joined(std::string_view directory, std::string_view name) {
    std::array<char, 24> result{};
    FICONC(directory, name, result);
    return std::string(view_of(result));
}

// Blanks after the directory are dropped before joining. A slash is added unless the directory
// already ends in a slash or in '>', and a blank or empty directory still gets one, which yields a
// name at the root.
TEST(FileNames, DirectoryAndNameJoined) {
    EXPECT_EQ(joined("C:/dir   ", "a.txt"), "C:/dir/a.txt            ");
    EXPECT_EQ(joined("C:/dir/", "a.txt"), "C:/dir/a.txt            ");
    EXPECT_EQ(joined("DEV>", "a.txt"), "DEV>a.txt               ");
    EXPECT_EQ(joined("    ", "a.txt"), "/a.txt                  ");
    EXPECT_EQ(joined("", "a.txt"), "/a.txt                  ");
    EXPECT_EQ(joined("/a/very/long/directory/name", "file"), "/a/very/long/directory/n");  // cut to the field
}

// A counted text's characters.
std::string counted_text(std::span<const int32_t> counted) {
    // Trusts word 0: the count must be smaller than the number of words in the span.
    std::string text;
    for (int32_t i = 1; i <= counted[0]; ++i) text += static_cast<char>(counted[static_cast<std::size_t>(i)]);
    return text;
}

// The project outlives a test, so it is set afresh before each one and replaced by zeros
// afterwards.
class ProjectFileNames : public ::testing::Test {
protected:
    void SetUp() override {
        const std::array<int32_t, 3> project{'a', 'B', 'c'};  // kept in upper case
        USPROJ(project);
    }
    void TearDown() override { USPROJ(std::array<int32_t, 3>{}); }
};

TEST_F(ProjectFileNames, DatabaseNames) {
    struct Case {
        int32_t area, database, first, second;
        std::string_view name;
    };
    // Only database 0 uses the last two numbers, each written with four digits; in the row for
    // database 12 the two fives leave no trace. 8188 to 8191 give words instead of digits. Area
    // and database numbers are filled to three digits, so 12 becomes 012, but 1234 keeps its four.
    const Case cases[] = {
        {0, 0, 1234, 1, "/%ABC000%/abc1234_0001"},  // an extract: 22 characters
        {0, 0, 7, 12, "/%ABC000%/abc0007_0012"},
        {12, 0, 9999, 9999, "/%ABC012%/abc9999_9999"},
        {0, 8191, 0, 0, "/%ABC000%/abcsys"},
        {3, 8190, 0, 0, "/%ABC003%/abccom"},
        {0, 8189, 0, 0, "/%ABC000%/abcmis"},
        {0, 8188, 0, 0, "/%ABC000%/abcplz"},
        {0, 12, 5, 5, "/%ABC000%/abc012"},
        {999, 1234, 0, 0, "/%ABC999%/abc1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        std::array<int32_t, 30> result{};
        DBFNMP(result, c.area, c.database, c.first, c.second);
        EXPECT_EQ(result[0], static_cast<int32_t>(c.name.size()));
        EXPECT_EQ(counted_text(result), c.name);
    }
}

TEST_F(ProjectFileNames, MacroNames) {
    std::array<int32_t, 30> result{};
    // The 2 does not show in the expected name; the project comes from the fixture and 7 is filled
    // to 007.
    FIMACN(result, 2, 7);
    EXPECT_EQ(result[0], 20);
    EXPECT_EQ(counted_text(result), "/%ABCMAC%/abc007.mac");
    FIMACN(result, 0, 1500);
    EXPECT_EQ(counted_text(result), "/%ABCMAC%/abc1500.mac");

    // Here the project is an argument, and it wins over the ABC that the fixture has set.
    const std::array<int32_t, 3> project{'X', 'Y', 'Z'};
    WKMACN(result, 42, project);
    EXPECT_EQ(result[0], 20);
    EXPECT_EQ(counted_text(result), "/%MUVOWK%/xyz042.mac");

    // Five words leave room for the count and four characters. The count must say 4, not the full
    // 20, or a reader following it would run past the end.
    std::array<int32_t, 5> small{};
    WKMACN(small, 42, project);  // a short result holds what fits
    EXPECT_EQ(small[0], 4);
    EXPECT_EQ(counted_text(small), "/%MU");
}

// Provides a search path of two directories, separated by a blank in KRVPATH. The quote in the
// second name checks that such a character passes through lookup and program start unharmed.
class FileExistence : public testing::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        std::filesystem::create_directories(path("first"));
        std::filesystem::create_directories(path("second's"));
        os::set_environment("KRVPATH", path("first") + " " + path("second's"));
    }
    void TearDown() override {
        os::unset_environment("KRVPATH");
        FileLayerTest::TearDown();
    }
};

TEST_F(FileExistence, AlongASearchPath) {
    // only.txt lies in the second directory alone, so finding it needs a search that goes on after
    // a miss in the first.
    write_whole_file(path("second's/only.txt"), "x");
    write_whole_file(path("first/both.txt"), "x");
    write_whole_file(path("second's/both.txt"), "x");
    EXPECT_TRUE(FHEXST("%KRVPATH%/only.txt"));
    EXPECT_TRUE(FHEXST("%KRVPATH%/both.txt"));
    EXPECT_FALSE(FHEXST("%KRVPATH%/none.txt"));
    EXPECT_EQ(code(), "FNF");
    EXPECT_TRUE(FHEXST(path("first/both.txt")));
    EXPECT_FALSE(FHEXST(path("missing/both.txt")));

    EXPECT_TRUE(FIQXST(counted_name("%KRVPATH%/only.txt")));
    EXPECT_FALSE(FIQXST(counted_name("%KRVPATH%/none.txt")));
    EXPECT_TRUE(FHEXSC("%KRVPATH%/only.txt"));

    // The name is given without its suffix: tool.exe answers for tool, while only.txt, present in
    // the same directory, is not accepted as a program.
    write_whole_file(path("second's/tool.exe"), "x");
    EXPECT_TRUE(EXEXST(counted_name("%KRVPATH%/tool")));
    EXPECT_FALSE(EXEXST(counted_name("%KRVPATH%/only.txt")));
}

TEST_F(FileExistence, AProjectDatabaseFileIsFoundThroughItsAreaVariable) {
    USPROJ(std::array<int32_t, 3>{'X', 'Y', 'Z'});
    os::set_environment("XYZ004", path("first"));
    std::array<int32_t, 30> name{};
    // Builds /%XYZ004%/xyz1234_0001, which leads to the first directory through the variable set
    // above. The lookup before the file is written shows that the name alone is not enough.
    DBFNMP(name, 4, 0, 1234, 1);
    EXPECT_FALSE(FIQXST(name));
    write_whole_file(path("first/xyz1234_0001"), "x");
    EXPECT_TRUE(FIQXST(name));
    // The fixture restores neither this variable nor the project, so both are undone here.
    os::unset_environment("XYZ004");
    USPROJ(std::array<int32_t, 3>{});
}

TEST_F(FileExistence, DebugLinesWhenSelected) {
    write_whole_file(path("first/here.txt"), "x");
    const std::string out = path("debug.txt");
    // Descriptor 1 and the debug selection belong to the process; changing them in a child leaves
    // the test's own output alone.
    const int code = krv::testing::run_in_child([&] {
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, 1);
        os::unset_environment("MNDEBUGF");
        MNDSET("FHEXST");
        FHEXST("%KRVPATH%/here.txt");
        FHEXST("%KRVPATH%/gone.txt");
        MNDEND();
        return 0;
    });
    EXPECT_EQ(code, 0);
    const std::string lines = read_whole_file(out);
    EXPECT_NE(lines.find("FHEXST Name %KRVPATH%/here.txt\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("FHEXST OK\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("FHEXST Failed: FNF"), std::string::npos) << lines;
}

TEST_F(FileExistence, ALockedFileExists) {
    const std::string name = path("locked.dat");
    int32_t token = open(name, "NEW, MODIFY", "DB,BL 512");
    ASSERT_GT(token, 0);
    // Asked from a second process while this one still holds the file open for modification.
    const int seen = krv::testing::run_in_child([&] { return FHEXST(name) ? 0 : 1; });
    EXPECT_EQ(seen, 0);
    FHLOSE(token, "KEEP");
}

TEST_F(FileExistence, ANameTooLongToPassOnIsRefusedNotCut) {
    // A file whose name is the first 120 characters of a longer name: cutting
    // the longer name would find this file. Relative to the test's folder the
    // names have these lengths wherever the folder lies.
    const testing::WorkingFolder here(dir.path());
    const std::string short_name(kCountedNameLength, 'n');
    write_whole_file(short_name, "x");
    EXPECT_TRUE(FIQXST(counted_name(short_name)));
    // Six characters over the limit. The code must be FTL: a plain "not found" would not show that
    // the length was the reason.
    const std::string long_name = short_name + "-other";
    EXPECT_FALSE(FIQXST(counted_name(long_name)));
    EXPECT_EQ(code(), "FTL");
    EXPECT_FALSE(EXEXST(counted_name(long_name)));
    EXPECT_EQ(code(), "FTL");
    // A count beyond the text's words reads no further than them.
    std::vector<int32_t> overstated = counted_name(short_name);
    overstated[0] = 5000;
    EXPECT_TRUE(FIQXST(overstated));
}

TEST_F(FileExistence, NameWrappers) {
    std::array<char, 16> output{};
    EXPECT_TRUE(FOENTC("/some/dir/entry.txt", output));
    EXPECT_EQ(view_of(output), "entry.txt       ");
    EXPECT_FALSE(FOENTC("/some/dir/..", output));
    EXPECT_EQ(code(), "BFN");

    // entry.txt needs nine characters, and a field of four is refused rather than filled with a
    // cut name.
    std::array<char, 4> small{};
    EXPECT_FALSE(FOENTC("/some/dir/entry.txt", small));
    EXPECT_EQ(code(), "BTS");

    std::array<char, 200> full{};
    EXPECT_TRUE(FOFULC(path("first"), "x.txt", full));
    EXPECT_EQ(std::string(trim_right(view_of(full))), path("first") + "/x.txt");

    std::array<char, 200> directory{}, file{};
    EXPECT_TRUE(SYSPLC(path("first/x.txt"), directory, file));
    EXPECT_EQ(std::string(trim_right(view_of(directory))), path("first"));
    EXPECT_EQ(std::string(trim_right(view_of(file))), "x.txt");

    write_whole_file(path("second's/found.txt"), "12345");
    // The answer is the path where the file was found, with the variable replaced by the second
    // directory.
    EXPECT_TRUE(FHSRCC("%KRVPATH%/found.txt", full));
    EXPECT_EQ(std::string(trim_right(view_of(full))), path("second's") + "/found.txt");
    EXPECT_TRUE(FOINFC("%KRVPATH%/found.txt", "SIZE", full));
    EXPECT_EQ(std::string(trim_right(view_of(full))), "5");

    EXPECT_TRUE(LFILOK(counted_name(path("first"))));
    EXPECT_TRUE(LFILOK(counted_name(path("missing"))));  // missing is not badly formed

    // One character over the limit gives FTL, although the entry would not fit the 16-character
    // output either.
    const std::string too_long(kLocalNameBuffer + 1, 'a');
    EXPECT_FALSE(FOENTC(too_long, output));
    EXPECT_EQ(code(), "FTL");
}

// Waits for a file that a started program writes.
std::string await_file(const std::string& name) {
    // Tries for about five seconds, 500 times 10 ms, and then answers what is there, so a program
    // that never writes fails the comparison instead of hanging the test. An empty file counts as
    // not yet written.
    for (int i = 0; i < 500 && read_whole_file(name).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return read_whole_file(name);
}

class ProgramStart : public FileExistence {
protected:
    // A program in the second directory, whose name holds a quote, that
    // writes its arguments one per line.
    void SetUp() override {
        FileExistence::SetUp();
        program = path("second's/echo-args");
        const std::string out = path("args.txt");
        // The script writes to a .part file and renames it when done, so await_file cannot pick up
        // half of the arguments.
        write_whole_file(program, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + out + ".part\"\nmv \"" +
                                      out + ".part\" \"" + out + "\"\n");
        ::chmod(program.c_str(), 0755);
    }

    // Runs FHOUT in a child with its standard output in a file.
    int run(const std::string& command_line) {
        const std::string out = path("out.txt");
        return krv::testing::run_in_child([&] {
            const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(file, 1);
            MNINIT();
            FHOUT(command_line);
            // Reached only if FHOUT returns. The tests expect 0 or 3, so a 100 shows that it
            // failed to end the process.
            return 100;
        });
    }

    std::string program;
};

TEST_F(ProgramStart, RunsTheProgramFoundAlongTheSearchPath) {
    EXPECT_EQ(run("%KRVPATH%/echo-args one two"), 0);
    EXPECT_EQ(await_file(path("args.txt")), "one\ntwo\n");
}

TEST_F(ProgramStart, ArgumentsReachTheProgramWithoutAShell) {
    // The command line is split at blanks into three arguments. A shell would take the semicolon
    // as the end of a command, run touch and replace $(id) by its output; here they must arrive as
    // written.
    EXPECT_EQ(run("%KRVPATH%/echo-args ;touch " + path("pwned") + " $(id)"), 0);
    EXPECT_EQ(await_file(path("args.txt")), ";touch\n" + path("pwned") + "\n$(id)\n");
    EXPECT_FALSE(std::filesystem::exists(path("pwned")));
}

TEST_F(ProgramStart, AMissingProgramIsReportedAndTheProcessFails) {
    EXPECT_EQ(run("%KRVPATH%/nothere x"), 3);
    const std::string out = read_whole_file(path("out.txt"));
    // The message begins with a line holding one blank and repeats the whole command line,
    // argument included, before the code.
    EXPECT_TRUE(out.starts_with(" \nExecutable %KRVPATH%/nothere x - FNF")) << out;
    EXPECT_FALSE(std::filesystem::exists(path("args.txt")));
}

TEST_F(ProgramStart, AnEmptyCommandEndsTheProcess) {
    // A command of blanks only is no error: status 0 and no output, unlike the missing program's
    // 3.
    EXPECT_EQ(run(" "), 0);
    EXPECT_EQ(read_whole_file(path("out.txt")), "");
}

}  // namespace
}  // namespace krv
