#pragma once
// The base of every interaction mode's manager: it turns the pointer and key
// events that the mode's event states take from the 3D views into
// selection changes, handles and moves. It holds what every mode shares,
// the pointer thresholds, the selection operations and the default of every
// virtual operation; moves, handles, menus and value forms drive the frame
// of reference, and do nothing without one.
// Implemented in gfx_graphics_manager.cpp,
// gfx_manager_selection.cpp, gfx_manager_box_select.cpp,
// gfx_manager_update.cpp, gfx_manager_moves.cpp, gfx_manager_handles.cpp
// and gfx_manager_menus.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/managers/selection/gfx_selection_flags.h"
#include "model/elements/wrappers/muvo_element_list.h"

class KRV_Observable;
class MUVO_Element;
class MUVO_PipeElement;

namespace krv {

class GFX_FrameOfRef;
class GFX_Graphical;
class GFX_Movemode;
class GFX_SelectBox;
class GFX_SelectCube;
class GFX_Undoable;
class MenuItem;
class V3_EventState;
class V3_Popup;
class V3_View;

// The pick states of a move.
namespace pick_state {
enum : int32_t { IDLE = 0, NUDGED = 1, MODE_DRAG = 2, FEATURE_ONLY = 3 };
}

// The manager's own segment hangs below this one and carries these.
inline constexpr std::array<int32_t, 2> kFeedbackParent{30, 0};
inline constexpr int32_t kFeedbackSecondWord = 1000;
inline constexpr int32_t kHandleColour = static_cast<int32_t>(0x80de00deU);

class GFX_GraphicsManager {
public:
    GFX_GraphicsManager();
    GFX_GraphicsManager(const GFX_GraphicsManager&) = delete;
    GFX_GraphicsManager& operator=(const GFX_GraphicsManager&) = delete;

