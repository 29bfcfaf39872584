// The component modification handle's move modes, its move cycle and the
// route display: the free tube pieces of each leg as cylinders, one child
// segment per leg, that the user picks to put the run onto that leg.
#include <memory>
#include <new>
#include <vector>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

using namespace segment_attribute;

// Made in the order that gives them the ids 47 to 50, right after quick
// routing's.
struct PcmMovemodeSet {
    // Members are constructed in the order they are declared, so moving one of these lines changes
    // which mode gets which id. The id of distance_feedback also serves as the number of an aid
    // part, the one hideDistanceFeedback() opens.
    GFX_Movemode distance_feedback{"PCM_DistanceFeedback"};
    GFX_Movemode allowed_route{"PCM_AllowedRoute"};
    GFX_Movemode arrive{"PCM_Arrive"};
    GFX_Movemode leave{"PCM_Leave"};

    // Never destroyed, like the framework's modes: frames held by other
    // statics may still compare against them while the process ends.
    static const PcmMovemodeSet& get() {
        // The object is built by placement new in static storage and only a plain pointer refers
        // to it, so no destructor is queued for the end of the process. The static initialiser
        // runs once, on the first call.
        alignas(PcmMovemodeSet) static unsigned char storage[sizeof(PcmMovemodeSet)];
        static const PcmMovemodeSet* const made = ::new (storage) PcmMovemodeSet;
        return *made;
    }
};

void pch_set(int32_t attribute, int32_t value) { pelvane::VRG_set_attribute(attribute, value); }

// The leg's free pieces long enough to take the selected run.
std::vector<std::unique_ptr<MUVO_PipeSegment>> pch_pieces(const MUVO_PipeRoute& route,
                                                          const MUVO_PipeBranchSegment& leg) {
    std::vector<std::unique_ptr<MUVO_PipeSegment>> pieces;
    leg.getTubeSegments(pieces, route.selectionEnds().axialLength());
    return pieces;
}

}  // namespace

const GFX_Movemode& GFX_PCM_Movemodes::PCM_DistanceFeedback() { return PcmMovemodeSet::get().distance_feedback; }
const GFX_Movemode& GFX_PCM_Movemodes::PCM_AllowedRoute() { return PcmMovemodeSet::get().allowed_route; }
const GFX_Movemode& GFX_PCM_Movemodes::PCM_Arrive() { return PcmMovemodeSet::get().arrive; }
const GFX_Movemode& GFX_PCM_Movemodes::PCM_Leave() { return PcmMovemodeSet::get().leave; }
// Whichever of these five functions runs first makes all four modes together. Calling this one
// fixes that moment, and with it the ids relative to modes made elsewhere.
void GFX_PCM_Movemodes::registerAll() { PcmMovemodeSet::get(); }

// The base is constructed before route_name_, which is why mainName() can be read in the
// initialiser list. The route keeps the main name's first number and shifts the second, and the
// leg children count on from there.
GFX_PCM_Handle::GFX_PCM_Handle(int32_t segment_number, int32_t colour)
    : GFX_Handle(segment_number, colour), route_name_{mainName()[0], mainName()[1] + kRouteNameOffset} {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::GFX_PCM_Handle");
    GFX_MovemodeList& list = moveModeList();
    // listedMode() finds a mode by id only if it is in this list. The arrive and leave modes are
    // not added here.
    for (const GFX_Movemode* mode : {&GFX_Movemode::XAxis(), &GFX_Movemode::XAxisNeg(), &GFX_Movemode::AboutX(),
                                     &GFX_Movemode::DirectWithFeature(), &GFX_Movemode::PtToPt()}) {
        list.add(*mode);
    }
    createRouteSeg();
}

GFX_PCM_Handle::~GFX_PCM_Handle() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::~GFX_PCM_Handle");
    if (route_segment_ != nullptr) route_segment_->deleteSegment();
    route_segment_.reset();
    // The base destructor's erase is no longer this class's.
    GFX_PCM_Handle::erase();
}

// An unlisted id becomes NoMove instead of a null pointer, so the overloads that take an id can
// pass the result on unchecked.
const GFX_Movemode& GFX_PCM_Handle::listedMode(int32_t id) const {
    const GFX_Movemode* mode = moveModes().find(id);
    return mode != nullptr ? *mode : GFX_Movemode::NoMove();
}

// ---- Move cycle -----------------------------------------------------------------------

void GFX_PCM_Handle::erase() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::erase");
    quitMove();
    GFX_Handle::erase();
}

