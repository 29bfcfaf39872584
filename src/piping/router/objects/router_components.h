#pragma once
// The router's typed components. The class is chosen once, by the factories,
// from the element's type; a component answers the type questions of the
// router, where it stands and how it is placed (RLOC: 0 placed by the user,
// 1 a user component the router positions, 2 created by the router).
// Implemented in router_components.cpp.
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "database/dictionary/attribute_definitions.h"
#include "piping/router/objects/router_object.h"
#include "system/text/name_codes.h"

class RR_BendOrElbow;
class RR_Branch;
class RR_PlaneConstraint;
class RR_RackConstraint;
class RR_RouteConstraint;

class RR_MUVOComponent : public DB_RouterObject {
public:
    explicit RR_MUVOComponent(const DB_Element& element) : DB_RouterObject(element) {}
    void concrete() override = 0;

    virtual bool isBranch() const { return false; }
    virtual bool isBranchBranchConnection() const { return false; }
    virtual bool isMUVOComponent() const { return true; }
    virtual bool isBendOrElbow() const { return false; }
    virtual bool isNozzle() const { return false; }
    virtual bool isRoutingPlane() const { return false; }
    virtual bool isOtherKind() const { return false; }
    virtual bool isPositioned() const;
    // In the owner's frame; the origin when it cannot be read.
    virtual D3_Point getPosition() const;
    virtual D3_Point getPositionWrtWorld() const;
    virtual bool isOriented() const;
    // The pipe's outside diameter with its insulation.
    double getOutsideDiameter() const;
    // P-point number in the owner's co-ordinates, with its bore and connection type.
    bool getPPoint(int number, D3_Point& position, D3_Vector& direction, float& bore, int& connection_type) const;
    bool getFirstPPoint(D3_Point& position, D3_Vector& direction, float& bore, int& connection_type) const {
        return getPPoint(1, position, direction, bore, connection_type);
    }

    // The world transform of the nearest owner with a position of its own;
    // the identity, after a debug message, when there is none.
    D3_Transform getWorldTransform() const;

    // Clash flags of the element ignoring the two lists: 1 it clashes, 2
    // its arrive side (boxed in arrive_box), 4 its leave side (leave_box);
    // 0 for a null element or a check that could not start.
    int clashFlags(const std::vector<DB_Element>& excluded1, const std::vector<DB_Element>& excluded2,
                   D3_Limits* arrive_box, D3_Limits* leave_box) const;
    // The same with nothing ignored; a clash is told on the error stream
    // under debug bit 10.
    int checkClash() const;
};

class RR_Nozzle final : public RR_MUVOComponent {
public:
    explicit RR_Nozzle(const DB_Element& element) : RR_MUVOComponent(element) {}
    void concrete() override {}
    bool isNozzle() const override { return true; }
    // Equipment places its nozzles: the router never moves one.
    bool isPositioned() const override { return true; }
    bool isOriented() const override { return true; }

    int branchEndCount = 0;
};

// A routing plane (RPLA): a rectangle centred on POS in the owner's frame,
// its local axes the columns of ORI, Z its normal. Pipes travel along local
// X, or along Y on an entry or exit plane (PURP PREX). Every answer reads
// the attributes afresh. Implemented in routing_plane.cpp.
class RR_RoutingPlane final : public RR_MUVOComponent {
public:
    explicit RR_RoutingPlane(const DB_Element& element) : RR_MUVOComponent(element) {}
    void concrete() override {}
    bool isRoutingPlane() const override { return true; }

    // The local axes in the owner's frame; false, the outputs untouched,
    // when ORI cannot be read.
    bool getOrientation(D3_Vector& x_axis, D3_Vector& y_axis, D3_Vector& z_axis) const;
    // Owner's frame; the zero vector when ORI cannot be read.
    D3_Vector getTravelDirection() const;
    D3_Vector getTravelDirectionWrtWorld() const;
    D3_Vector getPerpDirWrtWorld() const;
    // The +X +Y corner and the -X -Y corner; the origin when ORI cannot be read.
    D3_Point getStartPositionWrtWorld() const;
    D3_Point getEndPositionWrtWorld() const;
    bool isTravelPlane() const;
    // PLPP as stored: ABOV pipes on top, BELO below, else centred; 0 unset.
    int getPipePlacement() const;
    // PLWW when it is WF or FF, else WW.
    int getFlangeAllowanceMode() const;
    // PLPM when it is WEIG, else NEAR.
    int getPackingMethod() const;
    // The side distance a component of another pipe on this plane claims
    // beside the own component: its flange part by the flange mode plus
    // its bend rule value.
    double getSpacingAllowance(const DB_Element& own, const DB_Element& other) const;
};

