/*
 * Divides a widget's rectangle into a place for its tag and a box for the rest, both measured from
 * the widget's own corner. The kind decides whether the tag takes a column on the left or a row on
 * top. A blank tag, or a kind in neither group, leaves the whole widget as box.
 */
#include "platform/kandor/tag_layout.h"

#include <algorithm>

namespace kandor {
namespace {

bool tag_beside(WidgetKind kind) { return kind == WidgetKind::text_field || kind == WidgetKind::option; }

bool tag_above(WidgetKind kind) {
    return kind == WidgetKind::list || kind == WidgetKind::text_pane || kind == WidgetKind::tty ||
           kind == WidgetKind::frame || kind == WidgetKind::framed_radio_group;
}

}  // namespace

bool shows_tag(std::string_view tag) { return tag.find_first_not_of(' ') != std::string_view::npos; }

int32_t tag_row_height(WidgetKind kind, bool tagged) { return tagged && tag_above(kind) ? kCharacterHeight : 0; }

TagPlace tag_place(const Widget& w) {
    TagPlace place;
    place.box = {0, 0, w.rect.width, w.rect.height};
    if (!shows_tag(w.text)) return place;
    // The length is capped before the cast, so a huge text cannot overflow the product.
    const int32_t length = static_cast<int32_t>(std::min<std::size_t>(w.text.size(), 4096)) * kCharacterWidth;
    if (tag_beside(w.kind)) {
        // A tag wider than the widget takes its whole width, leaving a box of width 0 rather than
        // a negative one.
        const int32_t beside = std::min(length + kTagGap, w.rect.width);
        place.apart = true;
        place.tag = {0, std::max(0, (w.rect.height - kCharacterHeight) / 2), std::min(length, w.rect.width),
                     std::min(kCharacterHeight, w.rect.height)};
        place.box = {beside, 0, w.rect.width - beside, w.rect.height};
    } else if (tag_above(w.kind)) {
        const int32_t row = std::min(kCharacterHeight, w.rect.height);
        place.apart = true;
        place.tag = {0, 0, std::min(length, w.rect.width), row};
        place.box = {0, row, w.rect.width, w.rect.height - row};
    }
    return place;
}

}  // namespace kandor
