#pragma once
// Reading and writing through file tokens: text lines (ST files), streams of
// 32-bit words (SB files) and numbered blocks of words (DB files). Text and
// word transfers go through the token's 512-byte transfer buffer.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Text lines.
bool FHWLIN(int32_t token, std::string_view text);
// Reads a line into text; length is the number of characters up to the last non-blank.
bool FHRLIN(int32_t token, std::span<char> text, int32_t& length);
// Tests only: false takes each line's bytes one at a time, the old way.
void fh_set_lines_by_runs(bool on);
// The byte offset of the next character that FHRLIN reads; FHSPOS moves it.
// An offset beyond 2147483647 does not fit the answer: BTS, offset unchanged.
bool FHQPOS(int32_t token, int32_t& offset);
bool FHSPOS(int32_t token, int32_t offset);

// Sequential words: count words of words (a count beyond the words given is BTS).
bool FHWSEQ(int32_t token, std::span<const int32_t> words, int32_t count);
bool FHWSQN(int32_t token, std::span<const int32_t> words, int32_t count);
bool FHWSQ1(int32_t token, int32_t word);
bool FHRSEQ(int32_t token, std::span<int32_t> words, int32_t count);
bool FHRSQN(int32_t token, std::span<int32_t> words, int32_t count);
bool FHRSQ1(int32_t token, int32_t& word);
// A reader of many small items takes the buffered bytes at once rather than
// through the checks of a routine per item: the unread bytes of the token's
// transfer buffer, refilled first when none are left, at most bytes.size().
// The number taken; 0 at the end of the file and -1 on error, each with the
// status a word read would set. fh_give_back makes the last n bytes taken
// unread again; only before anything else reads the token (false otherwise).
int32_t fh_take_buffered(int32_t token, std::span<std::byte> bytes);
bool fh_give_back(int32_t token, int32_t n);
// The byte transfers behind the word routines.
bool FHWBUF(int32_t token, std::span<const std::byte> bytes, int32_t count);
bool FHRBUF(int32_t token, std::span<std::byte> bytes, int32_t count);

// Direct-access blocks, counted from 1.
bool FHWREC(int32_t token, int32_t block, std::span<const int32_t> words, int32_t count);
bool FHRREC(int32_t token, int32_t block, std::span<int32_t> words, int32_t count);
// Runs of consecutive blocks, from first_block on, each count words (the
// file's block length) in a buffer of its own, moved in one transfer: the
// checks and the byte order of FHWREC and FHRREC for every block. A read
// answers the number of whole blocks read, fewer where the file ends, or -1
// with the status set. At most kFhMostBlocks blocks.
inline constexpr std::size_t kFhMostBlocks = 64;
bool fh_write_blocks(int32_t token, int32_t first_block, std::span<const int32_t* const> blocks, int32_t count);
int32_t fh_read_blocks(int32_t token, int32_t first_block, std::span<int32_t* const> blocks, int32_t count);
// Consecutive blocks from block on, from one buffer: count words, a whole
// number of blocks, moved in runs of fh_write_blocks and fh_read_blocks. A read answers in blocks_read the whole blocks that
// arrived, also when it fails at the end of the file.
bool FHRRCS(int32_t token, int32_t block, std::span<int32_t> words, int32_t count, int32_t& blocks_read);
bool FHWRCS(int32_t token, int32_t block, std::span<const int32_t> words, int32_t count);
// Forces written blocks onto the disk and releases a held block.
bool FHFLSH(int32_t token);
// Makes sure a DB file may be read afresh (the brief lock check).
bool FHRFSH(int32_t token);

// One read from the token's file or pipe: the bytes read, 0 at the end, -1
// after an error (status set).
int32_t FHRRAW(int32_t token, std::span<std::byte> bytes, int32_t count);
// Writes every byte: the number written or -1 (status set).
int32_t FHWRAW(int32_t token, std::span<const std::byte> bytes, int32_t count);

}  // namespace krv
