#pragma once
// What the view routines ask of a view element: whether it carries the
// common view words, and its canvas widget.
#include <cstdint>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/view_words.h"

namespace krv {

// The longest name of an input mode or prompt gadget the view keeps.
inline constexpr std::size_t kViewNameLength = 256;

// The toolkit's integer attribute of a canvas's cursor type.
inline constexpr int32_t kCanvasCursorAttribute = 17;

inline bool has_view_words(int32_t view) {
    return view != 0 && HQEXST(view) && HQLNIR(view) >= view_word::OVERLAY &&
           HQLNSA(view) >= view_string::DEFAULT_CALL;
}

// The canvas widget (word 6), 0 while the view is not built.
inline int32_t view_canvas(int32_t view) { return has_view_words(view) ? HGETI1(view, gadget_word::WIDGET) : 0; }

}  // namespace krv
