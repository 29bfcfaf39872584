/*
 * Copies the workstation record's measurements into a LayoutMetrics returned by value, so a caller
 * holds a snapshot that later changes to the record do not reach. The figures stay in pixels, and
 * callers divide by character_width or line_height themselves, as FQUGDS does.
 */
#include "ui/forms/fmgadget/layout_metrics.h"

#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

// Copies the two figures out, so the result holds no reference into the record.
WidgetTweak tweak(const WorkstationRecord& record, MeasuredWidget which) {
    const WidgetAdjustment& a = adjustment(record, which);
    return {a.horizontal, a.vertical};
}

}  // namespace

LayoutMetrics layout_metrics() {
    const WorkstationRecord& w = workstation_record();
    LayoutMetrics m;
    m.screen_width = w.screen_width;
    m.screen_height = w.screen_height;
    m.character_width = w.character_width;
    m.character_height = w.character_height;
    m.line_height = w.line_height;
    m.border_top = w.border_top;
    m.border_bottom = w.border_bottom;
    m.border_left = w.border_left;
    m.border_right = w.border_right;
    m.title_widgets_width = w.title_widgets_width;
    // Each tweak is filled by hand from its measured widget. One added to the struct but not here
    // would stay 0, and its widget would be laid out without its surround.
    m.button = tweak(w, MeasuredWidget::text_button);
    m.pixmap_button = tweak(w, MeasuredWidget::pixmap_button);
    m.label = tweak(w, MeasuredWidget::label);
    m.list = tweak(w, MeasuredWidget::list);
    m.option = tweak(w, MeasuredWidget::option);
    m.text = tweak(w, MeasuredWidget::text);
    m.text_pane = tweak(w, MeasuredWidget::text_pane);
    m.toggle = tweak(w, MeasuredWidget::toggle);
    m.tty = tweak(w, MeasuredWidget::tty);
    m.radio_group = tweak(w, MeasuredWidget::radio_group);
    m.framed_radio_group = tweak(w, MeasuredWidget::framed_radio_group);
    m.slider = tweak(w, MeasuredWidget::slider);
    m.list_spacing = w.list_line_spacing;
    m.text_pane_spacing = w.text_pane_line_spacing;
    m.framed_tag_space = w.framed_tag_space;
    m.menu_title_padding = w.menu_title_padding;
    m.menu_first_offset = w.menu_first_title_offset;
    return m;
}

}  // namespace krv
