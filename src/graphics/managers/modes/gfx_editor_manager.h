#pragma once
// What the model editor and the equipment editor share: the selected
// elements moved and rotated with a tripod handle, snapped to features of
// other elements, nudged by keys and placed by typed values, every move that
// changes the model one undo step. The two differ in their base (the model
// editor follows the selection from mode to mode, the equipment editor stays
// until a command leaves it), their frame of reference and their trace
// texts; each says so through the hooks below.
// Implemented in gfx_editor_moves.cpp, for the two bases only.
#include <cstdint>
#include <memory>

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/modes/gfx_auto_manager.h"

namespace krv {

class V3_BoxEventState;
class V3_FeatureEventState;
class V3_SelectionEventState;

// The traced operations of an editor's moves.
enum class editor_trace { MAKE_MOVE, END_MOVE, QUIT_HANDLE_EVENT, REMAKE_HANDLE, SWITCH_DERIVED_PLANE };

// A trace text and the flag it is traced on; a null text is not traced.
struct GFX_EditorTrace {
    int channel = 0;
    const char* text = nullptr;
};

template <class Base>
class GFX_EditorManager : public Base {
public:
    GFX_EditorManager();
    ~GFX_EditorManager() override;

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
    void remakeHandle(V3_View* view, const D3_Transform& transform) override;
    void SwitchDerivedPlane(int32_t x, int32_t y, V3_View* view) override;
    GFX_FrameOfRef* createFrameOfRef() override;
    void dragPickAndMove(int32_t x, int32_t y, V3_View* view) override;

    // The handle's X axis turned to world X and its Y axis to world Y.
    void orientateToWorld();

protected:
    // A new frame of the editor's kind on the frame segment.
    virtual std::unique_ptr<GFX_FrameOfRef> newFrame() const = 0;
    // The frame's turn by a typed angle, and its next plane through the
    // feature picked at (x, y).
    virtual void nudgeFrame(double value) = 0;
    virtual void deriveFramePlane(int32_t x, int32_t y, V3_View* view) = 0;
    virtual GFX_EditorTrace traceOf(editor_trace operation) const = 0;

    std::unique_ptr<V3_SelectionEventState> selection_state_;
    std::unique_ptr<V3_BoxEventState> box_state_;
    std::unique_ptr<V3_FeatureEventState> feature_state_;

private:
    void pushFrameState();
};

extern template class GFX_EditorManager<GFX_AutoManager>;
extern template class GFX_EditorManager<GFX_GraphicsManager>;

}  // namespace krv
