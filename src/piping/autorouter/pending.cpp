// ---- Branch routing -----------------------------------------------------------------
// Routing a branch is not built: every branch is left as it is, unrouted.
#include <sstream>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"

namespace {

void not_routed(const RR_Branch& branch) {
    std::ostringstream line;
    line << "branch not routed: " << branch.ref();
    krv::rr_debugLine(krv::kDebugProgress, line.str());
}

}  // namespace

bool RR_Branch::prepareForRouting() {
    not_routed(*this);
    return false;
}

bool RR_Branch::route(RR_PipingComponent* /*headLimit*/, RR_PipingComponent* /*tailLimit*/) {
    not_routed(*this);
    return false;
}

// ---- Stored route constraints -------------------------------------------------------
// Reading the branch's stored point and plane constraints is not built: a
// branch has none beyond its head and tail.
std::vector<RR_UserConstraint*> RR_Branch::readUserConstraints(int& status) const {
    status = 0;
    return {};
}
