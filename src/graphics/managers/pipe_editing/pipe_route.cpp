// The legs of the branch that holds a selected run: the route elements
// (head, staying components, tail) are cut where the direction changes, at
// blobs and where two neighbours do not line up; a leg starts where the gap
// can take the run.
#include <algorithm>
#include <ostream>

#include "database/dictionary/element_types.h"
#include "database/objects/db_kept_reads.h"
#include "geometry/planar/d3_line.h"
#include "geometry/values/router_angles.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/pipe_editing/route_selection.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {
namespace {

using RouteElements = std::vector<std::unique_ptr<MUVO_Element>>;

// Turning by more than this is a change of direction, in radians.
constexpr double kTurning = 0.5;
// Stations closer than this give no line to project on.
constexpr double kStationGap = 0.01;

// Read once at the start of a build and handed down, so that every leg of one route is cut with
// the same tolerances.
struct RouteTolerances {
    double straight = 0.0;  // T1, degrees, used as the angular tolerance
    double run = 0.0;       // T2
};

RouteTolerances route_tolerances() {
    RouteTolerances t;
    qromto_degrees(t.straight, t.run);
    return t;
}

// A component that runs straight through has its arrive and leave directions opposed, so parallel
// and antiparallel both count as straight. A right angle lies 1.57 rad from either and is a turn;
// a bend of 20 degrees (0.35 rad) is within kTurning and is not. Branch ends are no pipe elements
// and give false.
bool changes_direction(const MUVO_Element& element) {
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(&element);
    if (pipe == nullptr) return false;
    const D3_Vector a = pipe->getADIR();
    const D3_Vector l = pipe->getLDIR();
    return !a.isParallel(l, kTurning) && !a.isAntiParallel(l, kTurning);
}

// A zero vector, between touching components, counts as parallel.
bool gap_parallel(const D3_Vector& gap, const D3_Vector& direction, double tolerance) {
    return gap.isZero() || gap.isParallel(direction, tolerance);
}

// Looks at the gap after element i, so i + 1 must exist. An arrive direction points back against
// the flow, which is why it must oppose the leave direction. That alone is not enough: from
// (0,0,0) leaving along x to an arrive point at (100,50,0) facing back, the directions agree but
// the gap runs about 27 degrees off, and the second test breaks the leg there.
bool breaks_leg(const RouteElements& elements, std::size_t i, const RouteTolerances& t) {
    const MUVO_Element* e = elements[i].get();
    const MUVO_Element* n = elements[i + 1].get();
    const D3_Vector leave = MUVO_PipeSegment::leaveDirection(e);
    if (!leave.isAntiParallel(MUVO_PipeSegment::arriveDirection(n), t.straight)) return true;
    const D3_Vector gap = (MUVO_PipeSegment::arrivePoint(n) - MUVO_PipeSegment::leavePoint(e)).unit();
    return !gap_parallel(gap, leave, t.straight);
}

// Gives the first element from i on whose following gap is long enough, has facing ends and is
// either in line or offset sideways as the selection's own ends are. When no gap qualifies the
// result is the last index, which the caller takes as the end of the search.
std::size_t find_leg_start(const RouteElements& elements, std::size_t i, double axial, double lateral,
                           const RouteTolerances& t) {
    const std::size_t last = elements.size() - 1;
    for (; i < last; ++i) {
        const MUVO_Element* e = elements[i].get();
        const MUVO_Element* n = elements[i + 1].get();
        const D3_Point from = MUVO_PipeSegment::leavePoint(e);
        const D3_Point to = MUVO_PipeSegment::arrivePoint(n);
        const D3_Vector leave = MUVO_PipeSegment::leaveDirection(e);
        // The gap must be strictly longer than the bound: with an axial length of 100 and t.run at
        // 30, a gap of 70 is passed over and one of 71 goes on to the direction tests.
        if (from.distance(to) <= std::abs(axial - t.run)) continue;
        if (!leave.isAntiParallel(MUVO_PipeSegment::arriveDirection(n), t.straight)) continue;
        // The distance of the next arrive point from the infinite leave line, to be compared with
        // the lateral offset between the ends of the selection.
        const double aside = D3_Line(from, leave, D3_Line::infinite).perpendicularDistance(to);
        if (gap_parallel((to - from).unit(), leave, t.straight) || std::abs(aside - lateral) < t.straight) return i;
    }
    return last;
}

// Gathers the in-line components after the leg's start and returns the index of the element that
// closes the leg. That element is not among the components: it is the leg's end, and the search
// for the next leg begins at it. Called with the last index, it returns that index and no
// components.
std::size_t collect_leg_components(const RouteElements& elements, std::size_t i,
                                   std::vector<const MUVO_Element*>& components, const RouteTolerances& t) {
    components.clear();
    const std::size_t last = elements.size() - 1;
    while (i < last) {
        ++i;
        const MUVO_Element* at = elements[i].get();
        const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(at);
        // The tail is no pipe element, so it closes the last leg here. breaks_leg reads the gap
        // after the element, so a component whose following gap is out of line closes the leg
        // itself. The test i < last must come before it, or it would read beyond the elements.
        if (pipe == nullptr || changes_direction(*at) || pipe->isBLOB() || (i < last && breaks_leg(elements, i, t))) {
            break;
        }
        components.push_back(at);
    }
    return i;
}

// A component's own leave (arrive) point, or a branch end's position.
D3_Point station_leave(const MUVO_Element& station) {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(&station)) return pipe->getLPOS();
    return station.getPosition();
}

