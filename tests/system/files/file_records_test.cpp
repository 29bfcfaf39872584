/*
 * Checks line, word and block transfers through numbered file tokens by comparing what the calls
 * return with the bytes that end up on disk. A test opens a token, transfers data, then switches
 * or closes the token so that buffered data reaches the file, where read_whole_file can see it. A
 * failed call leaves a three-letter code that code() returns, so it has to be looked at before
 * another failure replaces it. Some tests also inject system errors or flip switches that outlast
 * a single call, and these are put back before later steps rely on normal behaviour.
 */
#include "system/files/file_records.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "file_layer_fixture.h"
#include "platform/os/faults.h"
#include "platform/os/files.h"
#include "platform/os/pipes.h"
#include "support/child_process.h"
#include "system/files/token_modes.h"

namespace krv {
namespace {

using testing::FileLayerTest;
using testing::read_whole_file;
using testing::write_whole_file;

using TextLines = FileLayerTest;
using SequentialWords = FileLayerTest;
using DirectBlocks = FileLayerTest;
using FullDisk = FileLayerTest;
using Pipes = FileLayerTest;

// A line read with FHRLIN, its status code and its length.
struct LineRead {
    // False both at the end of the file and when the line was longer than the field; code() tells
    // the two apart, EOF or RSE.
    bool ok;
    // The whole field as the call left it, padding included, not just the characters of the line.
    std::string text;
    // Characters of the line without padding, which is how a blank line (0) is told from one with
    // text.
    int32_t length;
};

// The field starts out full of the fill character and the length at -1, so a caller can see which
// parts the read really set. With NOBLANKPAD the leftover fill characters become visible in the
// result.
LineRead read_line(int32_t token, std::size_t field = 40, char fill = '#') {
    std::string text(field, fill);
    int32_t length = -1;
    bool ok = FHRLIN(token, std::span<char>(text), length);
    return {ok, text, length};
}

TEST_F(TextLines, WriteAndReadBackWithLineEnds) {
    // VAR 10 limits a line to ten characters, so the ten-character line below passes and the one
    // with eleven is refused with RSE.
    int32_t token = open(path("t"), "NEW,WRITE", "ST,VAR 10");
    ASSERT_NE(token, 0);
    EXPECT_TRUE(FHWLIN(token, "exactly 10"));
    EXPECT_FALSE(FHWLIN(token, "eleven char"));
    EXPECT_EQ(code(), "RSE");
    // Trailing blanks are not stored: three blanks become an empty line, and "AB   " becomes AB.
    // The refused line leaves no trace in the bytes compared after the switch.
    EXPECT_TRUE(FHWLIN(token, "   "));
    EXPECT_TRUE(FHWLIN(token, "AB   "));
    EXPECT_EQ(read_whole_file(path("t")), "");  // still in the buffer
    ASSERT_TRUE(FHSWIT(token, "READ"));
    EXPECT_EQ(read_whole_file(path("t")), "exactly 10\r\n\r\nAB\r\n");

    // The ten characters are padded with two blanks to fill the field of twelve, while the length
    // stays 10.
    LineRead line = read_line(token, 12);
    EXPECT_TRUE(line.ok);
    EXPECT_EQ(line.text, "exactly 10  ");
    EXPECT_EQ(line.length, 10);
    // An empty line is a successful read of length 0, not the end of the file, and its field is
    // still blanked: the four fill characters are gone.
    line = read_line(token, 4);
    EXPECT_TRUE(line.ok);
    EXPECT_EQ(line.text, "    ");
    EXPECT_EQ(line.length, 0);
    EXPECT_EQ(read_line(token, 4).length, 2);
    EXPECT_FALSE(read_line(token).ok);
    EXPECT_EQ(code(), "EOF");

    // The token was switched to READ above, so writing fails on the mode (NWA). The next two
    // refusals have other causes: a word file does not take lines (FWT), and 600 is no token in
    // use (TNV).
    EXPECT_FALSE(FHWLIN(token, "x"));
    EXPECT_EQ(code(), "NWA");
    int32_t words = open(path("w"), "NEW,WRITE", "SB");
    EXPECT_FALSE(FHWLIN(words, "x"));
    EXPECT_EQ(code(), "FWT");
    EXPECT_FALSE(FHWLIN(600, "x"));
    EXPECT_EQ(code(), "TNV");
}

TEST_F(TextLines, ReadingEdgeCases) {
    // The three lines end in three ways: carriage return and line feed, a line feed alone, and
    // nothing at all.
    write_whole_file(path("r"), "AB\r\nthis line is long\nlast");
    int32_t token = open(path("r"), "OLD,READ", "ST");
    ASSERT_NE(token, 0);
    EXPECT_EQ(read_line(token).text.substr(0, 3), "AB ");
    // The position is that of the next unread line, two characters plus two line end bytes = 4,
    // however far ahead the buffer has been filled.
    int32_t offset = -1;
    ASSERT_TRUE(FHQPOS(token, offset));
    EXPECT_EQ(offset, 4);

    // The line has 17 characters and the field takes 4. The call fails but still delivers the
    // first four and passes over the rest of the line, so the next read begins at "last" and not
    // at " line is long".
    LineRead cut = read_line(token, 4);
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(code(), "RSE");
    EXPECT_EQ(cut.text, "this");
    LineRead last = read_line(token, 6);
    EXPECT_TRUE(last.ok);  // no line feed needed at the end
    EXPECT_EQ(last.text, "last  ");
    EXPECT_FALSE(read_line(token).ok);
    EXPECT_EQ(code(), "EOF");

    // Repositioning works after the end of the file was met. Offset 4 is the start of the second
    // line, as FHQPOS reported it above.
    ASSERT_TRUE(FHSPOS(token, 4));
    EXPECT_EQ(read_line(token, 4).text, "this");
    EXPECT_FALSE(FHSPOS(token, -1));
    EXPECT_EQ(status(), "MCD: Before start of file");

    // Without blank padding only the two characters of the line are stored and the rest of the
    // field keeps what the caller had there, so the length is the only sign of where the text
    // ends.
    int32_t raw = open(path("r"), "OLD,READ", "ST,NOBLANKPAD");
    LineRead kept = read_line(raw, 6, '#');
    EXPECT_TRUE(kept.ok);
    EXPECT_EQ(kept.text, "AB####");
    EXPECT_EQ(kept.length, 2);
}

TEST_F(TextLines, APositionBeyondThirtyTwoBitsIsRefusedNotCut) {
    // A sparse file whose two lines straddle offset 2147483647.
    constexpr int32_t kStart = 2147483643;
    const os::Handle handle = os::open_file(path("far"), os::Access::write, os::Existence::create_new);
    ASSERT_NE(handle, os::invalid_handle);
    // Eight bytes in two lines of four. The first line ends at 2147483643 + 4 = 2147483647, the
    // largest 32-bit offset, and the second ends at 2147483651, which no longer fits.
    constexpr std::string_view kLines = "ab\r\ncd\r\n";
    ASSERT_EQ(os::write_at(handle, kLines.data(), kLines.size(), kStart), static_cast<int64_t>(kLines.size()));
    ASSERT_TRUE(os::close_file(handle));

    int32_t token = open(path("far"), "OLD,READ", "ST");
    ASSERT_TRUE(FHSPOS(token, kStart));
    EXPECT_EQ(read_line(token, 2).text, "ab");
    int32_t offset = -1;
    ASSERT_TRUE(FHQPOS(token, offset));
    EXPECT_EQ(offset, 2147483647);
    // Reading across the limit works; only asking for the position fails, since the answer could
    // not be held in the caller's variable.
    EXPECT_EQ(read_line(token, 2).text, "cd");
    // Reset so that the last check can show that a refused query leaves the caller's variable
    // alone.
    offset = -1;
    EXPECT_FALSE(FHQPOS(token, offset));
    EXPECT_EQ(code(), "BTS");
    EXPECT_EQ(offset, -1);
}

TEST_F(TextLines, RawTransfersCheckTheToken) {
    int32_t closing = open(path("gone"), "NEW,WRITE", "ST");
    // FHLOSE sets the variable it is given to 0, so the number has to be copied first to have a
    // token that is in range but no longer in use.
    const int32_t freed = closing;
    ASSERT_TRUE(FHLOSE(closing, "DELETE"));
    std::array<std::byte, 8> bytes{};
    // Tokens run from 1 to 512: three of these lie outside the range, and the fourth lies inside
    // it but was given back.
    for (int32_t token : {0, -1, 513, freed}) {
        EXPECT_EQ(FHRRAW(token, bytes, 8), -1) << token;
        EXPECT_EQ(code(), "TNV") << token;
        // Puts the code back, so that the TNV checked next must come from FHWRAW and not from the
        // read before it.
        FHSETS("AOK");
        EXPECT_EQ(FHWRAW(token, bytes, 8), -1) << token;
        EXPECT_EQ(code(), "TNV") << token;
    }
}

TEST_F(TextLines, LongLinesCrossTheBuffer) {
    int32_t token = open(path("long"), "NEW,WRITE", "ST,VAR 2000");
    std::vector<std::string> lines;
    // With their two line end bytes the lines of 510, 511 and 512 characters take 512, 513 and 514
    // bytes. Each line repeats one letter chosen by its length, for example 510 % 26 = 16 gives q,
    // so neighbouring lines differ in letter as well as in length.
    for (int n : {1500, 510, 511, 512, 1}) lines.push_back(std::string(static_cast<std::size_t>(n), 'a' + n % 26));
    for (const std::string& line : lines) ASSERT_TRUE(FHWLIN(token, line));
    ASSERT_TRUE(FHSWIT(token, "READ"));
    for (const std::string& line : lines) {
        // The field is longer than any of the lines, so only its front is compared with the line
        // and the length is checked apart.
        LineRead read = read_line(token, 2000);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text.substr(0, line.size()), line);
        EXPECT_EQ(read.length, static_cast<int32_t>(line.size()));
    }
    EXPECT_FALSE(read_line(token).ok);
}

// Every line of a file read with the line's bytes taken by runs and one at a
// time: carriage returns inside lines and split from their line feed at the
// buffer's edge, lines longer than the field, blank lines, a last line with no
// line feed, with and without blank padding.
TEST_F(TextLines, RunsTakeWhatTheBytewiseReadTakes) {
    std::string content;
    // A fixed seed makes the same file in each run, so a failure can be repeated.
    uint32_t seed = 12345;
    // Steps the seed and returns its bits 16 to 30, a number from 0 to 32767. The arithmetic is
    // unsigned, so its overflow wraps and is well defined.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int line = 0; line < 400; ++line) {
        // Lengths go from 0 to 89, which gives blank lines as well as lines longer than the field
        // of 40 used below.
        const uint32_t length = next() % 90;
        for (uint32_t i = 0; i < length; ++i) {
            const uint32_t pick = next() % 40;
            // One character in about forty is a carriage return inside the line and one a blank;
            // the others are letters, for example 2 gives c and 27 gives b.
            content += pick == 0 ? '\r' : pick == 1 ? ' ' : static_cast<char>('a' + pick % 26);
        }
        content += next() % 3 == 0 ? "\n" : "\r\n";
    }
    content += "   trailing \r";
    // A carriage return as a buffer's last byte, its line feed the next's first.
    content.insert(511, "x\r\n");
    content.insert(1023, "\r");
    write_whole_file(path("mixed"), content);

