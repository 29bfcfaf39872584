// Normalisation of a polygon set: near vertices merged, sides split at the
// vertices that touch them, opposite sides removed. Every pair search goes
// through a box cache and meets each unordered pair once, from its later
// entry.
#include <cstddef>
#include <vector>

#include "geometry/planar/d2_limits_array_iterator.h"
#include "geometry/planar/d2_poly_set.h"
#include "geometry/planar/detailed_timing.h"

using krv::planar::detailed_timing;

// The order of the steps matters. Merging first gives sides that nearly meet the same end indices,
// and splitting then cuts partly overlapping sides into pieces with common ends, because
// cancelling compares vertex indices and not positions. On a line, 0 to 10 against 6 to 0 splits
// into 0 to 6 and 6 to 10; the first piece cancels and 6 to 10 stays.
void D2_PolySet::normalise(double tol) {
    const auto scope = detailed_timing<"D2_PolySet::normalise">();
    adjustVertices(tol);
    crackSides(tol);
    cancelSides();
}

void D2_PolySet::adjustVertices(double tol) {
    const auto scope = detailed_timing<"D2_PolySet::adjustVertices">();
    formVertexLimitsArray();
    // For each vertex, the vertex that replaces it, or -1 while it stands for itself.
    std::vector<int> map(vertexList_.size(), -1);
    bool changed = false;
    const double tol2 = tol * tol;
    for (D2_LimitsArrayIterator outer(vertexLimitsArray_); outer.more(); outer.next()) {
        const int v = outer.current();
        const D2_Point& p = vertex(v);
        D2_Limits box(p, p);
        box.expand(tol);
        for (D2_LimitsArrayIterator inner(vertexLimitsArray_, box); inner.more() && inner.before(outer);
             inner.next()) {
            const int w = inner.current();
            // Only a vertex that stands for itself can be a target. Entries before the outer one
            // are already settled, so one lookup in the map is enough and no chains form. With tol
            // 0.1 and x values 0, 0.06 and 0.12 visited in that order, the second joins the first;
            // the third skips the second, is too far from the first, and stays.
            if (w == v || map[static_cast<std::size_t>(w)] != -1) {
                continue;
            }
            const D2_Vector d = vertex(w) - p;
            // The comparison is strict, so with tol 0 even coincident vertices stay separate.
            if (d.dot(d) < tol2) {
                map[static_cast<std::size_t>(v)] = w;
                changed = true;
                break;
            }
        }
    }
    if (!changed) {
        return;
    }
    bool collapsed = false;
    for (std::size_t i = 0; i < iSideStartList_.size(); ++i) {
        int& s = iSideStartList_[i];
        int& e = iSideEndList_[i];
        if (s == -1) {
            continue;
        }
        if (const int m = map[static_cast<std::size_t>(s)]; m != -1) {
            s = m;
        }
        if (const int m = map[static_cast<std::size_t>(e)]; m != -1) {
            e = m;
        }
        if (s == e) {
            // A start of -1 marks a side as removed; its end and label stay in place until
            // squeezeSides drops them.
            s = -1;
            collapsed = true;
        }
    }
    deleteRegionsIfFormed();
    discardVertexCache();
    discardSideCache();
    if (collapsed) {
        squeezeSides();
    }
    squeezeVertices();
}

void D2_PolySet::crackSides(double tol) {
    const auto scope = detailed_timing<"D2_PolySet::crackSides">();
    // Splitting adds no vertices and moves none, so this one cache serves the appended sides as
    // well.
    formVertexLimitsArray();
    bool cracked = false;
    const double tol2 = tol * tol;
    // Sides appended here are examined too: each is strictly shorter than
    // the side it came from, so the splitting ends.
    for (std::size_t i = 0; i < iSideStartList_.size(); ++i) {
        // The ends are held as copies, since the push_backs below may reallocate the lists.
        const int s = iSideStartList_[i];
        if (s == -1) {
            continue;
        }
        const int e = iSideEndList_[i];
        const D2_Point p = vertex(s);
        const D2_Point q = vertex(e);
        const D2_Vector d = q - p;
        D2_Limits box(p, q);
        box.expand(tol);
        for (D2_LimitsArrayIterator it(vertexLimitsArray_, box); it.more(); it.next()) {
            const int v = it.current();
            if (v == s || v == e) {
                continue;
            }
            const D2_Point& at = vertex(v);
            const D2_Vector fromP = at - p;
            const double off = fromP.cross(d);
            // The negative dot product puts the vertex strictly inside the circle on pq as
            // diameter, which makes both halves shorter than the side. The cross product is the
            // distance to the line times the side's length, so squaring avoids a root and a
            // division. For p (0,0), q (10,0), vertex (4,0.05) and tol 0.1, the dot is about -24
            // and 0.25 < 1, so the side splits.
            if (fromP.dot(at - q) < 0.0 && off * off < tol2 * d.dot(d)) {
                const int label = iSideLabelList_[i];
                iSideStartList_[i] = -1;
                iSideStartList_.push_back(s);
                iSideEndList_.push_back(v);
                iSideLabelList_.push_back(label);
                iSideStartList_.push_back(v);
                iSideEndList_.push_back(e);
                iSideLabelList_.push_back(label);
                cracked = true;
                // Other vertices near this side are tested against the two halves when the loop
                // reaches them.
                break;
            }
        }
    }
    if (cracked) {
        deleteRegionsIfFormed();
        discardSideCache();
        squeezeSides();
    }
}

