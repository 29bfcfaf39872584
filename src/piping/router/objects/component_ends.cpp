// Where a component's ends are, moved out by the extensions the router gives
// them, and the bores and shortest tubes on each side.
#include <array>

#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/router/ppoint_queries.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"

namespace {

// The p-point of one end in the owner's co-ordinates; the query's status
// (0 when it was read).
template <auto Query>
int32_t read_component_end(const RR_PipingComponent& component, D3_Point& position, D3_Vector& direction) {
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

constexpr auto kArriveQuery = &krv::QROPAR;
constexpr auto kLeaveQuery = &krv::QROPLE;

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
    if (read_component_end<kArriveQuery>(*this, position, direction) != 0) return false;
    if (arriveExtension <= 0.0) return true;
    D3_Vector arrive;
    const bool oriented = getArriveDirection(arrive);
    position = position + arrive * arriveExtension;
    return oriented;
}

bool RR_PipingComponent::getLeavePosition(D3_Point& position) const {
    if (!isPositioned()) return false;
    D3_Vector direction;
    if (read_component_end<kLeaveQuery>(*this, position, direction) != 0) return false;
    if (leaveExtension <= 0.0) return true;
    D3_Vector leave;
    const bool oriented = getLeaveDirection(leave);
    position = position + leave * leaveExtension;
    return oriented;
}

bool RR_PipingComponent::getArriveDirection(D3_Vector& direction) const {
    if (!isOriented()) return false;
    D3_Point position;
    return read_component_end<kArriveQuery>(*this, position, direction) == 0;
}

bool RR_PipingComponent::getLeaveDirection(D3_Vector& direction) const {
    if (!isOriented()) return false;
    D3_Point position;
    return read_component_end<kLeaveQuery>(*this, position, direction) == 0;
}

bool RR_PipingComponent::getLeave(D3_Vector& direction, D3_Point& position) const {
    return read_component_end<kLeaveQuery>(*this, position, direction) == 0;
}

bool RR_MUVOComponent::getPPoint(int number, D3_Point& position, D3_Vector& direction, float& bore,
                                 int& connection_type) const {
    const DB_Ref own = ref();
    const std::array<int32_t, 2> words{own[0], own[1]};
    std::array<float, 3> at{};
    std::array<float, 3> towards{};
    float read_bore = 0.0F;
    int32_t type = 0;
    int32_t status = 0;
    krv::QROPPO(words, number, at, towards, read_bore, type, status);
    if (status != 0) return false;
    position = {at[0], at[1], at[2]};
    direction = {towards[0], towards[1], towards[2]};
    bore = read_bore;
    connection_type = type;
    return true;
}

bool RR_PipingComponent::getBranchPortData(const RR_Branch& branch, D3_Point* position, D3_Vector* direction,
                                           float& bore, int& connection_type) const {
    int number = 0;
    if (hasBranchReferences()) {
        std::vector<DB_Element> connections;
        element()->getAtt(*ATT_CRFA, connections);
        for (std::size_t i = 0; i < connections.size() && number == 0; ++i)
            if (!connections[i].isNull() && connections[i]->ref() == branch.ref()) number = static_cast<int>(i) + 1;
        if (number == 0) return false;
    } else {
        const int arrive = getInt(*ATT_ARRI);
        const int leave = getInt(*ATT_LEAV);
        for (const int candidate : {1, 2, 3}) {
            if (candidate != arrive && candidate != leave) {
                number = candidate;
                break;
            }
        }
    }
    D3_Point at;
    D3_Vector towards;
    if (!getPPoint(number, at, towards, bore, connection_type)) return false;
    if (position != nullptr) *position = at;
    if (direction != nullptr) *direction = towards;
    return true;
}
