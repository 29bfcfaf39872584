#pragma once
// The manager of the Tellan mode (mode 6): section planes and draw-list
// elements in one view. It owns a draw-list manager (selection cube, limits
// box) and a section-plane manager, keeps one of them current by what the
// user presses on (a plane or a plane's handle: the section planes; a box
// selection or anything else: the draw list) and hands almost every
// operation to the current one. V3_SectionPlaneEventState routes presses on
// planes to it. The first entry into the mode sets the module's linear
// increment to 1.0 for every mode, and switches the fine increment off.
// Implemented in gfx_tellan_graphics_manager.cpp (its own operations) and
// gfx_tellan_forwarding.cpp (the operations handed on).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/views/v3_event_state.h"

class MUVO_ElementFactory;
class MUVO_Tellan_ElementFactory;

namespace krv {

class GFX_IDL_GraphicsManager;
class GFX_SP_GraphicsManager;
class GFX_Tellan_GraphicsManager;
class V3_BoxEventState;
class V3_FeatureEventState;
class V3_SelectionEventState;

namespace sp_press_state {
enum : int32_t { IDLE = 0, LEFT = 1, RIGHT = 2 };
}

// Presses on section planes, for the Tellan manager.
class V3_SectionPlaneEventState final : public V3_EventState {
public:
    explicit V3_SectionPlaneEventState(GFX_Tellan_GraphicsManager* manager) : manager_(manager) {}
    int32_t start(V3_View* view, const V3_Event& event) override;
    int32_t popupStart(V3_View* view, const V3_Event& event) override;
    int32_t activate(V3_View* view) override;
    int32_t handle(V3_View* view, const V3_Event& event) override;
    bool accepts(V3_View* view, const V3_Event& event, const std::array<int32_t, 2>& picked) override;
    void reset() override { state_ = sp_press_state::IDLE; }
    std::string name() override { return "SECTIONPLANES"; }
    int32_t state() const { return state_; }

private:
    int32_t state_ = sp_press_state::IDLE;
    GFX_Tellan_GraphicsManager* manager_;
};

class GFX_Tellan_GraphicsManager : public GFX_GraphicsManager {
public:
    GFX_Tellan_GraphicsManager();
    ~GFX_Tellan_GraphicsManager() override;

    // ---- Its own behaviour ---------------------------------------------------------------
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    using GFX_GraphicsManager::isSectionPlane;
    // The segment is tagged as a section plane's.
    bool isSectionPlane(const std::array<int32_t, 2>& segment);
    bool startBoxSelect(int32_t x, int32_t y, V3_View* view) override;
    void setPressPositionHook(int32_t x, int32_t y) override;
    void checkGraphicalFeature(int32_t x, int32_t y, V3_View* view) override;
    bool pickHandle(int32_t x, int32_t y, V3_View* view) override;
    // Every segment with a negative tag: handles, aids, planes, the
    // selection cube and the limits box.
    bool isHandle(const std::array<int32_t, 2>& segment) override;
    void setRotation(const GFX_Movemode* rotation, const GFX_Movemode* axis) override;

    // ---- Sent to the section-plane manager ---------------------------------------------------
    void setHandleColour(int32_t colour) override;

