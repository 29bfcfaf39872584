#pragma once
// The text-file areas of the macro language's FILE objects, as the routine
// layer writes to them.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The areas a macro can hold open at once, numbered from 1.
inline constexpr int32_t kTextFileAreas = 10;

// Statuses of the areas; TXFERR says each in words.
inline constexpr int32_t kTextFileNoFreeArea = 1;
inline constexpr int32_t kTextFileNotOpen = 2;
inline constexpr int32_t kTextFileCannotOpen = 3;
inline constexpr int32_t kTextFileEnd = 4;
inline constexpr int32_t kTextFileCannotRead = 5;
inline constexpr int32_t kTextFileCannotWrite = 6;
inline constexpr int32_t kTextFileCannotClose = 7;
inline constexpr int32_t kTextFileCannotDelete = 8;
inline constexpr int32_t kTextFileCannotCopy = 9;

// Sets every area free and creates their memory area, once at module start.
void TXFINI();

// Opens the named file with the file layer's status and type words in the
// first free area; area 0 when the status is not 0, and no area is taken.
void TXFOPN(std::string_view name, std::string_view status_words, std::string_view type_words, int32_t& area,
            int32_t& status);
// Closes the area's file, deleting it when remove is set; the area is free
// afterwards even when the close failed.
void TXFCLS(int32_t area, bool remove, int32_t& status);
// The next record of the area, one character per word; kTextFileEnd after
// the last.
void TXFREA(int32_t area, std::vector<int32_t>& text, int32_t& status);
// Pages the area's output: a page of length lines (0: not paged) headed by
// the value of the variable the header names.
void TXFPAG(int32_t area, int32_t length, std::span<const int32_t> header, int32_t& status);
// Status 0 when the area holds an open file.
void TXFHFT(int32_t area, int32_t& status);
// Writes a text of lines lines, new lines splitting it into records; with
// count set the lines are added to the area's count.
void TXFCHK(int32_t area, std::span<const int32_t> text, int32_t lines, bool count, int32_t& status);
// Clears the area's line count when count is set.
void TXFCLR(int32_t area, bool count, int32_t& status);
// Lines written under count since the area was opened or cleared.
int32_t TXFLNS(int32_t area);
// An open area as the open-files query lists it.
struct OpenTextFile {
    int32_t area = 0;
    std::string name;
    int32_t mode = 0;  // 1 read, 2 new, 3 written over, 4 appended to
    bool locked = false;
    int32_t token = 0;  // the file layer's token of the file
};
// The open areas in area order.
std::vector<OpenTextFile> TXFQOP();

// Deletes the one named file.
void TXFDEL(std::string_view name, int32_t& status);
// Copies the named file onto the target, which is created (mode 2, "NEW")
// or created or overwritten (mode 3, "UNK").
void TXFMCP(std::string_view source, std::string_view target, int32_t mode, int32_t& status);

// Writes the text (one character per word) as one record of the area; status
// not 0 when the write failed.
void TXFWRI(int32_t area, std::span<const int32_t> text, int32_t& status);

// Reports a failed call of a text-file area: area 0 takes insert as the
// message insert, areas 1 to 10 their file's name.
void TXFERR(std::string_view insert, int32_t area, int32_t status);

}  // namespace krv
