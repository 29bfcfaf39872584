#pragma once
// The search for the legs of one sub-route of a branch, from where the route
// leaves one constraint to where it arrives at the next. Each request answers
// the next candidate corner list, in rising complexity: the level-1 routes
// along the edges of the box between the two end corners, then level-2
// routes that move one leg or the start sideways, then level-3 detours
// round the first blocked leg. The branch feeds the clashes of each answered
// candidate back as boxes on its legs, and the next candidate keeps clear of
// them. The search never fails loudly: a level that has nothing more answers
// so, and the branch decides what to build.
// Implemented in sub_route.cpp (states and level 1), sub_route_legs.cpp
// (corners, legs, clash limits), sub_route_level2.cpp, sub_route_level3.cpp
// and sub_route_ends.cpp (start and end adjustment).
#include <array>
#include <cstdint>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "piping/autorouter/route_point.h"

class RR_Branch;
class RR_RouteConstraint;
class RR_MultiPortConstraint;

class RR_SubRoute {
public:
    using PointRecord = krv::RR_RoutePoint;
    using PointList = std::vector<PointRecord>;

    // Corner identifiers.
    static constexpr int32_t kStartCorner = 0;
    static constexpr int32_t kEndCorner = 7;
    static constexpr int32_t kStartAdjustment = 22;
    static constexpr int32_t kEndAdjustment = 23;
    static constexpr int32_t kNoCorner = krv::kNoCorner;
    // Leg identifiers: 0 to 21 own a clash-limit box; 22 is no leg (and the
    // virtual leg between corners 13 and 12).
    static constexpr int32_t kRealLegs = 22;
    static constexpr int32_t kNoLeg = 22;
    static constexpr int32_t kStraightLeg = 16;
    // Level-1 route numbers beyond the eight routes.
    static constexpr int32_t kNoLevel1Route = -1;
    static constexpr int32_t kEndOfLevel1Routes = 8;
    // Level-2 cases: move the middle leg, move the start, both used.
    static constexpr int32_t kLevel2CaseOne = 0;
    static constexpr int32_t kLevel2CaseTwo = 1;
    static constexpr int32_t kLevel2CasesUsed = 2;
    static constexpr int32_t kMaxLevel2Interactions = 10;
    // States: the level searched, then exhausted.
    static constexpr int32_t kLevel1 = 0;
    static constexpr int32_t kLevel2 = 1;
    static constexpr int32_t kLevel3 = 2;
    static constexpr int32_t kExhausted = 3;
    // Passes of the start and end adjustment.
    static constexpr int kMaxAdjustmentPasses = 4;

    RR_SubRoute(RR_Branch* branch, RR_RouteConstraint* from, RR_RouteConstraint* to,
                RR_MultiPortConstraint* multiPort, bool boreFromEnd);
    RR_SubRoute(const RR_SubRoute&) = delete;
    RR_SubRoute& operator=(const RR_SubRoute&) = delete;

    // ---- States and level 1 ----
    void reset();
    // The next candidate into the point array; false when there is none.
    bool getNextRoute();
    RR_RouteConstraint* getStartConstraint() const { return start_constraint_; }
    RR_RouteConstraint* getEndConstraint() const { return end_constraint_; }
    RR_MultiPortConstraint* getMultiPortConstraint() const { return multiport_constraint_; }
    RR_Branch* getBranch() const { return branch_; }
    int pointCount() const { return static_cast<int>(point_array_.size()); }
    PointList getPointArray() const { return point_array_; }
    void setPointArray(const PointList& points) { point_array_ = points; }
    PointList::const_iterator beginPoints() const { return point_array_.begin(); }
    const PointList& points() const { return point_array_; }
    bool isBoreFromEnd() const { return bore_from_end_ != 0; }
    double getBore() const { return bore_; }
    double getBendLength() const { return bend_length_; }
    double getDoubleBendLength() const { return double_bend_length_; }
    bool isAtLevel1() const { return state_ == kLevel1; }
    bool routeFailed() const { return route_failed_ != 0; }
    int32_t currentState() const { return state_; }
    int32_t currentLevel1Route() const { return current_level_1_route_; }
    int32_t currentLevel2Route() const { return current_level_2_route_; }
    int32_t currentLevel2Case() const { return level_2_case_; }
    int32_t currentLevel2Interaction() const { return level_2_interaction_; }
    int32_t currentLevel3Case() const { return level_3_case_; }
    int32_t getMultiPortCorner() const { return multiport_corner_; }
    int32_t getRestartCount() const { return restart_count_; }
    bool hasParallelEnds() const { return parallel_ends_ != 0; }
    double getMinDistance() const { return dmin_; }
    double getMaxDistance() const { return dmax_; }
    const D3_Vector& getStartExcludedDirection() const { return start_excluded_direction_; }
    const D3_Vector& getEndExcludedDirection() const { return end_excluded_direction_; }
    const PointList& getStartAdjustmentPositions() const { return start_adjustment_positions_; }
    const PointList& getEndAdjustmentPositions() const { return end_adjustment_positions_; }
    const D3_Vector& getStartAdjustedDirection() const { return start_direction_; }
    const D3_Vector& getEndAdjustedDirection() const { return end_direction_; }

