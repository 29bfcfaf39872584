/*
 * Handles selection and hovering for the draw list, without any handle of its own. The constructor
 * makes the element factory, and the limits box arrives later through its setter, so code that
 * uses the box tests for it first. A hover picks a segment, reads its tag and sets the cursor for
 * the box or the cube. The end of a cube selection and the current element both work on the shared
 * selection.
 */
#include "graphics/managers/modes/gfx_idl_graphics_manager.h"

#include <string_view>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/base/menu_items.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_select_cube.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// The two negative tags are values of the segment attribute that hoverAt reads after a pick.
constexpr int32_t kLimitsBoxTag = -5;
constexpr int32_t kCubeTag = -4;
constexpr int32_t kCubeFacePart = 32;
constexpr int32_t kCubeCursor = 27;
constexpr int32_t kSegmentTag = 10;

// The command is looked up by number rather than created here, and the last argument is false; the
// model editor's menu passes true with a command it makes by new.
std::unique_ptr<MenuItem> draw_list_entry(std::string_view key, int32_t number) {
    return std::make_unique<MenuCommand>(gfx_resource_text(key, {}), gfx_find_command(number), false);
}

}  // namespace

GFX_IDL_GraphicsManager::GFX_IDL_GraphicsManager() : factory_(std::make_unique<MUVO_IDL_ElementFactory>()) {
    setBoxType(false);
}

GFX_IDL_GraphicsManager::~GFX_IDL_GraphicsManager() = default;

void GFX_IDL_GraphicsManager::redrawHandle(V3_View* view) {
    GFX_GraphicsManager::redrawHandle(view);
    if (limits_box_ != nullptr) limits_box_->redraw();
}

// A null object adds nothing and gives 0. Otherwise entries are appended to whatever the menu
// already holds.
int32_t GFX_IDL_GraphicsManager::fillContextMenu(GFX_Graphical* object) {
    if (object == nullptr) return 0;
    makeSelectionContextMenu(object);
    return menuSize();
}

void GFX_IDL_GraphicsManager::makeSelectionContextMenu(GFX_Graphical* /*object*/) {
    menu_items_.push_back(draw_list_entry("ID_PRESENTATION_DE_SELECT_ALL", 199));
    menu_items_.push_back(std::make_unique<MenuSeparator>());
    menu_items_.push_back(draw_list_entry("ID_PRESENTATION_SELECT_ALL", 46));
    menu_items_.push_back(draw_list_entry("ID_PRESENTATION_DRAW_LIMITS_BOX", 196));
    menu_items_.push_back(draw_list_entry("ID_PRESENTATION_REMOVE_FROM_DRAW_LIST", 203));
    menu_items_.push_back(std::make_unique<MenuSeparator>());
}

// The cube stays for the next selection; no handle is built.
void GFX_IDL_GraphicsManager::endCubeSelect(bool keep) {
    // The view is fetched once, so the busy cursor is taken off the same view that received it.
    // Without a view the selection work still runs.
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    V3_View* view = registry.currentView();
    if (view != nullptr) view->setCursorStyle(cursor_style::BUSY);
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    if (!keep) {
        clearSelect();
    } else if (!selection.isEmpty()) {
        // A kept but empty selection needs neither clearing nor highlighting.
        selection.highlight();
    }
    if (view != nullptr) {
        view->setCursorStyle(cursor_style::NORMAL);
        view->resetMouse();
    }
}

// With no current object the result is null and setCE is not called.
MUVO_Element* GFX_IDL_GraphicsManager::setCurrentElement() {
    MUVO_Element* current = GFX_SelectedObjects::instance().currentObject();
    if (current != nullptr) current->setCE();
    return current;
}

// A null object is allowed: redrawing and hovering then skip the box.
void GFX_IDL_GraphicsManager::setLimitsBoxObject(std::unique_ptr<GFX_LimitsBoxObject> object) {
    limits_box_ = std::move(object);
}

// The cube must exist and the segment must belong to it and be the part numbered 32; a cube
// segment {n, 31} gives false.
bool GFX_IDL_GraphicsManager::isCubeSegment(const std::array<int32_t, 2>& segment) const {
    return select_cube_ != nullptr && select_cube_->hasCube() && GFX_SelectCube::isCubeSegment(segment) &&
           segment[1] == kCubeFacePart;
}

// On false this method has set no cursor, so the previous style stays until the caller changes it.
bool GFX_IDL_GraphicsManager::hoverAt(int32_t x, int32_t y, V3_View* view) {
    if (view == nullptr) return false;
    bool set = false;
    std::array<int32_t, 2> segment{};
    if (view->pickSegment(x, y, segment)) {
        // The attribute read below names no segment, so the picked one must be made current first.
        gfx_goto_segment(segment);
        const int32_t tag = pelvane::VRG_get_attribute(kSegmentTag);
        if (tag == kLimitsBoxTag && limits_box_ != nullptr) {
            view->setCursorStyle(limits_box_->cursorStyle(x, y, view));
            set = true;
        } else if (tag == kCubeTag && isCubeSegment(segment)) {
            view->setCursorStyle(kCubeCursor);
            set = true;
        }
    }
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // Runs whether or not a segment was hit, and has no effect on the result.
    if (features.isHighlighted()) features.pickFeature(x, y, view);
    return set;
}

}  // namespace krv