    // Reads the file to its end in one of the two ways and turns each read into one string of
    // result, code, field and length, so that two vectors can be compared whole.
    auto read_all = [&](bool by_runs, std::string_view attributes, std::size_t field) {
        fh_set_lines_by_runs(by_runs);
        std::vector<std::string> seen;
        int32_t token = open(path("mixed"), "OLD,READ", attributes);
        for (;;) {
            LineRead line = read_line(token, field);
            seen.push_back(std::to_string(line.ok) + "|" + std::string(code()) + "|" + line.text + "|" +
                           std::to_string(line.length));
            // A line too long for the field also fails, with RSE, and the reading has to go on
            // after it. Stopping at any failure would end the field of 1 almost at once.
            if (!line.ok && code() == "EOF") break;
        }
        EXPECT_TRUE(FHLOSE(token, "KEEP"));
        // The switch is not tied to the token, so it is set back for whatever reads lines
        // afterwards.
        fh_set_lines_by_runs(true);
        return seen;
    };
    for (std::string_view attributes : {"ST", "ST,NOBLANKPAD"}) {
        // A field of 1 cuts nearly every line, 40 cuts some, and 256 holds even the longest.
        for (std::size_t field : {std::size_t{1}, std::size_t{40}, std::size_t{256}}) {
            SCOPED_TRACE(std::string(attributes) + " field " + std::to_string(field));
            const std::vector<std::string> runs = read_all(true, attributes, field);
            // The file has more than 400 line ends, and the end of the file adds an entry. Without
            // this check two reads that both stopped early would count as equal.
            EXPECT_GT(runs.size(), 400u);
            EXPECT_EQ(runs, read_all(false, attributes, field));
        }
    }
}