D3_Point station_arrive(const MUVO_Element& station) {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(&station)) return pipe->getAPOS();
    return station.getPosition();
}

// The line is finite, so a projected probe that falls past either end of the gap, by more than the
// tolerance, is not held by it.
bool near_finite(const D3_Point& p, const D3_Point& a, const D3_Point& b) {
    return D3_Line(a, b, D3_Line::finite).isCloseTo(p, MUVO_PipeSegment::tolerance);
}

// The search for the stations before and after the probes along a leg's
// stations: piece(i, from, to) gives the gap from station i to the next,
// false when either is missing. Each probe is carried from gap to gap,
// projected onto each gap's line; the first gap whose finite line holds a
// probe gives its station.
template <typename Piece>
void search_stations(std::size_t count, const Piece& piece, D3_Point probe_first, D3_Point probe_last, int& before,
                     int& after) {
    before = -1;
    after = -1;
    // Stops as soon as both are found, so the earliest gap wins for each. Writing i + 1 < count
    // keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < count && (before < 0 || after < 0); ++i) {
        D3_Point from;
        D3_Point to;
        if (!piece(i, from, to)) continue;
        // A gap this short has no steady direction; it is passed over and the probes stay as the
        // previous gap left them.
        if (from.distance(to) < kStationGap) continue;
        const D3_Line line(from, to, D3_Line::infinite);
        probe_first = line.project(probe_first);
        probe_last = line.project(probe_last);
        // The two probes may land in different gaps. With gaps 0 to 100 and 150 to 300 on one line
        // and probes at 200 and 250, gap 0 holds neither and gap 1 holds both, so before is 1 and
        // after is 2, the stations on its two sides.
        if (before < 0 && near_finite(probe_first, from, to)) before = static_cast<int>(i);
        if (after < 0 && near_finite(probe_last, from, to)) after = static_cast<int>(i + 1);
    }
}

// Starts at the owner, so the element itself is not tested. The limit of 1000 steps ends the climb
// even if the owners never run out.
bool has_zone_above(const DB_Element& element) {
    DB_Element at = element.isNull() ? DB_Element() : element->owner();
    for (int step = 0; at.isOK() && step < 1000; ++step) {
        if (at->type() == NOUN_ZONE) return true;
        at = at->owner();
    }
    return false;
}

}  // namespace

MUVO_PipeRoute::MUVO_PipeRoute() : MUVO_PipeSegment(nullptr, nullptr) {}

MUVO_PipeRoute::MUVO_PipeRoute(const MUVO_Element* start, const MUVO_Element* end) : MUVO_PipeSegment(start, end) {}

MUVO_PipeRoute::~MUVO_PipeRoute() = default;

