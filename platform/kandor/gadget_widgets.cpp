/*
 * Turns the toolkit's creation calls into rectangles for UI_create_widget, then stores
 * kind-specific properties on the new widget under its number. Sizes come from the tag's length or
 * from the caller, while menu entries and radio buttons are placed by the siblings already there,
 * so they must be created in the order they are to appear. A failed creation gives 0, and the
 * properties are then skipped. The remaining calls look a widget up by number and read, change or
 * empty what it holds; the expose region and the event's widget are shared through
 * toolkit_state().
 */
#include "platform/kandor/gadget_widgets.h"

#include "platform/kandor/kandor.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/kandor/list_lines.h"
#include "platform/kandor/tag_layout.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/tty_and_pane_text.h"

namespace kandor {
namespace {

// One number serves twice: UIACNV stores the canvas's token under it as a property, and UIGTPO
// accepts it as the code that asks for that token.
constexpr int32_t kCanvasToken = property::kCanvasWindow;
constexpr int32_t kSecondHandle = '@';

// Counts bytes, capped at 4096 so that the cast and the pixel products made from it stay small.
// Only the measure is capped: a tag of 5000 bytes is sized as 4096 but passed on whole.
int32_t length_of(std::string_view text) { return static_cast<int32_t>(std::min<std::size_t>(text.size(), 4096)); }

// The sample size supplies width and height; the position is then overwritten with the caller's.
int32_t sized(WidgetKind kind, int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y,
              std::string_view tag, int32_t characters, int32_t lines) {
    WidgetRect r = kandor_sample_size(kind, characters, lines);
    r.x = x;
    r.y = y;
    return UI_create_widget(kind, parent, client, name, tag, r);
}

int32_t tagged(WidgetKind kind, int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y,
               std::string_view tag) {
    return sized(kind, parent, client, name, x, y, tag, length_of(tag), 1);
}

// A widget of lines whose tag stands in a row above them.
int32_t tagged_above(WidgetKind kind, int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y,
                     std::string_view tag, int32_t characters, int32_t lines) {
    WidgetRect r = kandor_sample_size(kind, characters, lines);
    r.x = x;
    r.y = y;
    // The sample size covers the lines alone, so the tag's row is added to the height instead of
    // being taken from the lines.
    r.height += tag_row_height(kind, shows_tag(tag));
    return UI_create_widget(kind, parent, client, name, tag, r);
}

// A menu bar's entries stand side by side in its one row, the first 8
// pixels in and each padded by 16; a menu's entries stack one character row
// each, below the bar's row for a pulldown and beside a pull-right.
int32_t menu_entry(WidgetKind kind, int32_t menu, int32_t client, std::string_view name, std::string_view tag) {
    // Read before the new entry exists, so the count is the new entry's row, from 0. Separators
    // are children too and take up a row.
    const std::vector<int32_t> earlier = UI_get_children(menu);
    const auto row = static_cast<int32_t>(earlier.size());
    WidgetRect r;
    if (UI_get_kind(menu) == WidgetKind::menu_bar) {
        r = {kMenuBarFirstOffset, 0, length_of(tag) * kCharacterWidth + kMenuTitlePadding, kMenuRowHeight};
        if (!earlier.empty()) {
            // Following the last title's actual rectangle lets titles of different widths stand
            // flush: after one at x 8 and 48 wide, the next starts at 56. The first offset applies
            // only to an empty bar.
            const WidgetRect last = UI_get_rect(earlier.back());
            r.x = last.x + last.width;
        }
    } else {
        // The third entry has row 2, so it stands two rows down, or three in a pulldown. In a
        // pull-right it also shifts by the menu's own width, which puts it past the right edge. A
        // popup's entries get neither shift.
        r = {0, row * kMenuRowHeight, length_of(tag) * kCharacterWidth + kMenuItemPadding, kMenuRowHeight};
        if (UI_get_kind(menu) == WidgetKind::pulldown) r.y += kMenuRowHeight;
        if (UI_get_kind(menu) == WidgetKind::pull_right) r.x = UI_get_rect(menu).width;
    }
    return UI_create_widget(kind, menu, client, name, tag, r);
}

}  // namespace

int32_t UIABTN(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag) {
    return tagged(WidgetKind::button, parent, client, name, x, y, tag);
}

int32_t UIATOG(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag) {
    return tagged(WidgetKind::toggle, parent, client, name, x, y, tag);
}

int32_t UIACYC(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag) {
    return tagged(WidgetKind::option, parent, client, name, x, y, tag);
}

int32_t UIALST(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, std::string_view tag, int32_t flag) {
    const int32_t list = UI_create_widget(WidgetKind::list, parent, client, name, tag, {x, y, width, height});
    if (list == 0) return 0;
    UI_set_int(list, 'f', flag);
    // The general choice policy is copied onto the list at creation; nothing here carries a later
    // change of that setting to existing lists.
    UI_set_int(list, kPolicyProperty, UI_get_general_int(kChoicePolicySetting));
    return list;
}

int32_t UIAFLD(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag,
               std::string_view initial, int32_t width) {
    // The tag stands beside the entry area, so both count towards the width: 20 characters with a
    // tag of 5 ask for 25. A negative width counts as 0.
    const int32_t field =
        sized(WidgetKind::text_field, parent, client, name, x, y, tag, std::max(0, width) + length_of(tag), 1);
    if (field != 0) UI_set_char(field, property::kValue, initial);
    return field;
}

int32_t UIATXP(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, std::string_view tag) {
    return tagged_above(WidgetKind::text_pane, parent, client, name, x, y, tag, std::max(0, width), std::max(0, height));
}

int32_t UIATTY(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, int32_t kept, int32_t kind, std::string_view tag) {
    const int32_t tty =
        tagged_above(WidgetKind::tty, parent, client, name, x, y, tag, std::max(0, width), std::max(0, height));
    if (tty == 0) return 0;
    UI_set_int(tty, kTtyKind, kind);
    // At least one line is kept, so 0 or a negative count is stored as 1.
    UI_set_int(tty, kTtyKept, std::max(1, kept));
    return tty;
}

int32_t UIARDG(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag,
               int32_t style) {
    // A group with a title is framed, the title above its buttons.
    const WidgetKind kind = shows_tag(tag) ? WidgetKind::framed_radio_group : WidgetKind::radio_group;
    // Asks for 0 lines because the group starts without buttons; UIARDB enlarges it as they
    // arrive. The title's length gives the starting width.
    const int32_t group = sized(kind, parent, client, name, x, y, tag, length_of(tag), 0);
    if (group != 0) UI_set_int(group, kGroupDirection, style);
    return group;
}

// Places a button after the group's last one and widens or heightens the group to fit. The group
// is looked up first because its kind and children decide the position.
int32_t UIARDB(int32_t group, int32_t client, std::string_view name, std::string_view tag) {
    Widget* owner = find_widget(group);
    if (owner == nullptr) {
        report_unknown_widget(group, "UIARDB");
        return 0;
    }
    // A framed group keeps one character row at the top for its title, so its first button starts
    // that much lower.
    const int32_t top = owner->kind == WidgetKind::framed_radio_group ? kCharacterHeight : 0;
    WidgetRect r = kandor_sample_size(WidgetKind::radio_button, length_of(tag), 1);
    // Side by side or one below the other, the group's spacing apart.
    r.x = 4;
    r.y = top + 4;
    if (!owner->children.empty()) {
        // Only one coordinate moves on from the last button; the other keeps its starting inset.
        // With a last button at x 4, 60 wide, and spacing 10, the next goes to x 74. A style other
        // than kHorizontalGroup stacks downwards, and negative spacing counts as 0 so that buttons
        // do not overlap.
        const WidgetRect last = UI_get_rect(owner->children.back());
        const int32_t spacing = std::max(0, UI_get_int(group, kGroupSpacing));
        if (UI_get_int(group, kGroupDirection) == kHorizontalGroup) {
            r.x = last.x + last.width + spacing;
        } else {
            r.y = last.y + last.height + spacing;
        }
    }
    const int32_t button = UI_create_widget(WidgetKind::radio_button, group, client, name, tag, r);
    if (button == 0) return 0;
    // The group grows to hold its buttons.
    owner = find_widget(group);
    // The group only ever grows here, leaving 4 pixels beyond the button: one at y 4 and 24 high
    // needs a height of 32. The owner was looked up again after the creation rather than trusting
    // the earlier pointer.
    owner->rect.height = std::max(owner->rect.height, r.y + r.height + 4);
    owner->rect.width = std::max(owner->rect.width, r.x + r.width + 4);
    return button;
}

// A canvas draws into a window of its own, whose token is its native handle.
int32_t UIACNV(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height) {
    // The widget comes first, so a refused parent leaves no canvas window behind without an owner.
    const int32_t canvas = UI_create_widget(WidgetKind::canvas, parent, client, name, {}, {x, y, width, height});
    if (canvas == 0) return 0;
    int32_t token = 0;
    // The window is at least 1 by 1 pixel, even where the widget's own rectangle was given a zero
    // or negative size.
    kandor_create_canvas(std::max(width, 1), std::max(height, 1), token);
    UI_set_int(canvas, kCanvasToken, token);
    return canvas;
}

int32_t UIALCN(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height) {
    // A 3D view's canvas is built exactly like a 2D one and has the same widget kind, so the kind
    // does not tell them apart.
    return UIACNV(parent, client, name, x, y, width, height);
}

int32_t UIASLD(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag,
               int32_t direction, int32_t value, int32_t minimum, int32_t maximum) {
    const int32_t slider = tagged(WidgetKind::slider, parent, client, name, x, y, tag);
    if (slider == 0) return 0;
    // The limits may come in either order; they are sorted first because std::clamp requires low
    // not above high. Value 120 with minimum 100 and maximum 0 gives the range 0 to 100 and a
    // start of 100.
    const int32_t low = std::min(minimum, maximum);
    const int32_t high = std::max(minimum, maximum);
    const int32_t start = std::clamp(value, low, high);
    UI_set_int(slider, 'd', direction);
    UI_set_int_pair(slider, 'm', low, high);
    // The start is stored as integer and as real, so readers of either property begin with the
    // same value.
    UI_set_int(slider, property::kValue, start);
    UI_set_real(slider, property::kValue, start);
    return slider;
}

int32_t UIASCB(int32_t canvas, std::string_view name, int32_t direction) {
    const WidgetRect area = UI_get_rect(canvas);
    WidgetRect r = kandor_sample_size(WidgetKind::scroll_bar, 0, 0);
    // Direction 2 puts the bar along the right edge at full height; other values put it along the
    // bottom at full width. On a canvas 400 wide a bar 16 wide stands at x 384. A canvas smaller
    // than the bar gets it at 0, not at a negative offset.
    if (direction == 2) {
        r.x = std::max(0, area.width - r.width);
        r.height = area.height;
    } else {
        r.y = std::max(0, area.height - r.height);
        r.width = area.width;
    }
    // The bar takes over the canvas's client data, so its events reach the caller with the same
    // data as the canvas's.
    const int32_t bar = UI_create_widget(WidgetKind::scroll_bar, canvas, UI_get_client_data(canvas), name, {}, r);
    if (bar != 0) UI_set_int(bar, 'd', direction);
    return bar;
}

// An item exists twice: as a child widget with its own client data and as a text among the
// option's items. The text is added only once the widget exists, so a failed creation adds
// neither.
int32_t UIACYI(int32_t option, int32_t client, std::string_view name, std::string_view text) {
    const int32_t item = UI_create_widget(WidgetKind::option_item, option, client, name, text, {});
    if (item != 0) UI_add_item(option, text);
    return item;
}

// Unlike an option's item, a list's line is only a text: it has no widget number or client data,
// and is addressed by its position.
void UIAPLI(int32_t list, std::string_view text) { UI_add_item(list, text); }

int32_t UIAPLD(int32_t bar, int32_t client, std::string_view name, std::string_view tag) {
    return menu_entry(WidgetKind::pulldown, bar, client, name, tag);
}

int32_t UIAPLR(int32_t menu, int32_t client, std::string_view name, std::string_view tag) {
    return menu_entry(WidgetKind::pull_right, menu, client, name, tag);
}

int32_t UIAMNI(int32_t menu, int32_t client, std::string_view name, std::string_view tag) {
    return menu_entry(WidgetKind::menu_item, menu, client, name, tag);
}

int32_t UIAMNT(int32_t menu, int32_t client, std::string_view name, std::string_view tag, int32_t state) {
    const int32_t item = menu_entry(WidgetKind::toggle_item, menu, client, name, tag);
    // The on or off state is the item's integer value property, the same code that carries a
    // slider's value.
    if (item != 0) UI_set_int(item, property::kValue, state);
    return item;
}

// A separator has no tag and client data 0, but goes through the same placement, so later entries
// of a menu move down a full row.
int32_t UIAMNS(int32_t menu, std::string_view name) { return menu_entry(WidgetKind::separator, menu, 0, name, {}); }

int32_t UICRPP(int32_t parent, int32_t client, std::string_view name) {
    const int32_t popup = UI_create_widget(WidgetKind::popup, parent, client, name, {}, {});
    // Created with an empty rectangle and unmapped at once, so entries can be added before UISHPP
    // places and shows it.
    if (popup != 0) UI_set_int(popup, property::kMapped, 0);
    return popup;
}

void UISHPP(int32_t popup) {
    if (UI_get_kind(popup) != WidgetKind::popup) {
        report_unknown_widget(popup, "UISHPP");
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    // The position comes from the toolkit's general pair 39, not from the caller. The rectangle is
    // set before the popup is mapped, so it does not first appear at its old place.
    UI_get_general_2_int(39, x, y);
    WidgetRect r = UI_get_rect(popup);
    r.x = x;
    r.y = y;
    UI_set_rect(popup, r);
    UI_set_int(popup, property::kMapped, 1);
}

// Stores an attribute under the item and code together. Setting the value of a single-choice
// list's line to 1 also moves the selection; setting it to 0 only stores the 0 and leaves the
// current item alone.
void UISTLI(int32_t widget, int32_t item, int32_t code, int32_t value) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "UISTLI");
        return;
    }
    w->item_integers[{item, code}] = value;
    // A list of single choice has one selected line, its current item.
    if (w->kind != WidgetKind::list || code != property::kValue || value != 1 || picks_several(*w)) return;
    for (auto& [key, set] : w->item_integers) {
        if (key.second == property::kValue && key.first != item) set = 0;
    }
    w->integers[property::kValue] = item;
}

