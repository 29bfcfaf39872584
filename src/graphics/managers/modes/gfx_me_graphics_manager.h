#pragma once
// The manager of the model editor: the selected elements are moved and
// rotated with the handle, snapped to features of other elements, nudged by
// keys and placed by typed values; every move that changes the model is one
// undo step. The handle's events come through its handle event state,
// subscribed exactly while a frame of reference exists.
// Implemented in gfx_me_graphics_manager.cpp and gfx_me_moves.cpp.
#include <memory>

#include "graphics/managers/modes/gfx_auto_manager.h"

namespace krv {

class V3_BoxEventState;
class V3_FeatureEventState;
class V3_SelectionEventState;

class GFX_ME_GraphicsManager : public GFX_AutoManager {
public:
    GFX_ME_GraphicsManager();
    ~GFX_ME_GraphicsManager() override;

    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    void redrawHandle(V3_View* view) override;
    bool StartDragHandle(int32_t x, int32_t y, V3_View* view) override;
    void StopDragHandle() override;
    void ReverseAlignment(int32_t x, int32_t y, V3_View* view) override;
    void startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) override;
    void makeMove(double* value, V3_View* view) override;
    void makeMove(const D3_Vector& direction, V3_View* view) override;
    void makeMove(const D3_Point& position, V3_View* view) override;
    void makeMove(V3_View* view) override;
    void endMove() override;
    void quitHandleEvent() override;
    int32_t fillContextMenu(GFX_Graphical* object) override;
    void remakeHandle(V3_View* view, const D3_Transform& transform) override;
    void SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) override;
    bool acceptsSelection(const MUVO_ElementList& /*members*/) override { return true; }
    void createUndoable(GFX_Undoable*& record) override;
    GFX_FrameOfRef* createFrameOfRef() override;
    void dragPickAndMove(int32_t x, int32_t y, V3_View* view) override;

    // The handle's X axis turned to world X and its Y axis to world Y.
    void orientateToWorld();

private:
    std::unique_ptr<V3_SelectionEventState> selection_state_;
    std::unique_ptr<V3_BoxEventState> box_state_;
    std::unique_ptr<V3_FeatureEventState> feature_state_;
};

// The direction commands, for any manager through its slots: the axis
// turned to the direction, or to the current feature's.
void gfx_fix_direction(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis,
                       const D3_Vector& direction);
void gfx_fix_direction_to_feature(GFX_GraphicsManager* manager, bool handle_only, const GFX_Movemode* axis);

}  // namespace krv
