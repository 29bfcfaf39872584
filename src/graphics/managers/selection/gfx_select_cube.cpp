// Selection by volume: the box made from a rubber band and the depth of the
// pick, what the views show inside it found by clipping them to it and
// picking the whole canvas, and for the wholly-within rule a thin slab
// inside each face whose elements are taken out again.
#include "graphics/managers/selection/gfx_select_cube.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "database/dictionary/element_types.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/segments/gfx_cube_graphic.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/fence_picks.h"
#include "graphics/managers/views/v3_cube_event_state.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "platform/kandor/resource_texts.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// A rubber band of at most this many pixels both ways makes no box.
constexpr int32_t kSmallestBand = 10;
constexpr int32_t kWidthProperty = 5;
constexpr int32_t kHeightProperty = 7;

namespace cube_command {
// WHOLLY, PARTLY and CANCEL carry the same numbers as the select box's popup commands; all of them
// are looked up through gfx_find_command.
enum : int32_t { WHOLLY = 192, PARTLY = 193, ACCEPT = 194, CLIP = 197, TRANSLUCENT = 198, CANCEL = 189 };
}

}  // namespace

GFX_SelectCube::GFX_SelectCube(GFX_GraphicsManager* manager)
    : manager_(manager), event_state_(std::make_unique<V3_CubeEventState>(this)),
      popup_(std::make_unique<V3_Popup>(this)) {
    // The registry gets a plain pointer while this object keeps ownership, so the destructor has
    // to take the same state off again.
    V3_ViewRegistry::instance().pushEventState(event_state_.get());
}

// The other constructor has finished before this body runs, so the event state is already pushed.
// Should building the box throw, the destructor still runs and pops it.
GFX_SelectCube::GFX_SelectCube(GFX_GraphicsManager* manager, const D3_Limits& limits) : GFX_SelectCube(manager) {
    cube_ = std::make_unique<GFX_CubeGraphic>(limits, wire_look_);
    cube_->setFromLimits(limits, V3_ViewRegistry::instance().currentView());
}

GFX_SelectCube::~GFX_SelectCube() {
    // The box goes first, while the event state is still registered. The state itself is a member
    // and outlives this body, so the pointer given to popEventState is still valid.
    cube_.reset();
    V3_ViewRegistry::instance().popEventState(event_state_.get());
}

void GFX_SelectCube::startSelectBox(int32_t x, int32_t y, bool wholly, V3_View* view) {
    wholly_within_ = wholly;
    if (view != nullptr) view->startRectangle(x, y);
    // Marks a drag in progress, which stopPopup uses to choose its items. The start point is kept
    // here for the smallest-band test in endSelectBox.
    rubber_band_ = true;
    start_x_ = x;
    start_y_ = y;
}

void GFX_SelectCube::endSelect(int32_t x, int32_t y, V3_View* view, MUVO_ElementList& list) {
    end_x_ = x;
    end_y_ = y;
    if (view != nullptr) view->clearRectangle();
    endSelectBox(x, y, view, list);
    rubber_band_ = false;
    // A band too small to make a box leaves cube_ as it was, so the flag depends on a box being
    // there and not on the drag having ended.
    if (cube_ != nullptr) selected_ = true;
}

void GFX_SelectCube::endSelectBox(int32_t x, int32_t y, V3_View* view, MUVO_ElementList& list) {
    if (view == nullptr) return;
    view->clearRectangle();
    // Both sides must be small for the band to be dropped: from (100, 100), an end at (110, 95)
    // makes no box, while (111, 100) does, since one side of 11 pixels is enough. The list and any
    // earlier box stay untouched in the first case.
    if (std::abs(start_x_ - x) <= kSmallestBand && std::abs(start_y_ - y) <= kSmallestBand) {
        start_x_ = start_y_ = 0;
        return;
    }
    // The box takes its depth from the pick, so the band is picked before rectangleToModel is
    // asked. The elements found here do not last: selectInVolume later assigns its own result over
    // the list.
    getFenceSelection(list, x, y, x, y, view);
    D3_Point near_corner, far_corner, centre;
    double depth = 0.0;
    view->rectangleToModel(x, y, near_corner, far_corner, centre, depth);
    cube_ = std::make_unique<GFX_CubeGraphic>(view->viewMatrix(), wire_look_);
    cube_->setFromPoints(near_corner, far_corner, depth, view);
    doSelectCube(view, list);
    start_x_ = start_y_ = 0;
}

