// Pipe segments, the constraint segments of a leg and the tests of a span
// against them. The tests read only stored points, held in locals, so that
// the test made at every drag step allocates nothing.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <ostream>

#include "geometry/planar/d3_line.h"
#include "graphics/managers/pipe_editing/muvo_pipe_segments.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {
namespace {

// Spans shorter than this are tested against the constraints' own points.
constexpr double kSpanLength = 0.001;
// A free piece may be this much shorter than the span it takes.
constexpr double kPieceShortfall = 2.0 * MUVO_PipeSegment::tolerance;
// From this many constraints a span test looks only at those its interval
// can reach, for a span within this deviation of the leg's direction.
constexpr std::size_t kIndexedConstraints = 8;
constexpr double kIndexedDeviation = 0.01;

// One switch for all legs. It decides whether long constraint lists are narrowed by the index or
// walked in full; the overlap test applied is the same either way.
bool indexed_span_tests = true;

// Segments own copies of the wrappers they are given, so the caller may destroy its own
// afterwards. Null stays null.
std::unique_ptr<MUVO_Element> copied(const MUVO_Element* element) {
    return element == nullptr ? nullptr : std::unique_ptr<MUVO_Element>(element->objectCopy());
}

// The foot of p on the infinite line through a and b (a itself when they
// coincide).
D3_Point foot(const D3_Point& p, const D3_Point& a, const D3_Point& b) {
    const D3_Vector ab = b - a;
    // For p = (3,4,0) on the line from the origin to (10,0,0), the squared length is 100 and the
    // dot product 30, so the foot lies 0.3 of the way along, at (3,0,0). The test below keeps
    // coinciding points from dividing by zero.
    const double squared = ab.dot(ab);
    if (squared <= D3_Line::kDegenerate * D3_Line::kDegenerate) return a;
    return a + ab * ((p - a).dot(ab) / squared);
}

// Whether p lies within the tolerance of the finite line from a to b.
bool near_span(const D3_Point& p, const D3_Point& a, const D3_Point& b) {
    const D3_Vector ab = b - a;
    const double squared = ab.dot(ab);
    double t = 0.0;
    // The clamp makes the line finite: on a line from 0 to 10, a point at 12 gives 1.2, is held at
    // 1 and measured from the end, 2 away. Coinciding ends leave t at 0 and the distance is taken
    // from a.
    if (squared > D3_Line::kDegenerate * D3_Line::kDegenerate) t = std::clamp((p - a).dot(ab) / squared, 0.0, 1.0);
    return p.distance(a + ab * t) <= MUVO_PipeSegment::tolerance;
}


// A piece's points as the search for an alternative position reads them:
// stored, and live, which for a kept piece are the same.
const D3_Point& stored_start(const MUVO_PipeSegment& piece) { return piece.storedStart(); }
const D3_Point& stored_end(const MUVO_PipeSegment& piece) { return piece.storedEnd(); }
double stored_length(const MUVO_PipeSegment& piece) { return piece.storedLength(); }
// Read again from the component when the segment starts at one, so it can differ from the stored
// start once the component has moved.
D3_Point live_start(const MUVO_PipeSegment& piece) { return piece.start(); }
D3_Point live_end(const MUVO_PipeSegment& piece) { return piece.end(); }
const D3_Point& stored_start(const MUVO_PipeBranchSegment::TubePiece& piece) { return piece.start; }
const D3_Point& stored_end(const MUVO_PipeBranchSegment::TubePiece& piece) { return piece.end; }
// Measured between the stored points, as for a segment. The piece's own length field is the live
// length at the time of reading and serves the minimum test instead.
double stored_length(const MUVO_PipeBranchSegment::TubePiece& piece) { return piece.start.distance(piece.end); }
const D3_Point& live_start(const MUVO_PipeBranchSegment::TubePiece& piece) { return piece.start; }
const D3_Point& live_end(const MUVO_PipeBranchSegment::TubePiece& piece) { return piece.end; }

// The span from a to b moved along direction from reference snapped into
// the nearest of the free pieces behind, along a leg running along e.
template <typename Piece>
bool snap_into_piece(const std::vector<const Piece*>& pieces, const D3_Vector& e, const D3_Vector& direction,
                     const D3_Point& reference, const D3_Point& a, const D3_Point& b, D3_Point& moved_a,
                     D3_Point& moved_b) {
    // The move keeps this length: one end is set on an end of the chosen piece and the other is
    // placed a span away from it.
    const double span = a.distance(b);
    const D3_Vector u = direction.unit();
    // Tells which of a and b comes first along the leg. From here on g is the upstream and h the
    // downstream end, whichever way round the caller gave them.
    const bool a_upstream = e.dot((b - a).unit()) > 0.0;
    const D3_Point& g = a_upstream ? a : b;
    const D3_Point& h = a_upstream ? b : a;
    const auto candidate = [&](const Piece& piece) {
        // A piece slightly too short, by no more than kPieceShortfall, still qualifies, so a span
        // that fills its gap exactly is not refused for rounding.
        return stored_length(piece) > span || std::abs(stored_length(piece) - span) <= kPieceShortfall;
    };
    const bool with_leg = e.dot(u) > 0.0;
    const Piece* behind = nullptr;
    if (with_leg) {
        // The pieces come in leg order, so the last one not ahead is the nearest behind. With
        // pieces 0 to 100, 200 to 300 and 400 to 500 and the reference at 350, the starts 0 and
        // 200 are behind and 400 is ahead, which leaves 200 to 300.
        for (const Piece* piece : pieces) {
            if (!candidate(*piece)) continue;
            const D3_Point& s = stored_start(*piece);
            // A piece that starts practically at the reference has no reliable direction to it and
            // counts as behind.
            const bool ahead = s.distance(reference) >= kSpanLength && u.dot((s - reference).unit()) >= 0.0;
            if (!ahead) behind = piece;
        }
    } else {
        // Against the leg the roles swap: the pieces are walked from the far end and judged by
        // their ends. With the same three pieces and the reference at 150, the ends 500 and 300
        // are behind and 100 is ahead, so 200 to 300 is chosen again.
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            if (!candidate(**it)) continue;
            const bool ahead = u.dot((stored_end(**it) - reference).unit()) >= 0.0;
            if (!ahead) behind = *it;
        }
    }
    // The output points are not touched here; the callers have already set them to the unmoved
    // span.
    if (behind == nullptr) return false;
    D3_Point upstream;
    D3_Point downstream;
    const double to_start = live_start(*behind).distance(g);
    const double to_end = live_end(*behind).distance(h);
    // The span goes to whichever end of the piece it is nearer. For the piece 200 to 300 and a
    // span from 330 to 380 moving with the leg, the start is 130 away and the end 80, so the span
    // becomes 250 to 300. At equal distances it goes to the end when moving with the leg and to
    // the start when moving against it.
    if (with_leg ? to_start >= to_end : to_start > to_end) {
        downstream = stored_end(*behind);
        // u points downstream when moving with the leg and upstream otherwise. The sign changes
        // with it so that the upstream end stays upstream.
        upstream = with_leg ? downstream - u * span : downstream + u * span;
    } else {
        upstream = stored_start(*behind);
        downstream = with_leg ? upstream + u * span : upstream - u * span;
    }
    // Back to the caller's order, so that a and b do not trade places in the move.
    moved_a = a_upstream ? upstream : downstream;
    moved_b = a_upstream ? downstream : upstream;
    return true;
}

}  // namespace

