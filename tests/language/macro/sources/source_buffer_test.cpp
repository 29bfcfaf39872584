// Source buffers and their iterators: the lines a buffer holds while nothing
// could jump back, all of them once a jump could, shared buffers, the keyword
// test and the shared command texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/sources/command_text.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/sources/source_buffer.h"
#include "system/files/file_utilities.h"

namespace krv::testing {
namespace {

// Reads numbered lines through buffers and watches how many are held, what a jump can reach and
// when a buffer goes away. A buffer may be fed from an open file or line by line, and iterators
// attach to it, read from it and tell it when lines must be kept. Some buffers here are local
// variables and others belong to the file manager, whose count shows when the last iterator has
// let go. The last two tests cover the keyword test and the shared texts alone, without buffers.
class SourceBuffers : public CommandLineTest {};

// A file of 250 lines read through a buffer: the lines held after each read.
std::vector<int32_t> held_while_reading(const std::string& path, int32_t keep_at) {
    {
        // The inner block closes the file, and so writes it out in full, before it is opened for
        // reading.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        for (int32_t i = 1; i <= 250; ++i) file << "L" << i << "\n";
    }
    int32_t token = 0;
    EXPECT_TRUE(FHFIND(path, "OLD, READ", "ST", token));
    SourceBuffer buffer(token, "FILE");
    SourceIterator iterator;
    iterator.attach(buffer);
    std::vector<int32_t> held;
    CommandText line;
    int32_t number = 0;
    for (int32_t i = 1; i <= 250; ++i) {
        // Lines count from 1, so a keep_at of 0 means that the lines are never kept.
        if (i == keep_at) iterator.keepLines();
        EXPECT_TRUE(iterator.nextLine(line, number));
        EXPECT_EQ(number, i);
        EXPECT_EQ(line.bytes(), "L" + std::to_string(i));
        // Stored after each read, so the entry at index i - 1 belongs to line i.
        held.push_back(buffer.heldLines());
    }
    EXPECT_FALSE(iterator.nextLine(line, number));
    iterator.release();
    return held;
}

TEST_F(SourceBuffers, AFileBufferHoldsAboutAHundredLinesUntilItKeepsThem) {
    const std::vector<int32_t> held = held_while_reading(path("lines.mac"), 0);
    EXPECT_LE(*std::max_element(held.begin(), held.end()), 101);

    // Kept from line 150: every line from there on stays.
    const std::vector<int32_t> kept = held_while_reading(path("lines.mac"), 150);
    EXPECT_LE(kept[148], 101);
    EXPECT_GE(kept.back(), 101);
    EXPECT_EQ(kept.back() - kept[149], 100) << "no line dropped after the keep";
}

TEST_F(SourceBuffers, AKeptBufferCanBeReadAgainFromTheKeepOn) {
    SourceIterator iterator;
    SourceBuffer buffer("FILE");
    iterator.attach(buffer);
    CommandText line;
    int32_t number = 0;
    for (int32_t i = 1; i <= 250; ++i) {
        if (i == 150) iterator.keepLines();
        buffer.appendLine(CommandText(std::string_view("L" + std::to_string(i))));
        ASSERT_TRUE(iterator.nextLine(line, number));
    }
    EXPECT_TRUE(buffer.keepsLines());
    // The jump sets the line that the next read returns, not the one after it.
    ASSERT_TRUE(iterator.jumpTo(150));
    ASSERT_TRUE(iterator.nextLine(line, number));
    EXPECT_EQ(number, 150);
    EXPECT_EQ(line.bytes(), "L150");
    // The buffer is declared after the iterator and is therefore destroyed first, so the iterator
    // has to let go of it here.
    iterator.release();
}

TEST_F(SourceBuffers, AJumpToAnUnsetLineIsAnErrorAndChangesNothing) {
    SourceIterator iterator;
    SourceBuffer buffer("FILE");
    iterator.attach(buffer);
    buffer.appendLine(CommandText(std::string_view("ONE")));
    EXPECT_FALSE(iterator.jumpTo(-1));
    EXPECT_EQ(iterator.currentLine(), 1);
    const std::string shown = reported_lines();
    // Searching backwards from position 0 tests whether the text begins with the message.
    EXPECT_EQ(shown.rfind("ZEK: (INTERNAL ERROR) Jumping to unset line number\n", 0), 0u) << shown;
    iterator.release();
}

TEST_F(SourceBuffers, SharedBuffersGoWithTheirLastIterator) {
    const int32_t before = zek_file_manager().bufferCount();
    SourceIterator first;
    zek_file_manager().newInputBuffer("SHARED", first);
    {
        SourceIterator second;
        // Attaching adds an iterator to the buffer's count; the end of the inner block takes it
        // off again without a call to release.
        second.attach(*first.buffer());
        EXPECT_EQ(first.buffer()->iterators(), 2);
    }
    EXPECT_EQ(first.buffer()->iterators(), 1);
    EXPECT_EQ(zek_file_manager().bufferCount(), before + 1);
    first.release();
    EXPECT_EQ(zek_file_manager().bufferCount(), before);
    SourceIterator none;
    CommandText line;
    int32_t number = 0;
    // An iterator with no buffer simply has no next line.
    EXPECT_FALSE(none.nextLine(line, number));
    EXPECT_FALSE(zek_file_manager().openSource("NOSUCH", none, true));
}

TEST_F(SourceBuffers, TheKeywordTestPassesOverLeadingBlanksOnly) {
    struct Case {
        std::string text;
        std::string keyword;
        std::string delimiters;
        bool starts;
    };
    // The keyword must be followed by one of the delimiters or by the end of the text, so "IFX"
    // fails and "IF" alone passes. With no delimiters given, whatever follows is accepted, as in
    // "ELSEIF" for "ELSE". Blanks in front are passed over, a tab is not.
    const std::vector<Case> cases = {
        {"IF (A)", "IF", " \t(", true},   {"  if x", "IF", " \t(", true},   {"\tIF x", "IF", " \t(", false},
        {"IF", "IF", " \t(", true},       {"IFX", "IF", " \t(", false},     {"HANDLEX", "HANDLE", " \t(", false},
        {"HANDLE(", "HANDLE", " \t(", true}, {"   ", "IF", "", false},     {"ELSEIF", "ELSE", "", true},
        {"", "IF", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(startsWithKeyword(CommandText(std::string_view(c.text)), c.keyword, c.delimiters), c.starts);
    }
}

TEST_F(SourceBuffers, CommandTextsShareOneBlock) {
    const CommandText a(std::string_view("ABC\xff"));
    EXPECT_EQ(a.length(), 4);
    // Bytes above 127 become positive codes: \xff is 255, not -1.
    EXPECT_EQ(a.codes().back(), 255);
    CommandText b = a;
    EXPECT_EQ(a.holders(), 2);
    // Assigning a new text gives up the share in the old block and leaves the first text as it
    // was.
    b = CommandText(std::string_view("X"));
    EXPECT_EQ(a.holders(), 1);
    std::vector<int32_t> out(2, 0);
    // Four codes are asked for but the target has room for two, so two are copied and that number
    // is returned.
    EXPECT_EQ(a.copyTo(out, 4), 2);
    EXPECT_EQ(out, (std::vector<int32_t>{'A', 'B'}));
    EXPECT_EQ(CommandText().holders(), 0);
}

}  // namespace
}  // namespace krv::testing
