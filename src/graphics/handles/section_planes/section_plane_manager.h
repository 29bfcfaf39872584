#pragma once
// The section-plane mode's manager: section planes are database elements
// drawn in the 3D views as markers, the outlines where they cut the
// displayed model's box and ticks and arrows on the side they cut away. A
// pick selects a whole plane, one point or one step edge of a stepped plane
// by the edit kind; the handle moves and turns it, the neighbouring points
// of a stepped plane follow, and every committed move is one undo step. The
// manager also clips the current view by a plane, reads and flips a 2D
// view's clip side, creates stepped planes point by point from picks and
// runs the section-plane editing operations.
// Implemented in gfx_sp_graphics_manager.cpp (construction, picks, the
// handle and its menu), gfx_sp_manager_moves.cpp (moves and undo),
// gfx_sp_drawing.cpp and gfx_sp_plane_segments.cpp (the planes' segments),
// gfx_sp_outlines.cpp, gfx_sp_clipping.cpp, gfx_sp_create_dialogue.cpp,
// gfx_sp_connected_points.cpp and gfx_sp_editing.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "model/elements/wrappers/muvo_element_list.h"

class MUVO_Element;
class MUVO_SectionElement;
class MUVO_SP_ElementFactory;

namespace krv {

class GFX_SP_FrameOfRef;
class V3_SP_CreateEventState;
struct GFX_SP_Outline;

namespace sp_edit_mode {
enum : int32_t { WHOLE = 0, INTERNAL = 1, EDGE = 2 };
}

// The segment type of every plane and point segment, and the root they
// hang under.
inline constexpr int32_t kSectionPlaneSegmentType = -3;
inline constexpr std::array<int32_t, 2> kSectionPlaneRoot{30, 0};

// Clip-mode codes of a plane's section in a 2D view.
namespace sp_clip_code {
enum : int32_t { NO_SECTION = 0, REVERSED = 2, STANDARD = 3 };
}

class GFX_SP_GraphicsManager : public GFX_GraphicsManager {
public:
    GFX_SP_GraphicsManager();
    ~GFX_SP_GraphicsManager() override;

    // ---- The base's operations replaced ------------------------------------------------------
    void initialise() override;
    void reset() override;
    void clearEventHandlers() override;
    void redrawHandle(V3_View* view) override;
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
    void quitHandleEvent() override;
    void ClearSelection() override;
    int32_t fillContextMenu(GFX_Graphical* object) override;
    void makeSelectionContextMenu(GFX_Graphical* object) override;
    bool stopBoxPopup(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/, bool /*extend*/, bool /*subtract*/) override {
        return false;
    }
    void setCubeVisible(bool /*visible*/) override {}
    bool selectItem(int32_t x, int32_t y, V3_View* view, bool extend, bool menu_pick) override;
    void remakeHandle(V3_View* view, const D3_Transform& transform) override;
    void makeHandleOnItem(V3_View* view) override;
    void clearHandles() override;
    bool isHandle(const std::array<int32_t, 2>& segment) override;
    void showSelectionPopup(V3_View* view, GFX_Graphical* object, bool with_select_string) override;
    void applyToSelection1(int32_t colour) override;
    void applyToSelection2(int32_t transparency) override;
    void restoreSelection(const MUVO_ElementList& list, const MUVO_Element* current,
                          const D3_Transform& transform) override;
    GFX_FrameOfRef* createFrameOfRef() override;
    void dragPickAndMove(int32_t x, int32_t y, V3_View* view) override;
    // The two added operations.
    virtual void remakeHandle(V3_View* view, const MUVO_Element* object);
    // The undo step marked before a change, handed to the undo manager;
    // null (after an alert) when it could not be marked.
    virtual GFX_Undoable* startSaveUndoable();

    using GFX_GraphicsManager::isSectionPlane;
    using GFX_GraphicsManager::restoreSelection;
    // The segment is a plane's or a point's.
    bool isSectionPlane(const std::array<int32_t, 2>& segment) const;
    // A turn of the selected plane by degrees: refused, false, for a whole
    // number of turns.
    bool rotatePlaneBy(double angle, bool end_move);
    void pickFeature(int32_t x, int32_t y, V3_View* view);

