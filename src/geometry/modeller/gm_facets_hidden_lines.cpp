// Hidden-line output of a simple structure: the perspective divide, the
// front facets and their depth order, the lines of the drawable edges, the
// hiding of lines by facets and the hand-over of what is left.
#include <algorithm>
#include <cmath>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_draw_line_data.h"
#include "geometry/modeller/gm_face_record.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_picture_output.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d2_limits.h"
#include "geometry/values/edge_crossing.h"

namespace {

// Turns a structure's edges into line pieces that are visible, hidden or removed, with larger z
// taken as nearer the viewer. The perspective divide moves the vertices first; back facets are
// then taken off their edges, and the remaining edges and chosen facets become entries in lines_
// and faces_. Hiding walks the facets from the nearest down and marks intervals of each line with
// a status, and output interpolates the edge between the breaks. Lines point at edges and faces
// hold facet indices, so neither may be renumbered between finding and output.
constexpr const char* kHiddenLineSource = "GM_Facets";
constexpr int32_t kNoFaceCallbackLine = 4196;
// Gaps are cut only for a gap factor strictly above this, so 0.5 itself cuts none.
constexpr double kNoGapFactor = 0.5;
// Equal to kRemovedStatus, so outputLines drops a gap just as it drops a removed hidden piece.
constexpr int32_t kGapStatus = 3;
constexpr int32_t kRemovedStatus = 3;

// In these modes hidden pieces get the removed status, back edges give no line, and
// findFrontFacets also squeezes edges and vertices.
bool removes_hidden(int32_t mode) { return mode == 2 || mode == 4 || mode == 6; }

// The comparison is strict, so a facet exactly at the limit, or one whose normal is NaN, counts as
// facing away.
bool faces_viewer(const GM_SuperFacet& f) { return f.plane().normal().z() > gm_facing_viewer_z; }

// Closed overlap in x and y of a box with a window.
bool meets_xy(const D3_Limits& box, const D2_Limits& window) {
    return box.maxX() >= window.min().x() && box.minX() <= window.max().x() && box.maxY() >= window.min().y() &&
           box.minY() <= window.max().y();
}

// Strict overlap in x and y of a box with an edge's window.
bool crosses_xy(const D3_Limits& box, const D2_Limits& window) {
    // Touching is not enough here: a box ending at x = 5 and a window starting at x = 5 pass
    // meets_xy but fail this test.
    return box.maxX() > window.min().x() && box.minX() < window.max().x() && box.maxY() > window.min().y() &&
           box.minY() < window.max().y();
}

// Equal keys end in descending index, as a binary insertion that places
// each new entry before the equal ones leaves them; NaN sorts above all.
template <class Key>
void sort_by_key(std::vector<int32_t>& order, Key key) {
    // Reversing before a stable sort gives the descending order of ties: indices 0, 1, 2 with keys
    // 5, 3, 5 become 2, 1, 0 and then 1, 2, 0. It relies on the indices arriving in ascending
    // order.
    std::reverse(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [&key](int32_t a, int32_t b) {
        const double ka = key(a);
        const double kb = key(b);
        // Plain < on NaN would not be a strict weak ordering, which std::stable_sort requires.
        // Here NaN is less than nothing and every number is less than NaN.
        if (std::isnan(ka)) return false;
        return std::isnan(kb) || ka < kb;
    });
}

}  // namespace

void GM_Facets::sortFacets() {
    sortedFacets_.resize(facets_.size());
    for (std::size_t i = 0; i < facets_.size(); ++i) sortedFacets_[i] = static_cast<int32_t>(i);
    sort_by_key(sortedFacets_, [this](int32_t f) { return facet(f).limits().maxZ(); });
    dropFacetBoxes();
}

void GM_Facets::sortEdges() {
    sort_by_key(sortedEdges_, [this](int32_t e) { return edge(e).maxZ(); });
}

// Entry k is the box of facet sortedFacets_[k], so both lists must change together. Staleness is
// noticed by size alone: a change that keeps the facet count must drop the boxes or clear the
// order explicitly.
const std::vector<D3_Limits>& GM_Facets::facetBoxes() {
    if (sortedFacets_.size() != facets_.size()) sortFacets();
    if (facetBoxes_.size() != sortedFacets_.size()) {
        facetBoxes_.clear();
        facetBoxes_.reserve(sortedFacets_.size());
        for (const int32_t f : sortedFacets_) facetBoxes_.push_back(facet(f).limits());
    }
    return facetBoxes_;
}