TEST_F(SequentialWords, RoundTripInTheMachinesOrder) {
    int32_t token = open(path("s"), "NEW,WRITE", "SB");
    ASSERT_NE(token, 0);
    std::vector<int32_t> words(700);
    // The values run from -300 to 399, so negative words make the round trip too.
    std::iota(words.begin(), words.end(), -300);
    // Small transfers through the buffer, then one that bypasses it.
    ASSERT_TRUE(FHWSQ1(token, 0x01020304));
    // Writes only the first 100 of the 700 words; the next call continues with the other 600 from
    // its own subspan.
    ASSERT_TRUE(FHWSEQ(token, words, 100));
    ASSERT_TRUE(FHWSQN(token, std::span<const int32_t>(words).subspan(100), 600));
    // Neither a count of zero nor one beyond the 700 words of the span writes anything: the file
    // size checked below is exactly 1 + 100 + 600 words.
    EXPECT_FALSE(FHWSEQ(token, words, 0));
    EXPECT_EQ(code(), "NPC");
    EXPECT_FALSE(FHWSEQ(token, words, 701));
    EXPECT_EQ(code(), "BTS");
    ASSERT_TRUE(FHSWIT(token, "READ"));

    std::string bytes = read_whole_file(path("s"));
    ASSERT_EQ(bytes.size(), 4u * 701);
    int32_t first;
    // Copying the bytes into an int32_t compares in the order of the machine that runs the test,
    // whichever it is.
    std::memcpy(&first, bytes.data(), 4);
    EXPECT_EQ(first, 0x01020304);

    int32_t word = 0;
    ASSERT_TRUE(FHRSQ1(token, word));
    EXPECT_EQ(word, 0x01020304);
    std::vector<int32_t> back(700, 0);
    // The reads of 1, 3 and 697 words do not match the writes of 1, 100 and 600: the file keeps no
    // trace of how it was cut into calls.
    ASSERT_TRUE(FHRSEQ(token, back, 3));
    ASSERT_TRUE(FHRSQN(token, std::span<int32_t>(back).subspan(3), 697));
    EXPECT_EQ(back, words);
    EXPECT_FALSE(FHRSQ1(token, word));
    EXPECT_EQ(code(), "EOF");
    EXPECT_FALSE(FHWSQ1(token, 1));
    EXPECT_EQ(code(), "NWA");
}

TEST_F(SequentialWords, ShortFileIsEndOfFileWithTheWordsThatCame) {
    // The length 8 is needed because the text holds zero bytes; without it the string would end
    // after the first byte.
    write_whole_file(path("short"), std::string("\x01\0\0\0\x02\0\0\0", 8));
    int32_t token = open(path("short"), "OLD,READ", "SB");
    std::vector<int32_t> words(400, -1);
    EXPECT_FALSE(FHRSEQ(token, words, 400));  // direct read
    EXPECT_EQ(code(), "EOF");
    // The call fails, yet the two words that did arrive are in the caller's array. A caller may
    // find valid data behind an EOF.
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], 2);

    // A second token starts at the beginning again, while the first one stands at the end of the
    // file.
    int32_t bytes_token = open(path("short"), "OLD,READ", "SB");
    std::array<std::byte, 6> bytes{};
    // Counts bytes, not words: six bytes take the first word and half of the second, so byte 4 is
    // the low byte of the value 2. Two bytes are left, too few for the four asked for next.
    ASSERT_TRUE(FHRBUF(bytes_token, bytes, 6));
    EXPECT_EQ(bytes[4], std::byte{2});
    EXPECT_FALSE(FHRBUF(bytes_token, bytes, 4));
    EXPECT_EQ(code(), "EOF");
    EXPECT_FALSE(FHRBUF(open(path("t"), "NEW,READ", "ST"), bytes, 4));
    EXPECT_EQ(code(), "FWT");
}

