#pragma once
// The graphics layer's face of one 3D view gadget. The camera lives in the
// gadget's record (view3d_words.h), so the forms routines and the view
// always agree; the view reads and writes those words, pushes them to the
// segment library's view and drives the toolkit canvas: mapping, limits,
// clipping, coordinates, picks, repair, cursor and tooltips, and the mouse
// modes with the toolbar of the view's form.
// Implemented in v3_view.cpp, v3_view_clipping.cpp, v3_view_picks.cpp,
// v3_view_canvas.cpp and v3_view_mouse_modes.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

namespace krv {

class V3_Popup;

// The mouse modes: what a middle-button drag does.
namespace mouse_mode {
enum : int32_t { ZOOMRECT = 0, ZOOM = 1, PAN = 2, ROTATE = 3, WALK = 4 };
}

// The saved-view slots the view keeps for itself.
namespace view_slot {
enum : int32_t { EDGE_PAN = 5, ZOOM = 6 };
}

// Cursor styles of the views.
namespace cursor_style {
enum : int32_t { NORMAL = 1, BUSY = 2, PICK = 3 };
}

// A box as the views take it (xmin, xmax, ymin, ymax, zmin, zmax); all
// zeros for an empty one.
std::array<float, 6> view_box(const D3_Limits& limits);

class V3_View {
public:
    explicit V3_View(int32_t gadget);
    ~V3_View() = default;
    V3_View(const V3_View&) = delete;
    V3_View& operator=(const V3_View&) = delete;

    int32_t gadget() const { return gadget_; }
    int32_t window() const { return window_; }
    int32_t canvas() const { return canvas_; }

    // ---- Camera --------------------------------------------------------------------
    // Pushes the record to the segment library; nothing while the form has no
    // window or no library view can be had. A radius or range that is not a
    // number above 0 keeps the library's camera as it was.
    void mapView();
    void mapAndUpdate();
    void update();

    D3_Point throughPoint() const;
    void setThroughPoint(const D3_Point& point);
    double radius() const;
    void setRadius(double radius);
    double range() const;
    void setRange(double range);
    double bearing() const;
    double elevation() const;
    int32_t projection() const;
    int32_t drawingStyle() const;
    int32_t background() const;
    bool borders() const;
    bool eyeMode() const;
    double step() const;
    std::array<double, 6> limits() const { return limits_; }
    D3_Vector viewDirection() const;

    // unchanged 1 and nothing changed for a box under one unit on every axis.
    void setLimits(const std::array<float, 6>& limits, int32_t& unchanged);
    void setWindowView();
    void extendLimits(const std::vector<D3_Point>& points);
    D3_Transform viewMatrix() const;
    D3_Transform viewAxes() const;
    void lookAt(const D3_Vector& direction);
    void setThroughAndDirection(const D3_Point& point, const D3_Vector& direction);

    // ---- Clipping ------------------------------------------------------------------
    void setClippingPlanes();
    void setClippingVolume(const D3_Point& p1, const D3_Point& p2, const D3_Point& p3, const D3_Point& p4,
                           const D3_Point& p5, const D3_Point& p6);
    void setClipping(bool on);
    bool clipping() const { return clipping_; }
    void toggleClipPlaneDisplay();
    bool clipPlaneDisplay() const { return clip_plane_display_; }
    void setClipPlane(int32_t index, const D3_Point& point, const D3_Vector& normal, bool on);

    // ---- Coordinates and picks (toolkit pixels, y from the top) ---------------------
    D3_Point cursorToModel(int32_t x, int32_t y) const;
    D3_Point cursorToModelAtDepth(int32_t x, int32_t y, double depth) const;
    // The rectangle from the fixed corner to (x, y): its near and far corner,
    // its centre and its depth.
    void rectangleToModel(int32_t x, int32_t y, D3_Point& near_corner, D3_Point& far_corner, D3_Point& centre,
                          double& depth) const;
    bool pickSegment(int32_t x, int32_t y, std::array<int32_t, 2>& segment) const;
    // The same, with the picked primitive's key as the filter.
    bool pickSegmentWith(int32_t x, int32_t y, std::array<int32_t, 2>& segment, std::array<int32_t, 2>& filter) const;
    int32_t pick(int32_t x, int32_t y, int32_t tolerance, const std::array<int32_t, 2>& start) const;
    int32_t pickInRectangle(int32_t x, int32_t y, bool inside) const;
    int32_t pickInRectangleAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool inside) const;
    int32_t pickInRectangleCorners(const std::array<int32_t, 2>& corner1, const std::array<int32_t, 2>& corner2,
                                   bool inside) const;
    std::array<int32_t, 2> rectangleCorner() const { return {rect_x_, rect_y_}; }
    // Features of kinds (bits 1, 2, 4, 8, 16) at the pixel, through the
    // transform: p-points, p-lines, vertices, edges and faces. A kind's list
    // stays empty when the library gave fewer points than it needs.
    bool pickFeatures(int32_t x, int32_t y, int32_t kinds, int32_t mode, bool new_pick,
                      const std::array<int32_t, 2>& start, const D3_Transform& transform, bool& found1,
                      std::vector<D3_Point>& list1, bool& found2, std::vector<D3_Point>& list2, bool& found4,
                      D3_Point& point4, bool& found8, std::vector<D3_Point>& list8, bool& found16,
                      std::vector<D3_Point>& list16, std::array<int32_t, 2>& segment) const;
    bool pickFeature(int32_t x, int32_t y, const std::array<int32_t, 2>& start, const D3_Transform& transform,
                     int32_t& point_count, D3_Point& point, int32_t& edge_count, std::vector<D3_Point>& edges,
                     int32_t& face_count, std::vector<D3_Point>& faces, std::array<int32_t, 2>& segment) const;
    double modelSizeOfPixels() const;