// The name codes the plane's settings take.
namespace routing_plane_codes {
inline constexpr int kEntryOrExitPurpose = krv::name_code("PREX");
inline constexpr int kPipesAbove = krv::name_code("ABOV");
inline constexpr int kPipesBelow = krv::name_code("BELO");
inline constexpr int kFlangeOtherOnly = krv::name_code("FF");
inline constexpr int kFlangeDifference = krv::name_code("WF");
inline constexpr int kFlangeNone = krv::name_code("WW");
inline constexpr int kWeightedPacking = krv::name_code("WEIG");
inline constexpr int kDefaultPacking = krv::name_code("NEAR");
}  // namespace routing_plane_codes

// The branch B that the end of the routed branch hangs on: wraps B's
// element and keeps the routed branch's.
class RR_BranchBranchConnection final : public RR_MUVOComponent {
public:
    RR_BranchBranchConnection(const DB_Element& other, const DB_Element& routed)
        : RR_MUVOComponent(other), connectedBranch(routed) {}
    void concrete() override {}
    bool isBranchBranchConnection() const override { return true; }
    // B's end that meets the routed branch: its tail when its TREF names the
    // routed branch (a position only when LTAI is set), else its head when
    // HREF does, LHEA is set and BRLO is 0 or locks the head.
    bool getConnectedEnd(D3_Point& position, D3_Vector& direction, float& bore, int& connection_type) const;

    DB_Element connectedBranch;
};

class RR_PipingComponent : public RR_MUVOComponent {
public:
    explicit RR_PipingComponent(const DB_Element& element) : RR_MUVOComponent(element) {}
    void concrete() override = 0;
    bool isPipingComponent() const override { return true; }