TEST_F(DirectBlocks, ByteOrderFollowsThePermanence) {
    // Blocks of two words, eight bytes each. The two files differ only in WORK, which decides the
    // byte order on disk.
    int32_t file = open(path("file.db"), "NEW,MODIFY", "DB,BL 2");
    int32_t work = open(path("work.db"), "NEW,MODIFY,WORK", "DB,BL 2");
    ASSERT_TRUE(file && work);
    std::array<int32_t, 2> words{1, 0x0A0B0C0D};
    // Writing block 2 first leaves block 1 as a gap, which shows as eight zero bytes at the front
    // of the file.
    ASSERT_TRUE(FHWREC(file, 2, words, 2));
    ASSERT_TRUE(FHWREC(work, 1, words, 2));
    // A WORK file gets a name of its own made from the given one, so it has to be asked for before
    // the file can be read from outside.
    std::string work_name = query(work, "NAME");
    ASSERT_TRUE(FHSWIT(file, "CLOSED"));
    ASSERT_TRUE(FHSWIT(work, "READ"));

    // In the FILE the word 0x0A0B0C0D is stored as 0A 0B 0C 0D, highest byte first; in the WORK
    // file it is stored as 0D 0C 0B 0A, as a little-endian machine holds it.
    EXPECT_EQ(read_whole_file(path("file.db")),
              std::string("\0\0\0\0\0\0\0\0\0\0\0\1\x0A\x0B\x0C\x0D", 16));
    EXPECT_EQ(read_whole_file(work_name), std::string("\1\0\0\0\x0D\x0C\x0B\x0A", 8));

    ASSERT_TRUE(FHSWIT(file, "READ"));
    std::array<int32_t, 2> back{};
    ASSERT_TRUE(FHRREC(file, 2, back, 2));
    EXPECT_EQ(back, words);
    // A read may take fewer words than the block has, here one of two; a write has to match the
    // block length.
    ASSERT_TRUE(FHRREC(work, 1, back, 1));
    EXPECT_EQ(back[0], 1);
}

// A DB file leaving MODIFY is flushed when its token made, wrote or cut it
// since its last flush, as every switch flushed it before; one left with
// nothing unflushed of its own is not flushed again. The earlier way,
// flushed at every switch, keeps the same bytes.
TEST_F(DirectBlocks, AFileLeavingModifyIsFlushedOnlyWithWritesOfItsTokenUnflushed) {
    std::array<int32_t, 2> words{1, 2};
    // fh_write_blocks takes one pointer per block, so a run of one block needs an array of one
    // pointer.
    const std::array<const int32_t*, 1> run{words.data()};
    struct Case {
        const char* steps;  // n: made new, w: a block written, r: a run written, f: FHFLSH, s: to READ and back
        // Flushes expected when a switch flushes only the token's own unflushed writes. For
        // "wswfs" the first s flushes, then f does, and the last s finds nothing left: 2.
        int flushes;
        // Flushes expected when each switch out of MODIFY flushes regardless; "wswfs" then has two
        // from s and one from f, 3 in all.
        int flushes_the_earlier_way;
    };
    for (const Case& c : {Case{"ns", 1, 1}, Case{"s", 0, 1}, Case{"ws", 1, 1}, Case{"rs", 1, 1}, Case{"wfs", 1, 2},
                          Case{"wsss", 1, 3}, Case{"wswfs", 2, 3}}) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(c.steps) + (earlier ? " the earlier way" : ""));
            const std::string name = path(std::string("flushed-") + c.steps + (earlier ? "-1" : "-0"));
            // Cases that do not start with n need a file that is already there. It is made and
            // closed before the count starts, so its own flush is not included.
            if (c.steps[0] != 'n') {
                ASSERT_TRUE(FHSWIT(open(name, "NEW,MODIFY", "DB,BL 2"), "CLOSED"));
            }
            set_flush_only_what_was_written(!earlier);
            // Starts the count of completed sync calls afresh for this case.
            os::clear_faults();
            int32_t token = c.steps[0] == 'n' ? open(name, "NEW,MODIFY", "DB,BL 2") : open(name, "OLD,MODIFY", "DB,BL 2");
            ASSERT_NE(token, 0);
            for (const char* step = c.steps; *step != 0; ++step) {
                // Step n does nothing here, since the open above has already made the file. Step s
                // goes to READ and back to MODIFY, so another step can follow it; only leaving
                // MODIFY can flush.
                const bool done = *step == 'n' || (*step == 'w' && FHWREC(token, 2, words, 2)) ||
                                  (*step == 'r' && fh_write_blocks(token, 1, run, 2)) ||
                                  (*step == 'f' && FHFLSH(token)) ||
                                  (*step == 's' && FHSWIT(token, "READ") && FHSWIT(token, "MODIFY"));
                ASSERT_TRUE(done) << *step;
            }
            // Counted before the token is closed, because that last switch leaves MODIFY once more
            // and could add a flush.
            EXPECT_EQ(os::completed_calls(os::FaultedCall::sync), earlier ? c.flushes_the_earlier_way : c.flushes);
            ASSERT_TRUE(FHSWIT(token, "CLOSED"));
            set_flush_only_what_was_written(true);
        }
        // The name ending in -0 was written the new way and the one in -1 the earlier way; how
        // often a file is flushed must not show in its contents.
        const std::string bytes = read_whole_file(path(std::string("flushed-") + c.steps + "-0"));
        EXPECT_EQ(bytes, read_whole_file(path(std::string("flushed-") + c.steps + "-1")));
    }
}

