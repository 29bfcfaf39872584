// Hidden-line lines: clipping, obscuring by a facet and the merge of hidden
// intervals.
#include "geometry/modeller/gm_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_picture_output.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d2_limits.h"

namespace {

constexpr int32_t kHidden = 2;
// Larger than any real status, so it survives the comparison with the hiding status and is never
// counted as a visible part.
constexpr int32_t kOutside = std::numeric_limits<int32_t>::max();  // before and past the range, in the merge
constexpr double kFlatSlab = 1e-6;
// Stands in for the next hidden end once the list is used up; being above 1, it lets the remaining
// breaks come first.
constexpr double kPastEveryBreak = 1.1;
constexpr double kSideTurn = 0.001;
constexpr int32_t kOwnMode = -1;
constexpr int32_t kOtherMode = 1;

}  // namespace

// Starts as one part from t0 to t1. There is one more break than statuses, and status i belongs to
// the part between breaks i and i + 1. The edge must not be null, as the other methods use it
// untested.
GM_Line::GM_Line(const GM_Edge* edge, double resolution, double t0, double t1, int32_t status)
    : edge_(edge), breaks_{t0, t1}, statuses_{status}, resolution_(resolution) {}

void GM_Line::markHidden() {
    if (!statuses_.empty()) statuses_.front() = kHidden;
}

bool GM_Line::whollySuppressed() const { return statuses_.empty() || (statuses_.size() == 1 && statuses_[0] == kHidden); }

// Any status but 0 counts as hidden here, and a line with no parts left does too.
bool GM_Line::whollyHidden() const {
    return std::all_of(statuses_.begin(), statuses_.end(), [](int32_t s) { return s != 0; });
}

// Cuts the line to the window and returns false when nothing of it is inside. An edge with both
// ends inside keeps its breaks as they are.
bool GM_Line::clip(const D2_Limits& window) {
    const D3_Point& a = edge_->startPoint();
    const D3_Point& b = edge_->endPoint();
    const double wx0 = window.min().x();
    const double wy0 = window.min().y();
    const double wx1 = window.max().x();
    const double wy1 = window.max().y();
    const auto inside = [&](const D3_Point& p) { return p.x() >= wx0 && p.x() <= wx1 && p.y() >= wy0 && p.y() <= wy1; };
    if (inside(a) && inside(b)) return true;
    if (std::max(a.x(), b.x()) < wx0 || std::min(a.x(), b.x()) > wx1 || std::max(a.y(), b.y()) < wy0 ||
        std::min(a.y(), b.y()) > wy1) {
        return false;
    }
    double lo = 0.0;
    double hi = 1.0;
    // Narrows lo and hi to the parameters between two window sides. From -5 to 15 with sides 0 and
    // 10 gives 0.25 and 0.75; taking min and max makes the edge's direction irrelevant. An edge
    // almost parallel to the sides sets no bound, which also avoids dividing by nearly zero.
    const auto slab = [&](double from, double to, double low, double high) {
        if (std::abs(to - from) <= kFlatSlab) return;
        const double t1 = (low - from) / (to - from);
        const double t2 = (high - from) / (to - from);
        lo = std::max(lo, std::min(t1, t2));
        hi = std::min(hi, std::max(t1, t2));
    };
    slab(a.x(), b.x(), wx0, wx1);
    slab(a.y(), b.y(), wy0, wy1);
    // Happens when the edge passes a corner of the window without entering it.
    if (lo >= hi) return false;
    // Replaces all breaks and keeps only the first status, so hidden intervals merged earlier
    // would be lost.
    breaks_ = {lo, hi};
    statuses_.resize(1);
    return true;
}

bool GM_Line::liesInFacet(const GM_SuperFacet& facet) const {
    if (edge_->type == gm_edge_intersection || edge_->type == gm_edge_curve) return false;
    const D3_Vector& n = facet.plane().normal();
    // A vector square to both the edge and the facet's normal. A neighbour coplanar with the facet
    // gives a dot product of 0 and passes; facet0 and facet1 are tested with opposite signs, and a
    // negative index means there is no neighbour to test.
    const D3_Vector w = (edge_->endPoint() - edge_->startPoint()).cross(n).unit();
    const GM_Facets* owner = edge_->owner;
    if (owner == nullptr) return true;
    if (edge_->facet0 >= 0 && owner->facet(edge_->facet0).plane().normal().dot(w) > kSideTurn) return false;
    if (edge_->facet1 >= 0 && owner->facet(edge_->facet1).plane().normal().dot(w) < -kSideTurn) return false;
    return true;
}

