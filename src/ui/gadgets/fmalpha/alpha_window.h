#pragma once
// The alpha window gadget: a scrolling text window that shows the lines of
// the output channel "RQUEST" (replies and listings), "COMMANDS" (the echo of
// commands) or both, with an input line for command lines while it has
// "COMMANDS". One window is bound to each channel at a time (the forms
// record's request and command windows). FDFALP, FZBGAL, VUSTIO and VAARNG
// are declared in ui/gadgets/gadget_kinds.h, FUSALP in
// ui/gadgets/gadget_events.h.
// Implemented in alpha_definition.cpp, alpha_channels.cpp,
// alpha_widget.cpp, alpha_output.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The window's own words and string (the view words 16 to 24 and strings 7
// and 8 come before them, ui/gadgets/view_words.h).
namespace alpha_word {
enum : int32_t { COLUMNS = 25, LINES = 26, KEPT = 27 };
inline constexpr int32_t kWords = 27;
}  // namespace alpha_word
namespace alpha_string {
inline constexpr int32_t CHANNEL = 9;
inline constexpr int32_t kStrings = 9;
}  // namespace alpha_string

inline constexpr std::string_view kRequestChannel = "RQUEST";
inline constexpr std::string_view kCommandChannel = "COMMANDS";
inline constexpr std::string_view kBothChannels = "BOTH";

// The length of a line typed into the input line.
inline constexpr int32_t kAlphaInputLength = 256;

// Sizes the window from its columns and lines (reals 4 and 5) and, when the
// form's window exists, the form around it.
void FRSALP(int32_t form, int32_t window);
// Adds a channel to the window's channel word: blank takes it, the other
// channel makes "BOTH". Binding is VUSTIO's.
void FSGACH(int32_t window, std::string_view channel);
// The window bound to "COMMANDS" or "RQUEST"; 0 before FZALIN or for another word.
int32_t FQUCHN(std::string_view channel);
// Marks the channels ready, bound to no window yet.
void FZALIN();
// Appends one line to the window; nothing while it has no widget.
void FZALWR(int32_t window, std::string_view text);
// Empties the window; nothing while it has no widget.
void VACLEA(int32_t window);
// REMOVEREQUESTS: result 0, or the token of the error (61, 605) for a window
// without widget.
void FDLARQ(int32_t window, int32_t& result);

}  // namespace krv