TEST_F(DirectBlocks, EveryWordOfALongFileBlockIsTurnedAround) {
    // 21 words: runs of eight, of four and single words; 77 words: two runs
    // of 32 besides.
    for (const int32_t length : {21, 77}) {
        const std::string name = "long" + std::to_string(length) + ".db";
        int32_t file = open(path(name), "NEW,MODIFY", "DB,BL " + std::to_string(length));
        std::vector<int32_t> words(static_cast<std::size_t>(length));
        // Multiples of 0x01020304 give each word four different bytes, for example 02 04 06 08 for
        // the second, so swapped bytes or exchanged words are noticed.
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<int32_t>(0x01020304u * (i + 1));
        ASSERT_TRUE(FHWREC(file, 1, words, length));
        ASSERT_TRUE(FHSWIT(file, "READ"));
        const std::string bytes = read_whole_file(path(name));
        ASSERT_EQ(bytes.size(), 4 * words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            uint32_t word = 0;
            // Puts the word together from its highest byte down, which checks the order on disk
            // without depending on that of the machine.
            for (std::size_t b = 0; b < 4; ++b) word = word << 8 | static_cast<unsigned char>(bytes[4 * i + b]);
            EXPECT_EQ(word, static_cast<uint32_t>(words[i])) << length << " word " << i;
        }
        std::vector<int32_t> back(words.size());
        ASSERT_TRUE(FHRREC(file, 1, back, length));
        EXPECT_EQ(back, words) << length;
    }
}

TEST_F(DirectBlocks, ChecksOfBlockTransfers) {
    int32_t token = open(path("d"), "NEW,MODIFY", "DB,BL 4");
    std::array<int32_t, 4> words{1, 2, 3, 4};
    struct Refusal {
        int32_t block;
        int32_t count;
        const char* code;
    };
    // Blocks count from 1, and a write must supply exactly the block length. With 16 bytes a
    // block, block 134217728 would end at byte 2147483648, one more than a 32-bit offset can
    // express.
    for (Refusal r : {Refusal{0, 4, "BBN"}, Refusal{1, 3, "BSE"}, Refusal{134217728, 4, "FIF"}}) {
        EXPECT_FALSE(FHWREC(token, r.block, words, r.count));
        EXPECT_EQ(code(), r.code);
    }
    EXPECT_TRUE(FHWREC(token, 1, words, 4));
    EXPECT_TRUE(FHFLSH(token));
    EXPECT_TRUE(FHRFSH(token));
    // Reading is looser on the count, which may be 1 to 4, and a block too high for any file is
    // simply past the end. Block 3 gives EOF as well, since only block 1 was written.
    for (Refusal r : {Refusal{0, 4, "BBN"}, Refusal{1, 0, "NPC"}, Refusal{1, 5, "BSE"},
                      Refusal{134217728, 4, "EOF"}, Refusal{3, 4, "EOF"}}) {
        EXPECT_FALSE(FHRREC(token, r.block, words, r.count));
        EXPECT_EQ(code(), r.code);
    }
    std::array<int32_t, 2> small{};
    // Four words are allowed for the block but do not fit the caller's array of two, so the call
    // is refused on the size of the array.
    EXPECT_FALSE(FHRREC(token, 1, small, 4));
    EXPECT_EQ(code(), "BTS");

    // Without MODIFY, both writing and flushing give NWA. Once the token is CLOSED, reading and
    // refreshing give NRA.
    ASSERT_TRUE(FHSWIT(token, "READ"));
    EXPECT_FALSE(FHWREC(token, 1, words, 4));
    EXPECT_EQ(code(), "NWA");
    EXPECT_FALSE(FHFLSH(token));
    EXPECT_EQ(code(), "NWA");
    ASSERT_TRUE(FHSWIT(token, "CLOSED"));
    EXPECT_FALSE(FHRREC(token, 1, words, 4));
    EXPECT_EQ(code(), "NRA");
    EXPECT_FALSE(FHRFSH(token));
    EXPECT_EQ(code(), "NRA");

    // The highest usable block ends just before the lock bytes.
    int32_t sparse = open(path("sparse"), "NEW,MODIFY", "DB,BL 4");
    EXPECT_TRUE(FHWREC(sparse, 134217727, words, 4));
    EXPECT_TRUE(FHRREC(sparse, 134217727, words, 4));
    // 134217727 blocks of 16 bytes; the file is sparse, so the gap below the one written block
    // takes up hardly any disk.
    EXPECT_EQ(query(sparse, "SIZE"), "2147483632");

    // A FILE block is turned around in a work area of 16384 bytes at most.
    int32_t big = open(path("big"), "NEW,MODIFY", "DB,BL 4097");
    std::vector<int32_t> many(4097);
    // 4097 words are 16388 bytes, four more than the work area. The WORK file below takes the same
    // block because its words are stored without being turned around.
    EXPECT_FALSE(FHWREC(big, 1, many, 4097));
    EXPECT_EQ(code(), "BSE");
    int32_t big_work = open(path("bigw"), "NEW,MODIFY,WORK", "DB,BL 4097");
    EXPECT_TRUE(FHWREC(big_work, 1, many, 4097));
}

