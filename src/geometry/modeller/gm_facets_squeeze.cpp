// Squeezing drops the records nothing refers to and renumbers the rest in
// their order; surfaces come and go with keepSurfaces and dropSurfaces.
#include <map>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_face_record.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"

namespace {

// Compacts the arrays of a structure in place. Survivors slide down in order, and indices that
// name them are rewritten through a table from old to new. Dropping edges can leave vertices
// unnamed and facets without uses, and dropping facets can leave surfaces without users, so a full
// squeeze takes edges first and surfaces after facets. keepSurfaces and dropSurfaces switch facet
// labels between plain labels and indices into surfaces_.
constexpr const char* kSqueezeSource = "GM_Facets";

}  // namespace

void GM_Facets::squeezeEdges() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::squeezeEdges", timing_switches().detailed_timing_on);
    // -1 marks a dropped edge. If edge 1 of four is unused, the table becomes 0, -1, 1, 2.
    std::vector<int32_t> renumbered(edges_.size(), -1);
    int32_t kept = 0;
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const GM_Edge& e = edges_[i];
        // For kind 1 the facet sides are not consulted, and an edge goes only when both its ends
        // are the same vertex.
        const bool unused = kind_ == 1 ? e.start == e.end : e.facet0 == -1 && e.facet1 == -1;
        if (unused) continue;
        renumbered[i] = kept;
        edges_[static_cast<std::size_t>(kept++)] = edges_[i];
    }
    // Nothing was dropped, so every index still holds and the lines and sorted order can stay.
    if (kept == numberOfEdges()) return;
    edges_.resize(static_cast<std::size_t>(kept));
    // Lines point at edges, and the sorted edge order names them.
    lines_.clear();
    sortedEdges_.clear();
    for (GM_SuperFacet& f : facets_) {
        // Counting down keeps the positions still to be visited valid when removeUse shortens the
        // list.
        for (int32_t i = f.numberOfUses() - 1; i >= 0; --i) {
            const int32_t u = f.use(i);
            const int32_t e = renumbered[static_cast<std::size_t>(gm_use_edge(u))];
            if (e < 0) {
                // A facet using an edge that names no facet on that side.
                gm_internal_fault(kSqueezeSource, __LINE__);
                f.removeUse(i);
                continue;
            }
            f.setUse(i, gm_edge_use(e, gm_use_side(u)));
        }
    }
}

void GM_Facets::squeezeVertices() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::squeezeVertices", timing_switches().detailed_timing_on);
    // For kind 0 the vertices stand on their own. Marking by edges would drop those that no edge
    // names.
    if (kind_ == 0) return;
    std::vector<int32_t> renumbered(vertices_.size(), -1);
    for (const GM_Edge& e : edges_) {
        // 0 only marks the vertex as named; the new index replaces it in the next pass.
        renumbered[static_cast<std::size_t>(e.start)] = 0;
        renumbered[static_cast<std::size_t>(e.end)] = 0;
    }
    int32_t kept = 0;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        if (renumbered[i] < 0) continue;
        renumbered[i] = kept;
        vertices_[static_cast<std::size_t>(kept++)] = vertices_[i];
    }
    if (kept == numberOfVertices()) return;
    vertices_.resize(static_cast<std::size_t>(kept));
    for (GM_Edge& e : edges_) {
        e.start = renumbered[static_cast<std::size_t>(e.start)];
        e.end = renumbered[static_cast<std::size_t>(e.end)];
    }
    sortedVertices_.clear();
    // A dropped vertex may have been an extreme one, so the box must be worked out again.
    clearLimits();
}

void GM_Facets::squeezeFacets() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::squeezeFacets", timing_switches().detailed_timing_on);
    int32_t kept = 0;
    for (std::size_t i = 0; i < facets_.size(); ++i) {
        if (facets_[i].numberOfUses() == 0) {
            unusedUses_ += static_cast<std::size_t>(facets_[i].useRoom());
            continue;
        }
        // A facet already in place is skipped, as moving it onto itself could empty it. The cache
        // travels along so that both arrays stay matched by index.
        if (static_cast<std::size_t>(kept) != i) {
            facets_[static_cast<std::size_t>(kept)] = std::move(facets_[i]);
            if (!facetCaches_.empty()) facetCaches_[static_cast<std::size_t>(kept)] = facetCaches_[i];
            facets_[static_cast<std::size_t>(kept)].setIndex(kept);
        }
        ++kept;
    }
    if (static_cast<std::size_t>(kept) != facets_.size()) {
        // The face records and the depth order name facets by index.
        faces_.clear();
        sortedFacets_.clear();
        dropFacetBoxes();
    }
    facets_.erase(facets_.begin() + kept, facets_.end());
    if (!facetCaches_.empty()) facetCaches_.erase(facetCaches_.begin() + kept, facetCaches_.end());
    compactUses();
}

void GM_Facets::squeezeSurfaces() {
    if (!hasSurfaces()) return;
    std::vector<int32_t> renumbered(surfaces_->size(), -1);
    for (const GM_SuperFacet& f : facets_) {
        const int32_t s = f.label();
        // A label outside the range names no surface. It marks nothing here and is left unchanged
        // below.
        if (s >= 0 && s < numberOfSurfaces()) renumbered[static_cast<std::size_t>(s)] = 0;
    }
    int32_t kept = 0;
    for (std::size_t i = 0; i < renumbered.size(); ++i) {
        if (renumbered[i] < 0) continue;
        renumbered[i] = kept;
        (*surfaces_)[static_cast<std::size_t>(kept++)] = (*surfaces_)[i];
    }
    if (kept == numberOfSurfaces()) return;
    surfaces_->resize(static_cast<std::size_t>(kept));
    for (GM_SuperFacet& f : facets_) {
        const int32_t s = f.label();
        if (s >= 0 && s < static_cast<int32_t>(renumbered.size())) f.setLabel(renumbered[static_cast<std::size_t>(s)]);
    }
}

int32_t GM_Facets::keepSurfaces() {
    if (hasSurfaces()) return 0;
    surfaces_.emplace();
    std::map<int32_t, int32_t> surface_of_label;
    for (GM_SuperFacet& f : facets_) {
        // The surface count is the index the next surface will get. Facet labels 7, 9, 7 become 0,
        // 1, 0, with surfaces labelled 7 and 9, so facets of equal label share one surface.
        const auto [it, added] = surface_of_label.try_emplace(f.label(), numberOfSurfaces());
        if (added) addSurface(gm_surface_unknown, D3_Point(), D3_Vector(), f.label());
        f.setLabel(it->second);
    }
    return 0;
}

void GM_Facets::dropSurfaces() {
    if (!hasSurfaces()) return;
    // Labels must be resolved while surfaces_ still exists, because they are indices into it.
    for (GM_SuperFacet& f : facets_) f.setLabel(realLabelOf(f.label()));
    surfaces_.reset();
}
