#pragma once
// The route of a run of selected piping components: MUVO_PipeRoute cuts the
// branch that holds them into straight legs, the unselected components of
// each leg its constraints, and answers which leg holds the run, where a
// point or component lies and which stations neighbour the run.
// MUVO_SelectionEnds describes the run: the arrive end of its first and the
// leave end of its last component, its axial length and lateral offset, and
// the tests a selection must pass to be moved as one run. The route owns
// its legs; the route elements made while building are freed before build
// returns.
// Implemented in pipe_route.cpp and selection_ends.cpp.
#include <iosfwd>
#include <memory>
#include <vector>

#include "graphics/managers/pipe_editing/muvo_pipe_segments.h"

class MUVO_ElementList;
class MUVO_PipeElement;

namespace krv {

class MUVO_SelectionEnds {
public:
    MUVO_SelectionEnds() = default;
    explicit MUVO_SelectionEnds(const MUVO_ElementList& selection);

    // Zeroes the record and fills it from the first and last selected
    // components, handed back as new wrappers (null: none) of the caller.
    void set(const MUVO_ElementList& selection, MUVO_PipeElement*& first, MUVO_PipeElement*& last);
    // The first and last members of the first entry's owner that are
    // selected, as new wrappers of the caller.
    static void findFirstAndLast(const MUVO_ElementList& selection, MUVO_PipeElement*& first, MUVO_PipeElement*& last);
    static void getEndData(const MUVO_PipeElement& component, D3_Point& arrive_position, D3_Vector& arrive_direction,
                           D3_Point& leave_position, D3_Vector& leave_direction);
    void setFirstEnd(const D3_Point& position, const D3_Vector& direction);
    void setLastEnd(const D3_Point& position, const D3_Vector& direction);

    const D3_Point& firstArrivePosition() const { return first_arrive_position_; }
    const D3_Point& lastLeavePosition() const { return last_leave_position_; }
    const D3_Vector& firstArriveDirection() const { return first_arrive_direction_; }
    const D3_Vector& lastLeaveDirection() const { return last_leave_direction_; }
    double axialLength() const { return axial_length_; }
    double lateralOffset() const { return lateral_offset_; }

    // Every member from the first selected to the last is selected.
    static bool isContiguous(const MUVO_ElementList& selection);
    static bool hasNoAssociatedBranches(const MUVO_ElementList& selection);
    // Every entry a component in line with the first and of its branch.
    static bool isStraightOnOneBranch(const MUVO_ElementList& selection);
    // No component meets its neighbours at more than the router's angle.
    static bool anglesWithinTolerance(const MUVO_ElementList& selection);

private:
    D3_Point first_arrive_position_;
    D3_Point last_leave_position_;
    D3_Vector first_arrive_direction_;
    D3_Vector last_leave_direction_;
    double axial_length_ = 0.0;
    double lateral_offset_ = 0.0;
};

class MUVO_PipeRoute : public MUVO_PipeSegment {
public:
    MUVO_PipeRoute();
    MUVO_PipeRoute(const MUVO_Element* start, const MUVO_Element* end);
    ~MUVO_PipeRoute() override;
    MUVO_PipeRoute(const MUVO_PipeRoute&) = delete;
    MUVO_PipeRoute& operator=(const MUVO_PipeRoute&) = delete;

    // Rebuilds the legs of the branch that holds the selection; the leg that
    // holds a selected component (the route's), or null when the selection
    // does not start with a component of a branch under a zone or no leg
    // holds one.
    MUVO_PipeBranchSegment* build(const MUVO_ElementList& selection, const D3_Point& point,
                                  const MUVO_SelectionEnds& ends, bool include_attachments);
    // The branch head, the components that stay in place and the tail, as
    // new wrappers.
    void collectRouteElements(std::vector<std::unique_ptr<MUVO_Element>>& elements, const MUVO_ElementList& selection,
                              bool include_attachments) const;
    // A leg with one constraint per component, added to the route.
    MUVO_PipeBranchSegment* createBranchSegment(const MUVO_Element* start, const MUVO_Element* end,
                                                const std::vector<const MUVO_Element*>& components, int index);
    // Takes the leg over unless it is listed already.
    void addBranchSegment(MUVO_PipeBranchSegment* leg);
    // Hand the leg back to the caller; false when none is listed.
    bool removeBranchSegment(const MUVO_PipeBranchSegment* leg);
    bool removeBranchSegmentAt(const D3_Point& start, const D3_Point& end);
    void clearBranchSegments();
    int segmentCount() const { return static_cast<int>(legs_.size()); }

    void first() { cursor_ = 0; }
    void next() {
        if (cursor_ < legs_.size()) ++cursor_;
    }
    bool atEnd() const { return cursor_ >= legs_.size(); }
    MUVO_PipeBranchSegment* current() const { return cursor_ < legs_.size() ? legs_[cursor_].get() : nullptr; }
    MUVO_PipeBranchSegment* segmentAt(int index) const;

    // The index of the first leg holding the point (or the component's two
    // ends), else -1.
    int findSegmentContaining(const D3_Point& point) const;
    int findSegmentContainingComponent(const MUVO_PipeElement* component) const;
    int findSegmentContainingComponent(const MUVO_PipeElement* first, const MUVO_PipeElement* second) const;
    // The stations of the leg before and after the selected run. For a leg
    // without constraints they are the leg's own end wrappers, which the leg
    // keeps; otherwise new copies of the caller.
    bool findNeighbours(const MUVO_ElementList& selection, const D3_Point& point, MUVO_Element*& before,
                        MUVO_Element*& after, const MUVO_PipeBranchSegment* leg) const;

    // A station of a leg (its start, each staying component in order, its
    // end) with the points the search for neighbours reads of it.
    struct Station {
        const MUVO_Element* element = nullptr;  // the leg's own wrapper; null: none
        D3_Point leave;
        D3_Point arrive;
    };
    // The leg's stations as the model has them now.
    static std::vector<Station> legStations(const MUVO_PipeBranchSegment& leg);
    // The search of findNeighbours over stations read before, for a leg with
    // constraints: the indices of the stations before and after the probes
    // (-1: none).
    static void neighbourStations(const std::vector<Station>& stations, const D3_Point& probe_first,
                                  const D3_Point& probe_last, int& before, int& after);

    const MUVO_SelectionEnds& selectionEnds() const { return ends_; }
    void dump(std::ostream& os) const;

private:
    std::vector<std::unique_ptr<MUVO_PipeBranchSegment>> legs_;
    std::size_t cursor_ = 0;
    MUVO_SelectionEnds ends_;
};

}  // namespace krv