// Walks back from the first selected element to the branch's first component, then forward to its
// last, and puts the head before and the tail after what it keeps. Selected components are left
// out, so the run's own place appears as a gap: head, A, selected C, D, tail gives head, A, D,
// tail. Tubing is left out too, and attachments unless asked for. If the first selected element is
// no pipe element, the list stays as it was.
void MUVO_PipeRoute::collectRouteElements(RouteElements& elements, const MUVO_ElementList& selection,
                                          bool include_attachments) const {
    const auto* entry = dynamic_cast<const MUVO_PipeElement*>(selection.getFirst());
    if (entry == nullptr) return;
    const DB_Element branch = entry->getBranchEle();
    const int bound = branch_walk_bound(branch);
    std::unique_ptr<MUVO_Element> at(entry->objectCopy());
    // The bound taken from the branch ends both walks even if the neighbours lead round in a
    // circle.
    for (int step = 0; step <= bound; ++step) {
        const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(at.get());
        if (pipe != nullptr && !is_tubi_element(pipe->element()) && pipe->isFirstComponent()) break;
        std::unique_ptr<MUVO_Element> previous(at->prevElement());
        // Stops while still on a pipe element; stepping on to another kind of wrapper would make
        // the forward walk end at once.
        if (previous == nullptr || dynamic_cast<const MUVO_PipeElement*>(previous.get()) == nullptr) break;
        at = std::move(previous);
    }
    elements.push_back(std::make_unique<MUVO_HposElement>(branch));
    for (int step = 0; at != nullptr && step <= bound; ++step) {
        const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(at.get());
        if (pipe == nullptr) break;
        const bool considered =
            !is_tubi_element(pipe->element()) && (include_attachments || !is_of_type(pipe->element(), NOUN_ATTA));
        // Worked out apart from considered, so that an attachment that is left out still ends the
        // walk when it is the last component.
        const bool last = !is_tubi_element(pipe->element()) && pipe->isLastComponent();
        if (considered) {
            const bool selected = is_in_route_selection(selection, *pipe);
            // A selected component that turns is kept all the same, because a leg cannot run
            // straight through it. The last component is exempt, as the tail follows it and closes
            // the leg anyway.
            if ((!last && changes_direction(*pipe)) || !selected) elements.emplace_back(pipe->objectCopy());
        }
        if (last) break;
        at.reset(at->nextElement());
    }
    elements.push_back(std::make_unique<MUVO_TposElement>(branch));
}

// Cuts the whole branch into legs, which the route owns, and returns the one the selection lies
// on, or null when there is none. The pointer holds until the legs are next cleared, which a later
// build does. When the first element is unsuitable or has no zone above it, the return comes
// before the clearing and the earlier legs stay.
MUVO_PipeBranchSegment* MUVO_PipeRoute::build(const MUVO_ElementList& selection, const D3_Point& /*point*/,
                                              const MUVO_SelectionEnds& ends, bool include_attachments) {
    // The walk reads each member's points and directions through the
    // branch's world transform: it is read once for the walk.
    const DB_KeptReads reads;
    ends_ = ends;
    const double axial = ends.axialLength();
    const double lateral = ends.lateralOffset();
    auto* entry = dynamic_cast<MUVO_PipeElement*>(selection.getFirst());
    if (entry == nullptr) return nullptr;
    // The component's pipe must stand in a zone. Of the pipe's owners no
    // type is an ancestor type, so the zone is looked for among them.
    const std::unique_ptr<MUVO_Element> ancestor(entry->getAncestor(NOUN_ZONE));
    if (ancestor == nullptr || !has_zone_above(ancestor->element())) return nullptr;

    // These wrappers last for this call. The segments made from them take copies, so nothing in
    // the legs points back into this list.
    RouteElements elements;
    collectRouteElements(elements, selection, include_attachments);
    clearBranchSegments();
    if (elements.size() < 2) return nullptr;
    setStartElement(elements.front().get());
    setEndElement(elements.back().get());

    const RouteTolerances t = route_tolerances();
    const std::size_t last = elements.size() - 1;
    MUVO_PipeBranchSegment* result = nullptr;
    std::vector<const MUVO_Element*> components;
    std::size_t s = 0;
    std::size_t p = 0;
    int k = 0;
    // Each leg starts the search for the next one at its own end. For head, A, elbow, B, tail with
    // all gaps long enough, the first leg runs from 0 to 2 with A as its component and the second
    // from 2 to 4 with B.
    while (s < last) {
        s = find_leg_start(elements, p, axial, lateral, t);
        const std::size_t e = collect_leg_components(elements, s, components, t);
        p = e;
        // Happens when s is already the last index, as the collection otherwise moves on by at
        // least one. The loop then ends, and no leg of zero elements is made.
        if (e == s) continue;
        MUVO_PipeBranchSegment* leg = createBranchSegment(elements[s].get(), elements[e].get(), components, k);
        // When several legs pass the test, the last one wins.
        if (leg->selectedComponentsLieOnLeg()) result = leg;
        ++k;
    }
    return result;
}