// ---- MUVO_PipeSegment

MUVO_PipeSegment::MUVO_PipeSegment(const MUVO_Element* start, const MUVO_Element* end)
    : start_element_(copied(start)),
      end_element_(copied(end)),
      stored_start_(leavePoint(start_element_.get())),
      stored_end_(arrivePoint(end_element_.get())) {}

// The wrappers are copied, but the stored points are taken over and not read again, so the copy
// remembers the same positions even if the components have moved since.
MUVO_PipeSegment::MUVO_PipeSegment(const MUVO_PipeSegment& other)
    : start_element_(copied(other.start_element_.get())),
      end_element_(copied(other.end_element_.get())),
      stored_start_(other.stored_start_),
      stored_end_(other.stored_end_),
      fallback_outside_diameter_(other.fallback_outside_diameter_) {}

MUVO_PipeSegment::~MUVO_PipeSegment() = default;

// Handing back the segment's own wrapper does nothing, and the stored point is then not refreshed.
// Any other element is copied and its leave point read anew.
void MUVO_PipeSegment::setStartElement(const MUVO_Element* element) {
    if (element == start_element_.get()) return;
    start_element_ = copied(element);
    stored_start_ = leavePoint(start_element_.get());
}

void MUVO_PipeSegment::setEndElement(const MUVO_Element* element) {
    if (element == end_element_.get()) return;
    end_element_ = copied(element);
    stored_end_ = arrivePoint(end_element_.get());
}

