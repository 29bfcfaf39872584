#include "geometry/modeller/gm_revolution.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_ring_sweep.h"
#include "geometry/modeller/gm_value_helpers.h"
#include "geometry/values/geometry_numbers.h"

namespace {

// A profile's polygon without its closing copy, one mark per point (negative
// at a corner).
struct SweepOutline {
    std::vector<D2_Point> points;
    std::vector<int32_t> marks;

    int32_t sides() const { return static_cast<int32_t>(points.size()); }
    double x(int32_t i) const { return points[static_cast<std::size_t>(i)].x(); }
    double y(int32_t i) const { return points[static_cast<std::size_t>(i)].y(); }
    bool onAxis(int32_t i) const { return x(i) == 0.0; }
};

SweepOutline sweep_outline_of(GM_Profile& profile) {
    // The profile's polygon, whose last point is the closing copy of its
    // first.
    const GM_Profile::FacetedOutline faceted = profile.facetedOutline();
    const std::vector<D2_Point>& line = faceted.points;
    const std::size_t size = line.empty() ? 0 : line.size() - 1;
    SweepOutline outline;
    outline.points.assign(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(size));
    const std::vector<int32_t>& marks = faceted.marks;
    outline.marks.assign(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(std::min(size, marks.size())));
    outline.marks.resize(size);
    // The closing point's mark is that of the junction of the last and first
    // spans, which is what the first point stands for here.
    if (size > 0 && marks.size() > size) outline.marks.front() = marks[size];
    return outline;
}

// Into the frame whose y axis is the revolution's axis.
void to_axis_frame(SweepOutline& outline, const D2_Point& origin, double axis_angle) {
    const bool shifted = !(origin == D2_Point());
    const bool turned = axis_angle != 90.0;
    const double a = (90.0 - axis_angle) * degrees_to_radians;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (D2_Point& p : outline.points) {
        if (shifted) p = D2_Point(p.x() - origin.x(), p.y() - origin.y());
        if (turned) p = D2_Point(c * p.x() - s * p.y(), s * p.x() + c * p.y());
    }
}

void lowest_and_highest_x(const SweepOutline& outline, double& low, double& high) {
    low = outline.x(0);
    high = low;
    for (int32_t i = 1; i < outline.sides(); ++i) {
        low = min_of(low, outline.x(i));
        high = max_of(high, outline.x(i));
    }
}

// The same closed polygon the other way round, starting at the same point.
void reverse_outline(SweepOutline& outline) {
    std::reverse(outline.points.begin() + 1, outline.points.end());
    std::reverse(outline.marks.begin() + 1, outline.marks.end());
}

// One profile's vertex and then ring-edge use per polygon point, in one array:
// the ring edge at i runs from point i to the next; -1 where there is none.
struct SweepRing {
    explicit SweepRing(std::size_t count) : slots(2 * count) {}
    int32_t* vertices() { return slots.data(); }
    int32_t* uses() { return slots.data() + slots.size() / 2; }
    std::span<const int32_t> uses() const { return std::span<const int32_t>(slots).last(slots.size() / 2); }
    std::vector<int32_t> slots;
};

class RevolutionSweep {
public:
    // turns as GM_Revolution::stepTurns gives them for the steps a point
    // turns through.
    RevolutionSweep(GM_Facets& facets, int32_t segments, bool full_circle, int32_t label,
                    const std::vector<double>& turns)
        : facets_(facets), n_(segments), full_(full_circle), label_(label), turns_(turns) {}