TEST_F(DirectBlocks, ManyBlocksInOneTransferReadAsTheyWouldOneByOne) {
    for (const char* permanence : {"", ",WORK"}) {
        const int32_t token = open(path(std::string("many") + permanence), std::string("NEW,MODIFY") + permanence, "DB,BL 4");
        ASSERT_NE(token, 0);
        // More words than the work area turns around at once.
        std::vector<int32_t> words(4 * 5000);
        std::iota(words.begin(), words.end(), 1);
        // 20000 words are 5000 blocks, so the transfer fills blocks 3 to 5002 and the last of them
        // holds 19997 to 20000.
        ASSERT_TRUE(FHWRCS(token, 3, words, static_cast<int32_t>(words.size())));
        std::array<int32_t, 4> one{};
        ASSERT_TRUE(FHRREC(token, 3 + 4999, one, 4));
        EXPECT_EQ(one, (std::array<int32_t, 4>{19997, 19998, 19999, 20000}));
        std::vector<int32_t> back(words.size());
        int32_t blocks = 0;
        ASSERT_TRUE(FHRRCS(token, 3, back, static_cast<int32_t>(back.size()), blocks));
        EXPECT_EQ(blocks, 5000);
        EXPECT_EQ(back, words);
        // Past the end: the whole blocks that arrived.
        EXPECT_FALSE(FHRRCS(token, 5001, back, 12, blocks));  // blocks 3 to 5002 were written
        EXPECT_EQ(code(), "EOF");
        EXPECT_EQ(blocks, 2);
        // The count must be a positive multiple of the block length: 0 and 6 both fail with blocks
        // of 4 words, in reading as in writing.
        for (const int32_t count : {0, 6}) {
            EXPECT_FALSE(FHRRCS(token, 1, back, count, blocks));
            EXPECT_EQ(code(), "BSE");
            EXPECT_FALSE(FHWRCS(token, 1, words, count));
            EXPECT_EQ(code(), "BSE");
        }
        // Eight words are two blocks. The first would be the highest usable one, but the second
        // lies beyond it, so the whole transfer is refused.
        EXPECT_FALSE(FHWRCS(token, 134217727, words, 8));
        EXPECT_EQ(code(), "FIF");
    }
}

TEST_F(DirectBlocks, RunsOfBlocksAreSingleBlocksInOneTransfer) {
    for (const auto& [open_words, tag] : {std::pair{"NEW,MODIFY", "f"}, std::pair{"NEW,MODIFY,WORK", "w"}}) {
        SCOPED_TRACE(open_words);
        int32_t runs = open(path(std::string("runs") + tag), open_words, "DB,BL 3");
        int32_t singles = open(path(std::string("singles") + tag), open_words, "DB,BL 3");
        ASSERT_TRUE(runs && singles);
        const std::array<std::array<int32_t, 3>, 4> blocks{{{1, 2, 3}, {4, 5, 0x0A0B0C0D}, {7, 8, 9}, {-1, 0, 1}}};
        // The blocks of a run need not lie next to each other in memory; each has its own pointer.
        std::array<const int32_t*, 4> pointers{};
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            pointers[b] = blocks[b].data();
            // Writes blocks 2 to 5 one at a time, where the other file gets the same four in one
            // call. Block 1 follows separately in both, so the two files must end up equal.
            ASSERT_TRUE(FHWREC(singles, static_cast<int32_t>(b) + 2, blocks[b], 3));
        }
        ASSERT_TRUE(FHWREC(runs, 1, blocks[3], 3));
        ASSERT_TRUE(fh_write_blocks(runs, 2, pointers, 3));
        // One failing write call fails the whole run and changes nothing of
        // the file.
        os::inject_fault(os::FaultedCall::write, 1, EIO);
        // Blocks 6 and 7 would have made the file longer. The comparison with the other file,
        // which ends at block 5, shows that nothing of them was written.
        EXPECT_FALSE(fh_write_blocks(runs, 6, std::span(pointers).first(2), 3));
        os::clear_faults();
        const std::string run_name = query(runs, "NAME");
        const std::string single_name = query(singles, "NAME");
        ASSERT_TRUE(FHWREC(singles, 1, blocks[3], 3));
        ASSERT_TRUE(FHSWIT(runs, "READ") && FHSWIT(singles, "READ"));
        EXPECT_EQ(read_whole_file(run_name), read_whole_file(single_name));

        // Five blocks asked for where the file has four from the second on.
        std::array<std::array<int32_t, 3>, 6> back{};
        std::array<int32_t*, 6> into{};
        for (std::size_t b = 0; b < back.size(); ++b) into[b] = back[b].data();
        // Coming up short is no failure here: the result is the number of whole blocks read, 0
        // when the start lies past the end, and -1 only for a refused call.
        EXPECT_EQ(fh_read_blocks(runs, 2, std::span(into).first(5), 3), 4);
        for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(back[b], blocks[b]) << b;
        EXPECT_EQ(fh_read_blocks(runs, 9, std::span(into).first(2), 3), 0);
    }

    int32_t token = open(path("checks"), "NEW,MODIFY", "DB,BL 4");
    const std::array<int32_t, 4> words{1, 2, 3, 4};
    const std::array<const int32_t*, 2> two{words.data(), words.data()};
    struct Refusal {
        int32_t block;
        int32_t count;
        const char* code;
    };
    // Two blocks are asked for, so 134217727 is already too high: the second would be block
    // 134217728.
    for (Refusal r : {Refusal{0, 4, "BBN"}, Refusal{1, 3, "BSE"}, Refusal{134217727, 4, "FIF"}}) {
        EXPECT_FALSE(fh_write_blocks(token, r.block, two, r.count));
        EXPECT_EQ(code(), r.code);
    }
    std::array<int32_t, 4> back{};
    const std::array<int32_t*, 1> one{back.data()};
    for (Refusal r : {Refusal{0, 4, "BBN"}, Refusal{1, 0, "NPC"}, Refusal{1, 5, "BSE"}}) {
        EXPECT_EQ(fh_read_blocks(token, r.block, one, r.count), -1);
        EXPECT_EQ(code(), r.code);
    }
    ASSERT_TRUE(FHSWIT(token, "READ"));
    EXPECT_FALSE(fh_write_blocks(token, 1, two, 4));
    EXPECT_EQ(code(), "NWA");
    // A FILE block is turned around in a work area of 16384 bytes at most.
    int32_t big = open(path("big"), "NEW,MODIFY", "DB,BL 4097");
    std::vector<int32_t> many(4097);
    const std::array<const int32_t*, 1> big_block{many.data()};
    EXPECT_FALSE(fh_write_blocks(big, 1, big_block, 4097));
    EXPECT_EQ(code(), "BSE");
}

