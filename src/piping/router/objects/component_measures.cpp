// What a router component asks of the model about itself: whether it
// clashes, and how long it is between its ends.
#include <string>

#include "piping/autorouter/report_output.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"

int RR_MUVOComponent::clashFlags(const std::vector<DB_Element>& excluded1, const std::vector<DB_Element>& excluded2,
                                 D3_Limits* arrive_box, D3_Limits* leave_box) const {
    if (ref().isNull()) return 0;
    int flags = 0;
    // Status 17 throws away whatever flags were set; otherwise they are returned as they are, 0
    // meaning nothing was flagged.
    if (rr_clashCheck(*this, excluded1, excluded2, flags, arrive_box, leave_box) == 17) return 0;
    return flags;
}

int RR_MUVOComponent::checkClash() const {
    const int flags = clashFlags({}, {}, nullptr, nullptr);
    // The debug bit is tested first so that the text is built only when it is wanted.
    if (flags != 0 && krv::rr_isDebugBitSet(krv::kDebugProgress)) {
        krv::rr_debugLine(krv::kDebugProgress,
                          "Clash! on element: " + element()->asPrintString() + " type " + std::to_string(flags));
    }
    return flags;
}

double RR_PipingComponent::getLength() const {
    D3_Vector arrive;
    D3_Point arrive_at;
    D3_Vector leave;
    D3_Point leave_at;
    if (rr_getArrive(*this, arrive, arrive_at) != 0 || rr_getLeave(*this, leave, leave_at) != 0) return 0.0;
    // Arrive points out of the component, so the step is taken from leave to arrive to come out
    // positive: ends at x = 0 and x = 300 with arrive -X give 300. For a bend this is only the
    // part along the arrive direction.
    return (arrive_at - leave_at).dot(arrive);
}
