// ---- Component placing -------------------------------------------------------------
// The auto-router's placing is not built: nothing is placed and nothing
// changes; the call is only remembered.
#include <algorithm>
#include <sstream>

#include "piping/autorouter/router/component_placing.h"

namespace krv {
namespace {

constexpr int32_t kNothingPlaced = 1;

RomdexArguments& romdex_record() {
    static RomdexArguments record;
    return record;
}

}  // namespace

void ROMDEX(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status) {
    RomdexArguments& record = romdex_record();
    record.element = {element[0], element[1]};
    std::copy(arrive.begin(), arrive.end(), record.arrive.begin());
    std::copy(leave.begin(), leave.end(), record.leave.begin());
    std::copy(position.begin(), position.end(), record.position.begin());
    record.selection = selection;
    ++record.calls;
    status = kNothingPlaced;
}

const RomdexArguments& romdex_last_arguments() { return romdex_record(); }

void romdex_forget_arguments() { romdex_record() = RomdexArguments{}; }

}  // namespace krv

// ---- Branch routing -----------------------------------------------------------------
// Routing a branch is not built: every branch is left as it is, unrouted.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"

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
