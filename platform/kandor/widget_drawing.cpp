#include "platform/kandor/widget_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/list_lines.h"
#include "platform/kandor/raster_canvas.h"
#include "platform/kandor/tag_layout.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/tty_and_pane_text.h"

namespace kandor {
namespace {

constexpr int32_t kPictureInset = 4;
constexpr int32_t kTextInset = 4;


// A list's headings and lines from the top of its box, one character row
// each; the selected lines white on black.
void draw_lines(const Widget& w, int32_t x, int32_t y, bool sensitive, Canvas& canvas) {
    const gdi::Colour ink = sensitive ? kBlack : kGrey;
    const auto headings = w.texts.find(property::kHeadings);
    if (headings != w.texts.end()) canvas.text(x + kTextInset, y + tag_place(w).box.y + 2, headings->second, ink);
    int32_t top = y + list_lines_top(w);
    for (std::size_t i = 0; i < w.items.size() && top + kCharacterHeight <= y + w.rect.height; ++i) {
        const bool selected = line_selected(w, static_cast<int32_t>(i));
        if (selected) canvas.fill({x + 1, top, std::max(w.rect.width - 2, 0), kCharacterHeight}, ink);
        canvas.text(x + kTextInset, top, w.items[i], selected ? kWhite : ink);
        top += kCharacterHeight;
    }
}

// A TTY window's input line: ruled off from the lines above it, a caret
// after the text typed; and when it keeps more lines than it shows, a bar
// down its right side of the part it shows.
void draw_input_line(const Widget& w, const WidgetRect& box, const std::string& typed, gdi::Colour ink,
                     Canvas& canvas) {
    const TtyScroll scroll = tty_scroll(w);
    const int32_t input_top = box.y + kTextInset + scroll.rows * kCharacterHeight;
    canvas.fill({box.x + 1, input_top - 2, std::max(box.width - 2, 0), 1}, ink);
    const auto caret = box.x + kTextInset + static_cast<int32_t>(typed.size()) * kCharacterWidth;
    if (caret + 2 < box.x + box.width) canvas.fill({caret, input_top + 1, 2, kCharacterHeight - 2}, ink);
    if (scroll.lines <= scroll.rows || scroll.rows <= 0) return;
    const int32_t track = scroll.rows * kCharacterHeight;
    const int32_t length = std::max(4, track * scroll.rows / scroll.lines);
    const int32_t end = scroll.lines - scroll.back;  // the last line shown, from 1
    const int32_t bottom = box.y + kTextInset + track * end / scroll.lines;
    canvas.fill({box.x + box.width - 4, std::max(box.y + kTextInset, bottom - length), 2, length}, ink);
}

uint8_t channel(float fraction) { return static_cast<uint8_t>(std::lround(255.0F * fraction)); }

gdi::Colour table_colour(int32_t index) {
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    CT_get_actual_rgb(index, red, green, blue);
    return static_cast<gdi::Colour>(channel(red)) | static_cast<gdi::Colour>(channel(green)) << 8 |
           static_cast<gdi::Colour>(channel(blue)) << 16;
}

bool is_menu_entry(WidgetKind kind) {
    return kind == WidgetKind::menu_item || kind == WidgetKind::toggle_item || kind == WidgetKind::pull_right ||
           kind == WidgetKind::separator;
}

bool is_menu_holder(WidgetKind kind) {
    return kind == WidgetKind::pulldown || kind == WidgetKind::pull_right || kind == WidgetKind::popup;
}

int32_t integer_of(const Widget& w, int32_t code) {
    const auto found = w.integers.find(code);
    return found != w.integers.end() ? found->second : 0;
}

void draw(const Widget& w, int32_t x, int32_t y, bool sensitive, Canvas& canvas);

// One entry of an open menu, a row of the column's width: a separator's line
// across the middle, a toggle's check box (filled while on), then the label.
void draw_menu_entry(const Widget& w, int32_t x, int32_t y, int32_t width, bool sensitive, Canvas& canvas) {
    const gdi::Colour ink = sensitive && w.sensitive ? kBlack : kGrey;
    if (w.kind == WidgetKind::separator) {
        for (int32_t column = x + 2; column < x + width - 2; ++column) canvas.put(column, y + kMenuRowHeight / 2, ink);
        return;
    }
    if (w.kind == WidgetKind::toggle_item) {
        const WidgetRect box{x + 3, y + 3, 10, 10};
        canvas.outline(box);
        if (integer_of(w, property::kValue) == 1) canvas.fill({box.x + 2, box.y + 2, 6, 6}, ink);
    }
    canvas.text(x + 16, y, w.text, ink);
    if (w.kind == WidgetKind::pull_right) canvas.text(x + width - kCharacterWidth - 2, y, ">", ink);
}

// The entries of an open pulldown, pull-right or popup as a framed column
// where they stand, all as wide as the widest.
void draw_menu_column(const Widget& holder, int32_t x, int32_t y, bool sensitive, Canvas& canvas) {
    std::vector<const Widget*> entries;
    WidgetRect box{0, 0, 0, 0};
    for (const int32_t child : holder.children) {
        const Widget* entry = find_widget(child);
        if (entry == nullptr || !entry->mapped || !is_menu_entry(entry->kind)) continue;
        if (entries.empty()) box = {entry->rect.x, entry->rect.y, 0, 0};
        entries.push_back(entry);
        box.width = std::max(box.width, entry->rect.width);
        box.height = entry->rect.y + entry->rect.height - box.y;
    }
    if (entries.empty()) return;
    const WidgetRect at{x + box.x, y + box.y, box.width, box.height};
    canvas.fill(at, kWhite);
    canvas.outline(at);
    for (const Widget* entry : entries) {
        draw_menu_entry(*entry, x + entry->rect.x, y + entry->rect.y, box.width, sensitive, canvas);
        if (entry->kind == WidgetKind::pull_right && integer_of(*entry, kMenuOpen) == 1) {
            draw_menu_column(*entry, x + entry->rect.x, y + entry->rect.y, sensitive && entry->sensitive, canvas);
        }
    }
}

// A menu bar's row of titles, then the pulldown that is open.
void draw_menu_bar(const Widget& bar, int32_t x, int32_t y, bool sensitive, Canvas& canvas) {
    canvas.outline({x, y, bar.rect.width, bar.rect.height});
    const Widget* open = nullptr;
    for (const int32_t child : bar.children) {
        const Widget* entry = find_widget(child);
        if (entry == nullptr || !entry->mapped) continue;
        canvas.text(x + entry->rect.x + kMenuTitlePadding / 2, y + entry->rect.y, entry->text,
                    sensitive && entry->sensitive ? kBlack : kGrey);
        if (integer_of(*entry, kMenuOpen) == 1) open = entry;
    }
    if (open != nullptr) draw_menu_column(*open, x + open->rect.x, y + open->rect.y, sensitive && open->sensitive, canvas);
}

// Draws a widget whose rectangle's corner lies at (x, y) of the canvas.
void draw(const Widget& w, int32_t x, int32_t y, bool sensitive, Canvas& canvas) {
    const WidgetRect at{x, y, w.rect.width, w.rect.height};
    sensitive = sensitive && w.sensitive;
    if (w.kind == WidgetKind::menu_bar) return draw_menu_bar(w, x, y, sensitive, canvas);
    // A popup is shown at its place, its corner where it was called up.
    if (w.kind == WidgetKind::popup) return draw_menu_column(w, x, y, sensitive, canvas);
    if (is_menu_entry(w.kind) || is_menu_holder(w.kind)) return;
    const auto colour = w.integers.find(property::kColour);
    const bool coloured = colour != w.integers.end() && colour->second > 0;
    const gdi::Colour ink = sensitive ? kBlack : kGrey;
    // A tag of its own stands beside or above the widget's box.
    const TagPlace place = tag_place(w);
    const WidgetRect box{x + place.box.x, y + place.box.y, place.box.width, place.box.height};
    if (w.kind == WidgetKind::panel) {
        canvas.fill(at, coloured ? table_colour(colour->second) : kWhite);
    } else {
        // A text field's box is its entry area, which shows its colour.
        if (w.kind == WidgetKind::text_field && coloured) canvas.fill(box, table_colour(colour->second));
        canvas.outline(box);
    }
    if (place.apart) canvas.text(x + place.tag.x, y + place.tag.y, w.text, ink);
    if (w.pixmap) canvas.picture(x + kPictureInset, y + kPictureInset, *w.pixmap);
    // A text field shows its value, an option its chosen item (after its
    // tag when that is inside it), a widget whose tag stands apart nothing
    // more, every other widget its text.
    std::string_view shown = place.apart ? std::string_view() : std::string_view(w.text);
    const std::string option_text =
        w.kind == WidgetKind::option ? (place.apart ? option_shown_item(w) : option_shown_text(w)) : std::string();
    if (w.kind == WidgetKind::option) shown = option_text;
    if (w.kind == WidgetKind::list && !w.items.empty()) shown = {};
    if (w.kind == WidgetKind::text_field) {
        const auto value = w.texts.find(property::kValue);
        shown = value != w.texts.end() ? std::string_view(value->second) : std::string_view();
    }
    if (is_text_window(w)) {
        int32_t row = box.y + kTextInset;
        const std::vector<std::string> rows = drawn_rows(w);
        for (const std::string& line : rows) {
            canvas.text(box.x + kTextInset, row, line, ink);
            row += kCharacterHeight;
        }
        if (w.kind == WidgetKind::tty && integer_of(w, kTtyKind) == kTtyWithInput && !rows.empty()) draw_input_line(w, box, rows.back(), ink, canvas);
    } else if (w.kind != WidgetKind::panel && w.kind != WidgetKind::main_window && !shown.empty()) {
        const int32_t inset = w.kind == WidgetKind::label ? 0 : kTextInset;
        const int32_t top = box.height > kCharacterHeight ? (box.height - kCharacterHeight) / 2 : 0;
        canvas.text(box.x + inset, box.y + top, shown, ink);
    }
    if (w.kind == WidgetKind::list) draw_lines(w, x, y, sensitive, canvas);
    // An option shows its chosen item, not all of them.
    if (w.kind == WidgetKind::option) return;
    for (const int32_t child : w.children) {
        const Widget* inside = find_widget(child);
        if (inside != nullptr && inside->mapped) draw(*inside, x + inside->rect.x, y + inside->rect.y, sensitive, canvas);
    }
}

bool ancestors_sensitive(const Widget& w) {
    for (const Widget* up = find_widget(w.parent); up != nullptr; up = find_widget(up->parent)) {
        if (!up->sensitive) return false;
    }
    return true;
}

}  // namespace

gdi::Raster draw_window(int32_t window) {
    const Widget* w = find_widget(window);
    // A window sized from outside input may be absurdly large: it is not drawn
    // rather than asking for gigabytes.
    if (w == nullptr || w->rect.width < 1 || w->rect.height < 1 || w->rect.width > kLargestDrawnSide ||
        w->rect.height > kLargestDrawnSide) {
        return {};
    }
    Canvas canvas{gdi::Raster(w->rect.width, w->rect.height)};
    canvas.fill({0, 0, w->rect.width, w->rect.height}, kWhite);
    draw(*w, 0, 0, ancestors_sensitive(*w), canvas);
    return canvas.raster;
}

}  // namespace kandor