// The face centres come in opposite pairs: 0 and 1, 2 and 3, 4 and 5. Half the distance between a
// pair is the vector from the box's centre to one of its faces, so pz, px and py describe the
// whole box. Both callers here make sure that a box exists first.
void GFX_SelectCube::doSelectCube(V3_View* view, MUVO_ElementList& list) {
    const std::array<D3_Point, 6> a = getFaces();
    selectInVolume(list, view, a);
    if (!wholly_within_ || list.empty()) return;
    const D3_Vector pz = (a[1] - a[0]) / 2, px = (a[3] - a[2]) / 2, py = (a[5] - a[4]) / 2;
    // Each call gets a face centre, the half vector pointing inwards from it and the two half
    // vectors lying in the face. The second face of a pair takes the negated vector, otherwise its
    // slab would lie outside the box.
    unpickCube(list, a[0], pz, px, py, view);
    unpickCube(list, a[2], px, py, pz, view);
    unpickCube(list, a[4], py, pz, px, view);
    unpickCube(list, a[1], -pz, px, py, view);
    unpickCube(list, a[3], -px, py, pz, view);
    unpickCube(list, a[5], -py, pz, px, view);
}

// Builds a slab one model unit thick just inside the face at p and takes out what shows in it. For
// a box 100 by 60 by 40 about the origin, the face at (-50, 0, 0) has n = (50, 0, 0), so u = (1,
// 0, 0), c = (-49.5, 0, 0) and p1 = (-49, 0, 0). With r = (0, 30, 0) and s = (0, 0, 20) the slab
// spans x -50 to -49 over the full face. An element that ends inside the box but within that unit
// is taken out too.
void GFX_SelectCube::unpickCube(MUVO_ElementList& list, const D3_Point& p, const D3_Vector& n, const D3_Vector& r,
                                const D3_Vector& s, V3_View* view) {
    // Each slab costs two redraws of the view in selectInVolume, which an already empty list makes
    // pointless.
    if (list.empty()) return;
    const D3_Vector u = n.unit();
    const D3_Point c = p + u / 2;
    const D3_Point p1 = p + u;
    MUVO_ElementList slab;
    selectInVolume(slab, view, {p, p1, c - r, c + r, c - s, c + s});
    for (const MUVO_Element* e = slab.getFirst(); e != nullptr; e = slab.getNext()) {
        list.removeObjectAndTubiFromList(e);
    }
}

// Replaces the list's contents, unlike getFenceSelection, which adds to them. The six points are
// three pairs of opposite face centres, for the whole box and for a slab alike.
void GFX_SelectCube::selectInVolume(MUVO_ElementList& list, V3_View* view, const std::array<D3_Point, 6>& points) {
    if (view == nullptr) return;
    const int32_t width = kandor::UI_get_int(view->canvas(), kWidthProperty);
    const int32_t height = kandor::UI_get_int(view->canvas(), kHeightProperty);
    // The library picks from the picture it drew last: the view is drawn
    // again inside the volume for the picks, and whole once more after.
    view->setClippingVolume(points[0], points[1], points[2], points[3], points[4], points[5]);
    pelvane::VRG_update(view->window());
    MUVO_ElementList found;
    // The fence is the whole canvas, since the clipping alone decides what can be picked.
    getFenceSelection(found, 0, 0, width, height, view);
    view->setClipping(false);
    pelvane::VRG_update(view->window());
    list = found;
}