// The start is replaced before the end is read, which destroys the old start wrapper. The end
// handed in must therefore not be this segment's own start wrapper; to turn a segment round, copy
// both first, as addConstraint does.
void MUVO_PipeSegment::setEnds(const MUVO_Element* start, const MUVO_Element* end) {
    setStartElement(start);
    setEndElement(end);
}

// The live start: a component is asked for its leave point now, while a branch head or a null
// element gives the point stored when it was set. end() mirrors this with the arrive point, and
// the tests of containment and length() build on the two.
D3_Point MUVO_PipeSegment::start() const {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(start_element_.get())) return pipe->getLPOS();
    return stored_start_;
}

D3_Point MUVO_PipeSegment::end() const {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(end_element_.get())) return pipe->getAPOS();
    return stored_end_;
}

double MUVO_PipeSegment::length() const { return start().distance(end()); }

// Needs no read of the components, unlike length(), and so keeps the value from when the ends were
// set.
double MUVO_PipeSegment::storedLength() const { return stored_start_.distance(stored_end_); }

bool MUVO_PipeSegment::containsPoint(const D3_Point& point, double within) const {
    return D3_Line(start(), end(), D3_Line::finite).isCloseTo(point, within);
}

bool MUVO_PipeSegment::containsPoints(const D3_Point& first, const D3_Point& second, double within) const {
    return containsPoint(first, within) && containsPoint(second, within);
}

bool MUVO_PipeSegment::containsSegment(const MUVO_PipeSegment& other, double within) const {
    return containsPoints(other.start(), other.end(), within);
}

// The line is infinite, so the result may lie beyond either end of the segment.
D3_Point MUVO_PipeSegment::projectPoint(const D3_Point& point) const {
    return D3_Line(start(), end(), D3_Line::infinite).project(point);
}

// Works on the stored ends, not the live ones, and stays between them.
D3_Point MUVO_PipeSegment::closestPoint(const D3_Point& point) const {
    return D3_Line(stored_start_, stored_end_, D3_Line::finite).closestPoint(point);
}

// A segment begins where its start element is left, so just a component or a branch head gives a
// point. Null or another kind, a tail included, gives a default point. arrivePoint is the
// counterpart for the end, with the tail in place of the head.
D3_Point MUVO_PipeSegment::leavePoint(const MUVO_Element* element) {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element)) return pipe->getLPOS();
    if (const auto* head = dynamic_cast<const MUVO_HposElement*>(element)) return head->getHPOS();
    return D3_Point();
}

D3_Vector MUVO_PipeSegment::leaveDirection(const MUVO_Element* element) {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element)) return pipe->getLDIR();
    if (const auto* head = dynamic_cast<const MUVO_HposElement*>(element)) return head->getHDIR();
    return D3_Vector();
}

D3_Point MUVO_PipeSegment::arrivePoint(const MUVO_Element* element) {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element)) return pipe->getAPOS();
    if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(element)) return tail->getTPOS();
    return D3_Point();
}

