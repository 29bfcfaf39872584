// The relationship feedback the quick-routing handle draws at each drag
// step into the children of its aid segment.
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

void GFX_QP_Handle::drawMoveRelationship(const GFX_Movemode& /*mode*/, const D3_Point& /*position*/,
                                         const D3_Point& /*leg_previous*/, const D3_Point& /*leg_origin*/) {}
void GFX_QP_Handle::drawLinearFeedback(const D3_Point& position, const D3_Point& leg_previous,
                                       const D3_Point& leg_origin) {
    drawLinearFeedback(position, leg_previous, leg_origin, std::string());
}
void GFX_QP_Handle::drawLinearFeedback(const D3_Point& /*position*/, const D3_Point& /*leg_previous*/,
                                       const D3_Point& /*leg_origin*/, const std::string& /*label*/) {}
void GFX_QP_Handle::drawRotationRelationship(const GFX_Movemode& /*mode*/, const GFX_Feature* /*feature*/,
                                             const D3_Vector& /*normal*/, const D3_Vector& /*from*/,
                                             const D3_Vector& /*to*/) {}
void GFX_QP_Handle::drawExplicitDirectionRelationship(const GFX_Movemode& /*mode*/) {}
void GFX_QP_Handle::drawDirectWithToFeatureRelationship(const GFX_Movemode& /*mode*/,
                                                        const GFX_Feature* /*feature*/) {}
void GFX_QP_Handle::drawDirectNormalToFeatureRelationship(const GFX_Movemode& /*mode*/,
                                                          const GFX_Feature* /*feature*/) {}
void GFX_QP_Handle::drawThroughFeatureRelationship(const GFX_Movemode& /*mode*/, const GFX_Feature* /*feature*/,
                                                   const D3_Plane& /*plane*/, const D3_Point& /*leg_previous*/,
                                                   const D3_Point& /*leg_origin*/, bool /*show_handle_positions*/,
                                                   double /*plane_offset*/, const std::string& /*label*/,
                                                   const std::vector<D3_Point>& /*route_points*/) {}
void GFX_QP_Handle::drawCompleteRoute(const std::vector<D3_Point>& /*route_points*/) {}

}  // namespace krv