void GFX_PCM_Handle::quitMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::quitMove");
    releaseMoveSegments();
}

void GFX_PCM_Handle::startMove(int32_t mode_id, int32_t argument) { startMove(listedMode(mode_id), argument); }

// The drawn handle is hidden, not deleted, and a ghost takes its place for the drag. endMove()
// makes the geometry visible again at its new place. For VISIBILITY, 1 shows and 2 hides.
void GFX_PCM_Handle::startMove(const GFX_Movemode& mode, int32_t argument) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::startMove");
    if (geometrySegmentExists()) {
        gfx_goto_segment(partName(kGeometryPart, 0));
        pch_set(VISIBILITY, 2);
    }
    makeGhostSeg();
    makeGhost(mode, argument);
    if (ghostSegmentExists()) {
        gfx_goto_segment(partName(kGhostPart, 0));
        gfx_set_matrix(D3_Transform());
    }
}

void GFX_PCM_Handle::endMove(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::endMove");
    setHandleTransform(transform);
    // The new transform has been stored by now, so a handle that is not drawn still ends up in the
    // right place.
    if (!geometrySegmentExists()) return;
    gfx_goto_segment(partName(kGeometryPart, 0));
    gfx_set_matrix(transform);
    pch_set(VISIBILITY, 1);
}

void GFX_PCM_Handle::hideDistanceFeedback(bool hidden) {
    if (!openAidPart(GFX_PCM_Movemodes::PCM_DistanceFeedback().id())) return;
    pch_set(VISIBILITY, hidden ? 2 : 1);
}

// Rotation is tested before linear movement, so a mode answering yes to both gets the rotation
// cursor. For a mode that matches no branch the view keeps its cursor and the caller gets false.
bool GFX_PCM_Handle::updateCursor(V3_View& view) {
    const GFX_Movemode& m = getMoveMode();
    int32_t style = 0;
    if (m.isRotationLike()) {
        style = 31;
    } else if (m.isLinear()) {
        style = 27;
    } else if (m == GFX_PCM_Movemodes::PCM_Arrive() || m == GFX_PCM_Movemodes::PCM_Leave()) {
        style = 29;
    } else if (m == GFX_Movemode::LockMove()) {
        style = 37;
    } else {
        return false;
    }
    view.setCursorStyle(style);
    return true;
}

// During a drag the ghost carries the current position while the handle's own transform waits for
// endMove(). The feedback drawing measures from here, so it follows the ghost.
D3_Point GFX_PCM_Handle::origin() const {
    if (ghostSegmentExists()) return D3_Point() + ghostSegment()->position();
    return D3_Point() + transform().shift();
}

// ---- Route display --------------------------------------------------------------------

void GFX_PCM_Handle::createRouteSeg() {
    gfx_goto_segment(mainName());
    route_segment_ = std::make_unique<GFX_Segment>(route_name_);
}

// Leg i is named with the route's second number plus i + 1, which leaves the route's own number
// free: leg 0 is one above it, leg 2 three above. On return the child is the current segment, and
// the caller's attributes and cylinders go into it.
void GFX_PCM_Handle::defineRouteSeg(int32_t i) {
    const GFX_SegmentName child{route_name_[0], route_name_[1] + i + 1};
    if (pelvane::VRG_query_exist(child) != 0) {
        pelvane::VRG_goto(child);
        return;
    }
    gfx_goto_segment(route_name_);
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, child);
}

// Only the pointer is kept. Picks, redraws and highlights read it later, so the route has to stay
// alive until another one or null is set.
void GFX_PCM_Handle::setRoute(const MUVO_PipeRoute* route) {
    route_ = route;
    drawRoute();
}

// Without a route there is no upper limit to check and any index from 0 is accepted. The display
// does not change here; refreshRoute() brings it into line.
bool GFX_PCM_Handle::setCurrentSegment(int32_t index) {
    if (index < 0 || (route_ != nullptr && index >= route_->segmentCount())) return false;
    current_segment_ = index;
    return true;
}

void GFX_PCM_Handle::setSelectedEnds(const D3_Point& arrive, const D3_Point& leave) {
    arrive_point_ = arrive;
    leave_point_ = leave;
}

