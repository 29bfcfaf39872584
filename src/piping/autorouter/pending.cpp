// Stand-ins of the auto-router's parts not built yet.

#include "piping/autorouter/branch.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kConstraintGeometryUnsettled = 727;
constexpr int kNothingToPlace = 1;

}  // namespace

// ---- Later stages of routing a branch ------------------------------------------------
// Stacking at the ends, the connection components of fixed components at
// constraints, racks and planes, the free tail leg and the placement of
// free components along the route are not built: each answers as if there
// were nothing for it to do, and no reducer can be selected.

bool RR_Branch::stackAtHead() { return true; }
bool RR_Branch::stackAtTail() { return true; }
bool RR_Branch::connectConstraintComponents() { return true; }
bool RR_Branch::expandRacks() { return true; }
bool RR_Branch::absorbPlaneComponentConstraints() { return true; }
bool RR_Branch::preparePlanes() { return true; }
bool RR_Branch::checkTravelPlaneComponents() { return true; }
void RR_Branch::placePlaneComponents() {}
void RR_Branch::completeFromConstraint(RR_RouteConstraint* /*from*/) {}
void RR_Branch::balanceTeeAfter(RR_RouteConstraint* /*from*/) {}
int RR_Branch::placeComponents(RR_SubRoute& /*route*/, bool /*searched*/, RR_RouteConstraint* /*multiPort*/) {
    return kNothingToPlace;
}
RR_PipingComponent* RR_Branch::selectReducer(RR_PipingComponent* /*after*/, double /*fromBore*/,
                                             double /*toBore*/) {
    return nullptr;
}

// ---- End stacking --------------------------------------------------------------------
// Stacking components at the branch ends is not built: no trial elbow is
// made at either end, and none is turned.

RR_BendOrElbow* RR_Branch::createHeadElbow() { return nullptr; }

RR_BendOrElbow* RR_Branch::createTailElbow() { return nullptr; }

bool RR_Branch::turnHead(RR_BendOrElbow* /*elbow*/, RR_PipingComponent* /*lastStacked*/) { return false; }

bool RR_Branch::turnTail(RR_BendOrElbow* /*elbow*/, RR_PipingComponent* /*lastStacked*/) { return false; }

// ---- Constraint kinds -----------------------------------------------------------------
// The point, plane, rack and multiport constraints are made with their data,
// but their geometry is not built: none can settle where the route meets it,
// so a branch that holds one is reported and not routed. Their lengths,
// bores and diameters answer 0; a plane holds every position; a multiport
// tells no position of its own. A component constraint's sides are those of
// the components it holds.

namespace {

bool unresolved_constraint(RR_RouteConstraint& constraint) {
    RR_Branch* branch = constraint.getBranch();
    std::string text;
    constraint.getDescription(text);
    krv::rr_debugLine(krv::kDebugProgress, "constraint geometry not settled: " + text);
    if (branch != nullptr)
        krv::rr_reportMessage(kConstraintGeometryUnsettled, "the constraint list is inconsistent", branch->element());
    return false;
}

}  // namespace

bool RR_PlaneConstraint::resolveGeometry() { return unresolved_constraint(*this); }
bool RR_PlaneConstraint::isWithinExtent(const D3_Point& /*position*/) const { return true; }

double RR_RackConstraint::getArriveMinBendLength() { return 0.0; }
double RR_RackConstraint::getLeaveMinBendLength() { return 0.0; }
double RR_RackConstraint::getArriveMinTubeLength() { return 0.0; }
double RR_RackConstraint::getLeaveMinTubeLength() { return 0.0; }
double RR_RackConstraint::getLeaveOutsideDiameter() { return 0.0; }
double RR_RackConstraint::getArriveBore() { return 0.0; }
double RR_RackConstraint::getLeaveBore() { return 0.0; }
bool RR_RackConstraint::resolveGeometry() { return unresolved_constraint(*this); }

bool RR_MultiPortConstraint::getPosition(D3_Point& /*point*/) { return false; }
double RR_MultiPortConstraint::getArriveMinBendLength() { return 0.0; }
double RR_MultiPortConstraint::getLeaveMinBendLength() { return 0.0; }
double RR_MultiPortConstraint::getArriveMinTubeLength() { return 0.0; }
double RR_MultiPortConstraint::getLeaveMinTubeLength() { return 0.0; }
double RR_MultiPortConstraint::getLeaveOutsideDiameter() { return 0.0; }
double RR_MultiPortConstraint::getArriveBore() { return 0.0; }
double RR_MultiPortConstraint::getLeaveBore() { return 0.0; }
bool RR_MultiPortConstraint::resolveGeometry() { return unresolved_constraint(*this); }