TEST_F(FullDisk, DiskFullIsReportedAndEarlierDataStays) {
    int32_t token = open(path("blocks"), "NEW,MODIFY", "DB,BL 512");
    std::vector<int32_t> block(512, 7);
    ASSERT_TRUE(FHWREC(token, 1, block, 512));
    ASSERT_TRUE(FHWREC(token, 2, block, 512));
    // The last argument makes the fault stay: both writes below fail, until the faults are
    // cleared.
    os::inject_fault(os::FaultedCall::write, 1, ENOSPC, true);
    std::vector<int32_t> other(512, 9);
    EXPECT_FALSE(FHWREC(token, 2, other, 512));
    EXPECT_EQ(code(), "DIF");
    EXPECT_FALSE(FHWREC(token, 3, other, 512));
    os::clear_faults();
    std::vector<int32_t> back(512, 0);
    // The block that was to be overwritten still holds its sevens, and block 3, which never
    // reached the disk, cannot be read.
    ASSERT_TRUE(FHRREC(token, 2, back, 512));
    EXPECT_EQ(back, block);
    EXPECT_FALSE(FHRREC(token, 3, back, 512));

    os::inject_fault(os::FaultedCall::sync, 1, EIO);
    EXPECT_FALSE(FHFLSH(token));
    EXPECT_EQ(code(), "MCD");
    // An error without a code of its own is reported as MCD followed by the system's error number,
    // 5 for EIO. rfind with position 0 tests only the start of the text.
    EXPECT_EQ(status().rfind("MCD:5 ", 0), 0u) << status();
}

TEST_F(FullDisk, BufferedLinesThatCannotBeWrittenAreReportedAtClose) {
    int32_t token = open(path("log"), "NEW,WRITE", "ST");
    ASSERT_TRUE(FHWLIN(token, "kept line"));
    // Leaving WRITE pushes the first line out to the file, so only the second line is still at
    // risk when the disk fills up.
    ASSERT_TRUE(FHSWIT(token, "APPEND"));
    os::inject_fault(os::FaultedCall::write, 1, ENOSPC, true);
    // The line goes no further than the buffer, so the call succeeds on a full disk. The error
    // comes out only when closing empties the buffer, and the token is released all the same.
    EXPECT_TRUE(FHWLIN(token, "waits in the buffer"));
    EXPECT_FALSE(FHLOSE(token, "KEEP"));
    EXPECT_EQ(code(), "DIF");
    EXPECT_EQ(token, 0);
    os::clear_faults();
    EXPECT_EQ(read_whole_file(path("log")), "kept line\r\n");

    int32_t words = open(path("words"), "NEW,WRITE", "SB");
    std::vector<int32_t> many(300, 1);
    // Without the lasting flag the fault hits a single write: the first transfer fails with the
    // quota code, and the same call then goes through.
    os::inject_fault(os::FaultedCall::write, 1, EDQUOT);
    EXPECT_FALSE(FHWSEQ(words, many, 300));
    EXPECT_EQ(code(), "QIF");
    EXPECT_TRUE(FHWSEQ(words, many, 300));
}

TEST_F(FullDisk, AFailedCloseIsReportedAndTheTokenReleased) {
    // Disks on a network report a lost delayed write only when the file is closed.
    struct Case {
        int error;
        std::string_view status;
    };
    for (const Case& c : {Case{ENOSPC, "DIF"}, Case{EDQUOT, "QIF"}, Case{EIO, "MCD:5 "}}) {
        // UNKNOWN lets the first round create the file and later rounds reuse it. WRITE starts the
        // file over, so each round ends with exactly one line.
        int32_t token = open(path("closing"), "UNKNOWN,WRITE", "ST");
        ASSERT_TRUE(FHWLIN(token, "line"));
        os::inject_fault(os::FaultedCall::close, 1, c.error);
        EXPECT_FALSE(FHLOSE(token, "KEEP")) << c.error;
        EXPECT_EQ(status().rfind(c.status, 0), 0u) << status();
        EXPECT_EQ(token, 0);
        // The data was written before the close failed, so it is in the file even though the
        // caller is told of an error.
        EXPECT_EQ(read_whole_file(path("closing")), "line\r\n");
    }
    int32_t token = open(path("closing"), "OLD,READ", "ST");
    os::inject_fault(os::FaultedCall::close, 1, EIO);
    // Unlike FHLOSE, a failed switch to CLOSED keeps the token: it can be opened for reading again
    // and then used to delete the file.
    EXPECT_FALSE(FHSWIT(token, "CLOSED"));
    EXPECT_EQ(code(), "MCD");
    EXPECT_TRUE(FHSWIT(token, "READ"));
    EXPECT_TRUE(FHLOSE(token, "DELETE"));
}