    virtual bool hasConnectedBranches() const { return !getConnectedBranches().empty(); }
    virtual bool hasBranchReferences() const;
    virtual bool isAttachmentPoint() const { return false; }
    virtual bool isStacked() const { return false; }
    virtual void stack() {}
    virtual bool isFreeRouterBend() const { return false; }
    virtual bool isConnectedToHeadOf(const RR_Branch& branch) const;
    virtual bool isConnectedToTailOf(const RR_Branch& branch) const;
    virtual bool isInsertedByRouter() const { return isCreatedByRouter(); }
    // Placement along the route: a place next to the candidates downstream
    // (end 0) or upstream (1), with the placement status; the connection
    // components a fixed component needs at an end, with the route
    // constraint the route goes on to; the orientation at a side.
    virtual int place(RR_PipingComponent* candidate, int end, bool singleTrial, RR_PipingComponent*& placedNextTo);
    virtual int connectionComponentsForFixed(int end, RR_PipingComponent*& component, RR_RouteConstraint* workPoint);
    virtual int orient(int side);
    // A router elbow next to this component at the end (1 before it, 0
    // after it), in the member list; null when none can be made.
    RR_BendOrElbow* insertElbow(int end);
    // The connection components between this fixed component and its
    // neighbour at the end (1 before it, 0 after it): 0 done, 13 failed
    // with a message, 21 not applicable.
    int insertConnectionComponents(int end);
    // This free component placed against its fixed neighbour at the end with
    // the connection components between; last the outermost on this side.
    int insertConnectionComponentsAndPosition(int end, RR_PipingComponent*& last);
    // The same for the last member before the branch tail.
    int connectionComponentsAtTail();
    // The end (1 arrive, else leave) has the connection type that needs no
    // connection component.
    bool needsNoConnection(int end) const;
    // What lies beyond the end: 1 its near end fits, 2 it fits turned end
    // for end, 0 it does not fit.
    int getConnectionCompatibility(int end) const;
    bool connectsDirectly(int end) const { return getConnectionCompatibility(end) == 1; }
    void setArriveExtension(double length) { arriveExtension = length; }
    void setLeaveExtension(double length) { leaveExtension = length; }
    // A component the router inserted that has no room: its neighbours
    // (stepping over the one ignored) touch.
    bool isUnwantedFlange(const RR_PipingComponent* ignored) const;
    // The minimum tube length kept free at the end as its extension, unless
    // the end already meets what lies beyond.
    void reserveMinTubeAtEnd(int end);
    // The end connects directly when the constraint bend after it is put aside.
    bool connectsPastConstraintBend(int end);
    // Connection components the router inserted at the end before, taken
    // away where they have no room; true when the end then fits.
    bool removeInsertedConnectionComponents(int end);
    // The branch's first (last) member brought to the branch head (tail).
    void stackToHead();
    void stackToTail();
    // Connected at the side (1 the previous member, else the next); false
    // when connected.
    bool connectToNeighbour(int side);
    // The trial position slid along the leg until the rules hold; near the
    // neighbour on the candidate side, neighbour the first one the router
    // did not insert; a free length of -1 sets no limit.
    int moveAlongLeg(RR_PipingComponent* near, RR_PipingComponent* neighbour, int end, RR_PipingComponent*& last,
                     double freeLength);
    // Along the arrive direction from the leave end to the arrive end: the
    // length of a straight component; 0 when an end cannot be read.
    virtual double getLength() const;
    // Rigidly back along the arrive direction (end 0) or the leave
    // direction (end 1) by the distance.
    int moveBy(double distance, int end);
    // POS written only for a free component; 0 written, 1 not.
    int setPosition(const D3_Point& position);
    // The arrive (leave) direction turned onto the new one about the
    // position; false for a fixed component, an unread direction or a
    // degenerate turn.
    bool setArriveDirection(const D3_Vector& direction);
    bool setLeaveDirection(const D3_Vector& direction);
    // The rule holds, or the specification does not define it.
    bool testRule(int rule) const;
    // 0 applied (or already held), 1 the rule gives no action, 2 failure.
    int applyRule(int rule);
    // The distance rule downstream (upstream) applied: the step to move by
    // and how many steps to try; false when the rule failed.
    bool tryDownstreamRule(const D3_Vector& forward, double freeLength, double& step, int& steps);
    bool tryUpstreamRule(const D3_Vector& forward, double freeLength, double& step, int& steps);
    // The elevation (location) rule's step along forward, the component
    // left where it was; false when there is no step forward within the
    // free length (-1 no limit).
    bool tryElevationRule(const D3_Vector& forward, double freeLength, double& step);
    bool tryLocationRule(const D3_Vector& forward, double freeLength, double& step);
    // Clash-free steps along the leg within the free length, jumping past
    // the clashing box on the way (jump 0 when none): false when none fit.
    bool findClashFreeSteps(int end, double freeLength, double& jump, double& step, int& steps);
    // The router-inserted members on the far side (not end) moved with this
    // component by the distance up to stop, and their connections remade.
    void shiftInsertedNeighbours(int end, double distance, RR_PipingComponent* stop);
    // The placement status of the position: the rules but ruleCode, the
    // orientation at the side, clashes of the inserted neighbours and the
    // neighbour's distance rules.
    int getPlacementStatus(int ruleCode, RR_PipingComponent* neighbour, int side);
    // One trial next to the candidate (in/out), best the best candidate.
    int tryPlaceNextTo(RR_PipingComponent*& candidate, RR_PipingComponent*& best, int end,
                       RR_PipingComponent*& firstInserted, RR_PipingComponent*& last);
    // In the member list and the database order before (before 1) or after
    // (0) other, and connected to it (or stacked at the branch end for a
    // null other).
    void putNextTo(RR_PipingComponent* other, int before);
    // The status's message with the component: a failure, or progress.
    void reportPlacementFailure(int status) const;
    void reportPlacementProgress(int status) const;

    // Placement state.
    int placementState() const;
    bool isCreatedByRouter() const { return placementState() == 2; }
    bool isPlacedByUser() const { return placementState() == 0; }
    bool isRouterPositioned() const { return placementState() == 1 || placementState() == 2; }
    bool isFree() const { return isRouterPositioned() || !isPositioned(); }
    void setPlacedByUser() { putAtt(*ATT_RLOC, 0); }
    void setRouterPositioned() { putAtt(*ATT_RLOC, 1); }
    void setCreatedByRouter() { putAtt(*ATT_RLOC, 2); }
    void unposition() {
        putAtt(*ATT_POSI, false);
        putAtt(*ATT_ORIL, false);
    }
    bool isSelected() const;
    bool isHrelFalse() const;
    bool chooseFromSpec();
    bool completeSpecChoice();

