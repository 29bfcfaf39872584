#pragma once
// The pieces every isometric query line is made of: labels (module-33
// messages), state words, numbers, distances and counted texts, each after a
// blank unless it starts the line. Mode 2 asks for values only, so headings
// are left out there.
// Implemented in query_writer.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "drawings/isometric/options/counted_text.h"

namespace krv::iso_query {

inline constexpr int32_t kFull = 0;
inline constexpr int32_t kSetOnly = 1;
inline constexpr int32_t kValuesOnly = 2;
inline constexpr int32_t kOnWord = 7;
inline constexpr int32_t kOffWord = 8;
// Name codes above this one are keys of user-defined attributes.
inline constexpr int32_t kFirstUserAttribute = 387951929;

// The routine mode of the query buffer's mode: 2 stays, any other is 0.
int32_t buffer_mode();

// A logical word: true when its lowest bit is set.
inline bool on(int32_t word) { return (word & 1) != 0; }
int32_t digit(int32_t word, int32_t position);

// A blank unless the next character starts a line.
void separate();
void label(int32_t number);
void heading(int32_t mode, int32_t number);
void line_end();
// Message 7 when on, else 8.
void state(bool on);
void integer(int32_t value);
void text(std::string_view value);
void codes(std::span<const int32_t> value, int32_t count);
template <std::size_t N>
void counted(const IsoCountedText<N>& value) {
    codes(value.chars, value.count);
}
void distance(float millimetres);
// A distance with two decimals in millimetres and inches.
void distance2(float millimetres);
// A real with two decimals.
void real2(float value);

// Mode 1 writes the recreate file, which a later session runs as a macro of
// the sub-mode's commands: a report line the sub-mode has no command for
// starts as a comment there, and command lines are written as typed.
inline bool recreating(int32_t mode) { return mode == kSetOnly; }
void comment(int32_t mode);
// A whole command line of the recreate file.
void command(std::string_view line);
// A text as the command language quotes it.
void quoted(std::string_view value);
template <std::size_t N>
void quoted(const IsoCountedText<N>& value) {
    std::string chars;
    for (int32_t i = 0; i < value.count && i < static_cast<int32_t>(value.chars.size()); ++i) {
        chars.push_back(static_cast<char>(value.chars[static_cast<std::size_t>(i)] & 0xff));
    }
    quoted(chars);
}

}  // namespace krv::iso_query
