#pragma once
// The router's object for one branch: it owns the objects of the components
// its head and tail hang on and of its members (head end first), and tells
// the run whether each end's position can be had now.
// Implemented in branch.cpp, branch_ends.cpp.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "piping/router/objects/router_components.h"

class RR_RouteConstraint;
class RR_UserConstraint;
class RR_ConnectedPlanes;
class RR_SubRoute;
class RR_ComponentConstraint;
class RR_PlaneConstraint;
class RR_RackConstraint;
class RR_TravelPlaneConstraint;

// Bore to length; a bore not in the table answers 0.
class RR_BendLengthTable {
public:
    virtual ~RR_BendLengthTable() = default;
    double getLength(double bore) const;
    void setLength(double bore, double length);

private:
    std::vector<std::pair<double, double>> entries_;
};

class RR_Branch final : public RR_MUVOComponent {
public:
    explicit RR_Branch(const DB_Element& element);
    ~RR_Branch() override;
    void concrete() override {}
    bool isBranch() const override { return true; }
    // Keeps, only unlinking, the components another branch end holds.
    void deleteMembers() override;

    bool ok() const { return ok_ != 0; }

    DB_Element getHeadReference() const { return getReference(*ATT_HREF); }
    DB_Element getTailReference() const { return getReference(*ATT_TREF); }
    D3_Point getHeadPosition() const;
    D3_Point getTailPosition() const;
    D3_Vector getHeadDirection() const;
    D3_Vector getTailDirection() const;
    double getHeadBore() const { return getDouble(*ATT_HBOR); }
    double getTailBore() const { return getDouble(*ATT_TBOR); }
    double getHeadMinTubeLength() const;
    double getTailMinTubeLength() const;
    void setHeadBore(double bore) { putAtt(*ATT_HBOR, bore); }
    void setTailBore(double bore) { putAtt(*ATT_TBOR, bore); }
    void setHeadConnectionType(int type) { putAtt(*ATT_HCON, type); }
    void setTailConnectionType(int type) { putAtt(*ATT_TCON, type); }
    int getBranchLocks() const;
    void setBranchLocks(int locks) { putAtt(*ATT_BRLO, locks); }
    bool hasSpecification() const;
    bool getReferenceAttribute(const DB_Attribute& attribute, DB_Element& element) const;
    RR_PipingComponent* lastMemberComponent() const;
    // Along the head (tail) direction from the head (tail) to the first
    // (last) positioned member's arrive (leave) point; -1 when none is
    // positioned or that point cannot be had.
    double getHeadFreeLength() const;
    double getTailFreeLength() const;
    // The previous member for direction 1, else the next; null when there
    // is none or it is no piping component. Needs no branch: the links are
    // the component's own.
    static RR_PipingComponent* neighbourComponent(const RR_PipingComponent* component, int direction);
    RR_PipingComponent* findMemberComponent(const DB_Element& element, const RR_PipingComponent* start,
                                            bool backwards) const;
    // A new member element of the type, made by the router and given the
    // branch's ISPE and TSPE: after the last member (atEnd 1) or as the
    // first; its router object is in no member list yet. Null when the
    // element cannot be made.
    RR_PipingComponent* createMemberComponent(int type, int atEnd);

