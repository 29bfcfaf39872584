// Macro text files on the sample: written in one run and read back in the
// next, their lines counted, copied and deleted only as asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// The file's lines, each ended by a new line whatever the file layer ends it with.
std::string content_of(const std::filesystem::path& path) {
    // A file that cannot be opened gives no lines, so a missing file comes back as the empty text,
    // the same as an empty one. The expected texts here are not empty, so a file that was never
    // written still fails its comparison.
    std::ifstream in(path);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        // Only the one carriage return that ends a line goes: "first\r\n" comes back as "first\n",
        // while one inside a line stays and shows up in the comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The new line is added to the last line too, even if the file lacks it there, so this
        // text cannot show whether the file ended with one.
        text += line + "\n";
    }
    return text;
}

TEST(TextFilesOnTheSample, LinesWrittenInOneRunAreReadInTheNext) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    // The commands below reach the sample's folder through this variable, while the checks read
    // the same files through project.dir().
    project.add_environment("KRVPRJ", project.dir().path().string());
    const HostRun write = run_on_design(project,
                                        "OPENFILE /%KRVPRJ%/notes.txt WRITE TO !n\n"
                                        "Q VAR !n\n"
                                        "WRITEFILE $!n 'first'\n"
                                        "WRITEFILE $!n 'second'\n"
                                        "WRITEFILE $!n 'third'\n"
                                        "CLOSEFILE $!n\n");
    EXPECT_EQ(write.status, 0) << write.err;
    // The quotes belong to the check: they pick out the value that Q VAR shows for !n, where a
    // bare 1 could match other output.
    EXPECT_TRUE(has(write.out, "'1'")) << write.out << write.err;
    // Checked before the second run starts, so that a fault in writing is told apart from one in
    // reading.
    EXPECT_EQ(content_of(project.dir().path() / "notes.txt"), "first\nsecond\nthird\n") << write.out;

    const HostRun read = run_on_design(project,
                                       "OPENFILE /%KRVPRJ%/notes.txt READ TO !f\n"
                                       "READFILE $!f TO !a\n"
                                       "READFILE $!f TO !b\n"
                                       "READFILE $!f TO !c\n"
                                       "Q VAR !a\nQ VAR !b\nQ VAR !c\n"
                                       "READFILE $!f TO !d\n"
                                       "CLOSEFILE $!f\n");
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(has(read.out, "'first'")) << read.out << read.err;
    EXPECT_TRUE(has(read.out, "'second'")) << read.out;
    EXPECT_TRUE(has(read.out, "'third'")) << read.out;
    // Three lines were written and !d asks for a fourth: the end of the file is a message, and the
    // run still ends with status 0.
    EXPECT_TRUE(has(read.out, "(41,325)  End of file")) << read.out;
}

TEST(TextFilesOnTheSample, CopiesAndDeletionsTouchOnlyTheNamedFiles) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    project.add_environment("KRVPRJ", project.dir().path().string());
    const std::filesystem::path folder = project.dir().path();
    project.file_with("source.txt", "one\ntwo\n");
    // The order matters. The first copy makes kept.txt, so the second, with NEW, is refused; the
    // third can make moved.txt only if that refusal left source.txt in place despite REMOVE.
    const HostRun run = run_on_design(project,
                                      "COPYFILE /%KRVPRJ%/source.txt TO /%KRVPRJ%/kept.txt\n"
                                      "COPYFILE /%KRVPRJ%/source.txt TO /%KRVPRJ%/kept.txt NEW REMOVE\n"
                                      "COPYFILE /%KRVPRJ%/source.txt TO /%KRVPRJ%/moved.txt REMOVE\n"
                                      "COPYFILE /%KRVPRJ%/absent.txt TO /%KRVPRJ%/other.txt REMOVE\n"
                                      "DELETEFILE /%KRVPRJ%/kept.*\n"
                                      "DELETEFILE /%KRVPRJ%/kept.txt\n");
    // Three of the commands are refused (the NEW copy, the absent source and the pattern), and
    // none of them turns the status into a failure.
    EXPECT_EQ(run.status, 0) << run.err;
    // The copy refused as not new keeps its source; the one made removes it.
    EXPECT_EQ(count_of(run.out, "(41,324)  /%KRVPRJ%/kept.txt already exists"), 1U) << run.out;
    EXPECT_EQ(count_of(run.out, "(41,323)  /%KRVPRJ%/absent.txt not found"), 1U) << run.out;
    EXPECT_EQ(content_of(folder / "moved.txt"), "one\ntwo\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "source.txt"));
    // A copy without a source leaves no empty target behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "other.txt"));
    // A pattern names no file: only the plain name deletes.
    EXPECT_EQ(count_of(run.out, "(41,323)  /%KRVPRJ%/kept.* not found"), 1U) << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "kept.txt"));
}