    // Locks on one routing plane or one rack, never both; a refused lock is
    // reported (827, 838, 839, 840) and changes nothing. A null rack clears
    // the rack lock.
    bool isLockedOnPlane() const { return planeConstraint != nullptr; }
    bool isLockedOnRack() const { return rackConstraint != nullptr; }
    bool lockOnPlane(RR_PlaneConstraint* plane);
    bool lockOnRack(RR_RackConstraint* rack);
    // End for end: ARRI and LEAV, and the two extensions, exchanged.
    void flip();
    // The free reducing neighbour put directly against this fixed component
    // (end 1 the next member, 0 the previous), with the connection
    // components between and turned to its rules; a clash where it stands
    // is told (767) and it stays. Null when the neighbour is no such reducer.
    RR_PipingComponent* stackReducer(int end);
    // A free component turned by the angle (degrees) about the axis nearest
    // its arrive (end 1) or leave direction, that end staying where it was.
    bool turnAboutEnd(double angle, int end);
    // A router-made reducer chosen again until its specification's reducer
    // rule holds, the end at the leave (atLeave) or arrive staying put.
    void applyReducerRule(bool atLeave);
    // A new element of the type just before (after) this one, made by the
    // router and given the branch's ISPE and TSPE; in no member list yet.
    RR_PipingComponent* createAdjacentComponent(int type, bool before);

    // The correction after an elevation (968441) or location (553728) rule
    // failed: false, back where it was, when the rule's move does not hold.
    bool adjustForRule(int rule, bool tailRelative, RR_RouteConstraint* report);
    // The elevation change from start kept clear of a minimum tube; true.
    bool adjustElevation(const D3_Point& start, double moved, double minTube, bool tailRelative);

    // The ends in the owner's co-ordinates. A position needs POSI, a
    // direction ORIL; a position moved out by its extension also needs
    // the direction it moves along.
    bool getArrivePosition(D3_Point& position) const;
    bool getArriveDirection(D3_Vector& direction) const;
    bool getLeavePosition(D3_Point& position) const;
    bool getLeaveDirection(D3_Vector& direction) const;
    // The leave p-point as it is: no POSI or ORIL needed, no extension.
    bool getLeave(D3_Vector& direction, D3_Point& position) const;
    bool getPArrive(D3_Vector& direction, D3_Point& position, int& number, double& bore) const;
    bool getPLeave(D3_Vector& direction, D3_Point& position, int& number, double& bore) const;
    // The part of the step from the arrive to the leave end across the
    // arrive direction (its eccentricity).
    void getOffset(D3_Vector& offset) const;
    bool isReducing() const;
    bool matchesUpstreamBore(double& upstream_bore, double& arrive_bore) const;
    // The arrive and leave directions opposite and the leave end along the
    // leave direction from the arrive end.
    bool isStraight() const;
    // The free length from this end (1 arrive, 0 leave) to the next
    // positioned member that way, or the branch's end; -1 when an end
    // cannot be read.
    double getGapToPositioned(int end) const;
    // The p-point that meets the branch: by the branch's place in CRFA when
    // the component lists its branches, else the first that is neither
    // the arrive nor the leave p-point. Either output may be null.
    bool getBranchPortData(const RR_Branch& branch, D3_Point* position, D3_Vector* direction, float& bore,
                           int& connection_type) const;
    // ABOR and LBOR; 0 when unreadable.
    double getArriveBore() const { return getDouble(*ATT_ABOR); }
    double getLeaveBore() const { return getDouble(*ATT_LBOR); }
    double getArriveMinTubeLength() const;
    double getLeaveMinTubeLength() const;

    // The minimum-tube checks: false when they cannot judge, else true with
    // ok false when the tube between is too short.
    bool checkMinTubeAfterPrevious(bool& ok) const;
    bool checkMinTubeAfterHead(bool& ok) const;
    bool checkMinTubeBeforeTail(bool& ok) const;
    bool arriveTubeClashes(const std::vector<DB_Element>& excluded) const;
    bool leaveTubeClashes(const std::vector<DB_Element>& excluded) const;
    // Whether this fixed component needs a constraint of its own rather than
    // joining the constraint before it (upstream: the fixed component before).
    bool needsOwnConstraint(RR_RouteConstraint* constraint, RR_PipingComponent* upstream, bool& tube_ok);
    // Whether this fixed component meets the tail directly (815 when the
    // tube between is too short).
    bool violatesMinTubeAtTail() const;

