#pragma once
// Frames: titled boxes that group the gadgets defined between a frame's
// start and its end. While a frame is open every gadget placed is recorded
// in it and the frame grows to enclose it; its end grows the enclosing frame
// in turn. The routines the forms core calls by kind (FDFFRA, FZBFRA, FQGFRT,
// FZQFRD, FZQNWF, FADFRG, FZUPFR) are declared in ui/gadgets/gadget_kinds.h.
// Implemented in frame_definition.cpp, open_frames.cpp and frame_widget.cpp.
#include <array>
#include <cstdint>

namespace krv {

// Frame types.
namespace frame_type {
inline constexpr int32_t kPlain = 0;     // a box with its tag as title
inline constexpr int32_t kWindow = 1;    // a frame of an application-window form
inline constexpr int32_t kTabset = 2;    // holds pages
inline constexpr int32_t kPage = 3;      // a frame directly inside a tabset
}  // namespace frame_type

// The frame's own words.
namespace frame_word {
inline constexpr int32_t WIDTH = 16;       // requested width (real, characters); 0 none
inline constexpr int32_t HEIGHT = 17;      // requested height (real, lines); 0 none
inline constexpr int32_t NEW = 18;         // 1 until its first gadget is placed
inline constexpr int32_t GAP_X = 19;       // horizontal gap inside (real, characters)
inline constexpr int32_t GAP_Y = 20;       // vertical gap inside (real, lines)
inline constexpr int32_t TYPE = 21;
inline constexpr int32_t COUNT = 22;       // gadgets recorded
inline constexpr int32_t FIRST_GADGET = 23;
}  // namespace frame_word

void FSGFRW(int32_t frame, float width);
void FSGFRH(int32_t frame, float height);
// Sets the type under the nesting rules, before the frame is pushed (the open
// frames are the enclosing ones): directly inside a tabset any type becomes
// a page; a tabset inside a tabset at any depth is refused with status 1 and
// the type is left as it was. Status 0 otherwise.
void FSGFRT(int32_t frame, int32_t type, int32_t& status);

// Opens the frame for its contents (pushes it on the open-frame stack).
void FADFRM(int32_t frame);
// True when any open frame is a tabset.
bool FZQFIT();
// The innermost open frame's position; false and (0, 0) when none is open.
bool FZQFRP(std::array<float, 2>& position);
// Ends the innermost open frame: a page gains a button's height, the
// enclosing frame grows to enclose it, and it becomes the gadget placed last.
void FFIFRA();

// The frame's recorded gadgets one at a time: index from 0; 0 (and index
// back to 0) past the last.
int32_t frame_next_gadget(int32_t frame, int32_t& index);

}  // namespace krv
