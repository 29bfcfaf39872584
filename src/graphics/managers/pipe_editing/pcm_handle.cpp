// The component modification handle's move modes, its move cycle and the
// route display.
#include <new>

#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"

namespace krv {

namespace {

// Made in the order that gives them the ids 47 to 50, right after quick
// routing's.
struct PcmMovemodeSet {
    GFX_Movemode distance_feedback{"PCM_DistanceFeedback"};
    GFX_Movemode allowed_route{"PCM_AllowedRoute"};
    GFX_Movemode arrive{"PCM_Arrive"};
    GFX_Movemode leave{"PCM_Leave"};

    // Never destroyed, like the framework's modes.
    static const PcmMovemodeSet& get() {
        alignas(PcmMovemodeSet) static unsigned char storage[sizeof(PcmMovemodeSet)];
        static const PcmMovemodeSet* const made = ::new (storage) PcmMovemodeSet;
        return *made;
    }
};

}  // namespace

const GFX_Movemode& GFX_PCM_Movemodes::PCM_DistanceFeedback() { return PcmMovemodeSet::get().distance_feedback; }
const GFX_Movemode& GFX_PCM_Movemodes::PCM_AllowedRoute() { return PcmMovemodeSet::get().allowed_route; }
const GFX_Movemode& GFX_PCM_Movemodes::PCM_Arrive() { return PcmMovemodeSet::get().arrive; }
const GFX_Movemode& GFX_PCM_Movemodes::PCM_Leave() { return PcmMovemodeSet::get().leave; }
void GFX_PCM_Movemodes::registerAll() { PcmMovemodeSet::get(); }

GFX_PCM_Handle::GFX_PCM_Handle(int32_t segment_number, int32_t colour)
    : GFX_Handle(segment_number, colour),
      route_name_{mainName()[0], mainName()[1] + kRouteNameOffset} {}

GFX_PCM_Handle::~GFX_PCM_Handle() = default;

void GFX_PCM_Handle::erase() { GFX_Handle::erase(); }
void GFX_PCM_Handle::makeGhost(int32_t /*mode_id*/, int32_t /*argument*/) {}
void GFX_PCM_Handle::startMove(int32_t /*mode_id*/, int32_t /*argument*/) {}
void GFX_PCM_Handle::endMove(const D3_Transform& /*transform*/) {}
void GFX_PCM_Handle::quitMove() {}
D3_Point GFX_PCM_Handle::origin() const { return GFX_Handle::origin(); }
void GFX_PCM_Handle::drawGeometry() {}
void GFX_PCM_Handle::startMove(const GFX_Movemode& /*mode*/, int32_t /*argument*/) {}
bool GFX_PCM_Handle::updateCursor(V3_View& /*view*/) { return false; }
void GFX_PCM_Handle::hideDistanceFeedback(bool /*hidden*/) {}
void GFX_PCM_Handle::createRouteSeg() {}
void GFX_PCM_Handle::defineRouteSeg(int32_t /*i*/) {}
void GFX_PCM_Handle::setRoute(const MUVO_PipeRoute* route) { route_ = route; }
bool GFX_PCM_Handle::setCurrentSegment(int32_t index) {
    if (index < 0) return false;
    current_segment_ = index;
    return true;
}
void GFX_PCM_Handle::setSelectedEnds(const D3_Point& arrive, const D3_Point& leave) {
    arrive_point_ = arrive;
    leave_point_ = leave;
}
int32_t GFX_PCM_Handle::pickRouteSegment(int32_t /*x*/, int32_t /*y*/, V3_View& /*view*/) { return -1; }
void GFX_PCM_Handle::drawRoute() {}
void GFX_PCM_Handle::highlightRoute(bool /*feature_picking*/) {}
void GFX_PCM_Handle::refreshRoute() {}
void GFX_PCM_Handle::makeGhost(const GFX_Movemode& /*mode*/, int32_t /*argument*/) {}
void GFX_PCM_Handle::highlightMoveMode(const GFX_Movemode& /*mode*/) {}
void GFX_PCM_Handle::drawLinearPart(int32_t /*kind*/, const GFX_Movemode& /*mode*/, int32_t /*primitive_name*/,
                                    bool /*large*/, bool /*with_shaft*/) const {}
void GFX_PCM_Handle::drawRotationPart(int32_t /*primitive_name*/, bool /*large*/, bool /*with_arc*/) const {}
void GFX_PCM_Handle::drawRotationArrows(int32_t /*primitive_name*/, double /*radius*/, double /*length*/) const {}
void GFX_PCM_Handle::drawArriveLeavePart(const GFX_Movemode& /*mode*/, int32_t /*primitive_name*/,
                                         bool /*highlighted*/) {}
void GFX_PCM_Handle::highlightRotationParts(bool /*snapped*/) const {}
void GFX_PCM_Handle::drawLinearFeedback(const D3_Point& /*point*/, const D3_Point& /*reference*/,
                                        const std::string& /*text*/, int32_t /*reference_kind*/,
                                        const GFX_SetIncrement& /*increment*/, const GFX_Movemode& /*mode*/,
                                        bool /*branch_end*/) {}
void GFX_PCM_Handle::drawPlaneFeedback(const GFX_Feature& /*feature*/, const D3_Plane& /*offset_plane*/,
                                       const D3_Vector& /*drag_direction*/, double /*offset*/,
                                       const std::string& /*text*/) {}
void GFX_PCM_Handle::drawDirectionFeedback(const GFX_Feature& /*feature*/, const D3_Vector& /*normal*/) {}
void GFX_PCM_Handle::drawRotationFeatureFeedback(const GFX_Feature& /*feature*/, const D3_Vector& /*normal*/) {}
void GFX_PCM_Handle::drawRotationRelationship(const D3_Vector& /*axis*/, const D3_Vector& /*from*/,
                                              const D3_Vector& /*to*/) {}

}  // namespace krv