    // ---- Settings ------------------------------------------------------------------------------
    int32_t editMode() const { return edit_kind_; }
    void setEditMode(int32_t mode) { edit_kind_ = mode; }
    bool orthogonalSteps() const { return orthogonal_steps_; }
    void setOrthogonalSteps(bool on) { orthogonal_steps_ = on; }
    bool showDirection() const { return show_direction_; }
    MUVO_SP_ElementFactory* factory() const { return factory_.get(); }
    V3_SP_CreateEventState* createState() const { return create_state_.get(); }
    const DB_Element& currentPlane() const { return current_plane_; }
    GFX_SP_FrameOfRef* spFrame() const;

    // ---- Drawing ------------------------------------------------------------------------------
    // The box the outlines are drawn in: the displayed model's.
    virtual D3_Limits planeLimits() const { return drawListLimits(); }
    void drawPlanes(const int32_t* reference);
    void drawPlanesFromLibrary(const int32_t* reference);
    void drawPlanesFrom2DView(const int32_t* reference);
    void drawPlaneFromLibrary(const int32_t* reference);
    void drawPlaneFromLibrary(const int32_t* reference, const DB_Element& view);
    void drawPlanesIn3DView(const MUVO_ElementList& list);
    void drawPlaneIn3DView(const MUVO_Element& element, const D3_Limits& limits);
    void redrawPlanesIn3DView(const MUVO_ElementList& list, const DB_Element& view);
    void redrawPlaneIn3DView(const MUVO_Element& element, const D3_Limits& limits, const DB_Element& view);
    void drawFreePlane(const MUVO_Element& element, bool standard, const D3_Limits& limits);
    void drawHorizontalPlane(const MUVO_Element& element, bool standard, const D3_Limits& limits);
    void drawSteppedPlane(const MUVO_Element& element, bool standard, const D3_Limits& limits);
    void drawStep(const MUVO_Element& point, const D3_Vector& extrusion, const D3_Limits& limits, bool first,
                  bool standard);
    void drawWposStep(const MUVO_Element& point, bool standard, const D3_Limits& limits);
    // The outlines and their ticks, in the current segment.
    void planeInBox(const D3_Vector& normal, const D3_Point& point, const D3_Limits& limits);
    void stepInBox(const D3_Vector& extrusion, const D3_Point& p, const D3_Point& q, const D3_Limits& limits,
                   bool standard);
    void drawOutlineTicks(const GFX_SP_Outline& outline);

    // ---- The planes' segments ----------------------------------------------------------------
    // The element's segment made current, created below the current
    // segment when there is none; true when it existed.
    bool openPlaneSegment(const MUVO_Element& element);
    void showPlane(const MUVO_Element& element);
    void hidePlane(const MUVO_Element& element);
    bool isPlaneVisible(const MUVO_Element& element) const;
    void removePlaneSegment(const MUVO_Element& element);
    void removePlaneSegment(const MUVO_ElementList& list);
    void deletePlaneSegment(const MUVO_Element& element);
    bool removeAllPlaneSegments();
    void setPlaneColour(const MUVO_Element& element, int32_t colour);
    int32_t getPlaneColour(const MUVO_Element& element) const;
    void setPlaneTransparency(const MUVO_Element& element, int32_t value);
    int32_t getPlaneTransparency(const MUVO_Element& element) const;
    void setTransparencyDeep(const DB_Element& element, int32_t value);
    void markClipItems(const DB_Element& view, const DB_Element& list, bool show);
    void showClipItems(const MUVO_Element& plane, bool show, const DB_Element& view);
    void showPlaneOfView(const MUVO_Element& plane, const DB_Element& view);