MUVO_PipeBranchSegment* MUVO_PipeRoute::createBranchSegment(const MUVO_Element* start, const MUVO_Element* end,
                                                            const std::vector<const MUVO_Element*>& components,
                                                            int index) {
    auto* leg = new MUVO_PipeBranchSegment(start, end, index);
    for (const MUVO_Element* component : components) {
        // The component is both ends of its constraint, so the stored start is its leave point and
        // the stored end its arrive point. Code that needs the extent along the leg must order the
        // two itself.
        auto* constraint = new MUVO_PipeBranchConstraintSegment(component, component);
        constraint->setComponent(component);
        leg->addConstraint(constraint);
    }
    addBranchSegment(leg);
    return leg;
}

// Takes ownership of the leg. One already listed is ignored, since a second owner would delete it
// twice.
void MUVO_PipeRoute::addBranchSegment(MUVO_PipeBranchSegment* leg) {
    if (leg == nullptr) return;
    for (const auto& listed : legs_) {
        if (listed.get() == leg) return;
    }
    legs_.emplace_back(leg);
}

// Releases the leg instead of deleting it, so the caller's pointer stays good and the leg is no
// longer the route's to destroy. The cursor is pulled back so that it cannot stand beyond the
// shortened list.
bool MUVO_PipeRoute::removeBranchSegment(const MUVO_PipeBranchSegment* leg) {
    for (auto it = legs_.begin(); it != legs_.end(); ++it) {
        if (it->get() == leg) {
            static_cast<void>(it->release());
            legs_.erase(it);
            cursor_ = std::min(cursor_, legs_.size());
            return true;
        }
    }
    return false;
}

bool MUVO_PipeRoute::removeBranchSegmentAt(const D3_Point& start, const D3_Point& end) {
    for (auto it = legs_.begin(); it != legs_.end(); ++it) {
        if ((*it)->storedStart() == start && (*it)->storedEnd() == end) {
            static_cast<void>(it->release());
            legs_.erase(it);
            cursor_ = std::min(cursor_, legs_.size());
            return true;
        }
    }
    return false;
}

void MUVO_PipeRoute::clearBranchSegments() {
    legs_.clear();
    cursor_ = 0;
}

MUVO_PipeBranchSegment* MUVO_PipeRoute::segmentAt(int index) const {
    if (index < 0 || index >= segmentCount()) return nullptr;
    return legs_[static_cast<std::size_t>(index)].get();
}

// The first match wins, so a point at the joint of two legs gives the earlier one.
int MUVO_PipeRoute::findSegmentContaining(const D3_Point& point) const {
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        if (legs_[i]->containsPoint(point, tolerance)) return static_cast<int>(i);
    }
    return -1;
}

// Both the arrive and the leave point must lie on the same leg, so an elbow whose two points lie
// on different legs is found on neither. Null gives -1, as does no match.
int MUVO_PipeRoute::findSegmentContainingComponent(const MUVO_PipeElement* component) const {
    if (component == nullptr) return -1;
    const D3_Point arrive = component->getAPOS();
    const D3_Point leave = component->getLPOS();
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        if (legs_[i]->containsPoints(arrive, leave, tolerance)) return static_cast<int>(i);
    }
    return -1;
}

int MUVO_PipeRoute::findSegmentContainingComponent(const MUVO_PipeElement* first,
                                                   const MUVO_PipeElement* second) const {
    const int found = findSegmentContainingComponent(first);
    return found >= 0 ? found : findSegmentContainingComponent(second);
}