    SweepRing startRing(const SweepOutline& outline);
    void sweep(const SweepOutline& outline, SweepRing& ring);

private:
    GM_Facets& facets_;
    int32_t n_;
    bool full_;
    int32_t label_;
    const std::vector<double>& turns_;
};

SweepRing RevolutionSweep::startRing(const SweepOutline& outline) {
    const int32_t h = outline.sides();
    SweepRing ring(static_cast<std::size_t>(h));
    int32_t* const vertices = ring.vertices();
    for (int32_t i = 0; i < h; ++i) vertices[i] = facets_.addVertex(outline.x(i), outline.y(i), 0.0);
    // A full turn leaves the axis itself without an edge; a part turn's caps
    // meet along it.
    const GM_EdgeType type = full_ ? gm_edge_invisible : gm_edge_visible;
    for (int32_t i = 0; i < h; ++i) {
        const int32_t next = (i + 1) % h;
        if (full_ && outline.onAxis(i) && outline.onAxis(next)) {
            ring.uses()[i] = -1;
            continue;
        }
        const int32_t edge = facets_.addEdge(vertices[i], vertices[next], label_, type);
        ring.uses()[i] = gm_edge_use(edge, 0);
    }
    return ring;
}

void RevolutionSweep::sweep(const SweepOutline& outline, SweepRing& ring) {
    const int32_t h = outline.sides();
    if (h < 3) return;
    // Held in locals: the stores of the records made below could, for all
    // the compiler knows, change the members, which would be read again for
    // every record.
    GM_Facets& facets = facets_;
    const int32_t n = n_;
    const int32_t label = label_;
    const bool full = full_;
    const int32_t copies = full ? n - 1 : n;
    const int32_t e0 = facets.numberOfEdges();
    // The turn's cosines and sines by step, the same for every point.
    const double* const cosines = turns_.data();
    const double* const sines = cosines + copies + 1;
    for (int32_t i = 0; i < h; ++i) {
        if (outline.onAxis(i)) continue;
        const double x = outline.x(i);
        const double y = outline.y(i);
        const GM_EdgeType type = outline.marks[static_cast<std::size_t>(i)] < 0 ? gm_edge_visible : gm_edge_invisible;
        const int32_t start = ring.vertices()[i];
        int32_t previous = start;
        for (int32_t s = 1; s <= copies; ++s) {
            const int32_t copy = facets.addVertex(x * cosines[s], y, -x * sines[s]);
            facets.addEdge(previous, copy, label, type);
            if (s == 1) ring.vertices()[i] = copy;
            previous = copy;
        }
        if (full) facets.addEdge(previous, start, label, type);
    }
    // What every step needs of a side that leaves the axis: its ends, which
    // of them are off it, the use of the first edge around from each (the
    // k-th point off the axis, in polygon order, has n edges around from
    // e0 + k n), and its starting ring's use, onto which a full turn closes.
    struct SweptSide {
        std::size_t a;
        std::size_t b;
        bool a_off;
        bool b_off;
        int32_t around_a;
        int32_t around_b;
        int32_t start_use;
    };
    const auto first_around = [n, e0](int32_t k) { return gm_edge_use(e0 + k * n, 0); };
    std::vector<SweptSide> sides;
    sides.reserve(static_cast<std::size_t>(h));
    int32_t k = 0;
    for (int32_t a = 0; a < h; ++a) {
        const int32_t b = a == h - 1 ? 0 : a + 1;
        const bool a_off = !outline.onAxis(a);
        const bool b_off = !outline.onAxis(b);
        const int32_t k_a = k;
        if (a_off) ++k;
        if (!a_off && !b_off) continue;
        sides.push_back({static_cast<std::size_t>(a), static_cast<std::size_t>(b), a_off, b_off,
                         a_off ? first_around(k_a) : 0, b_off ? first_around(b == 0 ? 0 : k) : 0, ring.uses()[a]});
    }
    int32_t* const ring_vertices = ring.vertices();
    int32_t* const ring_uses = ring.uses();
    for (int32_t s = 1; s <= n; ++s) {
        // A full turn's last step closes onto the starting ring.
        const bool closing = full && s == n;
        const GM_EdgeType type = !full && s == n ? gm_edge_visible : gm_edge_invisible;
        // Step s uses the s-th edge around from each point.
        const int32_t step_uses = gm_edge_use(s - 1, 0);
        for (const SweptSide& side : sides) {
            const int32_t previous = ring_uses[side.a] ^ 1;
            const int32_t next =
                closing ? side.start_use
                        : gm_edge_use(facets.addEdge(ring_vertices[side.a], ring_vertices[side.b], label, type), 0);
            // Loops of a fixed length each, so that they are built in line.
            if (side.a_off && side.b_off) {
                facets.addFacet({side.around_a + step_uses, next, (side.around_b + step_uses) ^ 1, previous}, label);
            } else if (side.b_off) {
                facets.addFacet({(side.around_b + step_uses) ^ 1, previous, next}, label);
            } else {
                facets.addFacet({side.around_a + step_uses, next, previous}, label);
            }
            ring_uses[side.a] = next;
        }
        if (s < copies) {
            // Every point off the axis starts one side.
            for (const SweptSide& side : sides) {
                if (side.a_off) ++ring_vertices[side.a];
            }
        }
    }
}

// A structure with room for the turn's vertices, edges and facets.
std::unique_ptr<GM_Facets> reserved_facets(const std::vector<SweepOutline>& outlines, int32_t n, bool full_circle) {
    const int64_t rings = full_circle ? n - 1 : n;
    int64_t vertices = 0;
    int64_t edges = 0;
    int64_t facets = full_circle ? 0 : 2;
    for (const SweepOutline& outline : outlines) {
        const int32_t h = outline.sides();
        for (int32_t i = 0; i < h; ++i) {
            const bool off = !outline.onAxis(i);
            const bool side_off = off || !outline.onAxis((i + 1) % h);
            vertices += 1 + (off ? rings : 0);
            edges += (off ? n : 0) + (side_off ? 1 + rings : 0);
            facets += side_off ? n : 0;
        }
    }
    return std::make_unique<GM_Facets>(static_cast<int32_t>(facets), static_cast<int32_t>(edges),
                                       static_cast<int32_t>(vertices));
}

}  // namespace