double RR_ComponentConstraint::getArriveMinBendLength() { return getBendLengthForArriveBore(first_component_); }
double RR_ComponentConstraint::getLeaveMinBendLength() { return getBendLengthForLeaveBore(last_component_); }
double RR_ComponentConstraint::getArriveMinTubeLength() { return first_component_->getArriveMinTubeLength(); }
double RR_ComponentConstraint::getLeaveMinTubeLength() { return last_component_->getLeaveMinTubeLength(); }
double RR_ComponentConstraint::getLeaveOutsideDiameter() { return last_component_->getOutsideDiameter(); }
double RR_ComponentConstraint::getArriveBore() { return first_component_->getArriveBore(); }
double RR_ComponentConstraint::getLeaveBore() { return last_component_->getLeaveBore(); }

// The makers answer the declared kinds; each takes over the plane or rack.

RR_RouteConstraint* rr_makeRackConstraint(RR_RoutingPlaneGroup* rack, RR_PipingComponent* after,
                                          RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                          bool stored) {
    return new RR_RackConstraint(rack, after, end_after, number, branch, stored);
}

RR_RouteConstraint* rr_makePlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                           RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                           bool stored) {
    return new RR_PlaneConstraint(plane, after, end_after, number, branch, stored);
}

RR_RouteConstraint* rr_makeTravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                                 RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                                 bool stored, bool second) {
    return new RR_TravelPlaneConstraint(plane, after, end_after, number, branch, stored, second);
}

bool rr_isTravelPlane(const RR_RoutingPlane& /*plane*/) { return false; }

// ---- Plane moves and multiport corners ------------------------------------------------
// A plane cannot move clear of a sub-route's clash limits yet, nor transfer
// by 45-degree bends; a multiport takes no corner of a sub-route.

bool RR_PlaneConstraint::moveArriveSideClear(RR_SubRoute& /*route*/) { return false; }
bool RR_PlaneConstraint::moveLeaveSideClear(RR_SubRoute& /*route*/) { return false; }
void RR_PlaneConstraint::restorePlacedSlotStart() {}
void RR_PlaneConstraint::restorePlacedSlotEnd() {}
bool RR_TravelPlaneConstraint::try45DegreeBend(int /*side*/) { return false; }
bool RR_MultiPortConstraint::setMultiPortDirection(const D3_Point& /*corner*/) { return false; }
bool RR_MultiPortConstraint::legDirectionsFit(const D3_Vector& /*toBefore*/, const D3_Vector& /*toAfter*/) const {
    return true;
}

// ---- Sub-route search ------------------------------------------------------------------
// The search offers no candidate yet: every sub-route answers that it has
// no route, and the branch builds none.

RR_SubRoute::RR_SubRoute(RR_Branch* branch, RR_RouteConstraint* from, RR_RouteConstraint* to,
                         RR_MultiPortConstraint* multiPort, bool boreFromEnd)
    : start_constraint_(from), end_constraint_(to), route_failed_(1), multiport_constraint_(multiPort),
      branch_(branch), bore_from_end_(boreFromEnd ? 1 : 0) {}