// Scales each vertex by 1 / (1 - z * factor). With factor 0.1 the point (2, 4, 5) gets s = 2 and
// becomes (4, 8, 10). While z * factor stays below 1, the new z still rises with the old one, so
// nearer points remain nearer.
void GM_Facets::applyPerspective(double factor) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::applyPerspective", timing_switches().detailed_timing_on);
    // Written as a negation so that a NaN factor, like zero or a negative one, leaves the
    // structure untouched.
    if (!(factor > 0.0)) return;
    clearLimits();
    // Limits and facet caches derive from the old coordinates, so they have to go when the
    // vertices move.
    clearFacetCaches();
    dropFacetBoxes();
    for (D3_Point& p : vertices_) {
        const double s = 1.0 / (1.0 - p.z() * factor);
        p = D3_Point(p.x() * s, p.y() * s, p.z() * s);
    }
    sortedVertices_.clear();
}

// Prepares the structure for findLines and hiding. Back facets are detached from their edges, and
// lose their uses except in mode 7; facets outside a non-empty window are emptied.
void GM_Facets::findFrontFacets(const D2_Limits& window, int32_t mode, bool curve_gaps) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::findFrontFacets", timing_switches().detailed_timing_on);
    const bool keep_back = mode == 7;
    for (int32_t i = numberOfFacets() - 1; i >= 0; --i) {
        GM_SuperFacet& f = facet(i);
        if (!faces_viewer(f)) {
            for (const int32_t u : f.uses()) edge(gm_use_edge(u)).removeFacet(i);
            if (!keep_back) f.clearUses();
            continue;
        }
        if (f.numberOfUses() == 0) continue;
        // A facet outside the window leaves its edges without it but
        // unchanged in type: no silhouette is drawn along the window.
        if (!window.isEmpty() && !meets_xy(f.limits(), window)) f.makeEmpty();
    }
    // Squeezing can renumber facets and edges, so the depth orders are cleared and rebuilt after
    // it, not before.
    squeezeFacets();
    if (removes_hidden(mode)) {
        squeezeEdges();
        squeezeVertices();
    }
    sortedFacets_.clear();
    dropFacetBoxes();
    // In mode 7 the order stays empty here, and facetBoxes() sorts on first need.
    if (!keep_back) sortFacets();
    sortedEdges_.clear();
    if (curve_gaps) {
        for (int32_t e = 0; e < numberOfEdges(); ++e) {
            if (edge(e).type == gm_edge_curve) sortedEdges_.push_back(e);
        }
        sortEdges();
    }
}

// Makes one line for each edge that passes the type, mode and length tests, clipped to the window
// unless that is empty.
void GM_Facets::findLines(const D2_Limits& window, double min_length, int32_t mode, bool include_invisible) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::findLines", timing_switches().detailed_timing_on);
    for (int32_t i = 0; i < numberOfEdges(); ++i) {
        GM_Edge& e = edge(i);
        const GM_EdgeType t = e.type;
        // Only the stored type changes; the tests below use the old type in t. An invisible
        // silhouette is therefore drawn even without include_invisible, and is output as visible.
        if (t == gm_edge_invisible_silhouette || t == gm_edge_visible_silhouette) e.type = gm_edge_visible;
        const bool back = t == gm_edge_back_invisible || t == gm_edge_back_visible;
        if (!include_invisible && (t == gm_edge_invisible || t == gm_edge_back_invisible)) continue;
        if (removes_hidden(mode) && back) continue;
        const double length = std::hypot(e.endPoint().x() - e.startPoint().x(), e.endPoint().y() - e.startPoint().y());
        // Length is measured in x and y only, so an edge seen end-on is dropped. With min_length
        // zero or more, this also keeps the division below from dividing by zero.
        if (!(length > min_length)) continue;
        GM_Line line(&e, min_length / length, 0.0, 1.0, 0);
        if (mode != 1 && back) line.markHidden();
        if (window.isEmpty() || line.clip(window)) lines_.push_back(std::move(line));
    }
}