// An attribute never set reads as 0, as does one of an unknown widget, so 0 does not show whether
// a value was stored.
int32_t kandor_item_attribute(int32_t widget, int32_t item, int32_t code) {
    const Widget* w = find_widget(widget);
    if (w == nullptr) return 0;
    const auto found = w->item_integers.find({item, code});
    return found != w->item_integers.end() ? found->second : 0;
}

int32_t UIGTPO(int32_t widget, int32_t code) {
    if (!UI_widget_exists(widget)) return 0;
    if (code == kSecondHandle) return widget;
    if (code == kCanvasToken) return UI_get_int(widget, kCanvasToken);
    return 0;
}

int32_t UIGTRG(int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) {
    const std::optional<WidgetRect>& region = toolkit_state().expose_region;
    // Here 1 means that there is no region, and the caller's four variables then keep what they
    // held.
    if (!region) return 1;
    x0 = region->x;
    y0 = region->y;
    x1 = region->x + region->width;
    y1 = region->y + region->height;
    return 0;
}

void kandor_set_expose_region(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // Any two opposite corners will do. (50,10) and (20,40) are kept as x 20, y 10, width 30,
    // height 30, which UIGTRG hands back as (20,10) and (50,40).
    toolkit_state().expose_region = WidgetRect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

void kandor_clear_expose_region() { toolkit_state().expose_region.reset(); }

void UICLR(int32_t widget) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "UICLR");
        return;
    }
    // Walks a copy of the child list, since destroying a child can change the list itself. The
    // widget is then looked up again before its own contents are cleared.
    for (const int32_t child : std::vector<int32_t>(w->children)) UI_destroy_widget(child);
    w = find_widget(widget);
    w->items.clear();
    w->lines.clear();
    w->item_integers.clear();
    // Only the text value is erased here; the widget's integer properties, other texts and
    // messages are not touched by this call.
    w->texts.erase(property::kValue);
}