    // The branches among the component's connections: CREF when it can be
    // read (null gives none), else CRFA.
    std::vector<DB_Element> getConnectedBranches() const;

    int branchEndCount = 0;
    bool useDistanceRule = false;
    bool isRouteLimit = false;
    bool hasComponentConstraint = false;
    RR_PlaneConstraint* planeConstraint = nullptr;
    RR_RackConstraint* rackConstraint = nullptr;
    double arriveExtension = 0.0;
    double leaveExtension = 0.0;
};

class RR_AttachmentPoint final : public RR_PipingComponent {
public:
    explicit RR_AttachmentPoint(const DB_Element& element) : RR_PipingComponent(element) {}
    void concrete() override {}
    bool isAttachmentPoint() const override { return true; }
    // A marker on the pipe needs no connection components.
    int connectionComponentsForFixed(int, RR_PipingComponent*& component, RR_RouteConstraint*) override {
        component = nullptr;
        return 0;
    }
};

class RR_Reducer final : public RR_PipingComponent {
public:
    explicit RR_Reducer(const DB_Element& element) : RR_PipingComponent(element) {}
    void concrete() override {}
    bool isStacked() const override { return stackPartner != nullptr; }
    // Paired with the reducer after the straight piece that follows it when
    // that reducer's leave bore is this one's arrive bore.
    void stack() override;
    // The partner, links cleared on both; this reducer when it has none.
    RR_Reducer* unstack();
    bool isInsertedByRouter() const override { return false; }
    int orient(int side) override;
    double getLength() const override { return stackedLength; }

    RR_Reducer* stackPartner = nullptr;
    double stackedLength = 0.0;
};

class RR_PrincipalPipingComponent final : public RR_PipingComponent {
public:
    explicit RR_PrincipalPipingComponent(const DB_Element& element) : RR_PipingComponent(element) {}
    void concrete() override {}
};

// A tee where another branch starts or ends (p-points 1 and 2 the run, 3
// the branch port): the connected branch decides where its branch port
// must be. Implemented in multiport_ports.cpp.
class RR_MultiPort final : public RR_PipingComponent {
public:
    explicit RR_MultiPort(const DB_Element& element) : RR_PipingComponent(element) {}
    void concrete() override {}

    int place(RR_PipingComponent* candidate, int end, bool singleTrial, RR_PipingComponent*& placedNextTo) override;
    // Where the connected branch needs the branch port: the port state
    // (-1 not resolved, 0 from the connected branch's end, 1 no connected
    // branch, 2 not derived, 3 the connected branch's other end waits for
    // its component, 4 from the tee at the connected branch's other end,
    // 5 and 6 routed as a constraint at the connected branch's tail, head).
    int resolveBranchPort(D3_Point& position, D3_Vector& direction, unsigned char& exact);
    // A router object for the first connected branch, which the caller
    // owns; null when there is none, or when building its list would come
    // back to a branch whose list is being built for a tee already.
    RR_Branch* getFirstConnectedBranch() const;
    // Whether the tee is a routing target of its own: its connected branch
    // runs straight from its head to its tail, lies beside this branch and
    // carries the same members. Turns the branch port to the connected side.
    bool canBeMultiPortConstraint();
    // ARRI 1 and LEAV 2 when the run's p-points have the same bore.
    bool setStraightThroughPorts();
    bool isEqualTee() const;
    // P-point 3's distance from p-point 1 along its own direction.
    double getBranchPortOffset() const;
    int getPortState() const { return portState; }
    // Placing the tee on the leg segments from the candidate (end 1
    // upstream, 0 downstream): the placement status, or -1 when it took a
    // router bend's place. A negative offset places it at no set distance
    // along the leg; candidate becomes the tee's neighbour beyond.
    int placeAtBranchPort(RR_PipingComponent* candidate, int end, RR_PipingComponent*& placedNextTo);
    int placeOnLeg(RR_PipingComponent*& candidate, double offset, int end, RR_PipingComponent*& placedNextTo);
    // A free router bend deleted and the tee put where it stood, its branch
    // port on the side the required position lies.
    bool replaceBendByTee(RR_PipingComponent* bend, const D3_Vector& required_direction, const D3_Point& required);
    // The placement status at the side: 5, 1 or 2 for the failing
    // orientation, elevation or horizontal-position rule, else orient's.
    int getMultiPortStatus(int side);
    // The tee moved along its branch port past what stands in front of the
    // port; false, and the tee back where it was, when it then clashes.
    bool clearObstructions();
    // Positions and orients the tee with its branch port along
    // branchDirection, choosing which p-points take the arrive and leave.
    bool orientPorts(const D3_Point& position, const D3_Vector& arrive, const D3_Vector& leave,
                     const D3_Vector& branchDirection);