void RR_SubRoute::reset() {}
bool RR_SubRoute::getNextRoute() { return false; }
bool RR_SubRoute::getNextRouteInternal() { return false; }
void RR_SubRoute::computeAxisFlags() {}
void RR_SubRoute::computeCorners() {}
void RR_SubRoute::setupLevel1() {}
void RR_SubRoute::setupLevel2() {}
void RR_SubRoute::setupLevel3() {}
bool RR_SubRoute::travelPlaneShortcut() { return false; }
bool RR_SubRoute::retryAfterPlaneMove(bool /*arriveSide*/) { return false; }
double RR_SubRoute::startOutsideDiameter() const { return 0.0; }
double RR_SubRoute::startMinTubeLength() const { return 0.0; }
void RR_SubRoute::debugPoints(const char* /*title*/) const {}
int RR_SubRoute::flatAxisCount() const { return 0; }
int RR_SubRoute::slotIndex(int32_t /*corner*/) { return -1; }
bool RR_SubRoute::anyAxisShort() const { return false; }
bool RR_SubRoute::allAxesShort() const { return false; }
bool RR_SubRoute::allAxesFlat() const { return false; }
bool RR_SubRoute::singleFlatAxis() const { return false; }
bool RR_SubRoute::straightCase() const { return false; }
bool RR_SubRoute::collinearFacing() const { return false; }
bool RR_SubRoute::endsClose() const { return false; }
bool RR_SubRoute::alongShortAxis(const D3_Vector& /*v*/) const { return false; }
bool RR_SubRoute::alongFlatAxis(const D3_Vector& /*v*/) const { return false; }
double RR_SubRoute::extentX() const { return 0.0; }
double RR_SubRoute::extentY() const { return 0.0; }
double RR_SubRoute::extentZ() const { return 0.0; }
bool RR_SubRoute::hasMinimumTubeProblem() const { return false; }
bool RR_SubRoute::isHeadNozzlePoint(const PointRecord& /*point*/) const { return false; }
bool RR_SubRoute::isHeadStartPoint(const PointRecord& /*point*/) const { return false; }
bool RR_SubRoute::isTailNozzlePoint(const PointRecord& /*point*/) const { return false; }
bool RR_SubRoute::isTailEndPoint(const PointRecord& /*point*/) const { return false; }
bool RR_SubRoute::cornerOnThisRoute(int32_t /*route*/, int32_t /*corner*/) { return false; }
bool RR_SubRoute::firstLevel1Route() { return false; }
bool RR_SubRoute::incrementLevel1Route() { return false; }
bool RR_SubRoute::incrementLevel1RouteForLevel2() { return false; }
bool RR_SubRoute::incrementLevel1RouteForLevel3() { return false; }
bool RR_SubRoute::findMultiPortCorner() { return false; }
bool RR_SubRoute::multiPortCornerFits() const { return true; }
bool RR_SubRoute::firstLegDirectionAllowed() const { return true; }
bool RR_SubRoute::lastLegDirectionAllowed() const { return true; }
void RR_SubRoute::limitFirstLeg() {}
void RR_SubRoute::limitLastLeg() {}
bool RR_SubRoute::startIsTravelToExit() const { return false; }
bool RR_SubRoute::startIsEntryToTravel() const { return false; }
RR_SubRoute::PointRecord RR_SubRoute::getStartPosition() const { return {}; }
RR_SubRoute::PointRecord RR_SubRoute::getEndPosition() const { return {}; }
D3_Vector RR_SubRoute::getStartDirection() const { return {}; }
D3_Vector RR_SubRoute::getEndDirection() const { return {}; }
void RR_SubRoute::printState() const {}
void RR_SubRoute::printPointArray() const {}

int32_t RR_SubRoute::getRealCornerID(int32_t corner) const { return corner; }
int32_t RR_SubRoute::getRouteLegID(int32_t /*a*/, int32_t /*b*/) const { return kNoLeg; }
int32_t RR_SubRoute::getRealRouteLeg(int32_t leg) const { return leg; }
RR_SubRoute::PointRecord RR_SubRoute::getCornerFromID(int32_t /*corner*/) const { return {}; }
int32_t RR_SubRoute::getCornerBefore(int32_t /*corner*/) const { return kNoCorner; }
int32_t RR_SubRoute::getCornerAfter(int32_t /*corner*/) const { return kNoCorner; }
void RR_SubRoute::setClashLimitForLeg(int32_t /*leg*/, const D3_Limits& /*box*/) {}
D3_Limits RR_SubRoute::getClashLimitForLeg(int32_t /*leg*/) const { return {}; }
void RR_SubRoute::resetClashLimitForLeg(int32_t /*leg*/) {}
bool RR_SubRoute::legIsClear(int32_t /*leg*/) const { return true; }
bool RR_SubRoute::setBBoxBeforePoint(const PointRecord& /*point*/, const D3_Limits& /*box*/) { return false; }
bool RR_SubRoute::setBBoxAfterPoint(const PointRecord& /*point*/, const D3_Limits& /*box*/) { return false; }
bool RR_SubRoute::setBBoxForPoint(const PointRecord& /*point*/) { return false; }
void RR_SubRoute::setBBoxForLine(const D3_Limits& /*box*/) {}
std::vector<D3_Limits> RR_SubRoute::getClashLimitList() const { return {}; }
D3_Limits RR_SubRoute::getClashLimitsBox() const { return {}; }
double RR_SubRoute::getRouteLength() const { return 0.0; }

