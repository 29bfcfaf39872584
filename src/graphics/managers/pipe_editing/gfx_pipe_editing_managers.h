#pragma once
// The managers of quick pipe routing (mode 4) and pipe component
// modification (mode 5): what the graphics layer calls of them. Both
// follow the selection like the model editor.
// Implemented in graphics/managers/pipe_editing/pending.cpp until the modes
// are built: their own operations do nothing and pickHandle2 hits nothing.
#include <cstdint>
#include <vector>

#include "geometry/values/d3_point_vector.h"

#include "graphics/managers/modes/gfx_auto_manager.h"

namespace krv {

class GFX_QP_GraphicsManager : public GFX_AutoManager {
public:
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    GFX_FrameOfRef* createFrameOfRef() override;

    void setShowCompleteRouteFeedback(bool on);
    void setRoutingVectorToPickedDirection();
    void switchDisplayInfoType(int32_t x, int32_t y, V3_View* view);
    void DisplayOffsetHandles(int32_t x, int32_t y, V3_View* view);
    void SwitchPlaneOffsetFromFeature(int32_t x, int32_t y, V3_View* view);
    // The quick-routing handle's own pick.
    bool pickHandle2(int32_t x, int32_t y, V3_View* view);

    // What the frames and handles ask of the manager during a drag.
    bool getShowCompleteRouteFeedback() const;
    bool inactiveHandlePicked() const;
    bool isStartHandleHead() const;
    bool isEndHandleTail() const;
    // The points of the completed route between the two handles, or of the
    // route that connecting to the picked feature and completing would
    // make; the number of corners, -1 for none.
    int32_t getIntersectionsForCompleteRoute(std::vector<D3_Point>& points);
    int32_t getConnectAndCompleteRoutePoints(std::vector<D3_Point>& points);
};

class GFX_PCM_GraphicsManager : public GFX_AutoManager {
public:
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    GFX_FrameOfRef* createFrameOfRef() override;

    void DragHandleToArriveLeave(int32_t x, int32_t y, V3_View* view);
    // The feature highlighting given back, then the end-of-drag menu.
    void showEndDragMenu(V3_View* view);
};

}  // namespace krv