    RR_MUVOComponent* getHeadPtr() const { return head_component_ptr_; }
    RR_MUVOComponent* getTailPtr() const { return tail_component_ptr_; }
    // Each end object is stored once; a second one is refused.
    void setHeadPtr(RR_MUVOComponent* component);
    void setTailPtr(RR_MUVOComponent* component);
    bool checkNozzleConnection(const RR_Nozzle& nozzle);
    // Head: 0 connected, 1 locked, 3 free; tail: 0 connected, 1 locked,
    // 2 free. The first look at a BRLO of 0 decides the locks for good.
    int headState();
    int tailState();
    static constexpr int kFreeHeadState = 3;
    static constexpr int kFreeTailState = 2;
    void setHeadPosition(const D3_Point& point);
    void setTailPosition(const D3_Point& point);
    void setHeadDirection(const D3_Vector& direction);
    void setTailDirection(const D3_Vector& direction);
    // The end's position, direction, bore and connection type from what it
    // hangs on; false when that cannot give them.
    bool connectToHeadComponent();
    bool connectToTailComponent();
    // A free tail: after the last member, or at the head when no member is placed.
    void setTailFromLastComponent();
    // Nothing between head and tail, and both on components of one owner.
    bool headAndTailShareOwner() const;
    // Whether the end's connection type fits what it meets.
    bool checkHeadConnection() const;
    bool checkTailConnection() const;
    // The nearest fixed point after the head constraint (before the tail
    // constraint), with its direction; derived when a trial elbow or a
    // multiport gave it rather than a constraint's own end. limit is the
    // constraint a bend's work-point direction is judged against.
    bool findFixedPointDownstream(RR_RouteConstraint* limit, D3_Point& position, D3_Vector& direction,
                                  bool& derived);
    bool findFixedPointUpstream(RR_RouteConstraint* limit, D3_Point& position, D3_Vector& direction, bool& derived);
    // A trial elbow at the head (tail), made the first (last) member, and
    // its turn towards the route.
    RR_BendOrElbow* createHeadElbow();
    RR_BendOrElbow* createTailElbow();
    bool turnHead(RR_BendOrElbow* elbow, RR_PipingComponent* lastStacked);
    bool turnTail(RR_BendOrElbow* elbow, RR_PipingComponent* lastStacked);

    // Routing (both answer whether the branch was routed): the stretch
    // after headLimit (from the head when null) and before tailLimit (to
    // the tail when null).
    bool prepareForRouting();
    bool route(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit);
    // The set-up of route: ends connected, the branch tested, the router's
    // earlier work taken away, reducers inserted, the list built; ok_.
    bool doRoute(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit);
    bool testBranch(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit);
    bool prepareHeadBendLengths(RR_PipingComponent* headLimit);
    bool insertReducers(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit);
    // The bend tables measured for the bore on two trial elbows made after
    // the component (at the head when null) and taken away again.
    bool fillBendLengthTables(RR_PipingComponent* after, double bore);
    // What an earlier run inserted goes, what the user placed stays, and
    // every other member is parked out of the way for the placement.
    void removeRoutedComponents(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit);
    bool balanceTees();
    // One sub-route from constraint to constraint, the members between held
    // out of the way while it is searched and put back on it after.
    bool routeBetween(RR_RouteConstraint* from, RR_RouteConstraint* to, RR_RouteConstraint* multiPort);
    bool resolvePointConstraints();
    bool resolveMultiPortConstraints();
    bool createDummyBends();
    // Again after a rule moved the component: from it to the constraint,
    // from the constraint to it, or from the head.
    bool rerouteAfterComponent(RR_PipingComponent* component, RR_PipingComponent* after, RR_RouteConstraint* to,
                               RR_RouteConstraint* multiPort);
    bool rerouteBeforeComponent(RR_RouteConstraint* from, RR_PipingComponent* component, RR_PipingComponent* after,
                                RR_RouteConstraint* multiPort);
    bool rerouteFromHead(RR_RouteConstraint* from, RR_PipingComponent*& afterComponent, RR_RouteConstraint* to);
    // The pooled bends put after the component, in pool order, and every
    // member up to before given its connection components.
    void commitRouteBends(RR_PipingComponent* after, RR_PipingComponent* before);

