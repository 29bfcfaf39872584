/*
 * Builds popup menus out of toolkit calls and maps item codes to toolkit items, so that an entry
 * can be greyed or ticked later by its code. Adding to the popup itself goes through the same
 * routines as adding to a submenu, with the popup's own menu as the target. Adding an entry does
 * not give it a code; that takes a separate setItem(). Showing a popup switches pointer motion
 * events off, and its close callback switches them on again.
 */
#include "graphics/managers/views/v3_popup.h"

#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "ui/forms/fmgadget/gadget_words.h"

namespace krv {
namespace {

constexpr int32_t kPopupClosed = 20;
constexpr int32_t kActivated = 4;
constexpr int32_t kToggleChanged = 5;

// Pointer motion is off while a popup is up.
int popup_closed(void* /*object*/, int32_t reason) {
    if (reason == kPopupClosed) kandor::UI_set_pointer_motion_events(1);
    return 1;
}

void grey_unless(int32_t item, bool enabled) {
    // An enabled item is left as the toolkit made it. Item 0 means that none was made, so there is
    // nothing to grey.
    if (!enabled && item != 0) kandor::UI_set_int(item, widget_property::SENSITIVE, 0);
}

}  // namespace

// The popup made here goes with its builder: a fence's box, made for each
// fence, would otherwise leave one toolkit window behind each time.
V3_Popup::~V3_Popup() {
    items_.clear();
    if (menu_ == 0 || !kandor::UI_widget_exists(menu_)) return;
    if (owns_menu_) {
        kandor::UI_destroy_widget(menu_);
    } else {
        // A wrapped menu was not made here, so it loses its entries but stays in existence.
        kandor::UI_clear_menu(menu_);
    }
}

// The owner is the object the menu is for; the toolkit's popups here have
// no parent widget, so it is kept only to say whose menu this is.
void V3_Popup::init(const void* owner) {
    owner_ = owner;
    if (owns_menu_ && menu_ != 0 && kandor::UI_widget_exists(menu_)) kandor::UI_destroy_widget(menu_);
    menu_ = kandor::UI_create_popup(0, "Popup", 0);
    // If no popup could be made, menu_ is 0 and show() does nothing.
    owns_menu_ = menu_ != 0;
    disabled_ = false;
    if (menu_ != 0) kandor::UI_set_callback(menu_, kPopupClosed, popup_closed);
}

void V3_Popup::show() {
    // Leaving before the switch-off matters: with no popup up, no close event would come to turn
    // motion on again.
    if (disabled_ || menu_ == 0) return;
    kandor::UI_set_pointer_motion_events(0);
    kandor::UI_show_popup(menu_);
}

void V3_Popup::clear() {
    // The codes stay in the map until clearItems() is called.
    if (menu_ != 0) kandor::UI_clear_menu(menu_);
}

int32_t V3_Popup::addItem(std::string_view label, void* handle, kandor::WidgetCallback callback, bool enabled) {
    return addItemTo(menu_, label, handle, callback, enabled);
}

int32_t V3_Popup::addToggle(std::string_view label, void* handle, kandor::WidgetCallback callback, bool state,
                            bool enabled) {
    return addToggleTo(menu_, label, handle, callback, state, enabled);
}

int32_t V3_Popup::addSeparator() { return addSeparatorTo(menu_); }

int32_t V3_Popup::addPullright(std::string_view label, bool enabled) { return addPullrightTo(menu_, label, enabled); }

int32_t V3_Popup::addItemTo(int32_t submenu, std::string_view label, void* handle, kandor::WidgetCallback callback,
                            bool enabled) {
    const int32_t item = kandor::UI_add_menu_item(submenu, handle, 0, label);
    if (item == 0) return 0;
    kandor::UI_set_callback(item, kActivated, callback);
    grey_unless(item, enabled);
    return item;
}

int32_t V3_Popup::addToggleTo(int32_t submenu, std::string_view label, void* handle, kandor::WidgetCallback callback,
                              bool state, bool enabled) {
    const int32_t item = kandor::UI_add_menu_toggle(submenu, handle, 0, label);
    if (item == 0) return 0;
    // The starting state is set before the callbacks are attached, so setting it cannot call them.
    kandor::UI_set_int(item, widget_property::VALUE, state ? 1 : 0);
    kandor::UI_set_callback(item, kActivated, callback);
    // One callback serves both reasons and can tell them apart by the reason it is passed.
    kandor::UI_set_callback(item, kToggleChanged, callback);
    grey_unless(item, enabled);
    return item;
}

int32_t V3_Popup::addSeparatorTo(int32_t submenu) { return kandor::UI_add_menu_separator(submenu); }

int32_t V3_Popup::addPullrightTo(int32_t submenu, std::string_view label, bool enabled) {
    const int32_t pullright = kandor::UI_add_pullright(submenu, label);
    grey_unless(pullright, enabled);
    return pullright;
}

int32_t V3_Popup::findItem(int32_t code) const {
    const auto found = items_.find(code);
    return found != items_.end() ? found->second : -1;
}

void V3_Popup::setItemSensitive(int32_t code, bool on) {
    // Testing for more than 0 skips both an unknown code (-1) and an entry stored as 0 because its
    // creation failed.
    if (const int32_t item = findItem(code); item > 0) kandor::UI_set_int(item, widget_property::SENSITIVE, on ? 1 : 0);
}

void V3_Popup::setItemToggle(int32_t code, bool on) {
    if (const int32_t item = findItem(code); item > 0) kandor::UI_set_int(item, widget_property::VALUE, on ? 1 : 0);
}

// The builder only keeps the address, so handing over a half-built object does no harm here.
V3_ViewPopup::V3_ViewPopup() : builder_(std::make_unique<V3_Popup>(this)) {}

V3_ViewPopup::~V3_ViewPopup() = default;

}  // namespace krv
