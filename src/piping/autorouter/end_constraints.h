#pragma once
// The first and last constraints of every branch's list: where the route
// leaves the head and arrives at the tail. Each end is the branch's own end
// attributes, moved by an end offset, or a work-point member component named
// by the branch's HWPT (TWPT). A head has only a leave side and a tail only
// an arrive side; the other side's questions answer zero after a debug line.
// Implemented in end_constraints.cpp.
#include "piping/autorouter/route_constraint.h"

class RR_Branch;
class RR_PipingComponent;

class RR_HeadConstraint final : public RR_UserConstraint {
public:
    explicit RR_HeadConstraint(RR_Branch* branch);

    bool getLeavePosition(D3_Point& position) override;
    bool getLeaveDirection(D3_Vector& direction) override;
    bool getPosition(D3_Point& position) override;
    RR_PipingComponent* getLastComponentPtr() override { return work_point_; }
    void setLastComponentPtr(RR_PipingComponent* component) override { work_point_ = component; }
    RR_PipingComponent* getFirstComponentPtr() override;
    bool isHeadConstraint() const override { return true; }
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    std::string& getDescription(std::string& text) override { return text = "Head Constraint"; }
    int getNextPlaneFit() override;

    // The work point's distance from the head along HDIR.
    void setEndOffset(double offset) { end_offset_ = offset; }
    double getEndOffset() const { return end_offset_; }

private:
    RR_PipingComponent* work_point_ = nullptr;
    double end_offset_ = 0.0;
    RR_Branch* head_branch_;
};

class RR_TailConstraint final : public RR_UserConstraint {
public:
    explicit RR_TailConstraint(RR_Branch* branch);

    bool getArrivePosition(D3_Point& position) override;
    bool getArriveDirection(D3_Vector& direction) override;
    bool getPosition(D3_Point& position) override;
    RR_PipingComponent* getLastComponentPtr() override;
    RR_PipingComponent* getFirstComponentPtr() override;
    void setFirstComponentPtr(RR_PipingComponent* component) override { work_point_ = component; }
    D3_Point getArriveForPlane(const D3_Vector& axis) override;
    bool isTailConstraint() const override { return true; }
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    // A fixed tail without a work point arrives through an elbow of its own,
    // one bend length back from the tail; removing it re-anchors the tail
    // on the member before it.
    bool maybeCreateDummyBend() override;
    void removeDummyBend() override;
    std::string& getDescription(std::string& text) override { return text = "Tail Constraint"; }
    int getPreviousPlaneFit() override;

    void setEndOffset(double offset) { end_offset_ = offset; }
    double getEndOffset() const { return end_offset_; }

private:
    RR_Branch* tailBranch() const;

    RR_PipingComponent* work_point_ = nullptr;
    double end_offset_ = 0.0;
    RR_PipingComponent* dummy_elbow_ = nullptr;
    // The list's branch before the tail is linked in.
    RR_Branch* tail_branch_;
};