    // Stacking at the ends and the connection components of fixed
    // components at constraints.
    bool stackAtHead();
    bool stackAtTail();
    bool connectConstraintComponents();
    // Racks and planes. Each rack becomes its entry, travel and exit planes
    // (false when a component cannot move from the rack to its travel
    // plane), and adjacent racks are joined; the rack's components move to
    // the travel plane; the exit plane starts after the travel plane's last
    // component or the connection components of its constraint.
    bool expandRacks();
    bool lockComponentsOnRack(RR_RackConstraint* rack, RR_PlaneConstraint* travel);
    void setExitPlaneAfterComponent(RR_PlaneConstraint* travel, RR_PlaneConstraint* exit);
    // The constraints of components fixed on planes are handed to the planes.
    void absorbPlaneComponentConstraints();
    // Unneeded entry and exit planes dropped and every plane's geometry
    // resolved: 11, or 5 when a plane's cannot be.
    int preparePlanes();
    // Runs of travel planes outside racks grouped, then packed together; 11.
    int groupConnectedPlanes();
    int packConnectedPlanes();
    // The components on each travel plane lie in line on it (825, 826, 829).
    bool checkTravelPlaneComponents();
    // The free components on travel planes placed along their slots; 11.
    int placePlaneComponents();
    void completeFromConstraint(RR_RouteConstraint* from);
    void balanceTeeAfter(RR_RouteConstraint* from);
    int placeComponents(RR_SubRoute& route, bool searched, RR_RouteConstraint* multiPort);
    // Whether the head stack must turn to reach the next constraint; false
    // when it runs straight into the tail stack.
    bool headNeedsTurn(RR_BendOrElbow* elbow, RR_RouteConstraint* next, RR_PipingComponent* lastStacked);
    // The rest of the sub-route's components placed from its end backwards:
    // 1, or the answer of the re-route when the bores of its ends differ.
    int switchToTailRelative(RR_PipingComponent*& current, RR_PipingComponent*& after, RR_PipingComponent*& stop,
                             RR_PipingComponent* tailAnchor, RR_ComponentConstraint*& componentConstraint,
                             RR_RouteConstraint* multiPort, RR_SubRoute& route);
    // A failed placement handed to a re-route, or reported; false when the
    // placement of the sub-route ends.
    bool adjustRoute(RR_PipingComponent* component, bool tailRelative, int status, bool& routed,
                     RR_PipingComponent*& after, RR_RouteConstraint* report, RR_RouteConstraint* multiPort);
    // Clashes of the router's inserted components between first and last
    // (either may be null: from the head, to the tail).
    void reportInsertedClashes(RR_PipingComponent* first, RR_PipingComponent* last);
    // Every member from start on unpositioned and placed again; start
    // becomes the member after the kept one before it.
    void restackFrom(RR_PipingComponent*& start);
    bool allMembersOriented(RR_PipingComponent* start);
    // Clashes and orientation rules broken from start on.
    void reportBreaches(RR_PipingComponent* start);
    // A reducer from one bore to the other, made after the component (the
    // branch's first member when null), in no member list yet; null when
    // the specification has none.
    RR_PipingComponent* selectReducer(RR_PipingComponent* after, double fromBore, double toBore);

    // One sub-route searched and built from the bend pool: false when the
    // default route was taken, or a sub-route to a multiport failed.
    // startAfter is the member the route starts after (null: the head).
    bool routeSubRoute(RR_SubRoute& route, RR_PipingComponent* startAfter);
    // Candidates tried until one does not end in a new leg limit: 0 built
    // clear, 1 limits only, 2 (3) unavoidable clash near the start (end),
    // 5 space too constricted, 6 a bend that cannot be made.
    int tryRoutes(RR_SubRoute& route, RR_PipingComponent* startAfter);
    int applyRoute(RR_PipingComponent* startAfter, bool checkClashes, RR_SubRoute& route, int bendKind);
    int tryLineRoute(RR_PipingComponent* startAfter, RR_SubRoute& route);
    void useDefaultRoute(RR_SubRoute& route, RR_PipingComponent* startAfter);
    void reportUnavoidableClash(RR_SubRoute& route, bool atStart);
    // Pool bends beyond count deleted; answers 11.
    int trimBendPool(int count);
    bool createOrRepositionBend(const D3_Point& position, const D3_Vector& arrive, const D3_Vector& leave,
                                int bendKind, double bore, RR_PipingComponent* after, RR_BendOrElbow*& bend);
    // Every pooled bend unpositioned; answers their number.
    int unpositionPooledBends();
    const std::vector<RR_BendOrElbow*>& getBendPool() const { return bend_pool_; }
    int bendsUsed() const { return bends_used_; }

    // The list from a head constraint (or the head limit's own constraint)
    // to a tail constraint (the tail limit's), the user constraints and the
    // constraints of fixed members between: 11 built (or there already), 5
    // inconsistent, 8 out of memory.
    int createConstraintList(RR_PipingComponent* headLimit, RR_PipingComponent* tailLimit);
    // User constraints that lie before the head work point, or inside the
    // stretch of a component's constraint, are moved to its end.
    void matchHeadConstraintComponent();
    void matchConstraintComponents();
    // The constraint that holds the component in the route: null when it
    // needs none.
    RR_RouteConstraint* createComponentConstraint(RR_PipingComponent* component);
    // Locks the members a rack or travel plane spans on it; false when one
    // ends outside the branch or a lock is refused.
    bool lockComponentsOnRacksAndPlanes(const std::deque<RR_UserConstraint*>& user, RR_PipingComponent* headLimit);
    // Takes the first constraint of the list placed after the component.
    static RR_UserConstraint* takeConstraintAfter(const RR_PipingComponent* component,
                                                  std::deque<RR_UserConstraint*>& list);