// Returns the index of the newly picked leg, or -1 when nothing new was picked. A new leg becomes
// the current one at once, but its look changes only with the next highlight or redraw.
int32_t GFX_PCM_Handle::pickRouteSegment(int32_t x, int32_t y, V3_View& view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::pickRouteSegment");
    if (route_segment_ == nullptr || !route_segment_->exists()) return -1;
    const int32_t hits = view.pick(x, y, gfx_pick_tolerance(), route_name_);
    GFX_SegmentName name{};
    for (int32_t i = 0; i < hits && pelvane::VRG_pick_next_segment(name) != 0; ++i) {
        if (name[0] != route_name_[0]) continue;
        // Reverses the numbering of defineRouteSeg(): a name three above the route's own gives 3 -
        // 1 = 2. The route segment itself gives -1 and is passed over.
        const int32_t index = name[1] - route_name_[1] - 1;
        if (index < 0 || (route_ != nullptr && index >= route_->segmentCount())) continue;
        // A hit on the leg that is already current ends the search, even if later hits name other
        // legs.
        if (index == current_segment_) return -1;
        current_segment_ = index;
        return index;
    }
    return -1;
}

void GFX_PCM_Handle::drawRoute() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::drawRoute");
    if (route_ == nullptr || route_->segmentCount() < 1 || route_segment_ == nullptr || !route_segment_->exists()) {
        return;
    }
    gfx_goto_segment(route_name_);
    // defineRouteSeg() reuses a child that exists, so without this clearing new cylinders would be
    // added to those of the last drawing.
    gfx_clear_segment_tree();
    pch_set(COLOUR, route_colour_);
    pch_set(MOVING, 0);
    pch_set(VISIBILITY, 1);
    pch_set(PICKABLE, 1);
    pch_set(DISPLAY_CLASS, 1);
    pch_set(TRANSLUCENCY, 99);
    pch_set(EDGES, 2);
    pch_set(STYLE_NUMBER, route_line_attribute_);
    // The value is too large for a signed 32-bit literal. It is written unsigned and cast, which
    // keeps the bit pattern.
    pch_set(EDGE_COLOUR, static_cast<int32_t>(0x8000ffffU));
    const bool feature_picking = GFX_FeatureManager::instance().isHighlighted();
    for (int32_t i = 0; i < route_->segmentCount(); ++i) {
        const MUVO_PipeBranchSegment* leg = route_->segmentAt(i);
        if (leg == nullptr) continue;
        const std::vector<std::unique_ptr<MUVO_PipeSegment>> pieces = pch_pieces(*route_, *leg);
        // The child is made even if the leg has no piece long enough, because highlightRoute()
        // stops at the first child it cannot find.
        defineRouteSeg(i);
        // While a feature is highlighted only the current leg keeps its edges and stays pickable.
        // With three legs and leg 1 current the values are 2, 1, 2; otherwise they are all 1.
        const int32_t look = feature_picking && leg->index() != current_segment_ ? 2 : 1;
        pch_set(EDGES, look);
        pch_set(PICKABLE, look);
        for (const std::unique_ptr<MUVO_PipeSegment>& piece : pieces) {
            const D3_Point a = piece->start();
            const D3_Point b = piece->end();
            const D3_Vector along = b - a;
            // A piece without length has no direction to give the cylinder.
            if (along.isZero()) continue;
            // The cylinder is placed by its middle. A piece from x = 0 to x = 100 with a diameter
            // of 60 gets its centre at 50, radius 30 and length 100. The leg's index becomes the
            // primitive name.
            gfx_define_cylinder(a + along * 0.5, along.unit(), piece->outsideDiameter() / 2.0, along.length(),
                                leg->index());
        }
    }
}

// Changes attributes on the children drawRoute() has made and leaves their cylinders alone. The
// rule for the look has to stay the same in both methods.
void GFX_PCM_Handle::highlightRoute(bool feature_picking) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_Handle::highlightRoute");
    if (route_ == nullptr) return;
    for (int32_t i = 0; i < route_->segmentCount(); ++i) {
        const MUVO_PipeBranchSegment* leg = route_->segmentAt(i);
        if (leg == nullptr) continue;
        const GFX_SegmentName child{route_name_[0], route_name_[1] + i + 1};
        // Children are made in leg order, so the first one missing means the route has not been
        // drawn this far. Null legs never get a child and are skipped before this test.
        if (pelvane::VRG_query_exist(child) == 0) break;
        pelvane::VRG_goto(child);
        const int32_t look = feature_picking && leg->index() != current_segment_ ? 2 : 1;
        pch_set(EDGES, look);
        pch_set(PICKABLE, look);
    }
    pelvane::VRG_update(0);
}

void GFX_PCM_Handle::refreshRoute() { highlightRoute(GFX_FeatureManager::instance().isHighlighted()); }

}  // namespace krv
