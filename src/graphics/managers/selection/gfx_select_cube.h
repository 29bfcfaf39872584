#pragma once
// The select cube: a rectangle dragged in a view and the depth of what it
// encloses become a box in model space, drawn with arrows on its faces to
// drag; what is visible inside it, wholly or also partly, is selected, and
// a popup on it accepts it, clips the views to it or changes its rule.
// Implemented in gfx_select_cube.cpp.
#include <array>
#include <cstdint>
#include <memory>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "model/elements/wrappers/muvo_element_list.h"

namespace krv {

class GFX_CubeGraphic;
class GFX_GraphicsManager;
class V3_CubeEventState;
class V3_Popup;
class V3_View;

class GFX_SelectCube {
public:
    explicit GFX_SelectCube(GFX_GraphicsManager* manager);
    // With a box around the limits, fitted to the current view.
    GFX_SelectCube(GFX_GraphicsManager* manager, const D3_Limits& limits);
    ~GFX_SelectCube();
    GFX_SelectCube(const GFX_SelectCube&) = delete;
    GFX_SelectCube& operator=(const GFX_SelectCube&) = delete;

    void startSelectBox(int32_t x, int32_t y, bool wholly, V3_View* view);
    void endSelect(int32_t x, int32_t y, V3_View* view, MUVO_ElementList& list);
    // A rubber band of more than 10 pixels either way becomes the box.
    void endSelectBox(int32_t x, int32_t y, V3_View* view, MUVO_ElementList& list);
    void doSelectCube(V3_View* view, MUVO_ElementList& list);
    // A slab one model unit thick just inside the face at p (inwards n, as
    // large as the face by r and s): what is in it leaves the list.
    void unpickCube(MUVO_ElementList& list, const D3_Point& p, const D3_Vector& n, const D3_Vector& r,
                    const D3_Vector& s, V3_View* view);
    void stopPopup(int32_t x, int32_t y, V3_View* view);
    void reselect(V3_View* view, MUVO_ElementList& list);
    void reselectWhollyWithin(bool wholly, V3_View* view, MUVO_ElementList& list);
    std::array<D3_Point, 6> getFaces() const;
    void showCube(bool shown);
    void setWireLook(bool wire);
    void scaleHandles(V3_View* view);
    int32_t pickFace(int32_t x, int32_t y, V3_View* view);
    void dragFace(int32_t x, int32_t y, V3_View* view);
    void dropFace(int32_t x, int32_t y, V3_View* view);
    void restoreCube(V3_View* view);
    void removeCube(V3_View* view);
    bool hasCube() const { return cube_ != nullptr; }
    static bool isCubeSegment(const std::array<int32_t, 2>& segment);

    // The rule for the next selection; the manager keeps it in step.
    void setWhollyWithin(bool wholly) { wholly_within_ = wholly; }
    bool whollyWithin() const { return wholly_within_; }
    bool selected() const { return selected_; }
    bool wireLook() const { return wire_look_; }
    const GFX_CubeGraphic* cube() const { return cube_.get(); }
    V3_Popup& popup() { return *popup_; }
    V3_CubeEventState& eventState() { return *event_state_; }

private:
    void getFenceSelection(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1, V3_View* view);
    void pickRectangle(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool inside,
                       V3_View* view);
    void getPickedObjects(MUVO_ElementList& list);
    void selectInVolume(MUVO_ElementList& list, V3_View* view, const std::array<D3_Point, 6>& points);

    int32_t picked_face_ = 0;
    std::unique_ptr<GFX_CubeGraphic> cube_;
    int32_t start_x_ = 0;
    int32_t start_y_ = 0;
    double end_x_ = 0.0;
    double end_y_ = 0.0;
    GFX_GraphicsManager* manager_;
    std::unique_ptr<V3_CubeEventState> event_state_;
    std::unique_ptr<V3_Popup> popup_;
    bool wholly_within_ = true;
    bool selected_ = false;
    bool rubber_band_ = false;
    bool wire_look_ = true;
};

}  // namespace krv