    // ---- Repair, cursor and texts --------------------------------------------------
    // Kinds 10 (resized), 15 (exposed) and 41 (canvas destroyed); false for others.
    bool doRepairEvent(int32_t kind);
    void repairRegion();
    bool takeChanged();
    void setCursorStyle(int32_t style);
    int32_t cursorStyle() const;
    void showErrorTooltip(std::string_view text, int32_t x, int32_t y);
    void showErrorTooltipAtCursor(std::string_view text);
    void moveErrorTooltip(int32_t x, int32_t y);
    void hideErrorTooltip();
    void setTooltipText(std::string_view text);
    bool tooltips() const { return tooltips_; }
    // The settings on standard output.
    void describe() const;

    // ---- Mouse modes and the toolbar -----------------------------------------------
    int32_t getMouseMode() const;
    void setMouseMode(int32_t mode);
    void showModeButton(std::string_view button);
    void initToolbar();

    // ---- Navigation: drags from the anchor, the wheel and the view keys ---------------
    void setAnchor(int32_t x, int32_t y);
    std::array<int32_t, 2> anchor() const { return {anchor_x_, anchor_y_}; }
    void zoomDrag(int32_t x, int32_t y, int32_t modifiers);
    void panDrag(int32_t x, int32_t y, int32_t modifiers);
    void rotateDrag(int32_t x, int32_t y, int32_t modifiers);
    void walkDrag(int32_t x, int32_t y, int32_t modifiers);
    void centreAtAnchor();
    void wheelZoom(int32_t kind, int32_t modifiers);
    void keyCommand(int32_t key, int32_t modifiers);
    void panAtEdges(int32_t x, int32_t y);
    void undoEdgePan();
    // The rubber band of the Zoomrect mode.
    void startRectangle(int32_t x, int32_t y);
    void dragRectangle(int32_t x, int32_t y);
    void clearRectangle();
    void finishRectangle(int32_t x, int32_t y);

    // ---- Moving the camera --------------------------------------------------------------
    // The preset directions 0 to 13 (look up ... isometric 4).
    void setDirection(int32_t n);
    // Targets 3 and 4 wait for the pick of an element or of a point.
    void MoveTo(int32_t target, int32_t mode);
    // A box as xmin, xmax, ymin, ymax, zmin, zmax; an empty one does nothing.
    void moveToLimits(const std::array<float, 6>& box);
    void zoomToLimits(const std::array<float, 6>& box);
    void centreOnCursor(int32_t x, int32_t y);
    bool isPickPending() const { return element_pick_pending_ || screen_pick_pending_; }
    bool isElementPickPending() const { return element_pick_pending_; }
    void cancelPick();
    // Slots 1 to 4 the user's, 5 before an edge pan, 6 before a zoom.
    void saveView(int32_t n);
    void restoreView(int32_t n);
    bool slotSaved(int32_t n) const;
    void resetMouse();

    // ---- Display settings -----------------------------------------------------------------
    void toggleEyeMode();
    void setEyeMode(bool on);
    void toggleStyle();
    void setShaded(bool on);
    void toggleBorders();
    void setBorders(bool on);
    void togglePerspective();
    void setPerspective(bool on);
    void toggleAnimated();
    bool animated() const { return animated_; }
    void toggleTooltips();
    void toggleQuality();
    bool quality() const { return quality_; }
    void toggleAntialias();
    bool antialias() const { return antialias_; }
    void setBackground(int32_t colour);
    void print();
    void copy(int32_t n);
    void setZoomToSelectionButton(bool active);

    // The view's items of a manager's context menu (v3_view_popup_items.cpp):
    // zoom and walk to the selection, and cancel; or cancel alone.
    static void addZoomWalkItems(V3_Popup& builder);
    static void addCancelItem(V3_Popup& builder);

private:
    int32_t gadget_ = 0;
    int32_t window_ = 0;
    int32_t canvas_ = 0;
    int32_t move_mode_ = 0;
    bool tooltips_ = false;
    bool animated_ = false;
    bool changed_ = false;
    bool quality_ = false;
    bool antialias_ = false;
    bool element_pick_pending_ = false;
    bool screen_pick_pending_ = false;
    int32_t rotate_axis_ = 0;
    std::array<bool, 6> slot_saved_{};
    bool clipping_ = false;
    bool clip_plane_display_ = false;
    int32_t anchor_x_ = 0;
    int32_t anchor_y_ = 0;
    int32_t rect_x_ = 0;
    int32_t rect_y_ = 0;
    int32_t size_pixels_ = 200;
    std::array<double, 6> limits_{};
    std::array<float, 6> clip_limits_{};

    int32_t canvas_height() const;
    int32_t canvas_width() const;
    int32_t library_row(int32_t y) const;
    void readLimits();
    // The drag's movement since the anchor, upwards positive, and its
    // divisor; false while it is under 4 pixels either way.
    bool dragStep(int32_t x, int32_t y, int32_t modifiers, double& dx, double& dy, double& divisor) const;
    void endDragStep(int32_t x, int32_t y);
    void forgetSlot(int32_t n);
    void setButtonSensitive(std::string_view name, bool on);
    void restoreLimits(const std::array<float, 6>& limits);
    // The current graphics manager redraws what it shows on the view.
    void redrawHandle();
};

}  // namespace krv
