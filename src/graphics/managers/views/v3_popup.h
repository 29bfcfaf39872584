#pragma once
// Popup menus of the views: the builder that wraps one toolkit popup and
// finds its items by code, the view context menu the registry shows, and
// the module's own view context menu.
// Implemented in v3_popup.cpp and v3_korval_view_popup.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/kandor/widgets.h"

namespace krv {

class V3_Popup {
public:
    V3_Popup() = default;
    // Made with its owner: the menu exists at once.
    explicit V3_Popup(const void* owner) { init(owner); }
    // Wraps a menu made elsewhere; it is never shown through this builder.
    V3_Popup(int32_t menu, const void* owner) : owner_(owner), menu_(menu), disabled_(true) {}
    ~V3_Popup();
    V3_Popup(const V3_Popup&) = delete;
    V3_Popup& operator=(const V3_Popup&) = delete;

    void init(const void* owner);
    int32_t menu() const { return menu_; }
    bool disabled() const { return disabled_; }
    void show();
    void clear();

    // Items on the popup itself; each answers the new item (a pull-right
    // its submenu).
    int32_t addItem(std::string_view label, void* handle, kandor::WidgetCallback callback, bool enabled);
    int32_t addToggle(std::string_view label, void* handle, kandor::WidgetCallback callback, bool state,
                      bool enabled);
    int32_t addSeparator();
    int32_t addPullright(std::string_view label, bool enabled);
    // The same on a submenu.
    int32_t addItemTo(int32_t submenu, std::string_view label, void* handle, kandor::WidgetCallback callback,
                      bool enabled);
    int32_t addToggleTo(int32_t submenu, std::string_view label, void* handle, kandor::WidgetCallback callback,
                        bool state, bool enabled);
    int32_t addSeparatorTo(int32_t submenu);
    int32_t addPullrightTo(int32_t submenu, std::string_view label, bool enabled);
    // Told when a pull-right's entries are all added; the toolkit's menus
    // need nothing then.
    void noop() {}

    // Items by code; a code without an item is ignored (found as -1).
    void setItem(int32_t code, int32_t item) { items_[code] = item; }
    int32_t findItem(int32_t code) const;
    void clearItems() { items_.clear(); }
    void setItemSensitive(int32_t code, bool on);
    void setItemToggle(int32_t code, bool on);

private:
    const void* owner_ = nullptr;
    int32_t menu_ = 0;
    bool owns_menu_ = false;  // made by init, not a menu it was given
    bool disabled_ = false;
    std::map<int32_t, int32_t> items_;
};

class V3_View;

class V3_ViewPopup {
public:
    V3_ViewPopup();
    virtual ~V3_ViewPopup();
    V3_ViewPopup(const V3_ViewPopup&) = delete;
    V3_ViewPopup& operator=(const V3_ViewPopup&) = delete;

    virtual void build() = 0;
    // Sets the items' states for the view, just before it is shown.
    virtual void updateItems(V3_View* view) = 0;
    void show() { builder_->show(); }
    // The toolkit menu shown.
    int32_t menu() const { return builder_->menu(); }
    V3_Popup& builder() { return *builder_; }

private:
    std::unique_ptr<V3_Popup> builder_;
};

// The mouse modes, zoom, walk and centre targets, saved views and the
// preset directions, each bound to its view command.
class V3_KorvalViewPopup : public V3_ViewPopup {
public:
    void build() override;
    void updateItems(V3_View* view) override;
};

}  // namespace krv