// Collects viewer-facing facets whose real label is listed; an empty label list selects none.
void GM_Facets::findFaces(const D2_Limits& window, const std::vector<int32_t>& labels) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::findFaces", timing_switches().detailed_timing_on);
    for (int32_t i = 0; i < numberOfFacets(); ++i) {
        const GM_SuperFacet& f = facet(i);
        if (std::find(labels.begin(), labels.end(), realLabel(i)) == labels.end()) continue;
        const D3_Limits& box = f.limits();
        if (!meets_xy(box, window) || !faces_viewer(f)) continue;
        // A region takes finite corners only.
        if (!std::isfinite(box.minX()) || !std::isfinite(box.maxX()) || !std::isfinite(box.minY()) ||
            !std::isfinite(box.maxY())) {
            continue;
        }
        auto face = std::make_unique<GM_FaceRecord>();
        face->facet = i;
        f.buildRegion(face->region, true);
        if (window.isEmpty() || face->clip(box, window)) faces_.push_back(std::move(face));
    }
}

void GM_Facets::clearLines() {
    lines_.clear();
    faces_.clear();
}

// Removes a stretch of the line around each crossing where a curve edge of hiding passes in front.
// Positions are fractions along the edge: a crossing at t = 0.4 with g = 0.05 removes 0.35 to
// 0.45.
void GM_Facets::cutGaps(GM_Line& line, GM_Facets& hiding, double gap_factor, double z0) {
    static TimingNode* self_node = nullptr;
    static TimingNode* other_node = nullptr;
    const bool self = &hiding == this;
    const TimingScope scope(self ? self_node : other_node, self ? "GM_Facets::selfGap" : "GM_Facets::gap",
                            timing_switches().detailed_timing_on);
    const double g = gap_factor * line.resolution();
    const D3_Point& p = line.edge()->startPoint();
    const D3_Point& q = line.edge()->endPoint();
    const std::vector<int32_t>& curves = hiding.sortedEdges_;
    for (auto it = curves.rbegin(); it != curves.rend(); ++it) {
        const GM_Edge& other = hiding.edge(*it);
        // Curves come in falling order of maxZ, so once one fails to rise above z0 the rest fail
        // too.
        if (!(other.maxZ() > z0)) break;
        if (self && &other == line.edge()) continue;
        const D3_Point& a = other.startPoint();
        const D3_Point& b = other.endPoint();
        double t = 0.0;
        double u = 0.0;
        if (segmentIntersection(p.xy(), q.xy(), a.xy(), b.xy(), t, u) == 0) continue;
        // Depths are compared at the crossing itself, and the curve must be strictly nearer;
        // curves meeting the line at equal depth cut nothing.
        if (!(a.z() + u * (b.z() - a.z()) > p.z() + t * (q.z() - p.z()))) continue;
        if (line.mergeHiddenIntervals({t - g, t + g}, kGapStatus)) break;
    }
}

// Shared by selfHide and obscureBy. The boxes reference points into hiding's cache, which must not
// be dropped or rebuilt while the lines are walked.
void GM_Facets::hideLines(GM_Facets& hiding, int32_t status, double gap_factor, double tolerance, bool own_picture) {
    const bool self = &hiding == this;
    const std::vector<D3_Limits>& boxes = hiding.facetBoxes();
    const bool gaps = !hiding.sortedEdges_.empty() && gap_factor > kNoGapFactor;
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        // Against another structure, a wholly hidden line skips the facets but still reaches
        // cutGaps, since a gap can remove what is merely hidden. Against itself, a wholly
        // suppressed line skips both.
        const bool skipped = self ? line->whollySuppressed() : line->whollyHidden();
        if (self && skipped) continue;
        const GM_Edge& e = *line->edge();
        const D3_Point& p = e.startPoint();
        const D3_Point& q = e.endPoint();
        // The farthest end of the edge, less the tolerance. For ends at z = 2 and 6 and tolerance
        // 0.1 it is 1.9, so a facet reaching only 1.8 ends the search.
        const double z0 = std::min(p.z(), q.z()) - tolerance;
        const D2_Limits window(std::min(p.x(), q.x()) - tolerance, std::max(p.x(), q.x()) + tolerance,
                               std::min(p.y(), q.y()) - tolerance, std::max(p.y(), q.y()) + tolerance);
        const D3_Limits& whole = hiding.limits();
        const bool reachable = self || (whole.maxZ() > z0 && crosses_xy(whole, window));
        if (!skipped && reachable) {
            for (std::size_t k = boxes.size(); k-- > 0;) {
                const D3_Limits& box = boxes[k];
                if (!(box.maxZ() > z0)) break;
                if (!crosses_xy(box, window)) continue;
                const int32_t f = hiding.sortedFacets_[k];
                // An edge lies on its own two facets, which must not hide it.
                if (self && (f == e.facet0 || f == e.facet1)) continue;
                if (line->obscure(hiding.facet(f), status, tolerance, self ? false : own_picture)) break;
            }
        }
        if (gaps) cutGaps(*line, hiding, gap_factor, z0);
    }
    if (!faces_.empty()) obscureFaces(hiding, tolerance);
}

