#pragma once
// What the 2D view routines ask of an element: whether it is a 2D view, its
// words, and whether the kernel is open to be asked at all.
#include <cstdint>

#include "graphics/kernel/interface/kernel_state.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"

namespace krv {

inline bool is_2d_view(int32_t view) {
    return view != 0 && HQEXST(view) && HQTYPE(view) == forms_kind::G2D && HQLNIR(view) >= view2d_word::kWords;
}

inline int32_t view_2d_word(int32_t view, int32_t word) { return is_2d_view(view) ? HGETI1(view, word) : 0; }

// A view built without graphics (terminal mode) has no kernel to talk to.
inline bool kernel_is_open() { return kernel_state().committed_state != kKernelClosed; }

// Real attributes of a scroll bar: its visible part, its position and its step.
inline constexpr int32_t kBarVisiblePart = '-';
inline constexpr int32_t kBarPosition = 10;
inline constexpr int32_t kBarStep = '.';

// Both scroll bars (those that exist) show the same visible part.
inline void set_scroll_bars_visible(int32_t view, float visible) {
    for (const int32_t word : {view2d_word::HORIZONTAL_BAR, view2d_word::VERTICAL_BAR}) {
        if (const int32_t bar = HGETI1(view, word); bar != 0) kandor::UISTRL(bar, kBarVisiblePart, visible);
    }
}

}  // namespace krv
