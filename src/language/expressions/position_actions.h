#pragma once
// The compile actions of positions, directions and orientations: they build
// a position stream in a buffer of their own while the command is parsed,
// embedding the real expressions and element identifications it holds. A
// stream is its length word, the stream kind 5, then items, each its kind
// word (1 position, 2 direction, 3 orientation, or 37 for a direction of two
// items) and its item code and operands. Streams nest through the save
// stack; the finished one is taken with DOGTST (compiled_results.h).
//
// The compile status is 0 or the first error of the stream being compiled;
// while it is not 0 most actions do nothing. The status word is 364 while a
// stream is unfinished, otherwise the compile status of the last finished.
// Implemented in dopeact/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kPositionStreamWords = 1000;
inline constexpr int32_t kPositionStreamKind = 5;

// Kinds of a stream's result and of its items.
inline constexpr int32_t kPositionResult = 1;
inline constexpr int32_t kDirectionResult = 2;
inline constexpr int32_t kOrientationResult = 3;
inline constexpr int32_t kTwoItemDirection = 37;

// Compile statuses.
inline constexpr int32_t kFirstAxisTwice = 354;
inline constexpr int32_t kSecondAxisTwice = 355;
inline constexpr int32_t kThirdAxisTwice = 356;
inline constexpr int32_t kPositionBufferFull = 361;
inline constexpr int32_t kPositionUnfinished = 364;

// Save-stack tags of a stream's nesting.
inline constexpr int32_t kPositionStartTag = 12;
inline constexpr int32_t kAxisPlaceholderTag = 13;
inline constexpr int32_t kPositionStatusTag = 14;
inline constexpr int32_t kFirstAxisTag = 15;  // and 16, 17 for the others

struct PositionCompileRecord {
    int32_t status = 0;                          // the compile status
    int32_t finished = kPositionUnfinished;      // the status word
    std::array<int32_t, kPositionStreamWords + 1> buffer{};  // positions 1 to 1000
    int32_t next = 1;                            // the next free position DN
    std::array<bool, 3> axes{};                  // the axes given in the axis form
};
PositionCompileRecord& position_compile();

// Appends a word (361 when the buffer is full; the status word becomes
// 364), or n words (361 when they would pass the end); nothing is written on
// failure.
void DOPTE1(int32_t word);
void DOPTEN(std::span<const int32_t> words, int32_t n);
// Inserts a word at the position, moving the words after it up by one.
void DOPTB1(int32_t position, int32_t word);
// Resets the position actions before a command.
void DPAINI();

// The actions, called by the command parser with a step number.
void DOPE(int32_t& step);
void DOPSET(int32_t& step);
void DOPAT(int32_t& step);
void DOPDR2(int32_t& step);
void DOPFT(int32_t& step);
void DOPPOL(int32_t& step);
void DOPBAS(int32_t& step);
void DOPAX(int32_t& step);
void DOPWRT(int32_t& step);
void DOPFRM(int32_t& step);
void DOPOPS(int32_t& step);
void DOPODR(int32_t& step);
void DOPPT(int32_t& step);

// The last finished stream evaluated in the frame of the element (reference
// and type): its kind, value and axis flags; status 0, or why there is none.
void DOGTEV(std::span<const int32_t, 2> element, int32_t type, int32_t& kind, std::span<float, 3> values,
            std::span<int32_t, 3> axis_flags, int32_t& status);
// The same in world coordinates; 111 when no world is above the current
// element.
void DOPWOR(std::span<float, 3> values, int32_t& kind, int32_t& status);
// The last finished stream relative to the element the current element's
// owner reference names (or the current element when it names none).
void DOPREL(std::span<float, 3> values, int32_t& status);

}  // namespace krv