TEST(TextFilesOnTheSample, AFailedOpenTakesNoSlot) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    project.add_environment("KRVPRJ", project.dir().path().string());
    // Two opens fail in different ways, one on the file and one on the variable, which holds an
    // object and cannot take the slot number. The third open names the same file as the second and
    // must still get slot 1.
    const HostRun run = run_on_design(project,
                                      "OPENFILE /%KRVPRJ%/absent.txt READ TO !a\n"
                                      "!!held = OBJECT DBREF('/BOXA')\n"
                                      "OPENFILE /%KRVPRJ%/made.txt WRITE TO !!held\n"
                                      "OPENFILE /%KRVPRJ%/made.txt OVERWRITE TO !b\n"
                                      "Q VAR !a\nQ VAR !b\n"
                                      "WRITEFILE $!b 'kept'\n"
                                      "CLOSEFILE $!b\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "(41,323)  /%KRVPRJ%/absent.txt not found")) << run.out;
    // The message shows the name in upper case, though the line has !!held.
    EXPECT_TRUE(has(run.out, "(41,314)  The variable !!HELD cannot be set to a text\n")) << run.out;
    // Neither the missing file nor the variable that refused the slot keeps one.
    EXPECT_TRUE(has(run.out, "<STRING> '1'")) << run.out;
    EXPECT_EQ(content_of(project.dir().path() / "made.txt"), "kept\n");
}

TEST(TextFilesOnTheSample, ComposedColumnsGoToTheFileNamedForOutput) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    project.add_environment("KRVPRJ", project.dir().path().string());
    const HostRun run = run_on_design(project,
                                      "!a[1] = 'abc'\n!a[2] = 'de'\n!s = 'x'\n"
                                      "OPENFILE /%KRVPRJ%/composed.txt WRITE TO !n\n"
                                      "OUTPUTFILE $!n\n"
                                      "COMPOSE !a WIDTH 8 CENTRE TEXT '|' !a WIDTH 8 RIGHT SPACE 2 !a QUOTE\n"
                                      // An unfinished composition is dropped by the next one.
                                      "COMPOSE !a WIDTH 3 !nothing\n"
                                      "COMPOSE !s\n"
                                      "COMPOSE COLUMN 'one two three' WIDTH 7\n"
                                      "CLOSEFILE $!n\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "(41,312)  The variable !NOTHING does not exist\n")) << run.out;
    EXPECT_TRUE(has(run.out, "(2,546)")) << run.out;
    // In eight columns "abc" leaves five blanks, centred as two before and three after; "de"
    // leaves six, three on each side. The '|' is repeated on both rows. "one two" fills the width
    // of 7 exactly, so "three" goes to the next line. Neither the composition that stopped at
    // !nothing nor the text of !s leaves a line.
    EXPECT_EQ(content_of(project.dir().path() / "composed.txt"),
              "  abc   |     abc  \"abc\"\n"
              "   de   |      de  \"de\"\n"
              "one two\n"
              "three\n")
        << run.out << run.err;
}

TEST(TextFilesOnTheSample, TheQueryListsTheOpenFiles) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    project.add_environment("KRVPRJ", project.dir().path().string());
    // Only the file to be read has to exist beforehand; out.txt is left to the APPEND open.
    project.file_with("in.txt", "line\n");
    const HostRun run = run_on_design(project,
                                      "OPENFILE /%KRVPRJ%/in.txt READ TO !a\n"
                                      "OPENFILE /%KRVPRJ%/out.txt APPEND TO !b\n"
                                      "Q OPENFILES\n"
                                      "Q OPENFILE 2 MODE\n"
                                      "CLOSEFILE 1\n"
                                      "Q OPENFILES\n"
                                      "Q OPENFILE 1\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Names as typed; a message word is followed by a blank.
    const std::string in = "/%KRVPRJ%/in.txt";
    // Both names keep %KRVPRJ% unexpanded, so a listing that showed the real folder would fail.
    const std::string out = "/%KRVPRJ%/out.txt";
    // Both entries are matched as one text, which also fixes their order and lets nothing stand
    // between them.
    EXPECT_TRUE(has(run.out, "Name " + in + "   Mode Read    Slot 1\nName " + out + "   Mode Append    Slot 2\n"))
        << run.out;
    // The echoed command is part of the match, so the mode must be the answer to this query and
    // not a piece of the listing before it.
    EXPECT_TRUE(has(run.out, "* Q OPENFILE 2 MODE\nMode Append \n")) << run.out;
    // Once closed, the first slot is neither listed nor answered for.
    EXPECT_TRUE(has(run.out, "* Q OPENFILES\nName " + out + "   Mode Append    Slot 2\n* Q OPENFILE 1\n")) << run.out;
}

}  // namespace
}  // namespace krv::testing