    // ---- Virtual operations, in slot order -------------------------------------------
    virtual ~GFX_GraphicsManager();                                            // 0
    virtual void initialise() = 0;                                             // 1
    virtual void deactivate() {}                                               // 2
    virtual void activate() {}                                                 // 3
    virtual void reset() = 0;                                                  // 4
    virtual void clearEventHandlers() = 0;                                     // 5
    virtual void redrawHandle(V3_View* view);                                  // 6
    virtual void setAxisLength(double length);                                 // 7
    virtual bool isSectionPlane() { return false; }                            // 8
    virtual void showHandleMenu(V3_View* view);                                // 9
    virtual void showFeatureMenu(V3_View* view);                               // 10
    // Whether a drag of the handle started.
    virtual bool StartDragHandle(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) { return false; }  // 11
    virtual void StopDragHandle() {}                                           // 12
    virtual void ReverseAlignment(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}  // 13
    virtual void startMove(const GFX_Movemode* mode, bool flag, const D3_Point& start, const GFX_Movemode* second,
                           const D3_Vector& vector);                           // 14
    virtual void startMove(const GFX_Movemode* mode, bool flag);               // 15
    virtual void startRotate(const GFX_Movemode* rotation, bool flag, const GFX_Movemode* axis);  // 16
    virtual void makeMove(double* /*value*/, V3_View* /*view*/) {}                     // 17
    virtual void makeMove(const D3_Vector& /*vector*/, V3_View* /*view*/) {}           // 18
    virtual void makeMove(const D3_Point& /*position*/, V3_View* /*view*/) {}          // 19
    virtual void makeMove(V3_View* /*view*/) {}                                    // 20
    virtual void endMove() {}                                                  // 21
    virtual void quitMove() {}                                                 // 22
    virtual void nudgeMove(double direction, V3_View* view);                   // 23
    virtual void fineNudgeMove(double direction, V3_View* view);               // 24
    virtual void quitHandleEvent() {}                                          // 25
    virtual bool isNoMove();                                                   // 26
    virtual void ClearSelection();                                             // 27
    // Where a typed offset along the mode's axis, or a typed leg length,
    // takes the handle; false when the manager's constraint refuses it.
    virtual bool checkConstrainedMove(double /*distance*/, V3_View* /*view*/, const GFX_Movemode& /*mode*/,
                                      D3_Point& /*position*/) {
        return false;
    }  // 28
    virtual bool checkLegLength(double /*length*/, V3_View* /*view*/, const GFX_Movemode& /*mode*/,
                                D3_Point& /*position*/) {
        return false;
    }  // 29
    virtual int32_t fillContextMenu(GFX_Graphical* object);                    // 30
    virtual void makeSelectionContextMenu(GFX_Graphical* object);              // 31
    virtual void Update(KRV_Observable* observable);                           // 32
    virtual bool startBoxSelect(int32_t x, int32_t y, V3_View* view);          // 33
    virtual void endBoxSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract);  // 34
    virtual bool stopBoxPopup(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract);  // 35
    virtual void selectInCube(V3_View* view);                                  // 36
    virtual void setCubeVisible(bool visible);                                 // 37
    virtual void endCubeSelect(bool keep);                                     // 38
    virtual void setPressPositionHook(int32_t x, int32_t y) { setPressPosition(x, y); }  // 39
    virtual bool selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick);  // 40
    virtual void StopSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick);  // 41
    virtual void SwitchFeatureHighlighting();                                  // 42
    virtual void SetFeatureMove(int32_t x, int32_t y, V3_View* view);          // 43
    virtual void setHandleMoveFlag(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}     // 44
    virtual void featurePopup(int32_t x, int32_t y, V3_View* view);            // 45
    virtual void checkGraphicalFeature(int32_t x, int32_t y, V3_View* view);   // 46
    virtual void reselect();                                                   // 47
    virtual void discardSelection(bool keep);                                  // 48
    virtual void boxSelectWhole(bool wholly);                                  // 49
    virtual void hideOrRemoveSelection(bool hide);                             // 50
    virtual void setWhollyWithin(bool wholly);                                 // 51
    virtual void clipToSelectCube();                                           // 52
    virtual void selectAllWithCube();                                          // 53
    virtual void selectAll();                                                  // 54
    virtual void setCubeHandles(bool wire);                                    // 55
    virtual bool isWhollyWithin() { return wholly_within_; }                   // 56
    virtual D3_Transform handleTransform();                                    // 57
    virtual void remakeHandle(V3_View* /*view*/, const D3_Transform& /*transform*/) {}  // 58
    virtual void makeHandleOnItem(V3_View* view);                              // 59
    virtual void clearHandles();                                               // 60
    virtual bool pickHandle(int32_t x, int32_t y, V3_View* view);              // 61
    virtual void SwitchDerivedPlane(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {}    // 62
    virtual bool isHandle(const std::array<int32_t, 2>& segment);              // 63
    virtual void setHandleColour(int32_t colour);                              // 64
    virtual void setTemporaryHandleOnly(bool handle_only);                     // 65
    virtual void cancelBoxSelect();                                            // 66
    virtual void quitAndResetViews();                                          // 67
    virtual void updateCursor(V3_View* view);                                  // 68
    virtual void showPickedName(int32_t x, int32_t y, V3_View* view);          // 69
    virtual bool acceptsSelection(const MUVO_ElementList& /*members*/) { return true; }  // 70
    virtual void pickedElements(MUVO_ElementList& list);                       // 71
    virtual void showSelectionPopup(V3_View* view, GFX_Graphical* object, bool with_select_string);  // 72
    virtual MUVO_Element* setCurrentElement();                                 // 73
    virtual void showContextMenu(GFX_Graphical* object, bool with_select_string);  // 74
    virtual void applyToSelection1(int32_t /*colour*/) {}                          // 75
    virtual void applyToSelection2(int32_t /*transparency*/) {}                    // 76
    virtual void modifyModeEnabledChanged(bool /*enabled*/) {}                     // 77
    virtual void dragPositionTo(bool handle_only, const GFX_Movemode* mode, int32_t feature_pick_mode);  // 78
    virtual void setDirection(const GFX_Movemode* axis, const GFX_Movemode* rotation);  // 79
    virtual void setLegLength(const GFX_Movemode& mode);                       // 80
    virtual void dragRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis,
                              int32_t feature_pick_mode);                      // 81
    virtual void setConstrainedMove(const GFX_Movemode& mode);                 // 82
    virtual void fixPosition(bool handle_only, const GFX_Movemode* mode, const D3_Point& position);  // 83
    virtual void fixPositionTo(bool handle_only, const GFX_Movemode* mode);    // 84
    virtual void setPosition(bool absolute, double value);                     // 85
    virtual void setRotation(const GFX_Movemode* rotation, const GFX_Movemode* axis);  // 86
    virtual void fixRotateTo(bool handle_only, const GFX_Movemode* rotation, const GFX_Movemode* axis);  // 87
    virtual void bindValueFormGadget(int32_t form, int32_t gadget, std::string_view name);  // 88
    virtual void restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                                  const D3_Transform& transform);              // 89
    virtual void createUndoable(GFX_Undoable*& /*record*/) {}                      // 90
    virtual GFX_FrameOfRef* createFrameOfRef() = 0;                            // 91
    virtual bool checkMoveValue() { return false; }                            // 92
    virtual void dragPickAndMove(int32_t x, int32_t y, V3_View* /*view*/) { setPressPosition(x, y); }  // 93
    virtual void completeUndoable(GFX_Undoable* record);                       // 94
    virtual void drawListMembers(MUVO_ElementList& list);                      // 95

    // ---- Pointer thresholds and the press position ----------------------------------
    void setPressPosition(int32_t x, int32_t y);
    std::array<int32_t, 2> pressPosition() const { return {press_x_, press_y_}; }
    // The octagonal distance from the press position over 2 pixels.
    bool isDrag(int32_t x, int32_t y) const;
    // That distance strictly between 30 and 120.
    bool isInSnapRange(int32_t x, int32_t y) const;
    void movePressPosition(int32_t x, int32_t y);

    // ---- Pointer operations of the handle event state --------------------------------
    void pressAt(int32_t x, int32_t y, V3_View* view);
    void dragAt(int32_t x, int32_t y, V3_View* view);
    void dragAt2(int32_t x, int32_t y, V3_View* view);
    void endHandleEvent(bool keep, V3_View* view);
    void releaseAt(V3_View* view);
    void startDragFromHere(int32_t x, int32_t y, V3_View* view);
    void toggleHandleOnly();
    void endMoveAndFeatureOnly();
    bool pickFeatureAt(int32_t x, int32_t y, V3_View* view);
    int32_t pickState() const { return pick_state_; }
    void setPickState(int32_t state) { pick_state_ = state; }
    void restoreFeatureHighlight();
    void featureDragAt(int32_t x, int32_t y, V3_View* view);
    // The feature manager's pick at the pointer, which becomes the press
    // position.
    void pickFeatureAndAnchor(int32_t x, int32_t y, V3_View* view);

    // ---- Moves, handles and their temporary states ----------------------------------
    // The frame's show switches: feedback text, move relationship, start
    // feedback.
    void setFrameMode1(bool on);
    void setFrameMode2(bool on);
    void setFrameMode3(bool on);
    // The angle form's value callback: false for an angle outside
    // (-360, 360) or not finite, with nothing moved.
    bool rotateBy(double angle, bool end);
    bool isHandleAt(int32_t x, int32_t y, V3_View* view);
    void lockFrame(bool on);
    // Null without a frame.
    const GFX_Movemode* currentMoveMode() const;
    void setFeatureOnlyMode(bool on);
    void setTemporaryFeatureHighlight(bool on);
    // The handle back where the move began, without a feature.
    void setOriginalPosition();
    // The handle's place in the status area, with the feature snapped to.
    void showFeedbackText();
    std::string handleText() const;
    std::string localText() const;
    std::string worldXYZText() const;
    void colourElement(const MUVO_Element* element, int32_t colour);
    virtual void connectPrevious(int32_t /*argument*/) {}
    virtual void connectNext(int32_t /*argument*/) {}
    void refreshIncrementForm();

    // ---- The context menu's items and the feedback segment -----------------------------
    // Null past the end.
    MenuItem* menuEntry(int32_t index) const;
    int32_t menuSize() const { return static_cast<int32_t>(menu_items_.size()); }
    void clearMenu();
    V3_Popup& popup() const { return *popup_; }
    void markPointer(int32_t x, int32_t y);
    void blinkElement(const std::array<int32_t, 2>& segment);
    void clearFeedbackSegment();

    // ---- Selection -------------------------------------------------------------------
    void setSelection(const MUVO_ElementList& list, V3_View* view);
    void saveSelection();
    void restoreSelection(V3_View* view);
    void clearSelect();
    const MUVO_ElementList& savedSelection() const { return saved_selection_; }
    void setFrameFlag(bool moved);
    // The selection repaired against the changed and removed elements; a
    // changed one is followed by the mode.
    void repairSelection(const MUVO_ElementList& changed, const MUVO_ElementList& removed);
    // The element's descendants selected, and followed by the mode.
    void setAncestor(const MUVO_Element* element);
    void selectConnected(const MUVO_Element* element);
    void selectLeg(const MUVO_PipeElement* element);
    // The selection's movable flag, recomputed.
    bool updateMovable();
    // The handle transform relative to the selection's current object (the
    // handle transform itself without one).
    D3_Transform handleTransformOfCurrent();

    // ---- Limits boxes the views zoom to (empty when there is none) ----------------------
    // The current database element with everything below it.
    D3_Limits viewLimits() const;
    D3_Limits drawListLimits() const;
    D3_Limits selectionLimits() const;
    // The element that the segment is named by.
    D3_Limits pickedSegmentLimits(const std::array<int32_t, 2>& segment) const;

    // ---- Settings read by the commands -----------------------------------------------
    int32_t ghostMode() const { return ghost_mode_; }
    void setGhostMode(int32_t mode) { ghost_mode_ = mode; }
    int32_t handleColour() const { return handle_colour_; }
    void setBoxType(bool rectangle) { box_type_ = rectangle; }
    bool handleOnly() const { return handle_only_; }
    void setHandleOnly(bool handle_only) { handle_only_ = handle_only; }
    bool featureOnlyMode() const { return feature_only_; }
    std::array<int32_t, 2> feedbackSegment() const { return feedback_segment_; }
    int32_t frameSegmentNumber() const { return frame_segment_; }
    GFX_FrameOfRef* frameOfRef() const { return frame_.get(); }