    // Checks that the work points of head, user constraints and tail lie in
    // branch order and names them once, members among them: 11 in order,
    // 5 not (each misplaced one reported), 8 out of memory.
    int orderWorkPoints();
    // Entry index (from 0) of the work points' names; false and empty past the end.
    bool getWorkPointName(int index, std::string& text) const;

    // The constraint list; either end null (after a debug line) when there is none.
    RR_RouteConstraint* getHeadConstraintPtr() const;
    RR_RouteConstraint* getTailConstraintPtr() const;
    // Setting either end of an empty list sets both; null clears both.
    void setHeadConstraintPtr(RR_RouteConstraint* constraint);
    void setTailConstraintPtr(RR_RouteConstraint* constraint);
    // From the last back to the first: dummy bends taken out, each deleted.
    void clearConstraintList();
    // One 90-degree elbow's length for the bore; 0 until measured.
    double getBendLength(double bore) const { return bend_length_table_.getLength(bore); }
    // A bore's two lengths given outright, for a branch whose catalogue is
    // not measured.
    void setBendLengths(double bore, double single, double pair) {
        bend_length_table_.setLength(bore, single);
        double_bend_length_table_.setLength(bore, pair);
    }
    // Two 90-degree elbows back to back for the bore; 0 until measured.
    double getDoubleBendLength(double bore) const { return double_bend_length_table_.getLength(bore); }
    // The work-point component the next tail constraint takes.
    RR_PipingComponent* getTailWorkPointPtr() const { return tail_work_point_ptr_; }
    void setTailWorkPointPtr(RR_PipingComponent* component) { tail_work_point_ptr_ = component; }
    // The tee of another branch that this branch object was made for, to
    // find where its branch port must be; null for a branch of its own.
    // Followed up the tees' branches, it tells a list already being built.
    const RR_PipingComponent* resolvingFor() const { return resolving_for_; }
    // Where a rule's correction stops walking back along the branch.
    RR_PipingComponent* getBalancedTee() const { return balanced_tee_ptr_; }
    void setResolvingFor(const RR_PipingComponent* tee) { resolving_for_ = tee; }

private:
    // The branch's stored point and plane constraints in database order,
    // owned by the caller; a non-zero status when they cannot be read.
    std::vector<RR_UserConstraint*> readUserConstraints(int& status);

    // The list links keep the two ends right without the accessors' debug lines.
    friend class RR_RouteConstraint;

    void initialise();
    // The constraint goes, its locks on members first.
    void discardConstraint(RR_RouteConstraint* constraint);
    // An exit plane followed by an entry and a travel plane: the two racks
    // are joined when they meet at right angles, else the second is dropped.
    void joinAdjacentRacks();
    void placeComponentsOnPlane(RR_TravelPlaneConstraint& plane);
    DB_Element getReference(const DB_Attribute& attribute) const;
    bool isLockedHead() const { return getBool(*ATT_LHEA); }
    bool isLockedTail() const { return getBool(*ATT_LTAI); }

    unsigned char ok_ = 1;
    RR_MUVOComponent* head_component_ptr_ = nullptr;
    RR_MUVOComponent* tail_component_ptr_ = nullptr;
    RR_PipingComponent* balanced_tee_ptr_ = nullptr;
    RR_PipingComponent* tail_work_point_ptr_ = nullptr;
    const RR_PipingComponent* resolving_for_ = nullptr;
    unsigned char head_tail_clear_ = 1;
    RR_RouteConstraint* head_constraint_ptr_ = nullptr;
    RR_RouteConstraint* tail_constraint_ptr_ = nullptr;
    std::vector<RR_BendOrElbow*> bend_pool_;
    int32_t bends_used_ = 0;
    std::deque<std::string> work_point_names_;
    RR_BendLengthTable bend_length_table_;
    RR_BendLengthTable double_bend_length_table_;
    std::vector<std::unique_ptr<RR_ConnectedPlanes>> connected_planes_;
};