// Removes pairs of sides that run between the same two vertices in opposite directions. Sides in
// the same direction are kept, repeats included.
void D2_PolySet::cancelSides() {
    const auto scope = detailed_timing<"D2_PolySet::cancelSides">();
    formSideLimitsArray();
    bool cancelled = false;
    for (D2_LimitsArrayIterator outer(sideLimitsArray_); outer.more(); outer.next()) {
        const std::size_t a = static_cast<std::size_t>(outer.current());
        const int b = iSideStartList_[a];
        if (b == -1) {
            continue;
        }
        const int c = iSideEndList_[a];
        const D2_Limits box(vertex(b), vertex(c));
        for (D2_LimitsArrayIterator inner(sideLimitsArray_, box); inner.more() && inner.before(outer);
             inner.next()) {
            const std::size_t d = static_cast<std::size_t>(inner.current());
            if (iSideStartList_[d] == c && iSideEndList_[d] == b) {
                // Both sides are marked and not erased, so the indices held by the cache stay
                // valid during the search. One partner is taken per side: two sides 3 to 7 and one
                // 7 to 3 leave a single 3 to 7.
                iSideStartList_[a] = -1;
                iSideStartList_[d] = -1;
                cancelled = true;
                break;
            }
        }
    }
    if (cancelled) {
        deleteRegionsIfFormed();
        discardVertexCache();
        discardSideCache();
        squeezeSides();
        squeezeVertices();
    }
}

// Compacts the three parallel side lists in place, keeping their order. The write position never
// passes the read position, so no unread entry is overwritten.
void D2_PolySet::squeezeSides() {
    const auto scope = detailed_timing<"D2_PolySet::squeezeSides">();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < iSideStartList_.size(); ++i) {
        if (iSideStartList_[i] == -1) {
            continue;
        }
        iSideStartList_[kept] = iSideStartList_[i];
        iSideEndList_[kept] = iSideEndList_[i];
        iSideLabelList_[kept] = iSideLabelList_[i];
        ++kept;
    }
    if (kept != iSideStartList_.size()) {
        deleteRegionsIfFormed();
        discardSideCache();
        iSideStartList_.resize(kept);
        iSideEndList_.resize(kept);
        iSideLabelList_.resize(kept);
    }
}

void D2_PolySet::squeezeVertices() {
    const auto scope = detailed_timing<"D2_PolySet::squeezeVertices">();
    // First a flag, -1 for unused and 0 for used, then the new index. With five vertices of which
    // 0, 2 and 4 are used it becomes 0, -1, 1, -1, 2, and a side 4 to 2 is rewritten as 2 to 1.
    std::vector<int> renumber(vertexList_.size(), -1);
    for (std::size_t i = 0; i < iSideStartList_.size(); ++i) {
        if (iSideStartList_[i] != -1) {
            renumber[static_cast<std::size_t>(iSideStartList_[i])] = 0;
            renumber[static_cast<std::size_t>(iSideEndList_[i])] = 0;
        }
    }
    std::size_t kept = 0;
    for (std::size_t v = 0; v < vertexList_.size(); ++v) {
        if (renumber[v] == -1) {
            continue;
        }
        renumber[v] = static_cast<int>(kept);
        vertexList_[kept++] = vertexList_[v];
    }
    // With every vertex in use the new numbers equal the old ones, so sides and caches can stay as
    // they are.
    if (kept == vertexList_.size()) {
        return;
    }
    vertexList_.resize(kept);
    for (std::size_t i = 0; i < iSideStartList_.size(); ++i) {
        if (iSideStartList_[i] != -1) {
            iSideStartList_[i] = renumber[static_cast<std::size_t>(iSideStartList_[i])];
            iSideEndList_[i] = renumber[static_cast<std::size_t>(iSideEndList_[i])];
        }
    }
    discardVertexCache();
    vertexListChanged();
}
