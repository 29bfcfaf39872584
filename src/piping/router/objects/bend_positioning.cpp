// A bend or elbow set down whole: its position, angle and both directions.
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"

bool rr_repositionBend(RR_PipingComponent& bend, const D3_Point& position, const D3_Vector& arrive,
                       const D3_Vector& leave, double selection) {
    return rr_positionFitting(bend, position, arrive, leave, static_cast<float>(selection));
}