// Works as in the select box, except that a non-graphical element not yet in the list brings its
// tube along as well. The touching pick fills the list before the loop, so the duplicate test sees
// it.
void GFX_SelectCube::getFenceSelection(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                       V3_View* view) {
    MUVO_ElementList inside;
    pickRectangle(inside, x0, y0, x1, y1, true, view);
    pickRectangle(list, x0, y0, x1, y1, false, view);
    for (const MUVO_Element* e = inside.getFirst(); e != nullptr; e = inside.getNext()) {
        if (!gfx_element_is_non_graphical(gfx_own_segment(*e))) {
            list.addTubiObjectToList(e->objectCopy());
        } else if (!list.isObjectInList(e)) {
            list.addObjectToList(e->objectCopy());
            list.addTubiObjectToList(e->objectCopy());
        }
    }
}

void GFX_SelectCube::pickRectangle(MUVO_ElementList& list, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                   bool inside, V3_View* view) {
    // The view must not be null here. The calls in this file come through endSelectBox and
    // selectInVolume, which both return early without one.
    gfx_pick_fence(*view, x0, y0, x1, y1, inside);
    getPickedObjects(list);
}

void GFX_SelectCube::getPickedObjects(MUVO_ElementList& list) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    std::vector<std::unique_ptr<MUVO_Element>> tubes;
    pelvane::SegmentName segment{};
    // Reads the library's picks until none is left. Unwanted segments are skipped and not broken
    // off at, so no remainder is left for the next pick to find.
    while (pelvane::VRG_pick_next_segment(segment) != 0) {
        const std::array<int32_t, 2> name{segment[0], segment[1]};
        if (factory == nullptr || (manager_ != nullptr && manager_->isHandle(name))) continue;
        // The box itself is drawn inside the volume it selects in.
        if (isCubeSegment(name)) continue;
        std::unique_ptr<MUVO_Element> element(factory->asSignificantElement(name.data(), NOUN_WORL));
        if (element == nullptr) continue;
        if (dynamic_cast<MUVO_TubiElement*>(element.get()) != nullptr) {
            // Tubes wait until every other picked element is in the list, whatever order the
            // library reports them in.
            tubes.push_back(std::move(element));
        } else if (!list.isObjectInList(element.get())) {
            // The list takes the object over here. An element reached through a second segment
            // fails the test above and is freed with its unique_ptr.
            list.addObjectToList(element.release());
        }
    }
    // The tubes are only lent to the list: the vector still owns them and frees them on return.
    for (const std::unique_ptr<MUVO_Element>& tube : tubes) list.addEndUnconnTubiToList(tube.get());
}

void GFX_SelectCube::stopPopup(int32_t x, int32_t y, V3_View* /*view*/) {
    // Taken before the flag is cleared below. During a drag the popup offers just the rule and
    // cancel, and the end point is stored for reselect; over a finished box it adds accept, clip
    // and the look, and the old end point stays.
    const bool full = !rubber_band_;
    if (rubber_band_) {
        end_x_ = x;
        end_y_ = y;
        rubber_band_ = false;
    }
    V3_Popup& popup = *popup_;
    popup.clear();
    const auto text = [](const char* key) { return kandor::UI_get_resource_string(key); };
    const auto command = [](int32_t number) { return gfx_find_command(number); };
    if (full) {
        popup.addItem(text("ID_PRESENTATION_ACCEPT_SELECTION"), command(cube_command::ACCEPT), editCommandCallback,
                      true);
        popup.addItem(text("ID_PRESENTATION_CLIP_TO_BOX"), command(cube_command::CLIP), editCommandCallback, true);
        popup.addSeparator();
    }
    // The two toggles show one flag and its negation, so exactly one of them is ticked.
    popup.addToggle(text("ID_PRESENTATION_WHOLLY_WITHIN"), command(cube_command::WHOLLY), editCommandCallback,
                    wholly_within_, true);
    popup.addToggle(text("ID_PRESENTATION_WHOLLY_AND_PARTIALLY_WITHIN"), command(cube_command::PARTLY),
                    editCommandCallback, !wholly_within_, true);
    if (full) {
        popup.addSeparator();
        popup.addToggle(text("ID_PRESENTATION_TRANSLUCENT_BOX"), command(cube_command::TRANSLUCENT),
                        editCommandCallback, !wire_look_, true);
    }
    popup.addSeparator();
    popup.addItem(text("ID_PRESENTATION_CANCEL"), command(cube_command::CANCEL), editCommandCallback, true);
    popup.show();
}

