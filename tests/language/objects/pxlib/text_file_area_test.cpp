// The text-file area: lines split at new lines, pages with headers and
// footers filled out on closing, what fits on a page, the file line, the
// slots saved over a module switch and reopened, and a damaged saved buffer.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "language/expressions/expression_text.h"
#include "language/objects/text_files.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/text/charset/character_set.h"

namespace krv::testing {
namespace {

// Drives the text-file entries on real files in a temporary directory and checks both what the
// area says of a slot and what ends up on disk. A test opens a file, gets a slot number, and
// passes that slot to every later call; closing comes before the file is read back, since closing
// may still write blank lines and footers. Text goes in as one character per 32-bit word. The
// slots are shared by the whole process, so the fixture starts the area afresh before and after
// each test.
std::vector<int32_t> words_of(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<std::string> lines_of_file(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Drops a carriage return, so the expected lines are the same whether the file ends its
        // lines with one character or two.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int32_t property(int32_t slot, std::string_view keyword) {
    std::string name;
    // Starts at -1, which no test expects, so a query that leaves the number alone cannot pass for
    // an answer of 0.
    int32_t value = -1;
    bool flag = false;
    EXPECT_TRUE(TXFQOX(slot, keyword, name, value, flag)) << keyword;
    return value;
}

bool property_if_open(int32_t slot) {
    std::string name;
    int32_t value = 0;
    bool flag = false;
    // The query's own result is the answer: it fails for a slot that is not open. Unlike property,
    // this adds no test failure, so it can be used to show that a slot is closed.
    return TXFQOX(slot, "MODE", name, value, flag);
}

class TextFileArea : public EvaluatedText {
protected:
    void SetUp() override {
        EvaluatedText::SetUp();
        TXFINI();
    }
    void TearDown() override {
        // Ends the area while the directory still exists: dir is a member and is destroyed only
        // after TearDown has returned.
        TXFFIN();
        TXFINI();
        EvaluatedText::TearDown();
    }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    // Leaves the requested slot at 0 unless told otherwise and returns the slot TXFOPN hands back;
    // callers must use that one and not assume a number.
    int32_t open(const std::string& name, int32_t mode, int32_t requested = 0) {
        int32_t slot = 0;
        int32_t status = -1;
        TXFOPN(path(name), mode, false, requested, slot, status);
        EXPECT_EQ(status, 0) << name;
        return slot;
    }
    void write(int32_t slot, std::string_view text) {
        int32_t status = -1;
        TXFWRI(slot, words_of(text), status);
        EXPECT_EQ(status, 0) << text;
    }
    void close(int32_t slot) {
        int32_t status = -1;
        TXFCLS(slot, 0, status);
        EXPECT_EQ(status, 0);
    }
    // A one-line header or footer entry of the text expression.
    int32_t heading(int32_t slot, std::string_view expression, bool is_header, int32_t lines = 1) {
        const Compiled code = compile(expression);
        EXPECT_EQ(code.status, 0) << code.errors;
        int32_t status = -1;
        TXFCHK(slot, lines, code.words, is_header, status);
        // The status is returned and not checked here, because some tests expect the entry to be
        // refused for lack of room.
        return status;
    }
    TempDir dir;
};

TEST_F(TextFileArea, OnlyTextEndedByANewLineIsWritten) {
    const int32_t slot = open("lines.txt", kTextFileNew);
    // This text has no new line and is dropped, not kept for the next write: otherwise the first
    // line of the file would be "aa".
    write(slot, "a");
    write(slot, "a\nb\n");
    write(slot, "c\n\nd\ntail without end");
    // Five lines are complete, so the file line is 6, the one to be written next; the tail without
    // an end does not count.
    EXPECT_EQ(property(slot, "FILELINE"), 6);
    close(slot);
    EXPECT_EQ(lines_of_file(path("lines.txt")), (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

TEST_F(TextFileArea, ANameLongerThanASlotKeepsIsRefusedWhole) {
    // One character over the limit is the smallest name to be refused. Nothing may be opened under
    // a shortened name, so the slot comes back as 0 and no file appears.
    const std::string name(kTextFileNameLimit + 1, 'n');
    int32_t slot = -1;
    int32_t status = -1;
    TXFOPN(name, kTextFileNew, false, 0, slot, status);
    EXPECT_EQ(status, kTextFileFailed);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(file_status(), "FTL");
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(TextFileArea, ReadLinesAreAtMost256CharactersAndFitTheEdition) {
    {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before TXFOPN reads it.
        std::ofstream(path("in.txt")) << "plain\n" << std::string(256, 'x') << "\n"
                                      << std::string(300, 'y') << "\nnext\ncaf\xe9\n";
    }
    const int32_t slot = open("in.txt", kTextFileRead);
    std::vector<int32_t> line;
    int32_t status = -1;
    TXFREA(slot, line, status);
    EXPECT_EQ(std::string(line.begin(), line.end()), "plain");
    TXFREA(slot, line, status);
    // Exactly 256 characters still fit; the line of 300 after it is the one refused.
    EXPECT_EQ(line.size(), 256U);
    // A longer line is refused, never cut; the next line follows.
    TXFREA(slot, line, status);
    EXPECT_EQ(status, kTextFileFailed);
    TXFREA(slot, line, status);
    EXPECT_EQ(std::string(line.begin(), line.end()), "next");
    // Switched on for this one read and off again at once, as the setting is not part of the slot.
    // The line holding byte 0xe9 comes back empty with status 0, so it is neither a failure nor
    // the end of the file.
    USFMBJ(true);
    TXFREA(slot, line, status);
    USFMBJ(false);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(line.empty()) << "a Japanese edition takes no byte above 127 as it is";
    TXFREA(slot, line, status);
    EXPECT_EQ(status, kTextFileEnd);
    // Slot 42 was never opened, which gives a status of its own, distinct from the end of a file.
    TXFREA(42, line, status);
    EXPECT_EQ(status, kTextFileNotOpen);
}

TEST_F(TextFileArea, APageCarriesItsBodyThenTheFooterAndIsFilledOutOnClosing) {
    const int32_t slot = open("paged.txt", kTextFileNew);
    TXFPAG(10, slot, {});
    EXPECT_EQ(heading(slot, "'foot one'", false), 0);
    EXPECT_EQ(heading(slot, "'foot two'", false), 0);
    for (int32_t n = 1; n <= 8; ++n) write(slot, "body " + std::to_string(n) + "\n");
    EXPECT_EQ(property(slot, "PAGENUMBER"), 2);
    EXPECT_EQ(property(slot, "PAGELINE"), 1);
    for (int32_t n = 9; n <= 11; ++n) write(slot, "body " + std::to_string(n) + "\n");
    close(slot);
    const std::vector<std::string> lines = lines_of_file(path("paged.txt"));
    // Page 2 has three body lines, five blank ones and two of footer, which makes 10 again and 20
    // in all; closing adds the last seven.
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(lines[7], "body 8");
    EXPECT_EQ(lines[8], "foot one");
    EXPECT_EQ(lines[9], "foot two");
    EXPECT_EQ(lines[12], "body 11");
    for (std::size_t i = 13; i < 18; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[18], "foot one");
    EXPECT_EQ(lines[19], "foot two");
}

TEST_F(TextFileArea, AHeaderOpensEveryPageAndThePageVariableCounts) {
    const int32_t slot = open("headed.txt", kTextFileNew);
    // The 4 is followed by the four characters of "!!PG"; the variable itself is looked up below
    // as PG, without the marks.
    const std::vector<int32_t> page{1, 0, 4, '!', '!', 'P', 'G'};
    TXFPAG(3, slot, page);
    EXPECT_EQ(heading(slot, "'head'", true), 0);
    for (int32_t n = 1; n <= 3; ++n) write(slot, "body " + std::to_string(n) + "\n");
    EXPECT_EQ(property(slot, "PAGENUMBER"), 2);
    // One header and two body lines fill a page of 3. Page 2 holds its header and "body 3", so the
    // next line is its third: 3 + 3 = 6.
    EXPECT_EQ(property(slot, "FILELINE"), 6);
    close(slot);
    EXPECT_EQ(lines_of_file(path("headed.txt")),
              (std::vector<std::string>{"head", "body 1", "body 2", "head", "body 3", ""}));
    std::string value;
    const int32_t token = ZEKGTK("PG", 2, true);
    ASSERT_NE(token, 0);
    std::array<int32_t, 8> text{};
    int32_t length = 0;
    ZEKGSV(token, text, static_cast<int32_t>(text.size()), length);
    EXPECT_EQ(length, 1);
    // The variable is text: page 2 is held as the single character '2', not as a number.
    EXPECT_EQ(text[0], '2');
}

TEST_F(TextFileArea, HeadersAndFootersMustLeaveRoomOnThePage) {
    const int32_t slot = open("room.txt", kTextFileNew);
    int32_t status = -1;
    TXFHFT(slot, status);
    EXPECT_EQ(status, kTextFileNotPaged);
    TXFPAG(4, slot, {});
    TXFHFT(slot, status);
    EXPECT_EQ(status, 0);
    // Three header lines on a page of 4 leave one for the body, which is enough.
    EXPECT_EQ(heading(slot, "'three'", true, 3), 0) << "no footer yet";
    TXFCLR(slot, true);
    EXPECT_EQ(heading(slot, "'foot'", false, 1), 0);
    // Now 3 of header and 1 of footer take all 4 lines and leave none for the body, so the same
    // header is refused.
    EXPECT_EQ(heading(slot, "'three'", true, 3), kTextFileNoRoom);
    // Entries of one kind count together as well.
    EXPECT_EQ(heading(slot, "'one'", true, 1), 0);
    // One header line is in already: 1 + 2 + 1 of footer is 4 again. The refusal depends on the
    // sum, not on the size of the new entry.
    EXPECT_EQ(heading(slot, "'two'", true, 2), kTextFileNoRoom);
    TXFHFT(99, status);
    EXPECT_EQ(status, kTextFileNotOpen);
}

TEST_F(TextFileArea, TheFileLineCountsWholePages) {
    const int32_t slot = open("long.txt", kTextFileNew);
    TXFPAG(10, slot, {});
    for (int32_t n = 1; n <= 24; ++n) write(slot, "x\n");
    EXPECT_EQ(property(slot, "PAGENUMBER"), 3);
    EXPECT_EQ(property(slot, "PAGELINE"), 5);
    EXPECT_EQ(property(slot, "FILELINE"), 25);
    std::string name;
    int32_t value = 0;
    // Starts as true, so the false found below must come from the query.
    bool flag = true;
    EXPECT_TRUE(TXFQOX(slot, "LOCKED", name, value, flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(TXFQOX(slot, "COLOUR", name, value, flag));
}

TEST_F(TextFileArea, ANewFileOfASlotInheritsNoPaging) {
    const int32_t paged = open("first.txt", kTextFileNew);
    TXFPAG(10, paged, {});
    EXPECT_EQ(heading(paged, "'foot'", false), 0);
    write(paged, "one\n");
    close(paged);
    const int32_t again = open("second.txt", kTextFileNew);
    // The test means something only if the second file gets the slot the paged one had, so a
    // different slot stops it here.
    ASSERT_EQ(again, paged);
    EXPECT_EQ(property(again, "PAGELENGTH"), 0);
    write(again, "only\n");
    close(again);
    // Had the page length or the footer carried over, closing would have filled the file out to
    // ten lines ending in "foot".
    EXPECT_EQ(lines_of_file(path("second.txt")), (std::vector<std::string>{"only"}));
}

TEST_F(TextFileArea, APageVariableThatCannotBeSetClosesTheFileAndSaysSo) {
    const int32_t slot = open("refused.txt", kTextFileNew);
    // The page variable named below exists already as a REAL, so it cannot take the page number as
    // text.
    ZEKCV("NOTTEXT", 7, "REAL", 4, true);
    const std::vector<int32_t> page{1, 0, 9, '!', '!', 'N', 'O', 'T', 'T', 'E', 'X', 'T'};
    TXFPAG(10, slot, page);
    int32_t status = -1;
    // TXFPAG gives back no status, so its failure is seen only by asking about the slot afterwards
    // and in the reported lines.
    TXFHFT(slot, status);
    EXPECT_EQ(status, kTextFileNotOpen);
    EXPECT_NE(reported_lines().find("(41,353)"), std::string::npos) << reported_lines();
}

TEST_F(TextFileArea, TheSwitchReopensUnpagedFilesWhereTheyWere) {
    {
        std::ofstream(path("in.txt")) << "one\ntwo\nthree\n";
    }
    const int32_t written = open("out.txt", kTextFileNew);
    write(written, "before\n");
    const int32_t read = open("in.txt", kTextFileRead);
    const int32_t paged = open("paged.txt", kTextFileNew);
    TXFPAG(5, paged, {});
    std::vector<int32_t> line;
    int32_t status = -1;
    TXFREA(read, line, status);
    EXPECT_EQ(std::string(line.begin(), line.end()), "one");

    std::vector<int32_t> buffer(1'000);
    // The size goes in as the room in the buffer and comes out as the number of words used; that
    // second value is what TXFRES is given.
    int32_t size = static_cast<int32_t>(buffer.size());
    TXFSAV(buffer, size, status);
    EXPECT_EQ(status, 0);
    EXPECT_GT(size, 0);
    EXPECT_EQ(property_if_open(written), false);
    // Starts the area afresh, so whatever is open after TXFRES can only have come from the buffer.
    TXFINI();
    TXFRES(buffer, size, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(property(written, "MODE"), kTextFileNew);
    // The file was opened as new at first; it must now be continued and not emptied, or "before"
    // would be lost.
    write(written, "after\n");
    TXFREA(read, line, status);
    // The place in a file being read is saved too: "one" was read before the switch, so "two"
    // follows.
    EXPECT_EQ(std::string(line.begin(), line.end()), "two");
    int32_t hft = -1;
    TXFHFT(paged, hft);
    EXPECT_EQ(hft, kTextFileNotOpen) << "a paged file is not carried over";
    close(written);
    EXPECT_EQ(lines_of_file(path("out.txt")), (std::vector<std::string>{"before", "after"}));

    // A buffer too small for the records says so, and everything is closed.
    const int32_t again = open("in.txt", kTextFileRead);
    size = 3;
    TXFSAV(buffer, size, status);
    EXPECT_EQ(status, kTextFileFailed);
    EXPECT_FALSE(property_if_open(again));
}

TEST_F(TextFileArea, ADamagedSavedBufferStopsAtItsFirstBadRecord) {
    const std::string good = path("good.txt");
    // A record is the slot, the length of the name, its characters and the mode. This one is good
    // and is placed ahead of each damaged tail.
    std::vector<int32_t> record{3, static_cast<int32_t>(good.size())};
    record.insert(record.end(), good.begin(), good.end());
    record.push_back(kTextFileWrite);
    // The tail is the words put after the good record; apart from the repeated record and slot 11,
    // each tail names slot 4, which must stay closed.
    struct Damage {
        std::string title;
        std::vector<int32_t> tail;
    };
    const std::vector<Damage> damages = {
        {"slot 11", {11, 1, 'x', 1}},
        {"a count beyond the buffer", {4, 90, 'x'}},
        {"a negative count", {4, -1, 1}},
        {"a character that is none", {4, 1, 300, 1}},
        {"mode 5", {4, 1, 'x', 5}},
        {"a negative position", {4, 1, 'x', 4, -7, 0}},
        {"a read record cut short", {4, 1, 'x', 4}},
        {"the saved slot twice", record},
    };
    for (const Damage& damage : damages) {
        // The good record of the round before leaves slot 3 open, so the area is emptied first;
        // otherwise the check on slot 3 could pass without TXFRES having opened it.
        TXFFIN();
        TXFINI();
        std::vector<int32_t> buffer = record;
        buffer.insert(buffer.end(), damage.tail.begin(), damage.tail.end());
        int32_t status = -1;
        TXFRES(buffer, static_cast<int32_t>(buffer.size()), status);
        EXPECT_EQ(status, kTextFileFailed) << damage.title;
        EXPECT_TRUE(property_if_open(3)) << damage.title << ": the good record before stays open";
        int32_t hft = -1;
        TXFHFT(4, hft);
        EXPECT_EQ(hft, kTextFileNotOpen) << damage.title;
    }
}

}  // namespace
}  // namespace krv::testing
