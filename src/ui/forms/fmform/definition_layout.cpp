#include "ui/forms/fmform/definition_layout.h"

#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"

namespace krv {

DefinitionLayout& definition_layout() {
    static DefinitionLayout record;
    return record;
}

void start_definition_layout(int32_t form) {
    const LayoutMetrics metrics = layout_metrics();
    DefinitionLayout fresh;
    fresh.form = form;
    // Margins and the title-bar widgets are pixels on the screen; the layout
    // counts characters and lines.
    constexpr float kMarginPixels = 4.0F;
    if (metrics.character_width > 0.0F) {
        fresh.horizontal_margin = kMarginPixels / metrics.character_width;
        fresh.extent_width = metrics.title_widgets_width / metrics.character_width;
    }
    if (metrics.line_height > 0.0F) fresh.vertical_margin = kMarginPixels / metrics.line_height;
    definition_layout() = fresh;
    // A definition abandoned inside a frame leaves it open: the next one starts with none.
    if (const int32_t frames = forms_record().open_frames; HQEXST(frames)) HLENIR(frames, 0);
}

}  // namespace krv
