#pragma once
// The status line (the built-in form "STATUSLIN", or the application
// window's status bar when there is one), the queue of prompt texts kept as
// the status form's user data, and the PROMPT command.
// Implemented in status_line.cpp, prompts.cpp, prompt_command.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

inline constexpr std::string_view kStatusFormName = "STATUSLIN";
// The longest line FEDSTL makes.
inline constexpr std::size_t kStatusLineLength = 100;

// FADPRM's refusals.
inline constexpr int32_t kPromptQueued = 0;
inline constexpr int32_t kPromptsFixed = 1;
inline constexpr int32_t kPromptKindUnknown = 2;

// The state of prompts beside the status form (a shared record).
struct PromptRecord {
    bool fixed = false;                 // no prompt is queued and the queue is not read
    std::string last_edit = " ";        // the text FEDSTL merged last
    std::string kind = "ESCAPE  ";      // PRSTA's prompt kind, blank-padded to 8
};
PromptRecord& prompt_record();

// Defines the status form.
void VWSTLN();

// The status text shown; the line, cancellable or not.
void FZWPST(std::string_view text);
void FSTCBS(bool cancellable);
void FSSTLN(std::string_view text, bool cancellable);
void FSTSTL(std::string_view text);
// An empty line, not cancellable.
void FHDPRM();
void FHDCPR();
// True when the status line may be escaped.
bool FQUCPR();
// The status text (the paragraph's value).
std::string status_line_text();
// Merges the text into the line after its label (up to a colon).
void FEDSTL(std::string_view text);

// Prompts. Kinds are "ESCAPE" and "PROMPT", compared blank-padded.
void FDSPRM(std::string_view kind, std::string_view text, bool use_queue);
int32_t FADPRM(std::string_view kind, std::string_view text);
// The first queued text of the form, taken out; empty when fixed or none.
std::string FZRTPR(int32_t form);
std::string FRTPRM();
// 1 fixes prompts and empties the queue; anything else unfixes them.
void FSTPRM(int32_t flag);

// The PROMPT command (graph 50), steps 1 to 8.
void PRSTA(int32_t& step);

}  // namespace krv