    bool anyAxisShort() const;
    bool allAxesShort() const;
    bool allAxesFlat() const;
    bool singleFlatAxis() const;
    bool straightCase() const;
    bool collinearFacing() const;
    bool endsClose() const;
    bool alongShortAxis(const D3_Vector& v) const;
    bool alongFlatAxis(const D3_Vector& v) const;
    double extentX() const;
    double extentY() const;
    double extentZ() const;
    bool hasMinimumTubeProblem() const;
    bool isHeadNozzlePoint(const PointRecord& point) const;
    bool isHeadStartPoint(const PointRecord& point) const;
    bool isTailNozzlePoint(const PointRecord& point) const;
    bool isTailEndPoint(const PointRecord& point) const;

    static bool cornerOnThisRoute(int32_t route, int32_t corner);
    bool firstLevel1Route();
    bool incrementLevel1Route();
    bool incrementLevel1RouteForLevel2();
    bool incrementLevel1RouteForLevel3();
    bool findMultiPortCorner();
    bool multiPortCornerFits() const;
    bool firstLegDirectionAllowed() const;
    bool lastLegDirectionAllowed() const;
    void limitFirstLeg();
    void limitLastLeg();
    bool startIsTravelToExit() const;
    bool startIsEntryToTravel() const;

    // The constraints' leave and arrive sides, fetched anew (the origin and
    // the zero vector when a side cannot be had).
    PointRecord getStartPosition() const;
    PointRecord getEndPosition() const;
    D3_Vector getStartDirection() const;
    D3_Vector getEndDirection() const;

    void printState() const;
    void printPointArray() const;

    // ---- Corners, legs and clash limits ----
    int32_t getRealCornerID(int32_t corner) const;
    int32_t getRouteLegID(int32_t a, int32_t b) const;
    int32_t getRealRouteLeg(int32_t leg) const;
    // The corner record of an identifier 0 to 7, or a level-2 or level-3
    // slot (12 to 14, 17 to 19); a record at the origin with no corner else.
    PointRecord getCornerFromID(int32_t corner) const;
    int32_t getCornerBefore(int32_t corner) const;
    int32_t getCornerAfter(int32_t corner) const;
    void setClashLimitForLeg(int32_t leg, const D3_Limits& box);
    D3_Limits getClashLimitForLeg(int32_t leg) const;
    void resetClashLimitForLeg(int32_t leg);
    bool legIsClear(int32_t leg) const;
    bool setBBoxBeforePoint(const PointRecord& point, const D3_Limits& box);
    bool setBBoxAfterPoint(const PointRecord& point, const D3_Limits& box);
    bool setBBoxForPoint(const PointRecord& point);
    void setBBoxForLine(const D3_Limits& box);
    std::vector<D3_Limits> getClashLimitList() const;
    D3_Limits getClashLimitsBox() const;
    double getRouteLength() const;

    // ---- Route building and level 2 ----
    bool getNextLevel1Route();
    bool getLevel1Route(int32_t route);
    void removeIdenticalAndLinearPoints();
    double getClearLengthAlongLeg(const PointRecord& p, const PointRecord& q) const;
    double getClashDepthAlongLeg(const PointRecord& p, const PointRecord& q) const;
    double getMaxSideClearance(const PointRecord& p, const PointRecord& q, const D3_Vector& d, int32_t a,
                               int32_t b) const;
    double getMinSideClearance(const PointRecord& p, const D3_Vector& d, int32_t a, int32_t b) const;
    void setupLevel2Route();
    void firstLevel2Route();
    bool incrementLevel2Route();
    void chooseLevel2Case();
    bool incrementLevel2Case();
    void firstLevel2Interaction();
    bool incrementLevel2Interaction();
    void getLevel2CaseOneDistances();
    void getLevel2CaseTwoDistances();
    void adjustForLevel2CaseOne();
    void adjustForLevel2CaseTwo();
    bool getLevel2Route();
    D3_Vector getFlatAxis() const;
    bool getFlatCaseDirectionOne(D3_Vector& d) const;
    bool getFlatCaseDirectionTwo(D3_Vector& d) const;
    void getLevel2FlatBoxDistances(const D3_Vector& d);
    void adjustForLevel2FlatCase(const D3_Vector& d);
    bool getLevel2RouteFlatBox();
    bool getNextLevel2Route();