void GM_Facets::selfHide(int32_t mode, double gap_factor, double tolerance, bool /*own_picture*/, bool solids_only) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::selfHide", timing_switches().detailed_timing_on);
    if (solids_only && kind_ != 3) return;
    hideLines(*this, removes_hidden(mode) ? kRemovedStatus : 2, gap_factor, tolerance, false);
}

// The solids_only test looks at the kind of this structure, whose lines are being hidden, not at
// that of hiding.
void GM_Facets::obscureBy(GM_Facets& hiding, int32_t mode, double gap_factor, double tolerance, bool own_picture,
                          bool hidden_status, bool solids_only) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::obscure", timing_switches().detailed_timing_on);
    if (solids_only && kind_ != 3) return;
    // Removal modes take precedence over hidden_status, which only chooses between 2 and 1 in the
    // other modes.
    const int32_t status = removes_hidden(mode) ? kRemovedStatus : hidden_status ? 2 : 1;
    hideLines(hiding, status, gap_factor, tolerance, own_picture);
}

void GM_Facets::outputLines(const GM_LineCallback& line_callback, const GM_FaceCallback& face_callback) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::outputLines", timing_switches().detailed_timing_on);
    const bool joining = gm_settings().line_output_joining == 1;
    DrawLineData joined;
    for (const GM_Line& line : lines_) {
        const GM_Edge& e = *line.edge();
        const std::vector<double>& breaks = line.breaks();
        const std::vector<int32_t>& statuses = line.statuses();
        // Status k covers breaks[k] to breaks[k + 1]. Breaks 0, 0.35, 0.45, 1 with statuses 0, 3,
        // 0 give two pieces, with the middle one left out.
        for (std::size_t k = 0; k < statuses.size() && k + 1 < breaks.size(); ++k) {
            if (statuses[k] == kRemovedStatus) continue;
            const D3_Point a = interpolate(e.startPoint(), e.endPoint(), breaks[k]);
            const D3_Point b = interpolate(e.startPoint(), e.endPoint(), breaks[k + 1]);
            if (joining) {
                joined.add(a, b, e.label, e.type, statuses[k]);
            } else if (line_callback) {
                line_callback(a, b, e.label, e.type, statuses[k]);
            } else {
                gm_internal_fault(kHiddenLineSource, gm_no_line_callback_line);
            }
        }
    }
    // Joined pieces are handed over in this flush, so it must follow the last add.
    if (joining) joined.flush(line_callback);
    if (!faces_.empty()) outputFaces(face_callback);
}

void GM_Facets::outputFaces(const GM_FaceCallback& face_callback) const {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::outputFaces", timing_switches().detailed_timing_on);
    // Reached only when there are faces; a missing callback is reported once, not for each face.
    if (!face_callback) {
        gm_internal_fault(kHiddenLineSource, kNoFaceCallbackLine);
        return;
    }
    for (const auto& face : faces_) {
        // A face with nothing left of its region is not reported.
        if (face->region.isEmpty()) continue;
        face_callback(realLabel(face->facet), facet(face->facet).plane(), face->region);
    }
}
