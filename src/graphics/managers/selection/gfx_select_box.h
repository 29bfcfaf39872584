#pragma once
// The rectangle (fence) a manager selects with in a 3D view: everything it
// touches, or only what lies wholly within it, and the popup offered when
// it was dragged with the second button.
// Implemented in gfx_select_box.cpp.
#include <cstdint>
#include <memory>

#include "model/elements/wrappers/muvo_element_list.h"

namespace krv {

class V3_Popup;
class V3_View;

class GFX_SelectBox {
public:
    GFX_SelectBox();
    ~GFX_SelectBox();
    GFX_SelectBox(const GFX_SelectBox&) = delete;
    GFX_SelectBox& operator=(const GFX_SelectBox&) = delete;

    void startSelectBox(int32_t x, int32_t y, bool wholly, V3_View* view);
    // The rubber band ended at (x, y): what it selects by the stored rule.
    void endSelect(int32_t x, int32_t y, V3_View* view, MUVO_ElementList& list);
    // The last rectangle again by the rule given; the stored one stays.
    void reselect(bool wholly, V3_View* view, MUVO_ElementList& list);
    void endSelectBox(int32_t x, int32_t y, bool wholly, V3_View* view, MUVO_ElementList& list);
    // What the rectangle touches; equal corners run from the rubber band's
    // corner to that point.
    void getFenceSelection(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1, V3_View* view);
    void pickRectangle(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool inside,
                       V3_View* view);
    void getPickedObjects(MUVO_ElementList& list);
    // What the rectangle touches leaves the list, with its implied tube.
    void unpickRectangle(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1, V3_View* view);
    void stopPopup(int32_t x, int32_t y, V3_View* view);

    bool whollyWithin() const { return wholly_within_; }
    V3_Popup& popup() { return *popup_; }
    int32_t segmentNumber() const { return segment_number_; }

private:
    int32_t segment_number_;
    double end_x_ = 0.0;
    double end_y_ = 0.0;
    bool wholly_within_ = true;
    std::unique_ptr<V3_Popup> popup_;
};

}  // namespace krv
