/*
 * Keeps the handle of the single clip-box record and resets that record's words in the memory
 * area, doing nothing while the handle is still zero.
 */
#include "graphics/drawlist/highlight/clip_box.h"

#include <array>

#include "system/memory/memory_areas.h"

namespace krv {

ClipBoxRecord& clip_box_record() {
    static ClipBoxRecord record;
    return record;
}

void CLPINI() {
    const int32_t element = clip_box_record().element;
    if (element == 0) return;
    HLENIR(element, clip_word::kWords);
    const std::array<int32_t, clip_word::kWords> start{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    HPUTIA(element, 1, start, clip_word::kWords);
}

void QICLLS(int32_t& handle) { handle = clip_box_record().element; }

}  // namespace krv