// With a box, the same volume is searched again, including any faces moved since. Without one, the
// popup interrupted the drag, and the box is first made from the stored start and end points.
void GFX_SelectCube::reselect(V3_View* view, MUVO_ElementList& list) {
    if (cube_ != nullptr) {
        doSelectCube(view, list);
    } else {
        endSelectBox(static_cast<int32_t>(std::lround(end_x_)), static_cast<int32_t>(std::lround(end_y_)), view, list);
        selected_ = true;
    }
}

void GFX_SelectCube::reselectWhollyWithin(bool wholly, V3_View* view, MUVO_ElementList& list) {
    // The rule has to be stored before the search because doSelectCube reads the member. Unlike in
    // the select box, it then stays for later selections.
    wholly_within_ = wholly;
    reselect(view, list);
}

std::array<D3_Point, 6> GFX_SelectCube::getFaces() const {
    // Without a box the result is six default points, not an error.
    if (cube_ == nullptr) return {};
    return cube_->faceCentres();
}

void GFX_SelectCube::showCube(bool shown) {
    if (cube_ != nullptr) cube_->show(shown);
}

void GFX_SelectCube::setWireLook(bool wire) {
    // Kept even when there is no box, so that the next one is built with this look.
    wire_look_ = wire;
    if (cube_ != nullptr) cube_->setLook(wire);
}

void GFX_SelectCube::scaleHandles(V3_View* view) {
    // The length is taken from the view's scale at this moment, so it has to be set again when
    // that scale changes.
    if (cube_ != nullptr && view != nullptr) cube_->setArrowLength(view->modelSizeOfPixels());
}

int32_t GFX_SelectCube::pickFace(int32_t x, int32_t y, V3_View* view) {
    // Zero means no face, and dragFace then does nothing. The face stays picked until the next
    // pickFace, restoreCube or removeCube.
    picked_face_ = cube_ != nullptr ? cube_->pickArrow(x, y, view) : 0;
    return picked_face_;
}

void GFX_SelectCube::dragFace(int32_t x, int32_t y, V3_View* view) {
    if (picked_face_ == 0 || cube_ == nullptr || view == nullptr) return;
    cube_->moveFace(picked_face_, view->cursorToModel(x, y));
    view->update();
}

// Makes the last move and then asks the manager for the selection once; dragFace itself only moves
// the face and updates the view.
void GFX_SelectCube::dropFace(int32_t x, int32_t y, V3_View* view) {
    dragFace(x, y, view);
    if (manager_ != nullptr) manager_->selectInCube(view);
}

void GFX_SelectCube::restoreCube(V3_View* /*view*/) {
    // Forgetting the face first keeps a late dragFace from moving the restored box.
    picked_face_ = 0;
    if (cube_ != nullptr) cube_->restore();
    GFX_FeatureManager::instance().clearPossibles();
}

void GFX_SelectCube::removeCube(V3_View* view) {
    // Must come before the reset, since restoring needs the box to be there still.
    restoreCube(view);
    cube_.reset();
    picked_face_ = 0;
}

bool GFX_SelectCube::isCubeSegment(const std::array<int32_t, 2>& segment) {
    // Goes by the tag and not by cube_, so it holds for the segments of any select cube. Reading
    // the tag also makes the segment the library's current one.
    return gfx_segment_tag(segment) == kCubeTag;
}

}  // namespace krv
