#pragma once
// The legs of a branch as the component modification mode sees them: a
// MUVO_PipeSegment runs from the leave point of its start element to the
// arrive point of its end element; a MUVO_PipeBranchSegment is one straight
// leg with the pieces its staying components occupy
// (MUVO_PipeBranchConstraintSegment), ordered along it, and answers whether
// a span may lie on it, which free tube pieces it has and where a moved span
// snaps to. The points stored when an end is set do not follow the model;
// start, end and length read the elements live. Closeness is tested within
// MUVO_PipeSegment::tolerance. A segment owns copies of its end wrappers; a
// leg owns its constraints; segments handed out are the caller's.
// Implemented in pipe_segments.cpp.
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/values/d3_point_vector.h"

class MUVO_Element;

namespace krv {

class MUVO_PipeSegment {
public:
    static constexpr double tolerance = 0.5;

    // Copies of both wrappers; a null one stands at the origin.
    MUVO_PipeSegment(const MUVO_Element* start, const MUVO_Element* end);
    MUVO_PipeSegment(const MUVO_PipeSegment& other);
    MUVO_PipeSegment& operator=(const MUVO_PipeSegment&) = delete;
    virtual ~MUVO_PipeSegment();

    // Nothing for the wrapper held already; else a copy replaces the old
    // one and the stored point is taken again.
    void setStartElement(const MUVO_Element* element);
    void setEndElement(const MUVO_Element* element);
    void setEnds(const MUVO_Element* start, const MUVO_Element* end);
    const MUVO_Element* startElement() const { return start_element_.get(); }
    const MUVO_Element* endElement() const { return end_element_.get(); }

    D3_Point start() const;
    D3_Point end() const;
    const D3_Point& storedStart() const { return stored_start_; }
    const D3_Point& storedEnd() const { return stored_end_; }
    double length() const;
    double storedLength() const;
    // Within the tolerance of the finite line from start to end.
    bool containsPoint(const D3_Point& point, double within) const;
    bool containsPoints(const D3_Point& first, const D3_Point& second, double within) const;
    bool containsSegment(const MUVO_PipeSegment& other, double within) const;
    // On the infinite line through start and end.
    D3_Point projectPoint(const D3_Point& point) const;
    // On the finite line from the stored start to the stored end.
    D3_Point closestPoint(const D3_Point& point) const;
    // LPOS, HPOS or the origin; LDIR, HDIR or zero.
    static D3_Point leavePoint(const MUVO_Element* element);
    static D3_Vector leaveDirection(const MUVO_Element* element);
    // APOS, TPOS or the origin; ADIR, TDIR or zero.
    static D3_Point arrivePoint(const MUVO_Element* element);
    static D3_Vector arriveDirection(const MUVO_Element* element);
    // From the start's leave side, the end's arrive side, the branch head or
    // tail, else the fallback.
    double outsideDiameter() const;

    // "Head: " and "Tail: " lines of the stored ends.
    void dumpEnds(std::ostream& os) const;

private:
    std::unique_ptr<MUVO_Element> start_element_;
    std::unique_ptr<MUVO_Element> end_element_;
    D3_Point stored_start_;
    D3_Point stored_end_;
    double fallback_outside_diameter_ = 0.0;
};

class MUVO_PipeBranchConstraintSegment : public MUVO_PipeSegment {
public:
    MUVO_PipeBranchConstraintSegment(const MUVO_Element* start, const MUVO_Element* end);
    ~MUVO_PipeBranchConstraintSegment() override;

    void setComponent(const MUVO_Element* component);
    const MUVO_Element* component() const { return component_.get(); }

    void dump(std::ostream& os) const;

private:
    std::unique_ptr<MUVO_Element> component_;
};

class MUVO_PipeBranchSegment : public MUVO_PipeSegment {
public:
    MUVO_PipeBranchSegment(const MUVO_Element* start, const MUVO_Element* end, int index);
    ~MUVO_PipeBranchSegment() override;
    MUVO_PipeBranchSegment(const MUVO_PipeBranchSegment&) = delete;

