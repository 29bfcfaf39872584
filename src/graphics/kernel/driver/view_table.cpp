/*
 * Stores the open views as consecutive records in one integer table and addresses each by the
 * position of its first word. Positions count from 1, and field access adds a view_word number to
 * one. Boxes and transforms are kept as bit patterns of their reals, so their accessors convert
 * while the table stays purely integer. A position is valid only until an earlier record is
 * removed and must then be looked up again.
 */
#include "graphics/kernel/driver/view_table.h"

#include <algorithm>
#include <array>
#include <bit>

#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/view_fitting.h"
#include "system/memory/memory_areas.h"

namespace krv {

int32_t view_find(int32_t view) {
    int32_t position = 0;
    const int32_t table = canvas_driver().view_table;
    // A table of 0 means that none exists, which counts as view not found.
    if (table == 0 || !GKRFND(table, 0, view_word::kView, view, position)) return 0;
    return position;
}

std::vector<int32_t> view_positions() {
    std::vector<int32_t> positions;
    const int32_t table = canvas_driver().view_table;
    if (table == 0) return positions;
    const int32_t words = HQLNIR(table);
    for (int32_t position = 1; position <= words;) {
        const int32_t length = HGETI1(table, position);
        // A length below 1 would keep the walk from advancing, so it ends there.
        if (length < 1) break;
        positions.push_back(position);
        position += length;
    }
    return positions;
}

std::vector<int32_t> views_of_picture(int32_t picture) {
    std::vector<int32_t> positions = view_positions();
    std::erase_if(positions, [picture](int32_t p) { return view_int(p, view_word::kPicture) != picture; });
    return positions;
}

// The position must come from a successful lookup, as no check is made here. For a record at 23,
// word 5 is read from 28.
int32_t view_int(int32_t position, int32_t word) { return HGETI1(canvas_driver().view_table, position + word); }

void set_view_int(int32_t position, int32_t word, int32_t value) {
    HPUTI1(canvas_driver().view_table, position + word, value);
}

KernelBox view_box(int32_t position, int32_t word) {
    KernelBox box{};
    for (int32_t i = 0; i < 4; ++i) box[static_cast<std::size_t>(i)] = std::bit_cast<float>(view_int(position, word + i));
    return box;
}

void set_view_box(int32_t position, int32_t word, const KernelBox& box) {
    for (int32_t i = 0; i < 4; ++i) set_view_int(position, word + i, std::bit_cast<int32_t>(box[static_cast<std::size_t>(i)]));
}

KernelTransform view_transform(int32_t position) {
    KernelTransform t{};
    for (int32_t i = 0; i < 6; ++i) {
        t[static_cast<std::size_t>(i)] = std::bit_cast<float>(view_int(position, view_word::kTransform + i));
    }
    return t;
}

void set_view_transform(int32_t position, const KernelTransform& t) {
    for (int32_t i = 0; i < 6; ++i) {
        set_view_int(position, view_word::kTransform + i, std::bit_cast<int32_t>(t[static_cast<std::size_t>(i)]));
    }
}

void mark_all_views() {
    for (int32_t p : view_positions()) set_view_int(p, view_word::kMark, kMustRedraw);
}

KernelTransform fit_window(const KernelBox& window, const KernelBox& device_box) {
    KernelTransform out{};
    // The kernel's default transform takes part in the result, so it is not derived from the two
    // boxes alone.
    GKWVMT(window, device_box, kernel_state().default_transform, false, out);
    return out;
}

bool picture_listed(int32_t picture) {
    int32_t position = 0;
    const int32_t list = canvas_driver().picture_list;
    // Without a list no picture counts as listed.
    return list != 0 && GKRFND(list, 0, 1, picture, position);
}

}  // namespace krv