    // ---- Level 3 ----
    void setupLevel3Route();
    void firstLevel3Case();
    bool incrementLevel3Case();
    bool getNextLevel3Route();
    bool getLevel3RouteBigBox();
    bool getLevel3RouteSmallBox();
    bool getLevel3RouteFlatBox();
    static int32_t getLevel3LegForFlatRoute(int32_t a, int32_t b);
    void adjustRouteForLevel3(int32_t leg, const D3_Vector& move);
    bool tryAnotherLevel3Route();

    // ---- Start and end adjustment ----
    void adjustStartAndEnd();
    bool addExtraBend(const PointRecord& otherPosition, const D3_Vector& otherDirection, PointRecord& position,
                      D3_Vector& direction, double& shift, unsigned char& secondBend);

private:
    bool getNextRouteInternal();
    void computeAxisFlags();
    void computeCorners();
    void setupLevel1();
    void setupLevel2();
    void setupLevel3();
    bool travelPlaneShortcut();
    // A plane at either end moved clear, then the search starts again.
    bool retryAfterPlaneMove(bool arriveSide);
    D3_Point cornerPosition(int32_t corner) const { return getCornerFromID(corner).point; }
    D3_Vector boxDiagonal() const { return corners_[kEndCorner].point - corners_[kStartCorner].point; }
    double startOutsideDiameter() const;
    double startMinTubeLength() const;
    void debugPoints(const char* title) const;
    // The next case or level-1 route of level 3 built into the point array;
    // false when level 3 has no more.
    bool stepLevel3(bool straight);
    double roundLevel3Move(double d) const;
    // The limits of every leg; with onlyWhenLarge only after a move beyond reason.
    void debugLevel2Limits(bool onlyWhenLarge) const;
    // The unit axis that a flag index names.
    bool axisShort(int axis) const { return axis_short_[axis] != 0; }
    bool axisFlat(int axis) const { return axis_flat_[axis] != 0; }
    int flatAxisCount() const;
    // Level-2 corner slots 12, 13, 14, 17, 18, 19.
    static int slotIndex(int32_t corner);

    RR_RouteConstraint* start_constraint_;
    RR_RouteConstraint* end_constraint_;
    std::array<unsigned char, 3> axis_short_{};
    std::array<unsigned char, 3> axis_flat_{};
    unsigned char route_failed_ = 0;
    RR_MultiPortConstraint* multiport_constraint_;
    RR_Branch* branch_;
    int32_t multiport_corner_ = kNoCorner;
    unsigned char parallel_ends_ = 0;
    unsigned char first_level_1_ = 0;
    unsigned char first_level_2_ = 0;
    unsigned char first_level_3_ = 0;
    int32_t state_ = kLevel1;
    int32_t current_level_2_route_ = 0;
    int32_t current_level_1_route_ = kNoLevel1Route;
    unsigned char multiport_retry_ = 0;
    int32_t level_2_case_ = kLevel2CaseOne;
    double dmax_ = 0.0;
    double dmin_ = 0.0;
    int32_t level_3_case_ = 0;
    int32_t level_2_interaction_ = 0;
    std::array<D3_Limits, kRealLegs> clash_limits_;
    PointList start_adjustment_positions_;
    D3_Vector start_direction_;
    PointList end_adjustment_positions_;
    D3_Vector end_direction_;
    // Corners 0 to 7 by identifier.
    std::array<PointRecord, 8> corners_{};
    // The level-2 and level-3 slots of corners 12, 13, 14, 17, 18, 19.
    std::array<PointRecord, 6> further_corners_{};
    PointList point_array_;
    D3_Vector start_excluded_direction_;
    D3_Vector end_excluded_direction_;
    int32_t restart_count_ = 0;
    // The one retry after a failed search has been made.
    unsigned char retried_ = 0;
    unsigned char bore_from_end_ = 0;
    double bend_length_ = 0.0;
    double double_bend_length_ = 0.0;
    double bore_ = 0.0;
};