bool RR_SubRoute::getNextLevel1Route() { return false; }
bool RR_SubRoute::getLevel1Route(int32_t /*route*/) { return false; }
void RR_SubRoute::removeIdenticalAndLinearPoints() {}
double RR_SubRoute::getClearLengthAlongLeg(const PointRecord& /*p*/, const PointRecord& /*q*/) const { return 0.0; }
double RR_SubRoute::getClashDepthAlongLeg(const PointRecord& /*p*/, const PointRecord& /*q*/) const { return 0.0; }
double RR_SubRoute::getMaxSideClearance(const PointRecord& /*p*/, const PointRecord& /*q*/, const D3_Vector& /*d*/,
                                        int32_t /*a*/, int32_t /*b*/) const {
    return 0.0;
}
double RR_SubRoute::getMinSideClearance(const PointRecord& /*p*/, const D3_Vector& /*d*/, int32_t /*a*/,
                                        int32_t /*b*/) const {
    return 0.0;
}
void RR_SubRoute::setupLevel2Route() {}
void RR_SubRoute::firstLevel2Route() {}
bool RR_SubRoute::incrementLevel2Route() { return false; }
void RR_SubRoute::chooseLevel2Case() {}
bool RR_SubRoute::incrementLevel2Case() { return false; }
void RR_SubRoute::firstLevel2Interaction() {}
bool RR_SubRoute::incrementLevel2Interaction() { return false; }
void RR_SubRoute::getLevel2CaseOneDistances() {}
void RR_SubRoute::getLevel2CaseTwoDistances() {}
void RR_SubRoute::adjustForLevel2CaseOne() {}
void RR_SubRoute::adjustForLevel2CaseTwo() {}
bool RR_SubRoute::getLevel2Route() { return false; }
D3_Vector RR_SubRoute::getFlatAxis() const { return {}; }
bool RR_SubRoute::getFlatCaseDirectionOne(D3_Vector& /*d*/) const { return false; }
bool RR_SubRoute::getFlatCaseDirectionTwo(D3_Vector& /*d*/) const { return false; }
void RR_SubRoute::getLevel2FlatBoxDistances(const D3_Vector& /*d*/) {}
void RR_SubRoute::adjustForLevel2FlatCase(const D3_Vector& /*d*/) {}
bool RR_SubRoute::getLevel2RouteFlatBox() { return false; }
bool RR_SubRoute::getNextLevel2Route() { return false; }

void RR_SubRoute::setupLevel3Route() {}
void RR_SubRoute::firstLevel3Case() {}
bool RR_SubRoute::incrementLevel3Case() { return false; }
bool RR_SubRoute::getNextLevel3Route() { return false; }
bool RR_SubRoute::getLevel3RouteBigBox() { return false; }
bool RR_SubRoute::getLevel3RouteSmallBox() { return false; }
bool RR_SubRoute::getLevel3RouteFlatBox() { return false; }
int32_t RR_SubRoute::getLevel3LegForFlatRoute(int32_t /*a*/, int32_t /*b*/) { return kNoLeg; }
void RR_SubRoute::adjustRouteForLevel3(int32_t /*leg*/, const D3_Vector& /*move*/) {}
bool RR_SubRoute::tryAnotherLevel3Route() { return false; }

// ---- Start and end adjustment ----------------------------------------------------------
// The ends of a sub-route are left where the constraints put them.

void RR_SubRoute::adjustStartAndEnd() {}
bool RR_SubRoute::addExtraBend(const PointRecord& /*otherPosition*/, const D3_Vector& /*otherDirection*/,
                               PointRecord& /*position*/, D3_Vector& /*direction*/, double& shift,
                               unsigned char& secondBend) {
    shift = -1.0;
    secondBend = 0;
    return false;
}

// ---- Sub-route trials ------------------------------------------------------------------
// No candidate is tried: every sub-route is left unbuilt, as the default.

bool RR_Branch::routeSubRoute(RR_SubRoute& /*route*/, RR_PipingComponent* /*startAfter*/) { return false; }
int RR_Branch::tryRoutes(RR_SubRoute& /*route*/, RR_PipingComponent* /*startAfter*/) { return 1; }
int RR_Branch::applyRoute(RR_PipingComponent* /*startAfter*/, bool /*checkClashes*/, RR_SubRoute& /*route*/,
                          int /*bendKind*/) {
    return 0;
}
int RR_Branch::tryLineRoute(RR_PipingComponent* /*startAfter*/, RR_SubRoute& /*route*/) { return 0; }
void RR_Branch::useDefaultRoute(RR_SubRoute& /*route*/, RR_PipingComponent* /*startAfter*/) {}
void RR_Branch::reportUnavoidableClash(RR_SubRoute& /*route*/, bool /*atStart*/) {}
int RR_Branch::trimBendPool(int /*count*/) { return 11; }
bool RR_Branch::createOrRepositionBend(const D3_Point& /*position*/, const D3_Vector& /*arrive*/,
                                       const D3_Vector& /*leave*/, int /*bendKind*/, double /*bore*/,
                                       RR_PipingComponent* /*after*/, RR_BendOrElbow*& bend) {
    bend = nullptr;
    return false;
}
void RR_Branch::unpositionPooledBends() {}