    // Takes the constraint over, turned to run with the leg and ordered by
    // its distance from the leg's start; a constraint listed already stays
    // where it is. Always true.
    bool addConstraint(MUVO_PipeBranchConstraintSegment* constraint);
    // Hands the constraint back to the caller; false when it is not listed.
    bool removeConstraint(const MUVO_PipeBranchConstraintSegment* constraint);
    // Frees the first constraint between those end elements; false when
    // there is none.
    bool removeConstraint(const MUVO_Element* start, const MUVO_Element* end);
    void clearConstraints();
    int constraintCount() const { return static_cast<int>(constraints_.size()); }

    void firstConstraint() { cursor_ = 0; }
    void nextConstraint() {
        if (cursor_ < constraints_.size()) ++cursor_;
    }
    bool constraintsDone() const { return cursor_ >= constraints_.size(); }
    MUVO_PipeBranchConstraintSegment* currentConstraint() const {
        return cursor_ < constraints_.size() ? constraints_[cursor_].get() : nullptr;
    }
    int index() const { return index_; }

    // A member after the start element, up to and with the end element, is
    // in the current selection.
    bool selectedComponentsLieOnLeg() const;
    bool satisfyConstraints(const D3_Point& point) const;
    bool satisfyConstraints(const D3_Point& first, const D3_Point& second) const;
    bool satisfyConstraints(const MUVO_PipeSegment& segment) const;
    // Appends the free tube pieces longer than the minimum less 1 mm.
    void getTubeSegments(std::vector<std::unique_ptr<MUVO_PipeSegment>>& pieces, double minimum) const;
    // The span from a to b moved along direction from reference snapped
    // into the nearest free piece behind; false when none can take it.
    bool findAlternativePosition(const D3_Vector& direction, const D3_Point& reference, const D3_Point& a,
                                 const D3_Point& b, D3_Point& moved_a, D3_Point& moved_b) const;

    // A free tube piece of the leg as getTubeSegments reads it, kept by a
    // caller that asks the same leg again while the model stays.
    struct TubePiece {
        D3_Point start;
        D3_Point end;
        double length = 0.0;
        bool always = false;  // the leg's one piece, taken whatever the span
    };
    // Every free piece, in getTubeSegments' order, before its minimum.
    void readTubePieces(std::vector<TubePiece>& pieces) const;
    // findAlternativePosition over pieces and leg ends read before.
    static bool findAlternativePosition(const std::vector<TubePiece>& pieces, const D3_Point& leg_start,
                                        const D3_Point& leg_end, const D3_Vector& direction,
                                        const D3_Point& reference, const D3_Point& a, const D3_Point& b,
                                        D3_Point& moved_a, D3_Point& moved_b);
    // satisfyConstraints of a span with the leg's ends read before.
    bool satisfyConstraints(const D3_Point& first, const D3_Point& second, const D3_Point& leg_start,
                            const D3_Point& leg_end) const;

    void dump(std::ostream& os) const;

    // Whether a span along the leg is tested only against the constraints
    // its interval along the leg can reach (on), or against each in turn;
    // tests alone switch it off, to run the same spans both ways.
    static void setIndexedSpanTests(bool on);

private:
    struct SpanIndex;
    // The constraints' intervals along the leg, sorted, made when a span
    // test first needs them and dropped when the constraints change.
    const SpanIndex& spanIndex() const;
    // Distance of a point from the leg's stored start.
    double along(const D3_Point& point) const { return point.distance(storedStart()); }

    std::vector<std::unique_ptr<MUVO_PipeBranchConstraintSegment>> constraints_;
    mutable std::unique_ptr<SpanIndex> span_index_;
    std::size_t cursor_ = 0;
    int index_ = 0;
};

}  // namespace krv