D3_Vector MUVO_PipeSegment::arriveDirection(const MUVO_Element* element) {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element)) return pipe->getADIR();
    if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(element)) return tail->getTDIR();
    return D3_Vector();
}

// Components come before branch ends: the start's leave diameter, then the end's arrive diameter,
// then the head, then the tail. The fallback is used when none of the four applies, as for a
// segment with no elements.
double MUVO_PipeSegment::outsideDiameter() const {
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(start_element_.get())) return pipe->getLOD();
    if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(end_element_.get())) return pipe->getAOD();
    if (const auto* head = dynamic_cast<const MUVO_HposElement*>(start_element_.get())) return head->getLOD();
    if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(end_element_.get())) return tail->getAOD();
    return fallback_outside_diameter_;
}

void MUVO_PipeSegment::dumpEnds(std::ostream& os) const {
    os << "Head: " << stored_start_ << '\n' << "Tail: " << stored_end_ << '\n';
}

// ---- MUVO_PipeBranchConstraintSegment

MUVO_PipeBranchConstraintSegment::MUVO_PipeBranchConstraintSegment(const MUVO_Element* start, const MUVO_Element* end)
    : MUVO_PipeSegment(start, end) {}

MUVO_PipeBranchConstraintSegment::~MUVO_PipeBranchConstraintSegment() = default;

// The component is held as a copy of its own, apart from the wrappers for the two ends, so setEnds
// does not affect it.
void MUVO_PipeBranchConstraintSegment::setComponent(const MUVO_Element* component) { component_ = copied(component); }

void MUVO_PipeBranchConstraintSegment::dump(std::ostream& os) const {
    os << "MUVO_PipeBranchConstraintSegment:" << '\n';
    dumpEnds(os);
}

// ---- MUVO_PipeBranchSegment

// ---- The constraints' intervals along a leg

struct MUVO_PipeBranchSegment::SpanIndex {
    // Stays false for a leg with no measurable direction or with points that are not finite; reach
    // then refuses and the caller walks all constraints.
    bool usable = false;
    D3_Point origin;
    D3_Vector along;
    double farthest = 0.0;           // of any constraint's end from the origin
    std::vector<double> lows;        // each interval's low end, sorted
    std::vector<double> highs_upto;  // the highest high end up to each
    std::vector<std::size_t> order;  // the constraints in that order

    // The range [from, to) of the sorted constraints that the span from q
    // along u can overlap; false when the span does not run along the leg
    // closely enough for the bound.
    bool reach(const D3_Point& q, const D3_Vector& u, double span, std::size_t& from, std::size_t& to) const {
        if (!usable) return false;
        // The span may run either way along the leg. The sign lets both cases share one bound, and
        // the deviation is measured against the leg's direction in the matching sense.
        const double sense = u.dot(along) >= 0.0 ? 1.0 : -1.0;
        const double deviation = (u - along * sense).length();
        // Written as a negated comparison so that a deviation that is not a number is refused as
        // well.
        if (!(deviation < kIndexedDeviation)) return false;
        // A constraint's end parameter along the span differs from its
        // parameter along the leg, less the span start's, by at most its
        // distance from q times the deviation; the last term covers the
        // rounding.
        const double q_along = (q - origin).dot(along);
        const double scale = farthest + q.distance(origin);
        const double slack = scale * deviation + 1e-9 * (scale + span + 1.0);
        // The span's two ends as parameters along the leg, widened by the tolerance. For a span of
        // 50 starting at 100 they come to about 100 and 150 with the leg, or 100 and 50 against
        // it, hence the min and max below.
        const double e1 = q_along - sense * tolerance;
        const double e2 = q_along + sense * (span + tolerance);
        const double low = std::min(e1, e2) - slack;
        const double high = std::max(e1, e2) + slack;
        // Constraints from here on begin beyond the span's high end.
        to = static_cast<std::size_t>(std::upper_bound(lows.begin(), lows.end(), high) - lows.begin());
        // The running highest end never falls, so it can be searched by halving even though the
        // single high ends are not sorted. For intervals 0 to 10, 5 to 40 and 20 to 30 and a low
        // bound of 35, the running values are 10, 40 and 40 and the search gives 1. The third
        // interval stays in the range and is turned down by the exact test.
        from = static_cast<std::size_t>(std::lower_bound(highs_upto.begin(), highs_upto.end(), low) -
                                        highs_upto.begin());
        if (from > to) from = to;
        return true;
    }
};

