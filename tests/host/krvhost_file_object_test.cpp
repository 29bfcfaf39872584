// FILE through krvhost on a fresh sample project: text files written, read
// back a record or the whole file at a time, listed, copied, moved and
// deleted by name, each refusal with its message.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// Drives the FILE object of the macro language through sessions on a sample project and compares
// its answers with the text expected and, in several tests, with the disk. SetUp lays out one
// folder with two subfolders and a three-line file; commands name files in it by bare name, while
// the C++ checks go through the full path kept in the fixture. Each list of command and answer
// pairs is a sequence: variables set by one command are used by later ones, so the order of the
// pairs matters.
class FileObjectOnTheSample : public ErrorsOnTheSample {
protected:
    // Runs anew before each test, so a test may move or delete three.txt without disturbing the
    // next.
    void SetUp() override {
        folder = project.run_in_folder("files");
        // create_directory makes one level only, so the folder itself has to exist by now. The
        // listing test counts these subfolders and expects exactly 2.
        std::filesystem::create_directory(folder + "/sub");
        std::filesystem::create_directory(folder + "/target");
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // a session reads it. Its 4 + 4 + 6 characters are the size of 14 asked for later.
        std::ofstream(folder + "/three.txt") << "one\ntwo\nthree\n";
    }
    std::string folder;
};

// LINENUMBER tells the record to be read next: after 'a' and 'b' it is 3, though the file holds
// two. The read past the end gives an unset string and no error. Opening for WRITE is refused once
// the file exists, so the first round must write it and close it before the second.
TEST_F(FileObjectOnTheSample, RecordsAreWrittenAndReadBack) {
    expect_answers({
        {"!f = OBJECT FILE('x.txt')", ""},
        {"Q VAR !f.ACCESSMODE()", "<STRING> 'CLOSED'\n"},
        {"!f.OPEN('WRITE')", ""},
        {"Q VAR !f.ACCESSMODE()", "<STRING> 'WRITE'\n"},
        {"!f.WRITERECORD('a')", ""},
        {"!f.WRITERECORD('b')", ""},
        {"!f.CLOSE()", ""},
        {"Q VAR !f.ISOPEN()", "<BOOLEAN> FALSE\n"},
        {"!f.OPEN('WRITE')", "(41,324)  x.txt already exists"},
        {"!f.OPEN('r')", ""},
        {"!a = !f.READRECORD()", ""},
        {"!b = !f.READRECORD()", ""},
        {"Q VAR !f.LINENUMBER()", "<REAL> 3\n"},
        {"!c = !f.READRECORD()", ""},
        {"Q VAR !a", "<STRING> 'a'\n"},
        {"Q VAR !b", "<STRING> 'b'\n"},
        {"Q VAR !c", "<STRING> Unset\n"},
        {"!f.CLOSE()", ""},
        {"!f.WRITERECORD('c')", "(160,37)  x.txt is not open for writing"},
        {"!r = !f.READRECORD()", "(160,36)  x.txt is not open for reading"},
        {"!f.OPEN('READX')", "(160,7)   Argument 1 of file.open() is not an access mode"},
        {"!f.OPEN('')", "(160,7)   Argument 1 of file.open() is not an access mode"},
        {"!m = OBJECT FILE('missing.txt')", ""},
        {"!m.OPEN('READ')", "(160,9)   missing.txt does not exist"},
        {"Q VAR !m.EXISTS()", "<BOOLEAN> FALSE\n"},
        {"!e = OBJECT FILE(' ')", ""},
        {"Q VAR !e.SET()", "<BOOLEAN> FALSE\n"},
        {"!e.OPEN('READ')", "(160,46)  The FILE object has no name"},
    });
    // Read from disk, apart from FILE's own reading. Each line is cut at a carriage return, so
    // "a\r\n" and "a\n" both count as "a"; with none found, substr takes the whole line.
    std::ifstream in(folder + "/x.txt");
    std::string text;
    for (std::string line; std::getline(in, line);) text += line.substr(0, line.find('\r')) + "\n";
    EXPECT_EQ(text, "a\nb\n");
}

// A read refused by its limit leaves the file open, and the next READFILE still starts at 'one'
// and closes it. WRITEFILE skips the gap in the array: elements 1 and 3 become two adjacent lines,
// the number 2.5 coming back as a string.
TEST_F(FileObjectOnTheSample, WholeFilesAreReadUpToTheLimit) {
    expect_answers({
        {"!f = OBJECT FILE('three.txt')", ""},
        // Said without an alert, so without the line.
        {"!l = !f.READFILE(2)", "(160,47)  The file has more than 2 lines\n"},
        {"Q VAR !f.ISOPEN()", "<BOOLEAN> TRUE\n"},
        {"!l = !f.READFILE()", ""},
        {"Q VAR !l", "<ARRAY>\n   [1]  <STRING> 'one'\n   [2]  <STRING> 'two'\n   [3]  <STRING> 'three'\n"},
        {"Q VAR !f.ISOPEN()", "<BOOLEAN> FALSE\n"},
        {"Q VAR !f.SIZE()", "<REAL> 14\n"},
        {"!w = OBJECT FILE('lines.txt')", ""},
        {"!x[1] = 'first'", ""},
        {"!x[3] = 2.5", ""},
        {"!w.WRITEFILE('WRITE', !x)", ""},
        {"Q VAR !w.ISOPEN()", "<BOOLEAN> FALSE\n"},
        {"!n = !w.READFILE()", ""},
        {"Q VAR !n", "<ARRAY>\n   [1]  <STRING> 'first'\n   [2]  <STRING> '2.5'\n"},
        {"!w.WRITEFILE('READ', !x)", "(160,7)   Argument 1 of file.writefile() is not an access mode"},
    });
}

