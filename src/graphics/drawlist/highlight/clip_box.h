#pragma once
// The clip box: a box with its own orientation that limits the 3D views,
// kept in one element of the memory area "KORVAL general", and its wire box
// drawn as segment (-1, 0) under the aids segment (2, 0).
// Implemented in clip_box.cpp.
#include <cstdint>

namespace krv {

// Words of the clip-box record, numbered from 1. The view volumes append
// their own entries after the last word and count them in the view count.
namespace clip_word {
inline constexpr int32_t kSides = 1;        // 1 to 3: sides along the box's X, Y, Z
inline constexpr int32_t kAngles = 4;       // 4 to 6: orientation angles, degrees
inline constexpr int32_t kCentre = 7;       // 7 to 9: the centre
inline constexpr int32_t kOn = 10;          // 0 or 1
inline constexpr int32_t kViewFlag = 11;    // the view volumes' own, 1 at start
inline constexpr int32_t kViewCount = 12;   // entries the view volumes append
inline constexpr int32_t kWords = 12;
}  // namespace clip_word

// The clip box's segment and its colour.
inline constexpr int32_t kClipBoxSegment = -1;
inline constexpr int32_t kClipBoxColour = 184;

// The handle of the clip-box record, which the module start-up sets before
// CLPINI, and the side (1 to 3) the CLIP command's next value sets.
struct ClipBoxRecord {
    int32_t element = 0;
    int32_t side = 1;
};
ClipBoxRecord& clip_box_record();

// Sets the record to all zero but word 11, which is 1.
void CLPINI();
// The clip-box record's handle.
void QICLLS(int32_t& handle);
// The CLIP command action.
void CLIPS(int32_t& step);

}  // namespace krv