    // ---- Sent to the current manager -------------------------------------------------------
    void redrawHandle(V3_View* view) override;
    void setAxisLength(double length) override;
    void showFeatureMenu(V3_View* view) override;
    bool StartDragHandle(int32_t x, int32_t y, V3_View* view) override;
    void StopDragHandle() override;
    void startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start, const GFX_Movemode* second,
                   const D3_Vector& vector) override;
    void startMove(const GFX_Movemode* mode, bool flag) override;
    void startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis) override;
    void makeMove(double* value, V3_View* view) override;
    void makeMove(const D3_Vector& vector, V3_View* view) override;
    void makeMove(const D3_Point& position, V3_View* view) override;
    void makeMove(V3_View* view) override;
    void endMove() override;
    void quitMove() override;
    void nudgeMove(double direction, V3_View* view) override;
    void quitHandleEvent() override;
    void ClearSelection() override;
    int32_t fillContextMenu(GFX_Graphical* object) override;
    void makeSelectionContextMenu(GFX_Graphical* object) override;
    void endBoxSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract) override;
    bool stopBoxPopup(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract) override;
    void selectInCube(V3_View* view) override;
    void setCubeVisible(bool visible) override;
    void endCubeSelect(bool keep) override;
    bool selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) override;
    void StopSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) override;
    void SwitchFeatureHighlighting() override;
    void reselect() override;
    void discardSelection(bool keep) override;
    void boxSelectWhole(bool wholly) override;
    void hideOrRemoveSelection(bool hide) override;
    void setWhollyWithin(bool wholly) override;
    void clipToSelectCube() override;
    void selectAllWithCube() override;
    void selectAll() override;
    void setCubeHandles(bool wire) override;
    bool isWhollyWithin() override;
    D3_Transform handleTransform() override;
    void remakeHandle(V3_View* view, const D3_Transform& transform) override;
    void makeHandleOnItem(V3_View* view) override;
    void clearHandles() override;
    void setTemporaryHandleOnly(bool handle_only) override;
    void cancelBoxSelect() override;
    void quitAndResetViews() override;
    void updateCursor(V3_View* view) override;
    void showPickedName(int32_t x, int32_t y, V3_View* view) override;
    void showSelectionPopup(V3_View* view, GFX_Graphical* object, bool with_select_string) override;
    MUVO_Element* setCurrentElement() override;
    void showContextMenu(GFX_Graphical* object, bool with_select_string) override;
    void dragPositionTo(bool handle_only, const GFX_Movemode* mode, int32_t feature_pick_mode) override;
    void setDirection(const GFX_Movemode* axis, const GFX_Movemode* rotation) override;
    void dragRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis,
                      int32_t feature_pick_mode) override;
    void setConstrainedMove(const GFX_Movemode& mode) override;
    void fixPosition(bool handle_only, const GFX_Movemode* mode, const D3_Point& position) override;
    void fixPositionTo(bool handle_only, const GFX_Movemode* mode) override;
    void setPosition(bool absolute, double value) override;
    void fixRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis) override;
    GFX_FrameOfRef* createFrameOfRef() override;

    // ---- Added -------------------------------------------------------------------------------
    // The angle form's callback: a turn of the selected plane.
    virtual bool rotatePlaneBy(double angle, bool end_move);

    void useDrawListManager();
    void useSectionPlaneManager();
    GFX_GraphicsManager* currentManager() const { return current_; }
    GFX_IDL_GraphicsManager& drawListManager() const { return *draw_list_; }
    GFX_SP_GraphicsManager& sectionPlaneManager() const { return *section_planes_; }
    V3_SectionPlaneEventState* sectionPlaneState() const { return section_plane_state_.get(); }

private:
    // The Tellan factory, once the mode has installed it.
    MUVO_Tellan_ElementFactory* tellanFactory();
    // The element factory of the current sub-manager.
    MUVO_ElementFactory* currentSubFactory() const;

    GFX_GraphicsManager* current_ = nullptr;
    std::unique_ptr<GFX_IDL_GraphicsManager> draw_list_;
    std::unique_ptr<GFX_SP_GraphicsManager> section_planes_;
    std::unique_ptr<V3_SelectionEventState> selection_state_;
    std::unique_ptr<V3_BoxEventState> box_state_;
    std::unique_ptr<V3_FeatureEventState> feature_state_;
    std::unique_ptr<V3_SectionPlaneEventState> section_plane_state_;
    MUVO_Tellan_ElementFactory* tellan_factory_ = nullptr;
    // The increments are set on the mode's first entry only.
    bool entered_ = false;
};

// The angle entry's callback: the manager's rotatePlaneBy.
bool gfx_tellan_rotate_callback(GFX_Tellan_GraphicsManager* manager, double angle, bool end_move);

}  // namespace krv