// MOVE answers a new object for the new name, while !p keeps 'three.txt' and so no longer exists.
// That is why the later COPY finds nothing, yet DELETEFILE on the same missing file is expected to
// pass without a message.
TEST_F(FileObjectOnTheSample, FoldersAreListedAndFilesCopiedMovedAndDeleted) {
    expect_answers({
        {"!d = OBJECT FILE('.')", ""},
        {"!s = !d.SUBDIRS()", ""},
        {"Q VAR !s.SIZE()", "<REAL> 2\n"},
        {"!p = OBJECT FILE('three.txt')", ""},
        {"!n = !p.FILES()", ""},
        {"Q VAR !n.SIZE()", "<REAL> 0\n"},
        {"Q VAR !p.TYPE()", "<STRING> 'FILE'\n"},
        {"Q VAR !p.ENTRY()", "<STRING> 'three.txt'\n"},
        {"!c = !p.COPY('target')", ""},
        {"Q VAR !c.ENTRY()", "<STRING> 'three.txt'\n"},
        {"Q VAR !c.DIRECTORY().ENTRY()", "<STRING> 'target'\n"},
        {"!c = !p.COPY('target')",
         "(160,56)  " + folder + "/target/three.txt exists already and cannot be replaced without asking"},
        {"!m = !p.MOVE('moved.txt')", ""},
        {"Q VAR !p.NAME()", "<STRING> 'three.txt'\n"},
        {"Q VAR !p.EXISTS()", "<BOOLEAN> FALSE\n"},
        {"!c = !p.COPY('again.txt')", "(160,54)  three.txt cannot be copied: it is not found"},
        {"!p.DELETEFILE()", ""},
        {"!g = OBJECT FILE('sub')", ""},
        {"!g.DELETEFILE()", "(160,42)  Only a file can be deleted"},
        {"!c = !g.COPY('x')", "(160,39)  Only a file can be copied or moved"},
        {"!m.DELETEFILE()", ""},
        {"Q VAR !m.EXISTS()", "<BOOLEAN> FALSE\n"},
    });
    // Only the copy in the subfolder is left: the original was moved, and the moved file deleted.
    EXPECT_TRUE(std::filesystem::exists(folder + "/target/three.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/three.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/moved.txt"));
}

// Joining 128 characters to themselves gives a name of 256, of which the message shows the first
// 60.
TEST_F(FileObjectOnTheSample, NamesTheFileLayerCannotTakeAreRefusedWhole) {
    expect_answers({
        {"!a = '" + std::string(128, 'n') + "'", ""},
        {"!f = OBJECT FILE(!a & !a)", ""},
        // The file layer's search takes no name that long: refused, never cut.
        {"!x = !f.EXISTS()", "(160,8)   " + std::string(60, 'n') + ": FTL:File name too long"},
        {"!x = !f.COPY('y.txt')", "(160,8)   " + std::string(60, 'n') + ": FTL:File name too long"},
        {"!g = OBJECT FILE('nofolder/x.txt')", ""},
        {"!g.OPEN('WRITE')", "(41,319)  The text file cannot be used: file status DNF"},
    });
    // The refused open must not have created the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder + "/nofolder"));
}

// The sample's report macro writes through FILE, DATETIME and FORMAT; a
// second session reads the report back whole.
TEST_F(FileObjectOnTheSample, TheReportMacroWritesWhatTheNextSessionReads) {
    std::filesystem::copy_file(KRV_SYSTEM_OBJECTS_MACRO, std::filesystem::path(folder) / "systemobjects.mac");
    // This session has to finish before the answers are asked for, since they read the report it
    // leaves on disk.
    const HostRun run = run_on_design(project, "$M systemobjects.mac\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Stops here with the macro's own output if no report was written, rather than failing later
    // on the read.
    ASSERT_TRUE(std::filesystem::exists(folder + "/report.txt")) << run.out;
    expect_answers({
        {"!f = OBJECT FILE('report.txt')", ""},
        {"!l = !f.READFILE()", ""},
        {"Q VAR !l",
         "<ARRAY>\n"
         "   [1]  <STRING> 'Report of 14:05:09 3 March 2004'\n"
         "   [2]  <STRING> 'Pump 4'11 1/16\"'\n"
         "   [3]  <STRING> 'Pipe 6'00'\n"
         "   [4]  <STRING> 'Pipe 5'12.00'\n"
         "   [5]  <STRING> 'Pi 3.14'\n"},
    });
}

TEST_F(FileObjectOnTheSample, TheTimeOfChangeIsADatetime) {
    // The same moment as in the macro's report, 14:05:09 on 3 March 2004, counted in system time
    // and converted below to the file clock that last_write_time takes.
    const auto changed = std::chrono::sys_days{std::chrono::year{2004} / 3 / 3} + std::chrono::hours{14} +
                         std::chrono::minutes{5} + std::chrono::seconds{9};
    std::filesystem::last_write_time(folder + "/three.txt", std::chrono::file_clock::from_sys(changed));
    // Set before the session starts, so that local time equals UTC there; in a zone one hour ahead
    // the hour would read 15 instead of 14.
    project.add_environment("TZ", "UTC0");
    expect_answers({
        {"!f = OBJECT FILE('three.txt')", ""},
        {"!d = !f.DTM()", ""},
        {"!t = !d.YEAR() & ' ' & !d.MONTH() & ' ' & !d.DATE() & ' ' & !d.HOUR() & ' ' & !d.MINUTE() & ' ' & !d.SECOND()",
         ""},
        {"Q VAR !t", "<STRING> '2004 3 3 14 5 9'\n"},
    });
}

}  // namespace
}  // namespace krv::testing