GM_Revolution::GM_Revolution(double start_angle, double finish_angle, const D2_Point& origin, double axis_angle,
                             GM_Profile& profile)
    : GM_SweptSolid(defaultFacetTolerance()),
      startAngle_(start_angle),
      finishAngle_(finish_angle),
      origin_(origin),
      axisAngle_(axis_angle) {
    addProfileInstance(profile);
}

void GM_Revolution::validate() {
    if (!std::isfinite(startAngle_) || !std::isfinite(finishAngle_) || !std::isfinite(axisAngle_) ||
        !gm_finite(origin_)) {
        setState(kStateNotANumber);
        return;
    }
    int32_t state = sweptValidity();
    if (state == gm_state_valid) {
        SweepOutline outline = sweep_outline_of(profile(0));
        if (outline.sides() < 3) {
            state = kStateTooFewSides;
        } else {
            to_axis_frame(outline, origin_, axisAngle_);
            const double t = defaultNormalisationTolerance();
            double low = 0.0;
            double high = 0.0;
            lowest_and_highest_x(outline, low, high);
            if (low < -t && high > t) state = kStateAcrossAxis;
        }
    }
    setState(state);
}

bool GM_Revolution::isEqualTo(const GM_Item& other) const {
    const auto* same = dynamic_cast<const GM_Revolution*>(&other);
    return same != nullptr && same->startAngle_ == startAngle_ && same->finishAngle_ == finishAngle_ &&
           same->origin_ == origin_ && same->axisAngle_ == axisAngle_;
}

GM_Item* GM_Revolution::copy() const { return gm_make<GM_Revolution>(*this); }

void GM_Revolution::expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) {}

std::unique_ptr<GM_Facets> GM_Revolution::makeFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_Revolution", __LINE__, request, [this] {
        checkFacetBudget();
        std::vector<SweepOutline> outlines;
        for (int32_t p = 0; p < numberOfProfiles(); ++p) {
            outlines.push_back(sweep_outline_of(profile(p)));
            if (outlines.back().sides() < 3) return std::make_unique<GM_Facets>();
        }
        const double t0 = defaultNormalisationTolerance();
        for (SweepOutline& outline : outlines) {
            to_axis_frame(outline, origin_, axisAngle_);
            for (D2_Point& p : outline.points) {
                if (std::abs(p.x()) < t0) p.setX(0.0);
            }
        }
        double low = 0.0;
        double high = 0.0;
        lowest_and_highest_x(outlines.front(), low, high);
        // On the -x side the turn runs the other way, and so must the loops.
        const bool positive_side = low >= 0.0;
        for (std::size_t p = 0; p < outlines.size(); ++p) {
            const bool as_wanted = sense(static_cast<int32_t>(p)) == 1;
            if (as_wanted != positive_side) reverse_outline(outlines[p]);
        }
        const double radius = positive_side ? high : -low;
        double start = startAngle_;
        double finish = finishAngle_;
        bool full_circle = false;
        const int32_t n = gm_arcSegments(radius, facetTolerance(), start, finish, full_circle);
        auto facets = reserved_facets(outlines, n, full_circle);
        const double step = (finish - start) * degrees_to_radians / n;
        RevolutionSweep sweep(*facets, n, full_circle, label(), stepTurns(full_circle ? n - 1 : n, step));
        std::vector<SweepRing> rings;
        rings.reserve(outlines.size());
        for (const SweepOutline& outline : outlines) rings.push_back(sweep.startRing(outline));
        if (full_circle) {
            for (std::size_t p = 0; p < outlines.size(); ++p) sweep.sweep(outlines[p], rings[p]);
        } else {
            std::vector<int32_t> cap;
            for (const SweepRing& ring : rings) cap.insert(cap.end(), ring.uses().begin(), ring.uses().end());
            facets->addFacet(cap, label());
            cap.clear();
            for (std::size_t p = 0; p < outlines.size(); ++p) {
                sweep.sweep(outlines[p], rings[p]);
                const std::span<const int32_t> uses = std::as_const(rings[p]).uses();
                for (auto use = uses.rbegin(); use != uses.rend(); ++use) cap.push_back(*use ^ 1);
            }
            facets->addFacet(cap, label());
        }
        D3_Transform placement;
        bool placed = false;
        if (start != 0.0) {
            placement.rotateY(start);
            placed = true;
        }
        if (axisAngle_ != 90.0) {
            placement.rotateZ(axisAngle_ - 90.0);
            placed = true;
        }
        if (!(origin_ == D2_Point())) {
            placement.translate(D3_Vector(origin_.x(), origin_.y(), 0.0));
            placed = true;
        }
        if (placed) facets->transform(placement);
        facets->resetStage();
        return facets;
    });
}

