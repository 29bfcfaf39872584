// Section of a polygon set by a divide line, and the ordering of points
// along a line that pairs the ends of the closing sides.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/planar/d2_divide_line.h"
#include "geometry/planar/d2_poly_set.h"
#include "geometry/planar/detailed_timing.h"
#include "geometry/planar/vertical_crossings.h"

using krv::planar::detailed_timing;
using krv::planar::interpolate_zero;

void D2_PolySet::sectionPrecise(const D2_DivideLine& line, int label) {
    const auto scope = detailed_timing<"D2_PolySet::sectionPrecise">();
    D2_IndexList exits;
    D2_IndexList entries;
    bool deleted = false;
    bool changed = false;
    const std::size_t sides = iSideStartList_.size();
    for (std::size_t i = 0; i < sides; ++i) {
        const D2_Point s = vertex(iSideStartList_[i]);
        const D2_Point e = vertex(iSideEndList_[i]);
        const double vs = line.value(s);
        const double ve = line.value(e);
        // A value of exactly 0 is kept; a NaN value keeps the side as it is.
        if (vs > 0.0 && ve > 0.0) {
            iSideStartList_[i] = -1;
            deleted = true;
            changed = true;
        } else if (vs > 0.0 && ve <= 0.0) {
            vertexList_.push_back(interpolate_zero(e, ve, s, vs));
            iSideStartList_[i] = static_cast<int>(vertexList_.size()) - 1;
            entries.add(iSideStartList_[i]);
            changed = true;
        } else if (vs <= 0.0 && ve > 0.0) {
            vertexList_.push_back(interpolate_zero(s, vs, e, ve));
            iSideEndList_[i] = static_cast<int>(vertexList_.size()) - 1;
            exits.add(iSideEndList_[i]);
            changed = true;
        }
    }
    if (changed) {
        vertexListChanged();
    }
    if (exits.size() > 0) {
        if (exits.size() > 1) {
            sortIndices(exits, entries, *this);
        }
        // An open set may leave exits and entries unequal in number; only
        // whole pairs are joined, the rest stay open ends.
        const int pairs = std::min(exits.size(), entries.size());
        for (int k = 0; k < pairs; ++k) {
            iSideStartList_.push_back(exits.at(k));
            iSideEndList_.push_back(entries.at(k));
            iSideLabelList_.push_back(label);
        }
        discardSideCache();
    }
    if (changed) {
        deleteRegionsIfFormed();
    }
    if (deleted) {
        squeezeSides();
        discardSideCache();
    }
    if (changed) {
        squeezeVertices();
        discardVertexCache();
        discardSideCache();
    }
}

void D2_PolySet::section(const D2_DivideLine& line, double tol, int label) {
    const auto scope = detailed_timing<"D2_PolySet::section">();
    sectionPrecise(line, label);
    normalise(tol);
}

void sortIndices(D2_IndexList& starts, D2_IndexList& ends, const D2_PolySet& set) {
    const auto scope = detailed_timing<"sortIndices">();
    const int n = starts.size();
    // Pairs beyond the shorter list have no partner to measure against.
    const int measured = std::min(n, ends.size()) - 1;
    D2_Vector sum;
    for (int i = 0; i < measured; ++i) {
        sum = sum + (set.vertex(ends.at(i)) - set.vertex(starts.at(i)));
    }
    const bool along_y = std::abs(sum.y()) > std::abs(sum.x());
    auto key = [&](int index) { return along_y ? set.vertex(index).y() : set.vertex(index).x(); };
    auto selection_sort = [&](D2_IndexList& list) {
        const int count = list.size();
        for (int r = 0; r + 1 < count; ++r) {
            for (int s = r + 1; s < count; ++s) {
                if (key(list.at(s)) < key(list.at(r))) {
                    list.swap(r, s);
                }
            }
        }
    };
    selection_sort(starts);
    selection_sort(ends);
}