void MUVO_PipeBranchSegment::setIndexedSpanTests(bool on) { indexed_span_tests = on; }

// Builds the index at the first question and keeps it. Adding, removing or clearing constraints
// drops it, and any new code that changes the list must do the same, because order holds positions
// in that list. An index that is not usable is kept too, so the attempt is not repeated at each
// test.
const MUVO_PipeBranchSegment::SpanIndex& MUVO_PipeBranchSegment::spanIndex() const {
    if (span_index_ != nullptr) return *span_index_;
    auto index = std::make_unique<SpanIndex>();
    const D3_Vector leg = storedEnd() - storedStart();
    const double length = leg.length();
    if (length > D3_Line::kDegenerate && std::isfinite(length)) {
        index->usable = true;
        index->origin = storedStart();
        index->along = leg * (1.0 / length);
        std::vector<std::pair<double, double>> intervals;
        intervals.reserve(constraints_.size());
        for (const auto& c : constraints_) {
            const double a = (c->storedStart() - index->origin).dot(index->along);
            const double b = (c->storedEnd() - index->origin).dot(index->along);
            if (!std::isfinite(a) || !std::isfinite(b)) index->usable = false;
            // A constraint made of one component runs from its leave to its arrive point, so the
            // two parameters can come in falling order and are sorted here.
            intervals.emplace_back(std::min(a, b), std::max(a, b));
            index->farthest = std::max({index->farthest, c->storedStart().distance(index->origin),
                                        c->storedEnd().distance(index->origin)});
        }
        index->order.resize(constraints_.size());
        for (std::size_t i = 0; i < index->order.size(); ++i) index->order[i] = i;
        std::stable_sort(index->order.begin(), index->order.end(),
                         [&](std::size_t x, std::size_t y) { return intervals[x].first < intervals[y].first; });
        double highest = -std::numeric_limits<double>::infinity();
        // Fills the two search arrays in sorted order, so position k in either of them belongs to
        // constraint order[k].
        for (const std::size_t i : index->order) {
            highest = std::max(highest, intervals[i].second);
            index->lows.push_back(intervals[i].first);
            index->highs_upto.push_back(highest);
        }
        if (!std::isfinite(index->farthest)) index->usable = false;
    }
    span_index_ = std::move(index);
    return *span_index_;
}

MUVO_PipeBranchSegment::MUVO_PipeBranchSegment(const MUVO_Element* start, const MUVO_Element* end, int index)
    : MUVO_PipeSegment(start, end), index_(index) {}

MUVO_PipeBranchSegment::~MUVO_PipeBranchSegment() = default;

// Takes ownership and keeps the constraints sorted by where their stored starts lie along the leg;
// getTubeSegments relies on that order. Null and an already listed constraint are accepted without
// change, and the result is true in these cases too.
bool MUVO_PipeBranchSegment::addConstraint(MUVO_PipeBranchConstraintSegment* constraint) {
    if (constraint == nullptr) return true;
    for (const auto& listed : constraints_) {
        if (listed.get() == constraint) return true;
    }
    std::unique_ptr<MUVO_PipeBranchConstraintSegment> owned(constraint);
    const D3_Vector leg = (storedEnd() - storedStart()).unit();
    const MUVO_Element* first = owned->startElement();
    const MUVO_Element* last = owned->endElement();
    if (first != nullptr && last != nullptr) {
        const D3_Vector direction = (last->getPosition() - first->getPosition()).unit();
        // A constraint spanning two components against the leg is turned round. One component as
        // both ends gives no direction, the product is not negative, and it stays as it is.
        if (leg.dot(direction) < 0.0) {
            // Copies first: setEnds replaces the wrappers it is handed.
            const std::unique_ptr<MUVO_Element> start_copy(last->objectCopy());
            const std::unique_ptr<MUVO_Element> end_copy(first->objectCopy());
            owned->setEnds(start_copy.get(), end_copy.get());
        }
    }
    const double distance = along(owned->storedStart());
    // Inserted before the first one that lies strictly further, so at equal distances the newcomer
    // goes last.
    auto at = std::find_if(constraints_.begin(), constraints_.end(),
                           [&](const auto& listed) { return along(listed->storedStart()) > distance; });
    constraints_.insert(at, std::move(owned));
    span_index_.reset();
    return true;
}

