/*
 * Keeps the clip settings of views as four-word entries in a counted list inside one shared
 * record, and turns the box held in that record into six planes. Reads and stores find an entry by
 * scanning for the view handle, so the handle must be in the list before its settings can be
 * stored. When the record number is 0, lookups give defaults and stores do nothing.
 */
#include <array>

#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kEntryWords = 4;

int32_t clip_record() {
    int32_t record = 0;
    QICLLS(record);
    return record;
}

// Entry k (from 1) starts at word 4k + 9.
constexpr int32_t entry_word(int32_t k) { return clip_word::kViewCount + kEntryWords * (k - 1) + 1; }

ViewClip read_entry(int32_t record, int32_t k) {
    std::array<int32_t, kEntryWords> words{};
    HGETIA(record, entry_word(k), words, kEntryWords);
    return ViewClip{words[0], words[1], words[2], words[3]};
}

int32_t entry_count(int32_t record) { return HGETI1(record, clip_word::kViewCount); }

// The entry number of the view, 0 when it has none.
int32_t entry_of(int32_t record, int32_t view) {
    const int32_t count = entry_count(record);
    for (int32_t k = 1; k <= count; ++k) {
        if (HGETI1(record, entry_word(k)) == view) return k;
    }
    return 0;
}

}  // namespace

bool find_view_clip(int32_t view, ViewClip& clip) {
    clip = ViewClip{view};
    const int32_t record = clip_record();
    if (record == 0) return false;
    const int32_t k = entry_of(record, view);
    if (k == 0) return false;
    clip = read_entry(record, k);
    return true;
}

ViewClip view_clip_entry(int32_t view) {
    ViewClip clip{view};
    const int32_t record = clip_record();
    if (record == 0) return clip;
    const int32_t found = entry_of(record, view);
    if (found != 0) return read_entry(record, found);
    // Entries are never removed: one left by a deleted view is taken first.
    const int32_t count = entry_count(record);
    for (int32_t k = 1; k <= count; ++k) {
        if (!HQEXST(HGETI1(record, entry_word(k)))) {
            HPUTI1(record, entry_word(k), view);
            // The handle written just above lets the store find this entry and replace the old
            // view's on, mode and colour with 0, 2 and 0.
            store_view_clip(clip);
            return clip;
        }
    }
    // Count and handle must both be written before the store, because entry_of scans entries 1 to
    // count only: with 3 entries the count becomes 4 and entry 4 takes the handle.
    HPUTI1(record, clip_word::kViewCount, count + 1);
    HPUTI1(record, entry_word(count + 1), view);
    store_view_clip(clip);
    return clip;
}

void reset_view_clip(int32_t view) {
    ViewClip clip;
    if (find_view_clip(view, clip)) store_view_clip(ViewClip{view});
}

void store_view_clip(const ViewClip& clip) {
    const int32_t record = clip_record();
    if (record == 0) return;
    const int32_t k = entry_of(record, clip.view);
    if (k == 0) return;
    const std::array<int32_t, kEntryWords> words{clip.view, clip.on, clip.mode, clip.colour};
    HPUTIA(record, entry_word(k), words, kEntryWords);
}

std::array<ClipPlane, 6> clip_box_planes() {
    std::array<float, 9> box{};
    const int32_t record = clip_record();
    // Without a record, sides, angles and centre stay zero and all six planes pass through the
    // origin.
    if (record != 0) HGETRA(record, clip_word::kSides, box, 9);
    const std::array<float, 3> sides{box[0], box[1], box[2]};
    const std::array<float, 3> angles{box[3], box[4], box[5]};
    const std::array<float, 3> centre{box[6], box[7], box[8]};
    std::array<float, 9> rotation{};
    GTORI1(rotation, angles);
    std::array<ClipPlane, 6> planes{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        ClipPlane& low = planes[2 * axis];
        ClipPlane& high = planes[2 * axis + 1];
        for (std::size_t i = 0; i < 3; ++i) {
            const float r = rotation[3 * axis + i];
            // Half the side, resolved along the axis direction. With side 10, centre 100 and r =
            // 1, the low point is 95 with normal 1 and the high point 105 with normal -1.
            const float half = sides[axis] / 2.0F * r;
            low.point[i] = centre[i] - half;
            low.normal[i] = r;
            high.point[i] = centre[i] + half;
            high.normal[i] = -r;
        }
    }
    return planes;
}

}  // namespace krv
