#pragma once
// Popup menus of the views: the view context menu the registry shows, and
// the builder every graphics manager fills for its selection. So far
// neither holds an item.
// Implemented in graphics/managers/pending.cpp.
#include <cstdint>

namespace krv {

class GFX_GraphicsManager;
class V3_View;

class V3_ViewPopup {
public:
    virtual ~V3_ViewPopup() = default;
    // Sets the items' states for the view.
    virtual void updateItems(V3_View* view) = 0;
    // The toolkit menu shown.
    virtual int32_t menu() const = 0;
};

class V3_KorvalViewPopup : public V3_ViewPopup {
public:
    void build();
    void updateItems(V3_View* view) override;
    int32_t menu() const override { return menu_; }

private:
    int32_t menu_ = 0;
};

class V3_Popup {
public:
    explicit V3_Popup(GFX_GraphicsManager* owner);
    void clear();
    void show(V3_View* view);
};

}  // namespace krv
