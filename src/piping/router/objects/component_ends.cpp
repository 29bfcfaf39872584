// Where a component's ends are, moved out by the extensions the router gives
// them, and the bores and shortest tubes on each side.
#include <array>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/router/ppoint_queries.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"

namespace {

// The p-point of one end in the owner's co-ordinates; the query's status
// (0 when it was read).
template <auto Query>
int32_t read_end(const RR_PipingComponent& component, D3_Point& position, D3_Vector& direction) {
    const DB_Ref ref = component.ref();
    const std::array<int32_t, 2> words{ref[0], ref[1]};
    std::array<float, 3> at{};
    std::array<float, 3> towards{};
    int32_t status = 0;
    Query(words, at, towards, status);
    if (status != 0) return status;
    position = {at[0], at[1], at[2]};
    direction = {towards[0], towards[1], towards[2]};
    return 0;
}

constexpr auto kArrive = &krv::QROPAR;
constexpr auto kLeave = &krv::QROPLE;

}  // namespace

double rr_minimumTubeForBore(double bore) {
    if (bore == 0.0) return 0.0;
    // The table's rows are a little short of what the fittings need.
    constexpr double kMargin = 1.001;
    float value = 0.0F;
    krv::QROMTL(static_cast<float>(bore), value);
    return value * kMargin;
}

bool RR_PipingComponent::getArrivePosition(D3_Point& position) const {
    if (!isPositioned()) return false;
    D3_Vector direction;
    if (read_end<kArrive>(*this, position, direction) != 0) return false;
    if (arriveExtension <= 0.0) return true;
    D3_Vector arrive;
    const bool oriented = getArriveDirection(arrive);
    position = position + arrive * arriveExtension;
    return oriented;
}

bool RR_PipingComponent::getLeavePosition(D3_Point& position) const {
    if (!isPositioned()) return false;
    D3_Vector direction;
    if (read_end<kLeave>(*this, position, direction) != 0) return false;
    if (leaveExtension <= 0.0) return true;
    D3_Vector leave;
    const bool oriented = getLeaveDirection(leave);
    position = position + leave * leaveExtension;
    return oriented;
}

bool RR_PipingComponent::getArriveDirection(D3_Vector& direction) const {
    if (!isOriented()) return false;
    D3_Point position;
    return read_end<kArrive>(*this, position, direction) == 0;
}

bool RR_PipingComponent::getLeaveDirection(D3_Vector& direction) const {
    if (!isOriented()) return false;
    D3_Point position;
    return read_end<kLeave>(*this, position, direction) == 0;
}
