#pragma once
// The input modes of a view: children of kind 63 (INMODE) of the view, each
// a named way of working with the cursor there: the handler text the
// application interprets, a prompt with its colour, a cursor type, an
// optional report gadget, and the DATA and INPUT arrays through which the
// application and macros pass the values the mode collects.
// Implemented in fminmode/.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

namespace input_mode_word {
enum : int32_t { DICTIONARY = 1, CURSOR = 2, REPORT = 3, DATA = 4, INPUT = 5, PROMPT_COLOUR = 6 };
inline constexpr int32_t kWords = 6;
}  // namespace input_mode_word
namespace input_mode_string {
enum : int32_t { NAME = 1, PROMPT = 2, HANDLER = 3, CALLBACK = 4 };
inline constexpr int32_t kStrings = 4;
}  // namespace input_mode_string

// What a new input mode prompts until it is given a prompt.
inline constexpr std::string_view kNoPrompt = "no prompt";

// A new input mode under the view, entered in the view's dictionary at the
// sorted position the caller found for its name; 0 when the application's
// input-mode plug refused it (nothing is left behind then).
int32_t FDFINM(int32_t view, std::string_view name, std::string_view handler, int32_t position);
// The input mode's member dictionary with its five properties.
void FZAIDY(int32_t mode, int32_t& dictionary);
// A copy of the callback element (with its subtree) as a child of the
// input mode; 0 when either is gone.
int32_t FDFINC(int32_t mode, int32_t callback);
// A new input mode under the view made like the one given: its name,
// handler, prompt, colour, cursor, report gadget and callbacks; 0 when
// refused.
int32_t copy_input_mode(int32_t view, int32_t mode);
// Shows the input mode's prompt and sets its cursor on the view; mode 0
// blanks the prompt and sets cursor 1.
void FDSINM(int32_t mode, int32_t view);
// The report gadget: status 1, nothing changed, unless it is a paragraph or
// a text field.
void FSIRPG(int32_t mode, int32_t gadget, int32_t& status);

// The mode's own callback, run after its picks in place of the view's;
// blank when the mode has none.
void FSINCB(int32_t mode, std::string_view text);
std::string input_mode_callback(int32_t mode);

// ---- Plain accessors.
void FQINNM(int32_t mode, std::span<char> text, int32_t& length);
void FSINPR(int32_t mode, std::string_view text);
void FQVPRM(int32_t mode, std::span<char> text, int32_t& length);
void FSINCU(int32_t mode, int32_t cursor);
int32_t FQINCU(int32_t mode);
int32_t FQVPR1(int32_t mode);
int32_t FQVPCB(int32_t mode);
int32_t FQVDCB(int32_t mode);
int32_t FQVPR2(int32_t mode);
void FQVINM(int32_t mode, std::span<char> text, int32_t& length);

}  // namespace krv