const std::vector<double>& GM_Revolution::stepTurns(int32_t steps, double step) {
    // Compared bit for bit, so that a step of -0 is not taken for one of 0.
    const auto bits = std::bit_cast<uint64_t>(step);
    if (steps == turnSteps_ && bits == turnStep_) return turns_;
    // Cosines and sines apart: a pair stored together would be copied from
    // the two values the sine and cosine routine leaves in memory in one
    // wide read straight after its narrow writes, which stalls.
    const auto count = static_cast<std::size_t>(steps) + 1;
    turnSteps_ = -1;
    turns_.assign(2 * count, 0.0);
    double* const cosines = turns_.data();
    double* const sines = cosines + count;
    for (int32_t s = 1; s <= steps; ++s) {
        const double angle = s * step;
        cosines[s] = std::cos(angle);
        sines[s] = std::sin(angle);
    }
    turnSteps_ = steps;
    turnStep_ = bits;
    return turns_;
}

void GM_Revolution::checkFacetBudget() const {
    // Every outline point turns through at most as many steps as the point
    // furthest from the axis does: a triangle or quadrilateral each, and two
    // caps.
    int64_t points = 0;
    for (int32_t p = 0; p < numberOfProfiles(); ++p) points += outlinePointCount(profile(p));
    gm_check_facet_budget(points);
    const double a = (90.0 - axisAngle_) * degrees_to_radians;
    const D2_Vector across(std::cos(a), -std::sin(a));
    double low = 0.0;
    double high = 0.0;
    profile(0).extentAlong(across, -(across.x() * origin_.x() + across.y() * origin_.y()), low, high);
    double start = startAngle_;
    double finish = finishAngle_;
    bool full_circle = false;
    const int32_t steps = gm_arcSegments(max_of(std::abs(low), std::abs(high)), facetTolerance(), start, finish,
                                         full_circle);
    gm_check_facet_budget(points * steps + 2);
}

void GM_Revolution::turnedExtent(const D3_Vector& direction, double centre, double angle, double& low,
                                 double& high) const {
    // direction . (turned p) is (turned-back direction) . p: carry the
    // direction back through the turn, and the origin's part into the offset.
    const double a = (axisAngle_ - 90.0) * degrees_to_radians;
    const double t = angle * degrees_to_radians;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const double wx = ca * direction.x() + sa * direction.y();
    const double wy = -sa * direction.x() + ca * direction.y();
    const double turned_x = std::cos(t) * wx - std::sin(t) * direction.z();
    const D2_Vector e(ca * turned_x - sa * wy, sa * turned_x + ca * wy);
    const double shift = (direction.x() - e.x()) * origin_.x() + (direction.y() - e.y()) * origin_.y();
    profile(0).extentAlong(e, centre + shift, low, high);
}

void GM_Revolution::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    // In the axis frame a point (x, y) turned by angle a lies at
    // (x cos a, y, -x sin a): the direction's parts across the axis are u
    // and v.
    const double a = (axisAngle_ - 90.0) * degrees_to_radians;
    const double u = std::cos(a) * direction.x() + std::sin(a) * direction.y();
    const double v = -direction.z();
    gm_ring_extent(
        startAngle_, finishAngle_, u, v,
        [&](double angle, double& l, double& h) { turnedExtent(direction, centre, angle, l, h); }, low, high);
}

void GM_Revolution::printOn(std::ostream& os) const {
    os << "object " << id() << " is GM_Revolution[start angle=" << startAngle_ << " finish angle=" << finishAngle_
       << " origin=" << origin_ << " axis angle=" << axisAngle_ << "\n";
    GM_SweptSolid::printOn(os);
    os << "]";
}

int32_t GM_Revolution::memoryUse() const { return static_cast<int32_t>(sizeof(GM_Revolution)) + sweptMemoryUse(); }