// Releases the constraint without destroying it, so the caller's pointer stays valid. The overload
// taking two elements instead compares the ends by value and destroys the first match.
bool MUVO_PipeBranchSegment::removeConstraint(const MUVO_PipeBranchConstraintSegment* constraint) {
    for (auto it = constraints_.begin(); it != constraints_.end(); ++it) {
        if (it->get() == constraint) {
            static_cast<void>(it->release());
            constraints_.erase(it);
            span_index_.reset();
            cursor_ = std::min(cursor_, constraints_.size());
            return true;
        }
    }
    return false;
}

bool MUVO_PipeBranchSegment::removeConstraint(const MUVO_Element* start, const MUVO_Element* end) {
    if (start == nullptr || end == nullptr) return false;
    for (auto it = constraints_.begin(); it != constraints_.end(); ++it) {
        const MUVO_Element* first = (*it)->startElement();
        const MUVO_Element* last = (*it)->endElement();
        if (first != nullptr && last != nullptr && *first == *start && *last == *end) {
            constraints_.erase(it);
            span_index_.reset();
            cursor_ = std::min(cursor_, constraints_.size());
            return true;
        }
    }
    return false;
}

void MUVO_PipeBranchSegment::clearConstraints() {
    constraints_.clear();
    span_index_.reset();
    cursor_ = 0;
}

// Walks the branch itself from the element after the leg's start, since selected components are as
// a rule left out of the leg's constraints. The end element is still tested for selection before
// the walk stops at it; the start element is not tested. A null end lets the walk run on until the
// branch or the bound ends it.
bool MUVO_PipeBranchSegment::selectedComponentsLieOnLeg() const {
    if (startElement() == nullptr) return false;
    const GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    // A leg from the branch head starts at the head's point, whose wrapper
    // holds the branch itself.
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(startElement());
    const int bound = branch_walk_bound(pipe != nullptr ? pipe->getBranchEle() : startElement()->element());
    std::unique_ptr<MUVO_Element> at(startElement()->nextElement());
    for (int step = 0; at != nullptr && step <= bound; ++step) {
        if (selection.isObjectInSelection(at.get())) return true;
        if (endElement() != nullptr && !(*at != *endElement())) return false;
        at.reset(at->nextElement());
    }
    return false;
}

// The point must lie on the leg and off the constraints. A constraint's ends are first dropped
// onto the leg's line, so a component standing a little aside still blocks its stretch of the leg.
bool MUVO_PipeBranchSegment::satisfyConstraints(const D3_Point& point) const {
    if (!containsPoint(point, tolerance)) return false;
    const D3_Point s = storedStart();
    const D3_Point e = storedEnd();
    for (const auto& c : constraints_) {
        if (near_span(point, foot(c->storedStart(), s, e), foot(c->storedEnd(), s, e))) return false;
    }
    return true;
}

// Reads the live ends of the leg and passes them on. The overload below takes them as arguments,
// so a caller that already holds them can test many spans without reading the components.
bool MUVO_PipeBranchSegment::satisfyConstraints(const D3_Point& q, const D3_Point& r) const {
    const D3_Point s = start();
    const D3_Point e = end();
    return satisfyConstraints(q, r, s, e);
}

