// Selection by a fence: two rectangle picks (wholly inside, and touching),
// and for the wholly-within rule four one-pixel strips along the edges whose
// elements are taken out again.
#include "graphics/managers/selection/gfx_select_box.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "database/objects/db_kept_reads.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/fence_picks.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "model/elements/wrappers/muvo_element.h"
#include "platform/kandor/resource_texts.h"

namespace krv {
namespace {

// These numbers are only keys for gfx_find_command in stopPopup. The select cube's popup uses the
// same three for the same choices, so a renumbered command has to change in both places.
constexpr int32_t kWhollyCommand = 192;
constexpr int32_t kPartlyCommand = 193;
constexpr int32_t kCancelCommand = 189;

// Rounds to the nearest pixel where a bare cast would cut the fraction off: 119.6 gives 120, not
// 119.
int32_t pixel(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

GFX_SelectBox::GFX_SelectBox()
    : segment_number_(css_next_segment_number()), popup_(std::make_unique<V3_Popup>(this)) {}

// Defined here and not in the header because the header only forward-declares V3_Popup, and
// unique_ptr needs the complete type to delete it.
GFX_SelectBox::~GFX_SelectBox() = default;

// The rule is stored even without a view, because endSelect takes it from the member and not from
// its caller.
void GFX_SelectBox::startSelectBox(int32_t x, int32_t y, bool wholly, V3_View* view) {
    wholly_within_ = wholly;
    if (view != nullptr) view->startRectangle(x, y);
}

// The end point is kept before anything else so that reselect can run the same rectangle again.
// The busy cursor set here is not set back in this class.
void GFX_SelectBox::endSelect(int32_t x, int32_t y, V3_View* view, MUVO_ElementList& list) {
    end_x_ = x;
    end_y_ = y;
    if (view != nullptr) {
        view->clearRectangle();
        view->setCursorStyle(cursor_style::BUSY);
    }
    endSelectBox(x, y, wholly_within_, view, list);
}

// Only the end point is stored here; the opposite corner still comes from the view. It therefore
// repeats the last rectangle only while the view keeps that rectangle's corner.
void GFX_SelectBox::reselect(bool wholly, V3_View* view, MUVO_ElementList& list) {
    if (view != nullptr) {
        view->clearRectangle();
        view->setCursorStyle(cursor_style::BUSY);
    }
    endSelectBox(pixel(end_x_), pixel(end_y_), wholly, view, list);
}

void GFX_SelectBox::endSelectBox(int32_t x, int32_t y, bool wholly, V3_View* view, MUVO_ElementList& list) {
    if (view == nullptr) return;
    view->clearRectangle();
    // Equal corners make gfx_pick_fence start from the rubber-band corner, so this one call covers
    // the whole rectangle.
    getFenceSelection(list, x, y, x, y, view);
    if (!wholly) return;
    // A drag may run in any direction, so the corners are sorted first. With the corner at (300,
    // 200) and the end at (100, 50), the strips are x 99 to 100, y 49 to 50, x 300 to 301 and y
    // 200 to 201, each along the full edge. What crosses an edge touches a strip and leaves the
    // list. A strip's corners always differ by a pixel one way, so it is never taken for the
    // equal-corner case.
    const std::array<int32_t, 2> corner = view->rectangleCorner();
    const int32_t xmin = std::min(corner[0], x);
    const int32_t xmax = std::max(corner[0], x);
    const int32_t ymin = std::min(corner[1], y);
    const int32_t ymax = std::max(corner[1], y);
    unpickRectangle(list, xmin - 1, ymin, xmin, ymax, view);
    unpickRectangle(list, xmin, ymin - 1, xmax, ymin, view);
    unpickRectangle(list, xmax, ymin, xmax + 1, ymax, view);
    unpickRectangle(list, xmin, ymax, xmax, ymax + 1, view);
}

void GFX_SelectBox::getFenceSelection(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                      V3_View* view) {
    // Both picks climb from the same elements to the same owners.
    const DB_KeptReads reads;
    MUVO_ElementList inside;
    pickRectangle(inside, x0, y0, x1, y1, true, view);
    pickRectangle(list, x0, y0, x1, y1, false, view);
    // The touching pick is already in the list by now, which the duplicate test below relies on.
    // An element found wholly inside whose own segment counts as graphical only brings in its
    // tube; a non-graphical one is added itself unless already present. Copies are handed over
    // because the inside list keeps its own objects.
    for (const MUVO_Element* e = inside.getFirst(); e != nullptr; e = inside.getNext()) {
        if (!gfx_element_is_non_graphical(gfx_own_segment(*e))) {
            list.addTubiObjectToList(e->objectCopy());
        } else if (!list.isObjectInList(e)) {
            list.addObjectToList(e->objectCopy());
        }
    }
}

void GFX_SelectBox::pickRectangle(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                  bool inside, V3_View* view) {
    if (view == nullptr) return;
    // The pick returns nothing itself; its result is fetched by the next call, so no other pick
    // may come between the two.
    gfx_pick_fence(*view, x0, y0, x1, y1, inside);
    getPickedObjects(list);
}

void GFX_SelectBox::getPickedObjects(MUVO_ElementList& list) {
    // Without a current manager the list is left as it was.
    if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->pickedElements(list);
}

void GFX_SelectBox::unpickRectangle(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                    V3_View* view) {
    // The strip is collected in a list of its own, so removing from the caller's list cannot
    // disturb the getFirst/getNext walk. The strip reaches a pixel outside the rectangle and may
    // name elements the caller's list never held.
    MUVO_ElementList found;
    getFenceSelection(found, x0, y0, x1, y1, view);
    for (const MUVO_Element* e = found.getFirst(); e != nullptr; e = found.getNext()) {
        list.removeObjectAndTubiFromList(e);
    }
}

// Selects nothing yet: it stores the end point, so that a later reselect with the chosen rule has
// a rectangle to work on.
void GFX_SelectBox::stopPopup(int32_t x, int32_t y, V3_View* /*view*/) {
    end_x_ = x;
    end_y_ = y;
    V3_Popup& popup = *popup_;
    // The same popup object serves every call, so it is emptied first or the items would pile up.
    popup.clear();
    const auto text = [](const char* key) { return kandor::UI_get_resource_string(key); };
    popup.addItem(text("ID_PRESENTATION_WHOLLY_WITHIN"), gfx_find_command(kWhollyCommand), editCommandCallback, true);
    popup.addItem(text("ID_PRESENTATION_WHOLLY_AND_PARTIALLY_WITHIN"), gfx_find_command(kPartlyCommand),
                  editCommandCallback, true);
    popup.addSeparator();
    popup.addItem(text("ID_PRESENTATION_CANCEL"), gfx_find_command(kCancelCommand), editCommandCallback, true);
    popup.show();
}

}  // namespace krv
