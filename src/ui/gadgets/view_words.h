#pragma once
// The words every view gadget (2D, 3D and alpha windows) keeps after the
// common gadget words, their defaults and members, and the services of the
// views built on them: the callbacks run for input modes, cursor actions and
// native events, the input modes made current, the view-event plug, and
// clearing and refreshing views.
// Implemented in fmcanv/.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

namespace view_word {
enum : int32_t {
    SUBTYPE = 16, CONTENTS = 17, CONTENTS_SECOND = 18, BACKGROUND = 19, HIGHLIGHT = 20, CURSOR = 21,
    INMODE = 22, PROMPT = 23, OVERLAY = 24,
};
}  // namespace view_word
namespace view_string {
enum : int32_t { PROMPT_NAME = 7, DEFAULT_CALL = 8 };
}  // namespace view_string

// The actions handed to the view-event plug.
namespace view_action {
enum : int32_t { EVENT = 0, MODE_STARTED = 1, MODE_QUIT = 2, MODE_FINISHED = 3 };
}  // namespace view_action

inline constexpr int32_t kViewBackground = 201;
inline constexpr int32_t kViewHighlight = 200;
inline constexpr int32_t kViewCursor = 5;

using ContentsPair = std::array<int32_t, 2>;

// ---- Definition.
// Sets the view words and strings to their defaults.
void FZGXIN(int32_t view);
// Adds the common view members to a view's dictionary.
void FZGXDY(int32_t dictionary);

// ---- The words.
void FSGVSB(int32_t view, int32_t subtype);
void FSGVCO(int32_t view, const ContentsPair& contents);
void FSVWGT(int32_t view, ContentsPair& contents);
void FSGVBC(int32_t view, int32_t colour);
void VUCOLR(int32_t view, int32_t colour);
int32_t FQVBGC(int32_t view, int32_t& colour);
void FSGVHC(int32_t view, int32_t colour);
void VUHLIT(int32_t view, int32_t colour);
int32_t FQVHLC(int32_t view, int32_t& colour);
// The default cursor: stored always, set on the canvas when there is one.
void FSGVDC(int32_t view, int32_t cursor);
// The input mode stored without telling the application (FSLVIN tells it).
void FSGVIN(int32_t view, int32_t mode);
int32_t FQVPMD(int32_t view);
// The prompt paragraph: status 0, 1 a gadget of another form, 2 not a paragraph.
void FZSVPG(int32_t view, int32_t gadget, int32_t& status);
int32_t FQVCUR(int32_t view);
void FSGVOV(int32_t view, int32_t flag);
int32_t FQVOVL(int32_t view);
// The prompt gadget's name, stored before the gadget can be found.
void FSGVPR(int32_t view, std::string_view name);
void FQVPRN(int32_t view, std::span<char> text, int32_t& length);
void FSGVDF(int32_t view, std::string_view text);
void FQVDFC(int32_t view, std::span<char> text, int32_t& length);
int32_t FQVWGT(int32_t view);

// ---- The cursor on the canvas, leaving the default as it is; the type set
// now, 0 without a canvas.
void FSGVCU(int32_t view, int32_t cursor);
int32_t FQVCTY(int32_t view);

// ---- Callbacks: 0 or the engine's error token.
// The view's callback with its input mode's name as the reason.
int32_t FEXVCB(int32_t view);
// The view's callback with the reason of a finished cursor action.
int32_t FEXVCA(int32_t view, std::string_view reason);
// The given callback with the reason "NATIVE"; nothing for an empty one.
int32_t FEXVNC(int32_t view, std::string_view callback);

// ---- Input modes.
// The view's input mode of the name, found in its dictionary: mode and its
// dictionary entry.
bool FCHVIN(int32_t view, std::string_view name, int32_t& mode, int32_t& entry);
// Starts the default input mode (its callback run with "INIT").
void FSLVDF(int32_t view);
// Makes the input mode current, the application finishing the old one first.
void FSLVIN(int32_t view, int32_t mode);

// ---- Views as a whole.
// An action or an event the view did not handle, to the view-event plug.
void FVHNDL(int32_t action, int32_t view, int32_t event);
void FCLVEW(int32_t view);
void FCLALV(const ContentsPair& contents);
void FCLGCA(int32_t view, int32_t kind);
// Refreshes the view; 0 refreshes every view.
void FRFVEW(int32_t view);

}  // namespace krv
