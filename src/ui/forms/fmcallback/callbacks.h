#pragma once
// Callbacks: macro-language texts that forms, gadgets, menus and tracked
// attributes run when the user acts. A callback element (kind CALLBACK) holds
// the kind of its text in word 1, the gadget or form it belongs to in word 2
// and the text in string 1. An open method call ("!!f.m(") is completed with
// the element and the action before it runs; a complete command runs as it
// is. Every completed command is held to 256 characters: a longer one is
// reported and never run, cut or not.
// Implemented in callback_elements.cpp and callback_running.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The longest command a callback may become.
inline constexpr int32_t kCallbackLength = 256;

namespace callback_kind {
inline constexpr int32_t kEmpty = -1;
inline constexpr int32_t kOpenMethod = 0;
inline constexpr int32_t kCommand = 1;
}  // namespace callback_kind

// A cleared callback element, the last tree child of owner (0 when the main
// forms area is missing).
void FDFCBK(int32_t owner, int32_t& callback);
// The forms record's scratch callback element, made and cleared.
void FZSCBK();
// Kind 0, no argument, text " ".
void FCLCBK(int32_t callback);
// The text with its kind and argument element.
void FSTCBK(int32_t callback, int32_t argument, std::string_view text);
// The stored text (trimmed), its length, its kind and its argument element.
void FQUCBK(int32_t callback, std::string& text, int32_t& length, int32_t& kind, int32_t& argument);
// The scratch element: cleared; set with a text and no argument; its text
// taken out (the element cleared).
void FZCLCB();
void FZSTCB(std::string_view text);
std::string FZGTCB();
// The kind of a text (trimmed): -1 empty, 0 an open method call, 1 anything
// else, every one-character text included.
int32_t FCHCBK(std::string_view text);

// Appends " !!form[.gadget], |action| )" to text: true when the whole fits
// in capacity characters (text is left as it was when it does not).
bool FZCARG(int32_t argument, int32_t form, std::string_view action, std::string& text, int32_t capacity);

// Runs the callback with the action through its form's object: the token of
// the engine's error, 0 for none. FEXCBK ends a pending pick instead of
// running, and brings the forms up to date afterwards; FEXACT runs straight
// through the engine.
int32_t FEXCBK(int32_t callback, std::string_view action);
int32_t FEXACT(int32_t callback, std::string_view action);
// Runs a command with THIS the object of the token (see FEXCBK).
int32_t FZXCBK(std::string_view text, int32_t object);
// Runs a line typed into or sent to the command window; 1 when an error was
// left (it has been reported), else 0.
int32_t FZXCMD(std::string_view text);
// Another program's request (value, text) for a form, through the form's
// EXTERNAL callback. A request text holding "|" or a control character is
// refused: it would end the quoted argument and run as commands.
int32_t FZXPEC(int32_t element, int32_t value, std::string_view text);
// Holds screen updates and marks the toolkit busy, for work that does not
// come through the event loop.
void FZEVOF();
// Runs the AUTO callbacks of the forms tracking the attributes reported since
// the last pass.
void FZTKRN();

}  // namespace krv