void UICLLS(int32_t list) {
    Widget* w = find_widget(list);
    if (w == nullptr) {
        report_unknown_widget(list, "UICLLS");
        return;
    }
    w->items.clear();
    w->item_integers.clear();
}

void UICLMN(int32_t menu) {
    if (!UI_widget_exists(menu)) {
        report_unknown_widget(menu, "UICLMN");
        return;
    }
    // The menu itself stays. Since menu_entry counts the children present, entries added after
    // this start again from the first row.
    for (const int32_t child : UI_get_children(menu)) UI_destroy_widget(child);
}

void UISEM(int32_t widget, int32_t number, std::string_view text) {
    Widget* w = find_widget(widget);
    if (w == nullptr) {
        report_unknown_widget(widget, "UISEM");
        return;
    }
    // A later text with the same number replaces the earlier one; other numbers keep theirs.
    w->messages[number] = std::string(text);
}

// Gives an empty string for an unknown widget as well as for a number without a message, and
// unlike UISEM reports nothing.
std::string kandor_message(int32_t widget, int32_t number) {
    const Widget* w = find_widget(widget);
    if (w == nullptr) return {};
    const auto found = w->messages.find(number);
    return found != w->messages.end() ? found->second : std::string();
}

int32_t UIGMCF() {
    int32_t widget = toolkit_state().event_widget;
    // The event's widget may have been destroyed while its event was being handled, so it is
    // checked before climbing its parents.
    if (!UI_widget_exists(widget)) return 0;
    while (UI_get_parent(widget) != 0) widget = UI_get_parent(widget);
    // By now widget is the topmost ancestor, the one whose parent is 0. For a button inside a form
    // inside a window, this answers the window's client data, not the button's.
    return UI_get_client_data(widget);
}

}  // namespace kandor
