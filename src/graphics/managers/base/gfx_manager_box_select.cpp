// Selection by a rectangle or a cube dragged in a view.
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_select_cube.h"
#include "graphics/managers/selection/gfx_select_box.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {
namespace {

// Both helpers accept a null view, so callers may pass the registry's current view without testing
// it first.
void set_cursor(V3_View* view, int32_t style) {
    if (view != nullptr) view->setCursorStyle(style);
}

void reset_mouse(V3_View* view) {
    if (view != nullptr) view->resetMouse();
}

}  // namespace

// The rectangle or cube starts at the stored press position, so setPressPosition must have run on
// the button press. The x and y given here serve only the drag test; below the threshold nothing
// is created and false is returned.
bool GFX_GraphicsManager::startBoxSelect(int32_t x, int32_t y, V3_View* view) {
    if (!isDrag(x, y)) return false;
    if (box_type_) {
        select_box_ = std::make_unique<GFX_SelectBox>();
        select_box_->startSelectBox(press_x_, press_y_, wholly_within_, view);
    } else {
        select_cube_ = std::make_unique<GFX_SelectCube>(this);
        select_cube_->startSelectBox(press_x_, press_y_, wholly_within_, view);
    }
    return true;
}

void GFX_GraphicsManager::endBoxSelect(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract) {
    if (isDrag(x, y)) {
        // Saved before the selection changes below, so that restoreSelection has the earlier state
        // to go back to.
        saveSelection();
        set_cursor(view, cursor_style::BUSY);
        MUVO_ElementList list;
        if (box_type_ && select_box_ != nullptr) {
            select_box_->endSelect(x, y, view, list);
            GFX_SelectionFlags flags;
            flags.extend = extend;
            flags.subtract = subtract;
            GFX_SelectedObjects::instance().multiSelection(list, flags);
            // A subtracting rectangle can empty the selection, and a handle would then be left
            // standing on nothing.
            if (GFX_SelectedObjects::instance().isEmpty()) clearHandles();
        } else if (!box_type_ && select_cube_ != nullptr) {
            select_cube_->endSelect(x, y, view, list);
            // The cube path replaces the selection through setSelection; extend and subtract have
            // no effect on it.
            setSelection(list, view);
        }
    }
    // Only the rectangle is dropped, even after a mere click. The cube stays alive for
    // selectInCube and clipToSelectCube until endCubeSelect removes it.
    select_box_.reset();
    set_cursor(view, cursor_style::NORMAL);
    GFX_InteractionManager::instance()->notify();
    reset_mouse(view);
    GFX_CommandTable::instance().updateEditStates();
}

bool GFX_GraphicsManager::stopBoxPopup(int32_t x, int32_t y, V3_View* view, bool extend, bool subtract) {
    if (!isDrag(x, y)) return false;
    // Kept in a member because boxSelectWhole finishes the selection later and gets no modifier
    // arguments of its own.
    rectangle_flags_.extend = extend;
    rectangle_flags_.subtract = subtract;
    if (box_type_ && select_box_ != nullptr) select_box_->stopPopup(x, y, view);
    if (!box_type_ && select_cube_ != nullptr) select_cube_->stopPopup(x, y, view);
    reset_mouse(view);
    setPressPosition(x, y);
    return true;
}

void GFX_GraphicsManager::boxSelectWhole(bool wholly) {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    // The choice outlasts this selection: startBoxSelect hands it to the next rectangle or cube.
    wholly_within_ = wholly;
    set_cursor(view, cursor_style::BUSY);
    // A move still going is quit before the selection it works on is replaced.
    quitMove();
    saveSelection();
    MUVO_ElementList list;
    if (box_type_ && select_box_ != nullptr) {
        select_box_->reselect(wholly, view, list);
        GFX_SelectedObjects::instance().multiSelection(list, rectangle_flags_);
        if (GFX_SelectedObjects::instance().isEmpty()) clearHandles();
    } else if (select_cube_ != nullptr) {
        // Reached in cube mode, and also in rectangle mode when no rectangle exists but a cube is
        // still held.
        select_cube_->reselectWhollyWithin(wholly, view, list);
        setSelection(list, view);
    }
    set_cursor(view, cursor_style::NORMAL);
    select_box_.reset();
    reset_mouse(view);
    GFX_CommandTable::instance().updateEditStates();
}

void GFX_GraphicsManager::selectInCube(V3_View* view) {
    set_cursor(view, cursor_style::BUSY);
    MUVO_ElementList list;
    // Without a cube the list stays empty, and setSelection is still called with it.
    if (select_cube_ != nullptr) select_cube_->reselect(view, list);
    setSelection(list, view);
    set_cursor(view, cursor_style::NORMAL);
}

void GFX_GraphicsManager::endCubeSelect(bool keep) {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    set_cursor(view, cursor_style::BUSY);
    // The cube is taken out of the view while its object still exists; the reset after it destroys
    // that object.
    if (select_cube_ != nullptr) select_cube_->removeCube(view);
    select_cube_.reset();
    if (!keep) {
        clearSelect();
    } else if (!GFX_SelectedObjects::instance().isEmpty()) {
        GFX_SelectedObjects::instance().redrawSelectionHighlighting();
        makeHandleOnItem(view);
    }
    set_cursor(view, cursor_style::NORMAL);
    reset_mouse(view);
}

void GFX_GraphicsManager::clipToSelectCube() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    set_cursor(view, cursor_style::BUSY);
    if (select_cube_ != nullptr && view != nullptr) {
        const std::array<D3_Point, 6> a = select_cube_->getFaces();
        view->setClippingVolume(a[0], a[1], a[2], a[3], a[4], a[5]);
        // The cube is hidden but not destroyed, so its faces can be used again and endCubeSelect
        // is still needed to end it.
        select_cube_->showCube(false);
    }
    reset_mouse(view);
}

void GFX_GraphicsManager::cancelBoxSelect() {
    // The mouse is left alone while a cube exists, since endCubeSelect resets it. The test reads
    // select_box_, so it has to precede the reset.
    if (select_box_ != nullptr && select_cube_ == nullptr) reset_mouse(V3_ViewRegistry::instance().currentView());
    select_box_.reset();
}

}  // namespace krv