    D3_Point branchPortPosition;
    D3_Vector branchPortDirection;
    bool branchPortExact = false;
    int portState = -1;

private:
    // This branch's end against the same end of the connected branch, and
    // the members of both from the tee on.
    bool endsAligned(const RR_Branch& connected, bool headHere) const;
    bool membersMatch(const RR_Branch& connected, bool headHere) const;
    // The connected branch's list, built; false when it cannot be.
    static bool buildsConstraintList(RR_Branch& connected);
};

class RR_BendOrElbow : public RR_PipingComponent {
public:
    explicit RR_BendOrElbow(const DB_Element& element) : RR_PipingComponent(element) {}
    void concrete() override = 0;
    bool isBendOrElbow() const override { return true; }
    bool isFreeRouterBend() const override { return isCreatedByRouter() && !isConstraintBend; }
    bool isInsertedByRouter() const override { return false; }

    // Whether the bend at the end can turn the route to a direction the
    // constraint and the fixed component allow.
    bool workPointDirection(int end, RR_RouteConstraint* constraint, RR_PipingComponent* fixed);

    // The direction is the new leave direction, or with backward the arrive
    // end's.
    bool repositionBendEnd(const D3_Point& position, const D3_Vector& direction, bool backward);
    // Arrive and leave square to each other; bore the leave p-point's.
    bool isRightAngled(double& bore) const;
    // Along the arrive direction, from the leave to the arrive point; an
    // unpositioned bend is first set at its position turned +X to +Y. 0 when
    // an end cannot be read.
    double getBendLength();
    // How much longer the arrive leg is than the leave leg.
    double getArriveLegExcess() const;
    // Between this bend and the second, which follows it in the member list,
    // set against it with the connection components between.
    double getDoubleBendLength(RR_BendOrElbow& second);
    // How far the bend keeps from the component upstream (downstream) of it
    // by that component's distance rule; the bend's extension by default.
    double getDownstreamDistance(RR_PipingComponent* component);
    double getUpstreamDistance(RR_PipingComponent* component);

    bool isConstraintBend = false;
};

// The bend at the position (owner frame) with both p-point directions and
// its angle; a selection value of -1 chooses none.
bool rr_repositionBend(RR_PipingComponent& bend, const D3_Point& position, const D3_Vector& arrive,
                       const D3_Vector& leave, double selection);

class RR_Bend final : public RR_BendOrElbow {
public:
    explicit RR_Bend(const DB_Element& element) : RR_BendOrElbow(element) {}
    void concrete() override {}
};

class RR_Elbow final : public RR_BendOrElbow {
public:
    explicit RR_Elbow(const DB_Element& element) : RR_BendOrElbow(element) {}
    void concrete() override {}
    // A right-angled elbow takes the place of a free router bend beside the
    // candidate (-1); else the placement of any component.
    int place(RR_PipingComponent* candidate, int end, bool singleTrial, RR_PipingComponent*& placedNextTo) override;
};

class RR_ConnectionComponent : public RR_PipingComponent {
public:
    explicit RR_ConnectionComponent(const DB_Element& element) : RR_PipingComponent(element) {}
    void concrete() override {}
};

class RR_Weld final : public RR_ConnectionComponent {
public:
    using RR_ConnectionComponent::RR_ConnectionComponent;
};
class RR_Flange final : public RR_ConnectionComponent {
public:
    using RR_ConnectionComponent::RR_ConnectionComponent;
};
class RR_Gasket final : public RR_ConnectionComponent {
public:
    using RR_ConnectionComponent::RR_ConnectionComponent;
};
class RR_LapJointStubEnd final : public RR_ConnectionComponent {
public:
    using RR_ConnectionComponent::RR_ConnectionComponent;
};

// Itself the handle of a routing-plane group element.
class RR_RoutingPlaneGroup final : public DB_Element {
public:
    explicit RR_RoutingPlaneGroup(const DB_Element& element) : DB_Element(element) {}
    void concrete() {}
};