bool MUVO_PipeBranchSegment::satisfyConstraints(const D3_Point& q, const D3_Point& r, const D3_Point& s,
                                                const D3_Point& e) const {
    // Just the position along the leg is judged: the feet of both ends must fall within it, and a
    // sideways offset of the span does not fail the test.
    if (!near_span(foot(q, s, e), s, e) || !near_span(foot(r, s, e), s, e)) return false;
    const double span = q.distance(r);
    if (span > kSpanLength) {
        // The feet of a constraint's ends lie on the span's own line, so the
        // four closeness tests come down to the gap between two intervals of
        // that line: the span [0, span] and the feet's parameters.
        const D3_Vector along_span = (r - q) * (1.0 / span);
        const auto overlaps = [&](const MUVO_PipeBranchConstraintSegment& c) {
            const double ta = (c.storedStart() - q).dot(along_span);
            const double tb = (c.storedEnd() - q).dot(along_span);
            // With a span of 50 the line runs from 0 to 50. A constraint from 60 to 80 leaves it
            // free, while one from 45 to 80 overlaps. Touching within the tolerance counts as an
            // overlap.
            return std::min(ta, tb) <= span + tolerance && std::max(ta, tb) >= -tolerance;
        };
        std::size_t from = 0;
        std::size_t to = 0;
        // For short lists the index is not worth building. When reach refuses the span, the full
        // walk below gives the answer instead.
        if (indexed_span_tests && constraints_.size() >= kIndexedConstraints &&
            spanIndex().reach(q, along_span, span, from, to)) {
            // The constraints outside the reach lie too far along the leg
            // for the span's test to hold them.
            const SpanIndex& index = spanIndex();
            for (std::size_t k = from; k < to; ++k) {
                // The index narrows the candidates and does not decide; each one left gets the
                // same exact test as in the full walk.
                if (overlaps(*constraints_[index.order[k]])) return false;
            }
            return true;
        }
        for (const auto& c : constraints_) {
            const double ta = (c->storedStart() - q).dot(along_span);
            const double tb = (c->storedEnd() - q).dot(along_span);
            if (std::min(ta, tb) <= span + tolerance && std::max(ta, tb) >= -tolerance) return false;
        }
        return true;
    }
    // A span this short has no steady direction, so the interval test cannot be used. Closeness is
    // tested both ways, because a long constraint can hold the span without having either of its
    // own ends near it.
    for (const auto& c : constraints_) {
        const D3_Point& a = c->storedStart();
        const D3_Point& b = c->storedEnd();
        if (near_span(a, q, r) || near_span(b, q, r) || near_span(q, a, b) || near_span(r, a, b)) return false;
    }
    return true;
}

bool MUVO_PipeBranchSegment::satisfyConstraints(const MUVO_PipeSegment& segment) const {
    return satisfyConstraints(segment.storedStart(), segment.storedEnd());
}

// Appends the free stretches in leg order: from the start to the first constraint, between
// neighbours, and from the last constraint to the end. The order matters to snap_into_piece, which
// looks for the nearest piece by walking them in turn.
void MUVO_PipeBranchSegment::getTubeSegments(std::vector<std::unique_ptr<MUVO_PipeSegment>>& pieces,
                                             double minimum) const {
    // A leg without constraints is one piece and is given whatever its length; the minimum is not
    // applied.
    if (constraints_.empty()) {
        pieces.push_back(std::make_unique<MUVO_PipeSegment>(startElement(), endElement()));
        return;
    }
    const auto add = [&](const MUVO_Element* from, const MUVO_Element* to) {
        auto piece = std::make_unique<MUVO_PipeSegment>(from, to);
        // Allows one unit less than the minimum: for 300, a piece of 299.5 is kept and one of 299
        // is not. The length is the live one.
        if (piece->length() > minimum - 1.0) pieces.push_back(std::move(piece));
    };
    const MUVO_PipeBranchConstraintSegment& first = *constraints_.front();
    if (along(first.storedStart()) > 0.0) add(startElement(), first.startElement());
    for (std::size_t i = 0; i + 1 < constraints_.size(); ++i) {
        const MUVO_PipeBranchConstraintSegment& c = *constraints_[i];
        const MUVO_PipeBranchConstraintSegment& n = *constraints_[i + 1];
        // Neighbours that overlap or touch by their stored points leave no piece between them.
        if (along(n.storedStart()) > along(c.storedEnd())) add(c.endElement(), n.startElement());
    }
    const MUVO_PipeBranchConstraintSegment& last = *constraints_.back();
    if (along(storedEnd()) > along(last.storedEnd())) add(last.endElement(), endElement());
}