// Finds the stations on either side of the run. The gap before is looked up for the first selected
// component and the gap after for the last, with the given point standing in for a missing one.
// The result is true when at least one side was found.
bool MUVO_PipeRoute::findNeighbours(const MUVO_ElementList& selection, const D3_Point& point, MUVO_Element*& before,
                                    MUVO_Element*& after, const MUVO_PipeBranchSegment* leg) const {
    before = nullptr;
    after = nullptr;
    if (legs_.empty() || leg == nullptr) return false;
    if (leg->constraintCount() == 0) {
        before = const_cast<MUVO_Element*>(leg->startElement());
        after = const_cast<MUVO_Element*>(leg->endElement());
        return true;
    }
    MUVO_PipeElement* first_found = nullptr;
    MUVO_PipeElement* last_found = nullptr;
    MUVO_SelectionEnds probe_ends;
    probe_ends.set(selection, first_found, last_found);
    const std::unique_ptr<MUVO_PipeElement> first(first_found);
    const std::unique_ptr<MUVO_PipeElement> last(last_found);
    D3_Point probe_first = first != nullptr ? first->getPosition() : point;
    D3_Point probe_last = last != nullptr ? last->getPosition() : point;

    std::vector<const MUVO_Element*> stations{leg->startElement()};
    // Walking the constraints moves the leg's cursor, which needs a leg that is not const. The
    // constraints do not change, but a walk already under way on this leg loses its place.
    auto& walked = const_cast<MUVO_PipeBranchSegment&>(*leg);
    for (walked.firstConstraint(); !walked.constraintsDone(); walked.nextConstraint()) {
        stations.push_back(walked.currentConstraint()->component());
    }
    stations.push_back(leg->endElement());
    int found_before = -1;
    int found_after = -1;
    // The stations' points are read as the search reaches them.
    search_stations(
        stations.size(),
        [&](std::size_t i, D3_Point& from, D3_Point& to) {
            if (stations[i] == nullptr || stations[i + 1] == nullptr) return false;
            from = station_leave(*stations[i]);
            to = station_arrive(*stations[i + 1]);
            return true;
        },
        probe_first, probe_last, found_before, found_after);
    before = found_before < 0 ? nullptr : stations[static_cast<std::size_t>(found_before)]->objectCopy();
    after = found_after < 0 ? nullptr : stations[static_cast<std::size_t>(found_after)]->objectCopy();
    return before != nullptr || after != nullptr;
}

// Reads the points of the leg's stations once, so that neighbourStations can be asked for many
// probes without reading the components again. The element pointers belong to the leg and its
// constraints and must not outlive them. A null element keeps default points.
std::vector<MUVO_PipeRoute::Station> MUVO_PipeRoute::legStations(const MUVO_PipeBranchSegment& leg) {
    std::vector<Station> stations{{leg.startElement(), {}, {}}};
    auto& walked = const_cast<MUVO_PipeBranchSegment&>(leg);
    for (walked.firstConstraint(); !walked.constraintsDone(); walked.nextConstraint()) {
        stations.push_back({walked.currentConstraint()->component(), {}, {}});
    }
    stations.push_back({leg.endElement(), {}, {}});
    for (Station& s : stations) {
        if (s.element == nullptr) continue;
        s.leave = station_leave(*s.element);
        s.arrive = station_arrive(*s.element);
    }
    return stations;
}

// The same search over kept points. The results index the given stations, start element first,
// with -1 for a side not found.
void MUVO_PipeRoute::neighbourStations(const std::vector<Station>& stations, const D3_Point& probe_first,
                                       const D3_Point& probe_last, int& before, int& after) {
    search_stations(
        stations.size(),
        [&](std::size_t i, D3_Point& from, D3_Point& to) {
            if (stations[i].element == nullptr || stations[i + 1].element == nullptr) return false;
            from = stations[i].leave;
            to = stations[i + 1].arrive;
            return true;
        },
        probe_first, probe_last, before, after);
}

void MUVO_PipeRoute::dump(std::ostream& os) const {
    os << "MUVO_PipeRoute" << '\n';
    os << "Head: " << storedStart() << '\n';
    os << "Tail: " << storedEnd() << '\n';
    os << "Number Branches: " << legs_.size() << '\n';
    for (const auto& leg : legs_) {
        os << "================" << '\n';
        leg->dump(os);
        os << '\n' << "   num_constraints " << leg->constraintCount() << '\n';
        for (leg->firstConstraint(); !leg->constraintsDone(); leg->nextConstraint()) {
            leg->currentConstraint()->dump(os);
            os << '\n';
        }
    }
}

}  // namespace krv