TEST_F(FullDisk, ReadErrorsAreReported) {
    write_whole_file(path("r"), "line\r\n");
    int32_t token = open(path("r"), "OLD,READ", "ST");
    os::inject_fault(os::FaultedCall::read, 1, EIO);
    EXPECT_FALSE(read_line(token).ok);
    EXPECT_EQ(code(), "MCD");
    // The fault strikes once. The failed read did not use up the line, so the next call still gets
    // it.
    EXPECT_TRUE(read_line(token).ok);
}

std::string pipe_name(std::string_view what) {
    // The process number keeps test runs going on at the same time from meeting on the same pipe.
    return "krvtest-" + std::string(what) + "-" + std::to_string(::getpid());
}

TEST_F(Pipes, LinesAndWordsBetweenProcesses) {
    std::string lines = pipe_name("lines");
    std::string words = pipe_name("words");
    // The parent creates both pipes before the child starts, so the child can open them as OLD.
    int32_t line_reader = open(lines, "NEW,READ", "ST,PIPE");
    int32_t word_writer = open(words, "NEW,WRITE", "SB,PIPE");
    ASSERT_TRUE(line_reader && word_writer) << status();
    EXPECT_EQ(query(line_reader, "NAME"), "\\\\.\\pipe\\" + lines);

    testing::Child peer([&] {
        // However the child ends, a writer and a reader that come and go
        // release the parent from waiting on either pipe.
        struct WakeParent {
            std::string lines, words;
            // Runs at every return of the child, early ones included. Each connection comes from
            // the side the parent waits for: a writer for the pipe it reads, a reader for the pipe
            // it writes.
            ~WakeParent() {
                os::PipeEnd::connect(lines, os::PipeDirection::outbound);
                os::PipeEnd::connect(words, os::PipeDirection::inbound);
            }
        } wake{lines, words};
        int32_t out = 0;
        int32_t in = 0;
        // Each step that can fail has an exit code of its own, so the code the parent waits for
        // tells how far the child got.
        if (!FHFIND(lines, "OLD,WRITE", "ST,PIPE", out) || !FHFIND(words, "OLD,READ", "SB,PIPE", in)) return 2;
        if (!FHWLIN(out, "first line") || !FHWLIN(out, "second")) return 3;
        std::vector<int32_t> got(2000, 0);
        // The 2000 words are 8000 bytes, and the call has to collect them all however the pipe
        // hands them over.
        if (!FHRSEQ(in, got, 2000)) return 4;
        for (int i = 0; i < 2000; ++i) {
            if (got[static_cast<std::size_t>(i)] != i) return 5;
        }
        return FHLOSE(out, "") && FHLOSE(in, "") ? 0 : 6;
    });
    EXPECT_EQ(trim_right(read_line(line_reader).text), "first line");
    std::vector<int32_t> sent(2000);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_TRUE(FHWSEQ(word_writer, sent, 2000));
    EXPECT_EQ(trim_right(read_line(line_reader).text), "second");
    // The child has closed its end by the time both lines are taken, which the reader sees as an
    // ordinary end of file.
    EXPECT_FALSE(read_line(line_reader).ok);
    EXPECT_EQ(code(), "EOF");
    EXPECT_EQ(peer.wait(), 0);

    // A pipe has no position to ask for or set, and its direction is fixed when it is opened, so
    // the three calls are refused on a token that is otherwise valid.
    int32_t offset = 0;
    EXPECT_FALSE(FHQPOS(line_reader, offset));
    EXPECT_EQ(status(), "MCD:Cannot ask position of a pipe");
    EXPECT_FALSE(FHSPOS(line_reader, 0));
    EXPECT_EQ(status(), "MCD:Cannot reposition a pipe");
    EXPECT_FALSE(FHSWIT(line_reader, "WRITE"));
    EXPECT_EQ(status(), "MCD: PIPEs may not be FHSWITed under NT");
    EXPECT_TRUE(FHLOSE(word_writer, "KEEP"));
}

TEST_F(Pipes, OpeningRules) {
    std::string name = pipe_name("rules");
    EXPECT_EQ(open(name, "OLD,APPEND", "ST,PIPE"), 0);
    EXPECT_EQ(status(), "MCD: PIPE must be READ or WRITE under NT");
    EXPECT_EQ(open(name, "UNK,READ", "ST,PIPE"), 0);
    EXPECT_EQ(status(), "MCD: PIPE must not be UNKNOWN under NT");
    // Nothing has created a pipe of this name, as the two opens above were refused, so OLD finds
    // none.
    EXPECT_EQ(open(name, "OLD,READ", "ST,PIPE"), 0);
    EXPECT_EQ(code(), "FNF");
    EXPECT_EQ(open("a/b", "NEW,READ", "ST,PIPE"), 0);
    EXPECT_EQ(code(), "BFN");
}

}  // namespace
}  // namespace krv