    // ---- Clip sides, view clipping and the create dialogue ---------------------------------------
    bool getClipping(const MUVO_Element& plane, const DB_Element& view) const;
    int32_t getPmodeAttribute(const MUVO_Element& plane, const DB_Element& view) const;
    void switchClipSide(const MUVO_Element& plane, const DB_Element& view);
    void setPmodeAttribute(const MUVO_Element& plane, const DB_Element& view, bool on);
    // False, the view's clip planes as they were, for a plane that gives no
    // clip plane.
    bool clipViewByPlane(const MUVO_Element& plane, bool on);
    void removePlaneFromPlanSection(const MUVO_Element& plane);
    DB_Element findView(std::string_view name) const;
    DB_Element findPlaneLibrary(std::string_view name) const;
    DB_Element createSteppedPlaneElement(std::string_view name, std::string_view library, const D3_Vector& direction);
    DB_Element startCreateSteppedPlane(std::string_view name, std::string_view library, const D3_Vector& direction);
    void startRedefineSteppedPlane(const MUVO_Element& plane, const D3_Vector& direction);
    void createPoint(V3_View* view, int32_t x, int32_t y, bool orthogonal);
    void endCreate();
    void setPlaneTransform(const D3_Transform& transform);

    // ---- Connected points --------------------------------------------------------------------
    void collectNeighbours(MUVO_ElementList& previous, MUVO_ElementList& next) const;
    void endMoveConnectedItems(const D3_Transform& transform);
    void addWposForOrthMove(const D3_Transform& transform);
    void endMoveAssociatedWpos(const D3_Transform& transform, const MUVO_ElementList& list);
    void makeMoveConnectedItems(const D3_Transform& transform);
    // The temporary graphics of a point's drag.
    void deleteGraphics(const MUVO_Element& element);

    // ---- Editing operations ------------------------------------------------------------------
    void internalEdit(V3_View* view);
    void edgeEdit(V3_View* view);
    void wholeEdit(V3_View* view);
    void insertStepAfter(V3_View* view);
    void insertStepBefore(V3_View* view);
    void deleteStep(V3_View* view);
    void removeSelection();
    void hideSelection();
    void flipSelection();
    void alignEast();
    // Aligning with north or up has no meaning settled: no effect.
    void alignNorth() {}
    void alignUp() {}
    void clipViewBySelection();
    DB_Element createHorizontalPlane(std::string_view name, std::string_view library, const D3_Point& position);
    DB_Element createHorizontalPlane(std::string_view name, std::string_view library, const D3_Point& position,
                                     const D3_Limits& limits);
    DB_Element createFreePlane(std::string_view name, std::string_view library, const D3_Point& position,
                               const D3_Vector& normal);
    DB_Element createFreePlane(std::string_view name, std::string_view library, const D3_Point& position,
                               const D3_Vector& normal, const D3_Limits& limits);
    DB_Element createTwoPointSteppedPlane(std::string_view name, std::string_view library, const D3_Point& first,
                                          const D3_Point& second, const D3_Vector& direction);
    DB_Element createTwoPointSteppedPlane(std::string_view name, std::string_view library, const D3_Point& first,
                                          const D3_Point& second, const D3_Vector& direction,
                                          const D3_Limits& limits);

    // The 2D view whose section the current 3D view clips by (null when
    // none), which the flip of the selection changes.
    const DB_Element& clipView() const { return clip_view_; }
    void setClipView(const DB_Element& view) { clip_view_ = view; }

private:
    // The edit-kind commands' shared selection step.
    void editWith(V3_View* view, int32_t kind, bool whole);
    void insertStep(V3_View* view, bool after);
    // Configures the nine handle parts for the element by the edit kind.
    void configureHandleParts(const MUVO_Element& element);
    void commitMove();

    std::unique_ptr<V3_SP_CreateEventState> create_state_;
    bool orthogonal_steps_ = false;
    bool show_direction_ = true;
    int32_t edit_kind_ = sp_edit_mode::WHOLE;
    std::unique_ptr<MUVO_SP_ElementFactory> factory_;
    DB_Element current_plane_;
    D3_Transform view_transform_;
    // The undo step of the create dialogue, completed when it ends.
    GFX_Undoable* dialogue_undo_ = nullptr;
    DB_Element clip_view_;
};

}  // namespace krv