// Makes the pieces afresh from the components and moves the span into the nearest suitable one
// behind the reference. On false the moved points equal the given ones, so the caller can use them
// either way.
bool MUVO_PipeBranchSegment::findAlternativePosition(const D3_Vector& direction, const D3_Point& reference,
                                                     const D3_Point& a, const D3_Point& b, D3_Point& moved_a,
                                                     D3_Point& moved_b) const {
    moved_a = a;
    moved_b = b;
    const double span = a.distance(b);
    std::vector<std::unique_ptr<MUVO_PipeSegment>> pieces;
    getTubeSegments(pieces, span);
    if (pieces.empty()) return false;
    const D3_Vector e = (end() - start()).unit();
    std::vector<const MUVO_PipeSegment*> listed;
    listed.reserve(pieces.size());
    for (const auto& piece : pieces) listed.push_back(piece.get());
    return snap_into_piece(listed, e, direction, reference, a, b, moved_a, moved_b);
}

// Keeps the pieces as plain points for the overload of findAlternativePosition that takes them,
// which can then be asked repeatedly without making segments.
void MUVO_PipeBranchSegment::readTubePieces(std::vector<TubePiece>& pieces) const {
    // Every piece, of any length: the span's minimum is applied when it is
    // asked.
    std::vector<std::unique_ptr<MUVO_PipeSegment>> made;
    // Taking one from minus infinity changes nothing, so any finite length passes the minimum
    // test.
    getTubeSegments(made, -std::numeric_limits<double>::infinity());
    pieces.clear();
    for (const auto& piece : made) {
        // The last value marks the single piece of a leg without constraints, which must stay
        // listed however long the span is.
        pieces.push_back({piece->storedStart(), piece->storedEnd(), piece->length(), constraints_.empty()});
    }
}

// Works from kept pieces and leg ends alone, so the answer reflects the positions at the time they
// were read. The pieces must be in leg order, as readTubePieces gives them.
bool MUVO_PipeBranchSegment::findAlternativePosition(const std::vector<TubePiece>& pieces, const D3_Point& leg_start,
                                                     const D3_Point& leg_end, const D3_Vector& direction,
                                                     const D3_Point& reference, const D3_Point& a,
                                                     const D3_Point& b, D3_Point& moved_a, D3_Point& moved_b) {
    moved_a = a;
    moved_b = b;
    const double span = a.distance(b);
    std::vector<const TubePiece*> listed;
    listed.reserve(pieces.size());
    for (const TubePiece& piece : pieces) {
        // Repeats the minimum test of getTubeSegments, now that the span is known: for a span of
        // 300, a kept piece must be longer than 299 unless it is the whole leg.
        if (piece.always || piece.length > span - 1.0) listed.push_back(&piece);
    }
    if (listed.empty()) return false;
    return snap_into_piece(listed, (leg_end - leg_start).unit(), direction, reference, a, b, moved_a, moved_b);
}

void MUVO_PipeBranchSegment::dump(std::ostream& os) const {
    os << "MUVO_PipeBranchSegment " << '\n';
    // A missing end element prints an empty name, followed by the stored point.
    os << (startElement() != nullptr ? startElement()->getDBName() : std::string()) << "  " << storedStart() << '\n';
    os << (endElement() != nullptr ? endElement()->getDBName() : std::string()) << "  " << storedEnd();
}

}  // namespace krv
