#pragma once
// The draw-list manager the Tellan mode holds beside its section planes:
// selection with the selection cube, select all, the limits box and
// removal from the draw list, and never a handle.
// Implemented in gfx_idl_graphics_manager.cpp.
#include <cstdint>
#include <memory>

#include "graphics/managers/base/gfx_graphics_manager.h"

class MUVO_IDL_ElementFactory;

namespace krv {

// What the manager asks of the limits box drawn in its views.
class GFX_LimitsBoxObject {
public:
    virtual ~GFX_LimitsBoxObject() = default;
    // The cursor style for the pointer over the box.
    virtual int32_t cursorStyle(int32_t x, int32_t y, V3_View* view) = 0;
    virtual void redraw() = 0;
};

class GFX_IDL_GraphicsManager : public GFX_GraphicsManager {
public:
    GFX_IDL_GraphicsManager();
    ~GFX_IDL_GraphicsManager() override;

    void initialise() override {}
    void reset() override {}
    void clearEventHandlers() override {}
    void redrawHandle(V3_View* view) override;
    void showFeatureMenu(V3_View* /*view*/) override {}
    int32_t fillContextMenu(GFX_Graphical* object) override;
    void makeSelectionContextMenu(GFX_Graphical* object) override;
    void endCubeSelect(bool keep) override;
    void remakeHandle(V3_View* /*view*/, const D3_Transform& /*transform*/) override {}
    void makeHandleOnItem(V3_View* /*view*/) override {}
    void clearHandles() override {}
    bool pickHandle(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) override { return false; }
    bool isHandle(const std::array<int32_t, 2>& /*segment*/) override { return false; }
    MUVO_Element* setCurrentElement() override;
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }

    // Takes the object over; the one before is deleted.
    void setLimitsBoxObject(std::unique_ptr<GFX_LimitsBoxObject> object);
    // The cursor set for the limits box or the cube under the pointer: true
    // when one of them was there.
    bool hoverAt(int32_t x, int32_t y, V3_View* view);
    // The segment is one of this manager's cube.
    bool isCubeSegment(const std::array<int32_t, 2>& segment) const;
    MUVO_IDL_ElementFactory* elementFactory() const { return factory_.get(); }

private:
    std::unique_ptr<GFX_LimitsBoxObject> limits_box_;
    std::unique_ptr<MUVO_IDL_ElementFactory> factory_;
};

}  // namespace krv
