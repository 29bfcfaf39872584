// The file utilities through real files: opens by type and mode, closes,
// copies, line reads, deletes, the project id and the file error messages.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "system/text/charset/character_set.h"
#include "language/macro/macro_errors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/streams_fixture.h"
#include "support/child_process.h"
#include "support/texts.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/file_utilities.h"
#include "system/files/project_id.h"
#include "system/files/file_errors.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Each test starts with the file layer initialised, the message file closed and two collectors
// listening. A test that wants full message texts has to call open_messages itself; otherwise an
// error shows only its pair of numbers, such as (44,15).
class FileUtilities : public OutputTest {
protected:
    // The pending error is reported before the collectors are attached, so one left by an earlier
    // test can't turn up in this test's lines.
    void SetUp() override {
        OutputTest::SetUp();
        FITINI();
        MR_Message::Close();
        zek_report_pending_error();
        collect(kRequestStream, requests);
        collect(kCommandStream, commands);
    }
    void TearDown() override {
        MR_Message::Close();
        zek_report_pending_error();
        OutputTest::TearDown();
    }

    // Opens the message file that the build compiles; false when it cannot.
    static bool open_messages() {
        // Starting at -1 makes a call that leaves the status untouched count as a failure.
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        return status == 0;
    }
    // The counted names of these routines hold 120 characters: the tests name
    // their files relative to their own folder, wherever that lies.
    std::string path(std::string_view name) const { return std::string(name); }
    // The lines raised since the last call.
    Lines raised() {
        // An error can stay pending until it is reported, so it is pushed out to the collector
        // before the lines are taken. The clear afterwards is needed because a moved-from vector
        // has no guaranteed content. A second call returns only what came after the first, so a
        // test that checks the lines twice must keep the result.
        zek_report_pending_error();
        Lines lines = std::move(commands.lines);
        commands.lines.clear();
        return lines;
    }
    static bool has_line_with(const Lines& lines, std::string_view text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The FLERRM and GETFIL messages are looked for in commands, those of CFERRM and of the
    // seven-bit check in requests.
    RegisteredCollector requests;
    RegisteredCollector commands;
    WorkingFolder working_folder{dir.path()};
};

// FIOPEN refuses access 1 before it touches the disk, whereas access 2 creates a missing file and
// opens an existing one. FIOXST never creates: a missing file gives status 7 and leaves its name
// in the error record.
TEST_F(FileUtilities, NamedOpensCheckTheAccessAndRetryOld) {
    const std::string name = path("plain.txt");
    int32_t token = -1;
    int32_t status = -1;
    FIOPEN(counted_name(name), 1, token, 17, status);  // reading is not an access of FIOPEN
    EXPECT_EQ(status, 4);
    EXPECT_EQ(token, 0);
    EXPECT_FALSE(std::filesystem::exists(name));

    FIOXST(counted_name(name), 1, token, 17, status);
    EXPECT_EQ(status, 7);
    EXPECT_EQ(text_of(file_error_record().name, file_error_record().name_length), name);

    FIOPEN(counted_name(name), 2, token, 17, status);
    ASSERT_EQ(status, 0);
    FICLU(token, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(name));
    FIOPEN(counted_name(name), 2, token, 17, status);  // exists: opened OLD
    ASSERT_EQ(status, 0);
    // This line is what the FIOXST read below gets back, which shows that the second open reached
    // the same file.
    ASSERT_TRUE(FHWLIN(token, "first"));
    FICLU(token, status);

    FIOXST(counted_name(name), 1, token, 17, status);
    ASSERT_EQ(status, 0);
    // The line buffer holds one character in each 32-bit element, so its size is the capacity in
    // characters.
    std::array<int32_t, 20> line{};
    int32_t count = 0;
    FSIN(token, line, count, status);
    EXPECT_EQ(text_of(line, count), "first");
    FICLU(token, status);

    // Access 7 opens read-only: a write is refused.
    FIOXST(counted_name(name), 7, token, 17, status);
    ASSERT_EQ(status, 0);
    // A refused switch gives status 5 and puts the token in values[1] of the error record.
    int32_t writing = -1;
    FISWIT(token, 2, writing);
    EXPECT_EQ(writing, 5);
    EXPECT_EQ(file_error_record().values[1], token);
    FICLU(token, status);
}

// FIONEW must not overwrite: it returns status 15 with token 0, and the old content is still
// there. The same 15 is the second number in the short form (44,15), which stands in when the
// message file can't be opened.
TEST_F(FileUtilities, NewFileThatExistsIsRefusedAndTheMessageNamesIt) {
    const bool messages = open_messages();
    const std::string name = path("exists.txt");
    write_whole_file(name, "x\n");
    int32_t token = -1;
    int32_t status = -1;
    FIONEW(counted_name(name), 2, token, 17, status);
    EXPECT_EQ(status, 15);
    EXPECT_EQ(token, 0);
    EXPECT_EQ(read_whole_file(name), "x\n");
    FLERRM(status);
    const Lines lines = raised();
    if (messages) {
        EXPECT_TRUE(has_line_with(lines, "File " + name + " already exists")) << ::testing::PrintToString(lines);
    } else {
        EXPECT_TRUE(has_line_with(lines, "(44,15)")) << ::testing::PrintToString(lines);
    }
}

// FLERRM gets only a status, so the 8 and the 2 in the texts must come from the error record that
// the failing call filled. It therefore has to run before another file call changes that record.
TEST_F(FileUtilities, ErrorMessagesTakeTheirInsertFromTheRecord) {
    if (!open_messages()) GTEST_SKIP() << "no message file in the build";
    int32_t token = 0;
    int32_t status = -1;
    FIOPEN(counted_name(path("a")), 8, token, 17, status);
    FLERRM(status);
    EXPECT_TRUE(has_line_with(raised(), "Access mode 8 is not valid"));
    FIOPEN(counted_name(path("a")), 2, token, 2, status);
    FLERRM(status);
    EXPECT_TRUE(has_line_with(raised(), "File type 2 is not valid"));

    FHSETS("TMF");  // a status without a message of its own
    FLERRM(file_error_number("TMF"));
    EXPECT_TRUE(has_line_with(raised(), "File system error: TMF"));
    // Status 0 means no error and raises nothing, so a caller may pass on its status without
    // testing it first.
    FLERRM(0);
    EXPECT_EQ(raised(), Lines{});
}

// A name longer than the field is refused whole: cut to the field it would
// name the file that stands at its first 120 characters.
TEST_F(FileUtilities, OverlongNamesAreRefusedNotCut) {
    // The name is padded to exactly 120 characters, and the longer one has 121. The file exists
    // under the shorter name, so a routine that cut the longer one would open or delete it. The
    // subtraction is unsigned, so the path before the padding must not exceed 120 characters.
    std::string cut = path("");
    cut += std::string(120 - cut.size(), 'n');
    write_whole_file(cut, "kept\n");
    const std::string longer = cut + "x";
    int32_t token = 0;
    int32_t status = 0;
    FIOXST(counted_name(longer), 1, token, 17, status);
    EXPECT_EQ(status, file_error_number("FTL"));
    EXPECT_EQ(token, 0);
    FIDEL(counted_name(longer), status);
    EXPECT_EQ(status, file_error_number("FTL"));
    EXPECT_EQ(read_whole_file(cut), "kept\n");
    // Exactly 120 characters is still accepted, which fixes the limit from the other side.
    FIOXST(counted_name(cut), 1, token, 17, status);
    EXPECT_EQ(status, 0);
    EXPECT_GT(token, 0);
    FICLU(token, status);
}

// Zero and negative tokens close with status 0, so the token 0 of a failed open can go to FICLU
// without a check. FUDEL deletes through an open token and also frees it, so closing it again
// gives TNV.
TEST_F(FileUtilities, ClosingAndDeleting) {
    int32_t status = -1;
    FICLU(0, status);
    EXPECT_EQ(status, 0);
    FICLU(-3, status);
    EXPECT_EQ(status, 0);

    const std::string name = path("gone.txt");
    int32_t token = 0;
    FIOPEN(counted_name(name), 2, token, 17, status);
    ASSERT_EQ(status, 0);
    FUDEL(token, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(name));
    FICLU(token, status);  // that token is free now
    EXPECT_EQ(status, file_error_number("TNV"));
    EXPECT_EQ(file_error_record().values[1], token);

    write_whole_file(name, "");
    FIDEL(counted_name(name), status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(name));
    // The second delete finds nothing and gives 7, the same status as opening a missing file.
    FIDEL(counted_name(name), status);
    EXPECT_EQ(status, 7);
}

// The file type passed to FICPY, 1 here, is the one both files were opened with, and it selects
// the copy by records.
TEST_F(FileUtilities, CopyOfDirectAccessFileGoesRecordByRecord) {
    const std::string from_name = path("from.db");
    const std::string to_name = path("to.db");
    int32_t from = 0;
    int32_t to = 0;
    int32_t status = -1;
    FIOPEN(counted_name(from_name), 3, from, 1, status);
    ASSERT_EQ(status, 0);
    std::array<int32_t, 512> record{};
    for (int32_t number = 1; number <= 3; ++number) {
        // First and last word differ from record to record, so a swapped or shortened one is
        // noticed: record 2 starts with 2000 and ends with -2.
        record.fill(number * 1000);
        record[511] = -number;
        ASSERT_TRUE(FHWREC(from, number, record, 512));
    }
    FIOPEN(counted_name(to_name), 3, to, 1, status);
    ASSERT_EQ(status, 0);
    status = 0;
    FICPY(from, to, 1, status);
    EXPECT_EQ(status, 0);
    for (int32_t number = 1; number <= 3; ++number) {
        // Clearing the buffer keeps words of the previous read from passing as copied data.
        record.fill(0);
        ASSERT_TRUE(FHRREC(to, number, record, 512));
        EXPECT_EQ(record[0], number * 1000);
        EXPECT_EQ(record[511], -number);
    }
    // The copy stops after the third record, so reading a fourth must fail.
    EXPECT_FALSE(FHRREC(to, 4, record, 512));
    FICLU(from, status);
    FICLU(to, status);
    // The size is taken after both closes: 3 records of 512 words of 4 bytes are 6144 bytes.
    EXPECT_EQ(std::filesystem::file_size(to_name), 3u * 512 * 4);
}

TEST_F(FileUtilities, CopyOfBlocksAbove512WordsIsFatal) {
    const std::string log = path("muvo.log");
    // FICPY ends the process here, so it runs in a child. If it came back, the child would return
    // 0 instead of 3. The changed type table and variable stay in the child too.
    const int status = run_in_child([&] {
        ::setenv("MUVOLOG", log.c_str(), 1);
        // Types count from 1 and table entries from 0, so entry 63 describes type 64, the one
        // passed to FICPY.
        file_type_table().entries[63].layout = "DB,BL 1024";
        int32_t copy_status = 0;
        FICPY(1, 2, 64, copy_status);
        return 0;
    });
    EXPECT_EQ(status, 3);
    EXPECT_NE(read_whole_file(log).find("Exiting : FICPY DB with BLOCK>512"), std::string::npos);
}

// After a text copy both tokens keep their numbers and remain open, but at different places: the
// target behind its last line, the source back at its first. A caller can go on using them without
// opening the files again.
TEST_F(FileUtilities, CopyOfTextFileReopensBothTokens) {
    const std::string from_name = path("from.txt");
    const std::string to_name = path("to.txt");
    write_whole_file(from_name, "one\ntwo\n");
    int32_t from = 0;
    int32_t to = 0;
    int32_t status = -1;
    FIOXST(counted_name(from_name), 1, from, 17, status);
    ASSERT_EQ(status, 0);
    FIOPEN(counted_name(to_name), 2, to, 17, status);
    ASSERT_EQ(status, 0);
    status = 0;
    FICPY(from, to, 17, status);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(FHWLIN(to, "three"));  // the target is open for appending
    std::array<int32_t, 10> line{};
    int32_t count = 0;
    FSIN(from, line, count, status);  // the source for reading, from its start
    EXPECT_EQ(text_of(line, count), "one");
    FICLU(from, status);
    FICLU(to, status);
    EXPECT_EQ(file_lines(to_name), (Lines{"one", "two", "three"}));
}

// Trailing blanks are dropped, so "short" comes back with 5 characters. The last line counts
// although no newline ends it.
TEST_F(FileUtilities, LineReadsCutLongLinesAndReportTheEnd) {
    const std::string name = path("lines.txt");
    write_whole_file(name, "short  \n" + std::string(1200, 'L') + "\n\nlast");
    int32_t token = 0;
    int32_t status = -1;
    FIOXST(counted_name(name), 1, token, 17, status);
    ASSERT_EQ(status, 0);
    // With room for 2000 characters, the 1000 seen below is the limit of FSIN itself and not that
    // of the buffer.
    std::vector<int32_t> line(2000, -1);
    int32_t count = -1;
    FSIN(token, line, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text_of(line, count), "short");
    FSIN(token, line, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1000);  // the rest of the line is dropped
    FSIN(token, line, count, status);
    EXPECT_EQ(status, 0);
    // An empty line has count 0 and status 0. The end of the file also has count 0 but status 26,
    // so a reading loop must test the status.
    EXPECT_EQ(count, 0);
    std::array<int32_t, 2> narrow{};
    FSIN(token, narrow, count, status);  // no more than the caller's capacity
    EXPECT_EQ(count, 2);
    EXPECT_EQ(text_of(narrow, count), "la");
    FSIN(token, line, count, status);
    EXPECT_EQ(status, 26);
    EXPECT_EQ(count, 0);
    FICLU(token, status);
}

// The byte e9 is 233, above the seven-bit limit of 127. The refused line gives count 0 with status
// 0 and a message on the request stream. It is consumed all the same, so the next read returns
// "plain".
TEST_F(FileUtilities, EastAsianEditionRefusesLinesAboveSevenBits) {
    const std::string name = path("accents.txt");
    write_whole_file(name, "caf\xe9\nplain\n");
    int32_t token = 0;
    int32_t status = -1;
    FIOXST(counted_name(name), 1, token, 17, status);
    ASSERT_EQ(status, 0);
    // The edition setting outlasts the call, so it is switched on only after the last assertion
    // that can leave the test and switched off again at the end.
    USFMBJ(true);
    std::array<int32_t, 20> line{};
    int32_t count = -1;
    FSIN(token, line, count, status);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(has_line_with(requests.lines, "(41:340)")) << ::testing::PrintToString(requests.lines);
    FSIN(token, line, count, status);
    EXPECT_EQ(text_of(line, count), "plain");
    USFMBJ(false);
    FICLU(token, status);
}

// GETFIL returns no status. The caller sees token 0, and the error is raised without a call of
// FLERRM.
TEST_F(FileUtilities, MissingFileForReadingIsReportedAtOnce) {
    const bool messages = open_messages();
    const std::string name = path("absent.dat");
    int32_t token = -1;
    GETFIL(token, counted_name(name));
    EXPECT_EQ(token, 0);
    const Lines lines = raised();
    EXPECT_TRUE(has_line_with(lines, messages ? "File " + name + " not found" : "(44,7)"))
        << ::testing::PrintToString(lines);
    EXPECT_EQ(file_error_record().values, (std::array<int32_t, 3>{1, 0, 54}));
}

// The project id is one record for the whole process, so the test resets it before and after.
// UXSETP answers 0 for unset and -1 for set, and the starting 5 shows that it really writes its
// argument.
TEST(ProjectId, SetUpperCasedAndQueried) {
    reset_project_id();
    int32_t flag = 5;
    UXSETP(flag);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(UQSETP());
    const std::array<int32_t, 3> letters{'a', 'B', 'z'};
    USPROJ(letters);
    std::array<int32_t, 3> back{};
    UQPROJ(back);
    EXPECT_EQ(back, (std::array<int32_t, 3>{'A', 'B', 'Z'}));
    UXSETP(flag);
    EXPECT_EQ(flag, -1);
    EXPECT_TRUE(UQSETP());
    reset_project_id();
}

// Messages 2 and 6 return to the caller, but 7 ends the process with status 3 and so needs a
// child.
TEST_F(FileUtilities, CommunicationFileErrors) {
    CFERRM(2);
    CFERRM(6);
    EXPECT_EQ(requests.lines, (Lines{"Can't read communication file ", "Block not selected in WRITE mode"}));

    const std::string output = path("out.txt");
    const int status = run_in_child([&] {
        // The 99 tells a failed redirection from the expected 3. The output is reset after it, so
        // that the texts go to the redirected stdout and not to the collectors inherited from the
        // fixture.
        if (std::freopen(output.c_str(), "w", stdout) == nullptr) return 99;
        reset_output();
        CFERRM(7);
        return 0;
    });
    EXPECT_EQ(status, 3);
    const std::string text = read_whole_file(output);
    EXPECT_NE(text.find("Illegal muvo library message nr 7"), std::string::npos) << text;
    EXPECT_NE(text.find("MUVO library error"), std::string::npos) << text;
}

}  // namespace
}  // namespace krv::testing