protected:
    // The base step of every mode's initialise: a second segment number for
    // the mode's frame, and moves that take the selection along.
    void resetFeatureState();
    void dragAtEnding(int32_t x, int32_t y, V3_View* view, int32_t ending_state);
    // The frame's move quit; then the feedback text, the view's mouse,
    // feature-only mode, the frame's show switches and the temporary states
    // are given back, whether a move was going or not. The quit of the
    // managers that edit with a tripod handle.
    void quitMoveAndRestore();

    MUVO_ElementList saved_selection_;
    std::unique_ptr<MUVO_Element> saved_current_;
    D3_Transform saved_handle_transform_;
    std::array<int32_t, 2> feedback_segment_{};
    std::unique_ptr<GFX_FrameOfRef> frame_;
    std::vector<std::unique_ptr<MenuItem>> menu_items_;
    int32_t pick_state_ = pick_state::IDLE;
    int32_t frame_segment_ = 0;
    bool feature_only_ = false;
    // The last hover found the pointer on a part of the handle.
    bool over_handle_ = false;
    int32_t ghost_mode_ = 1;
    int32_t handle_colour_ = kHandleColour;
    std::unique_ptr<GFX_SelectBox> select_box_;
    std::unique_ptr<GFX_SelectCube> select_cube_;
    int32_t press_x_ = 0;
    int32_t press_y_ = 0;
    bool wholly_within_ = true;
    bool box_type_ = true;
    bool handle_only_ = true;
    bool handle_only_remembered_ = false;
    bool remembered_handle_only_ = false;
    bool highlight_remembered_ = false;
    bool remembered_highlight_ = false;
    GFX_SelectionFlags rectangle_flags_;
    std::unique_ptr<V3_EventState> handle_event_state_;
    std::unique_ptr<V3_Popup> popup_;
};

}  // namespace krv
