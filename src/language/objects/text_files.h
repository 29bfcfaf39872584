#pragma once
// The text-file area: up to ten text files held open for the command and
// macro layers under slot numbers 1 to 10, written optionally as pages with
// headers, footers and a running page number, and saved and restored over a
// module switch. Texts are one character code per word; lines written end
// with code 10. Names are the file layer's (local) names, as typed.
// Implemented in txflib/.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr int32_t kTextFileSlots = 10;
// The longest name a slot keeps; a longer one is refused, never cut.
inline constexpr std::size_t kTextFileNameLimit = 119;
// The longest line read.
inline constexpr std::size_t kTextFileLineLimit = 256;

// Open modes.
inline constexpr int32_t kTextFileWrite = 1;   // replacing an existing file
inline constexpr int32_t kTextFileNew = 2;     // an existing file is an error
inline constexpr int32_t kTextFileAppend = 3;  // created when needed
inline constexpr int32_t kTextFileRead = 4;

// Statuses; TXFERR raises the message of each.
inline constexpr int32_t kTextFileFailed = 1;  // no free slot, or another failure
inline constexpr int32_t kTextFileNoWriteAccess = 2;
inline constexpr int32_t kTextFileNoReadAccess = 3;
inline constexpr int32_t kTextFileInUse = 4;
inline constexpr int32_t kTextFileNotFound = 5;
inline constexpr int32_t kTextFileExists = 6;
inline constexpr int32_t kTextFileEnd = 7;
inline constexpr int32_t kTextFileCloseFailed = 8;
inline constexpr int32_t kTextFileNotOpen = 9;  // a slot outside 1 to 10, or free
inline constexpr int32_t kTextFileNoRoom = 10;  // a header or footer does not fit the page
inline constexpr int32_t kTextFileBadHeading = 11;
inline constexpr int32_t kTextFilePageVariable = 12;
inline constexpr int32_t kTextFileNotPaged = 13;

// Every slot free, and the area of header and footer lists made; once at
// module start.
void TXFINI();
// Opens the file in the requested slot (1 to 10, used as it is) or else the
// first free one. Status 0, 1, 4, 5 or 6; a failed open takes no slot. A new
// file of a slot is never paged and has no header or footer.
void TXFOPN(std::string_view name, int32_t mode, bool locked, int32_t requested_slot, int32_t& slot,
            int32_t& status);
// Closes the slot (disposition 1 deletes the file), ending a started page
// first. Status 0, 8 (the slot stays open) or 9.
void TXFCLS(int32_t slot, int32_t disposition, int32_t& status);
// The next line, at most 256 characters. Status 0, 1, 3, 7 or 9.
void TXFREA(int32_t slot, std::vector<int32_t>& line, int32_t& status);
// Writes the lines of the text (each ended by code 10; what follows the last
// is not written), paging as set. Status 0, 1, 2, 9, 11 or 12.
void TXFWRI(int32_t slot, std::span<const int32_t> text, int32_t& status);
// Pages the slot: page length lines (0 or less: not paged), the page number
// set into the variable the descriptor names (name length 0: none). When the
// variable cannot be set the file is closed, kept, and (41, 353) raised.
void TXFPAG(int32_t page_length, int32_t slot, std::span<const int32_t> page_variable);
// Status 0 when the slot can take headers and footers: 9 not open, 13 not paged.
void TXFHFT(int32_t slot, int32_t& status);
// Adds a header or footer entry: a compiled text expression and the lines it
// gave. Status 10, nothing stored, when the page would not hold them.
void TXFCHK(int32_t slot, int32_t lines, std::span<const int32_t> code, bool is_header, int32_t& status);
// Drops the slot's headers or footers.
void TXFCLR(int32_t slot, bool is_header);
// Writes the slot's headers or footers. Status 0, 1, 2 or 11.
void TXFHAF(bool is_header, int32_t slot, int32_t& status);
// Deletes the named file. Status 0, 4, 5 or 1.
void TXFDEL(std::string_view name, int32_t& status);
// Copies the source onto the target (action 2 moves it: the source goes
// once the copy is whole); replace 3 lets an existing target be replaced.
// Raises its own errors.
void TXFMCP(std::string_view source, std::string_view target, int32_t replace, int32_t action, int32_t& status);
// Raises the status's message: insert 1 the slot's name for slots 1 to 10,
// else the name given.
void TXFERR(std::string_view name, int32_t slot, int32_t status);
// The next open slot after cursor (0 starts), with its name, mode and lock;
// false when there is none.
bool TXFQOP(int32_t& cursor, std::string& name, int32_t& mode, bool& locked, int32_t& slot);
// One property of an open slot: NAME into name; MODE, FHTOKEN, PAGELENGTH,
// PAGENUMBER, PAGELINE and FILELINE into value; LOCKED into flag. False for
// a slot not open or another keyword.
bool TXFQOX(int32_t slot, std::string_view keyword, std::string& name, int32_t& value, bool& flag);
// Saves the open unpaged slots into the buffer (size: its capacity in, the
// words used out), then closes every slot. Status 1 when they do not fit.
void TXFSAV(std::span<int32_t> buffer, int32_t& size, int32_t& status);
// Reopens the slots the buffer holds; status 1 at the first record that is
// damaged or cannot be reopened, the slots before it left open.
void TXFRES(std::span<const int32_t> buffer, int32_t size, int32_t& status);
// Closes every slot, keeping its file, and drops the area.
void TXFFIN();

}  // namespace krv