// Merges in what the facet hides of this line and returns true when no part is left with a status
// below the given one. Only facets turned towards the viewer hide anything.
bool GM_Line::obscure(const GM_SuperFacet& facet, int32_t status, double tolerance, bool own_picture) {
    const D3_Plane& plane = facet.plane();
    if (!(plane.normal().z() > gm_facing_viewer_z)) return false;
    const D3_Point& start = edge_->startPoint();
    const D3_Point& end = edge_->endPoint();
    const double p = plane.distance(start);
    const double q = plane.distance(end);
    bool in_facet = false;
    // Neither end is behind the plane. If one is clearly in front, nothing is hidden; if both are
    // within tolerance, the line runs in the plane and liesInFacet decides.
    if (p >= -tolerance && q >= -tolerance) {
        if (p > tolerance || q > tolerance) return false;
        if (!liesInFacet(facet)) return false;
        in_facet = true;
    }
    double lower = 0.0;
    double upper = 1.0;
    // Only the stretch behind the plane can be hidden. Distances 3 and -1 cross at 0.75, leaving
    // 0.75 to 1; distances -1 and 3 cross at 0.25, leaving 0 to 0.25.
    if (p > tolerance && q < -tolerance) {
        lower = p / (p - q);
    } else if (q > tolerance && p < -tolerance) {
        upper = p / (p - q);
    }
    const std::vector<double> hidden =
        facet.hiddenIntervals(start, end, lower, upper, resolution_, in_facet || own_picture ? kOwnMode : kOtherMode);
    return mergeHiddenIntervals(hidden, status);
}

bool GM_Line::mergeHiddenIntervals(const std::vector<double>& hidden, int32_t status) {
    if (statuses_.empty()) return true;
    if (hidden.empty()) return false;
    std::vector<double> breaks;
    std::vector<int32_t> statuses;
    // Outside the range the status is a mark of its own: a hiding status of
    // 3 must not read as the end of the line.
    int32_t line_status = kOutside;
    int32_t hiding = 0;
    int32_t written = kOutside;
    bool answer = true;
    std::size_t b = 0;
    std::size_t h = 0;
    const std::size_t breaks_count = breaks_.size();
    const auto hidden_at = [&](std::size_t i) { return i < hidden.size() ? hidden[i] : kPastEveryBreak; };
    // Past the last break nothing more is written, whatever H holds beyond.
    while (b < breaks_count) {
        // Every break and hidden end at one parameter is taken together, so
        // that a part of no length decides nothing.
        const double value = std::min(breaks_[b], hidden_at(h));
        if (breaks_[b] == value) {
            line_status = b + 1 < breaks_count ? statuses_[b] : kOutside;
            ++b;
        }
        while (h <= hidden.size() && hidden_at(h) == value) {
            hiding = hiding == 0 ? status : 0;
            ++h;
        }
        // The stronger status wins, so a part already hidden is never made more visible.
        const int32_t combined = line_status == kOutside ? kOutside : std::max(hiding, line_status);
        if (combined < status) answer = false;
        if (combined == written) continue;
        // A break within the resolution of the last one adds no part; the new status replaces that
        // of the tiny stretch instead.
        if (breaks.empty() || std::abs(value - breaks.back()) > resolution_) {
            breaks.push_back(value);
            statuses.push_back(combined);
        } else {
            statuses.back() = combined;
        }
        // Two neighbours of one status join.
        if (statuses.size() >= 2 && statuses[statuses.size() - 2] == combined) {
            breaks.pop_back();
            statuses.pop_back();
        }
        written = combined;
    }
    // The status at the last break is that of the outside.
    if (!statuses.empty() && statuses.back() == kOutside) statuses.pop_back();
    // Nothing measurable remains, as when the whole line is shorter than the resolution. One break
    // and no status keep the counts in step, and such a line reads as wholly suppressed.
    if (breaks.size() < 2 || statuses.size() + 1 != breaks.size()) {
        breaks_ = {0.0};
        statuses_.clear();
        return answer;
    }
    breaks_ = std::move(breaks);
    statuses_ = std::move(statuses);
    return answer;
}

void GM_Line::printOn(std::ostream& os) const {
    os << "GM_Line[";
    edge_->printOn(os);
    os << " array(" << breaks_.size() << ") [";
    for (const double t : breaks_) os << " " << t;
    os << "]\narray(" << statuses_.size() << ") [";
    for (const int32_t s : statuses_) os << " " << s;
    os << "]]\n";
}
