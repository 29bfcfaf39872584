#pragma once
// A run of travel planes on a branch, outside any rack, packed together so
// that the pipe keeps its place across the turns and changes of level:
// each plane takes its lane (and, beside a parallel neighbour, its slot
// start) from the plane before it in the pass, then finishes its slot and
// packs its lane as usual. The group does not own the planes; while it
// lives, each plane of the run points to it and leaves its lane to it.
// Implemented in connected_planes.cpp.
#include <cstdint>

#include "geometry/values/d3_point_vector.h"

class RR_PlaneConstraint;
class RR_RouteConstraint;

class RR_ConnectedPlanes {
public:
    // The pair classifications the group acts on.
    static constexpr int kTurnWithinLevel = 3;
    static constexpr int kAcrossLevels = 4;
    static constexpr int kSideBySide = 12;

    // first and last are plane constraints of one list, first not after last.
    RR_ConnectedPlanes(RR_RouteConstraint* first, RR_RouteConstraint* last, int backward = 0);
    RR_ConnectedPlanes(const RR_ConnectedPlanes&) = delete;
    RR_ConnectedPlanes& operator=(const RR_ConnectedPlanes&) = delete;
    virtual ~RR_ConnectedPlanes();
    virtual void concrete() {}

    // Settles the lanes of the run; once per group, after every plane's
    // geometry is resolved.
    void solve();

    // The steps of a pass, on the current plane and its neighbour (the
    // plane before it in a forward pass, after it in a backward one).
    void processPair();
    // 1, 2, 3, 4, 8 or 12 by which directions of the pair are parallel; 0 otherwise.
    int classifyPair();
    // 0, 1 or 2: where the outer end of the run lies against the neighbour.
    int sideOfTurn();
    D3_Vector getTurnNormal();
    void placeAtTurn();
    void placeAcrossLevels();
    void placeSideBySide();
    void startFromLast();
    void finishPlane();
    static double getPlaneWidth(const RR_PlaneConstraint& plane);

    RR_RouteConstraint* getFirst() const { return first_; }
    RR_RouteConstraint* getLast() const { return last_; }
    RR_PlaneConstraint* getCurrent() const { return current_; }
    void setCurrent(RR_PlaneConstraint* plane) { current_ = plane; }
    int isBackward() const { return backward_; }
    void setBackward(int backward) { backward_ = backward; }
    int getTurnSide() const { return turn_side_; }
    int getRepeatCount() const { return repeat_count_; }
    int getCurrentCode() const { return current_code_; }

private:
    // Each plane of the run, first to last.
    template <typename F>
    void forEachPlane(F&& step);
    RR_PlaneConstraint* neighbour() const;
    // The plane's travel direction as the pass runs.
    D3_Vector signedTravel(const RR_PlaneConstraint& plane) const;
    static bool atSameLevel(const RR_PlaneConstraint& neighbour, const RR_PlaneConstraint& current);

    RR_RouteConstraint* first_;
    RR_RouteConstraint* last_;
    RR_PlaneConstraint* current_ = nullptr;
    int32_t backward_;
    D3_Vector turn_normal_;
    int32_t turn_side_ = 0;
    int32_t repeat_count_ = 0;
    int32_t previous_code_ = 0;
    int32_t current_code_ = 0;
};
