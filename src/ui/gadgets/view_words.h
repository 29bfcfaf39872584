#pragma once
// The words every view gadget (2D, 3D and alpha windows) keeps after the
// common gadget words, and their defaults. Until the views are built FZGXIN is
// a stand-in in pending.cpp.
#include <cstdint>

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

inline constexpr int32_t kViewBackground = 201;
inline constexpr int32_t kViewHighlight = 200;
inline constexpr int32_t kViewCursor = 5;

// Sets the view words and strings to their defaults.
void FZGXIN(int32_t view);

}  // namespace krv
