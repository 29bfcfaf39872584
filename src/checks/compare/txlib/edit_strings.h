#pragma once
// Edit strings: small programs that rewrite an attribute's value (a text of
// at most 120 characters) when names are mapped between the two sides. They
// are compiled once into a program element, run on every value, and written
// back as canonical text for listings.
//
// Program: one element of the edit-string area holding, for its k-th
// instruction, int words and strings 4k-3 to 4k: the link word ("<" holds
// its ">" slot, ">" its "<" slot) and the direction, "<" or ">"; the count
// (a ">" keeps a copy of its "<" count; the "<" count is the group's loop
// counter while it runs); the action letter as written; the argument.
// Implemented in edit_lexer.cpp, edit_compiler.cpp, edit_machine.cpp,
// edit_actions.cpp and edit_text.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kEditTextLength = 120;
using EditText = std::array<char, kEditTextLength>;

namespace edit_status {
inline constexpr int32_t kEndOfString = -100;
inline constexpr int32_t kNoProgram = -101;
inline constexpr int32_t kEmptyResult = -102;
inline constexpr int32_t kMalformed = 1;
inline constexpr int32_t kUnknownAction = 2;
inline constexpr int32_t kOutOfRange = 3;
inline constexpr int32_t kUnclosedArgument = 4;
inline constexpr int32_t kTooLong = 5;
inline constexpr int32_t kEmptyArgument = 6;
inline constexpr int32_t kBeforeGroupEnd = 7;
inline constexpr int32_t kSyntax = 8;
inline constexpr int32_t kTooManyActions = 9;
inline constexpr int32_t kTooDeep = 10;
inline constexpr int32_t kNoArgument = 11;
inline constexpr int32_t kRestartQualified = 12;
inline constexpr int32_t kUnbalanced = 13;
inline constexpr int32_t kDirectedGroup = 14;
inline constexpr int32_t kCompilerFault = 15;
}  // namespace edit_status

// Token classes.
namespace edit_token {
inline constexpr int32_t kDirection = 1;
inline constexpr int32_t kCount = 2;
inline constexpr int32_t kAction = 3;
inline constexpr int32_t kArgument = 4;
inline constexpr int32_t kBracket = 5;
}  // namespace edit_token

// Keeps the area programs are made in; only the first call counts. Without
// it programs are made in the comparison area.
void TXINIT(int32_t area);

int32_t TXCLAS(char character);
// The next token from position[0] (1-based; position[1] is the last
// position): its text (as much as the field holds), true length and class.
void TXLEX(std::span<char> token, std::string_view edit, std::span<int32_t, 2> position, int32_t& token_length,
           int32_t& token_class, int32_t& status);
// String n of the token element is the n-th token, int word n its class.
void TXLEXS(std::string_view edit, int32_t tokens, int32_t& status);
void TXCOMP(std::string_view edit, int32_t& program, int32_t& status);
// Runs the program on the input; the output is written (blank-padded) when
// the status is 0 or -101, and result_length is what was written.
void TXEDVM(std::span<char> output, int32_t program, std::string_view input, int32_t& result_length,
            int32_t& status);
void TXQFIX(int32_t program, std::span<char> output, int32_t& length, int32_t& status);
void TXMES(int32_t status);

// The actions on the working text: direction '+' or '-', count, argument.
bool TXACTC(char direction, int32_t count, EditText& text, int32_t& length, int32_t& cursor, int32_t& status);
bool TXACTD(char direction, int32_t count, EditText& text, int32_t& length, int32_t& cursor, int32_t& status);
bool TXACTS(char direction, int32_t count, std::string_view argument, EditText& text, int32_t& length,
            int32_t& cursor, int32_t& status);
bool TXACTZ(char direction, int32_t count, std::string_view argument, EditText& text, int32_t& length,
            int32_t& cursor, int32_t& status);
bool TXACTI(char direction, int32_t count, std::string_view argument, EditText& text, int32_t& length,
            int32_t& cursor, int32_t& status);

}  // namespace krv
