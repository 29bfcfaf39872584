/*
 * Collects the run of components that must slide together, and later moves it. The run and its
 * direction are fixed when the adjustment is made, but the distance starts at 0, so apply succeeds
 * without moving anything until a distance is set.
 */
#include "piping/autorouter/route_adjustment.h"

#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kNoClashFreePosition = 739;

}  // namespace

bool RR_RouteAdjustment::apply() {
    const D3_Vector offset = getSlideOffset();
    if (krv::rr_isZeroVector(offset)) return true;
    for (RR_PipingComponent* component : components_) component->setPosition(component->getPosition() + offset);
    // The whole run has moved before any is checked, so that a component
    // is not blamed for a neighbour that has not moved yet.
    for (RR_PipingComponent* component : components_) {
        if (component->checkClash() != 0) {
            krv::rr_reportMessage(kNoClashFreePosition, "Cannot find clash-free position for component",
                                  component->element());
            return false;
        }
    }
    return true;
}

std::unique_ptr<RR_RouteAdjustment> rr_makeRouteAdjustment(const RR_Branch& branch, RR_PipingComponent& component) {
    if (!component.isReducing() || !component.isRouterPositioned()) return nullptr;
    auto slide = std::make_unique<RR_RouteAdjustment>(&component);
    for (RR_PipingComponent* m = branch.neighbourComponent(&component, 1); m != nullptr && m->isRouterPositioned();
         m = branch.neighbourComponent(m, 1)) {
        // Added before the bend test, so the bend that ends the walk slides too: a reducer, one
        // plain member and an elbow make a run of three.
        slide->addComponent(m);
        if (!m->isBendOrElbow()) continue;
        D3_Vector direction;
        // Without an arrive direction there is no line to slide along, so the collected run is
        // dropped.
        if (!m->getArriveDirection(direction)) return nullptr;
        slide->setDirection(direction);
        return slide;
    }
    return nullptr;
}
