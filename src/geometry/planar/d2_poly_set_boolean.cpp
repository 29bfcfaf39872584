// Union, intersection and difference of two polygon sets. Every side of
// either set is cut where the other set's sides cross it, and each piece is
// kept as often as the result covers the area to its left: the winding number
// of the other set at a side's ends, counted by vertical rays, and +-1 at
// each crossing. Nothing is compared with a tolerance.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/planar/d2_limits_array_iterator.h"
#include "geometry/planar/d2_poly_set.h"
#include "geometry/planar/detailed_timing.h"
#include "geometry/planar/vertical_crossings.h"

using krv::planar::detailed_timing;
using krv::planar::downward_count;
using krv::planar::segment_crossing;
using krv::planar::upward_count;

namespace {

struct Operation {
    int baseA;
    int baseB;
    int factor;
};

Operation operation_of(int op) {
    switch (op) {
    case 1:
        return {1, 1, -1};
    case 2:
        return {0, 0, 1};
    case 3:
        return {1, 0, -1};
    default:
        throw std::invalid_argument("D2_PolySet::booleanPrecise: operation " + std::to_string(op) +
                                    " is none of 1 (union), 2 (intersection), 3 (difference)");
    }
}

// The end that a side's start vertex contributes, and its end vertex, by
// their multiplicities: a negative one reverses the piece.
void add_ends(D2_IndexList& starts, D2_IndexList& ends, int s, int ms, int e, int me) {
    for (int k = 0; k < ms; ++k) {
        starts.add(s);
    }
    for (int k = 0; k < -ms; ++k) {
        ends.add(s);
    }
    for (int k = 0; k < me; ++k) {
        ends.add(e);
    }
    for (int k = 0; k < -me; ++k) {
        starts.add(e);
    }
}

// True when at every vertex as many sides leave as arrive.
bool closed_sides(const std::vector<int>& starts, const std::vector<int>& ends, int vertices) {
    std::vector<int> balance(static_cast<std::size_t>(vertices));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        ++balance[static_cast<std::size_t>(starts[i])];
        --balance[static_cast<std::size_t>(ends[i])];
    }
    return std::all_of(balance.begin(), balance.end(), [](int b) { return b == 0; });
}

template <class Ray>
std::vector<int> windings_at_every_vertex(int vertices, Ray ray) {
    std::vector<int> winding(static_cast<std::size_t>(vertices));
    for (int v = 0; v < vertices; ++v) {
        winding[static_cast<std::size_t>(v)] = ray(v);
    }
    return winding;
}

// Windings carried along the sides: the end of side i has the winding of its
// start plus sign times along[i]. The first vertex reached of each connected
// part of the sides takes its winding from a ray; vertices that no side uses
// keep 0, as nothing reads them.
template <class Ray>
std::vector<int> windings_along(const std::vector<int>& starts, const std::vector<int>& ends,
                                const std::vector<int>& along, int sign, int vertices, Ray ray) {
    const std::size_t n = static_cast<std::size_t>(vertices);
    std::vector<int> first(n + 1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        ++first[static_cast<std::size_t>(starts[i]) + 1];
        ++first[static_cast<std::size_t>(ends[i]) + 1];
    }
    for (std::size_t v = 0; v < n; ++v) {
        first[v + 1] += first[v];
    }
    std::vector<int> incident(static_cast<std::size_t>(first[n]));
    std::vector<int> filled(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        incident[static_cast<std::size_t>(filled[static_cast<std::size_t>(starts[i])]++)] = static_cast<int>(i);
        incident[static_cast<std::size_t>(filled[static_cast<std::size_t>(ends[i])]++)] = static_cast<int>(i);
    }
    std::vector<int> winding(n);
    std::vector<char> known(n);
    std::vector<int> pending;
    for (std::size_t seed = 0; seed < n; ++seed) {
        if (known[seed] || first[seed] == first[seed + 1]) {
            continue;
        }
        winding[seed] = ray(static_cast<int>(seed));
        known[seed] = 1;
        pending.push_back(static_cast<int>(seed));
        while (!pending.empty()) {
            const std::size_t v = static_cast<std::size_t>(pending.back());
            pending.pop_back();
            for (int k = first[v]; k < first[v + 1]; ++k) {
                const std::size_t i = static_cast<std::size_t>(incident[static_cast<std::size_t>(k)]);
                const std::size_t s = static_cast<std::size_t>(starts[i]);
                const std::size_t e = static_cast<std::size_t>(ends[i]);
                if (!known[e]) {
                    winding[e] = winding[s] + sign * along[i];
                    known[e] = 1;
                    pending.push_back(static_cast<int>(e));
                }
                if (!known[s]) {
                    winding[s] = winding[e] - sign * along[i];
                    known[s] = 1;
                    pending.push_back(static_cast<int>(s));
                }
            }
        }
    }
    return winding;
}

}  // namespace

void D2_PolySet::booleanPrecise(D2_PolySet& other, int op) {
    const auto scope = detailed_timing<"D2_PolySet::booleanPrecise">();
    const Operation operation = operation_of(op);
    if (&other == this) {
        // The other set's vertices are read while this set's list grows.
        D2_PolySet copy(other);
        booleanPrecise(copy, op);
        return;
    }
    deleteRegionsIfFormed();
    const int nA = numberOfVertices();
    const int nB = other.numberOfVertices();
    const std::size_t sidesA = iSideStartList_.size();
    const std::size_t sidesB = other.iSideStartList_.size();
    formSideLimitsArray();
    other.formSideLimitsArray();
    const D2_Limits boxA = sideLimitsArray_.totalLimits();
    const D2_Limits boxB = other.sideLimitsArray_.totalLimits();

    // The crossings of every pair of sides whose boxes meet, in A's side
    // order and the cache order of B's sides, and the sum of the counts along
    // each side.
    struct Crossing {
        std::size_t sideA;
        std::size_t sideB;
        int count;
    };
    std::vector<Crossing> crossings;
    std::vector<D2_Point> crossingPoints;
    std::vector<int> alongA(sidesA);
    std::vector<int> alongB(sidesB);
    for (std::size_t i = 0; i < sidesA; ++i) {
        const D2_Point& p1 = vertex(iSideStartList_[i]);
        const D2_Point& p2 = vertex(iSideEndList_[i]);
        for (D2_LimitsArrayIterator it(other.sideLimitsArray_, D2_Limits(p1, p2)); it.more(); it.next()) {
            const std::size_t j = static_cast<std::size_t>(it.current());
            D2_Point at;
            const int c = segment_crossing(p1, p2, other.vertex(other.iSideStartList_[j]),
                                           other.vertex(other.iSideEndList_[j]), at);
            if (c != 0) {
                crossings.push_back({i, j, c});
                crossingPoints.push_back(at);
                alongA[i] += c;
                alongB[j] += c;
            }
        }
    }

    // Winding numbers of the other set at each vertex, by the upward ray from
    // A's vertices and the downward ray from B's.
    auto windingOfB = [&](int v) {
        const D2_Point& p = vertex(v);
        int winding = 0;
        const D2_Limits ray(p, D2_Point(p.x(), boxB.max().y() + 1.0));
        for (D2_LimitsArrayIterator it(other.sideLimitsArray_, ray); it.more(); it.next()) {
            const std::size_t j = static_cast<std::size_t>(it.current());
            winding += upward_count(p, other.vertex(other.iSideStartList_[j]), other.vertex(other.iSideEndList_[j]));
        }
        return winding;
    };
    auto windingOfA = [&](int v) {
        const D2_Point& p = other.vertex(v);
        int winding = 0;
        const D2_Limits ray(D2_Point(p.x(), boxA.min().y() - 1.0), p);
        for (D2_LimitsArrayIterator it(sideLimitsArray_, ray); it.more(); it.next()) {
            const std::size_t i = static_cast<std::size_t>(it.current());
            winding += downward_count(p, vertex(iSideStartList_[i]), vertex(iSideEndList_[i]));
        }
        return winding;
    };
    // Along a side of A the upward-ray winding of a closed B falls by the
    // side's crossing counts, exactly: the tests of B's vertices against the
    // side cancel, as many sides leaving each vertex as arriving. The same
    // holds for B's sides with the downward ray of a closed A, rising. Then
    // one ray per connected part of the sides gives the same numbers as a ray
    // from every vertex, which an open operand still needs.
    std::vector<int> multA = closed_sides(other.iSideStartList_, other.iSideEndList_, nB)
                                 ? windings_along(iSideStartList_, iSideEndList_, alongA, -1, nA, windingOfB)
                                 : windings_at_every_vertex(nA, windingOfB);
    std::vector<int> multB = closed_sides(iSideStartList_, iSideEndList_, nA)
                                 ? windings_along(other.iSideStartList_, other.iSideEndList_, alongB, 1, nB, windingOfA)
                                 : windings_at_every_vertex(nB, windingOfA);
    for (int& m : multA) {
        m = operation.factor * m + operation.baseA;
    }
    for (int& m : multB) {
        m = operation.factor * m + operation.baseB;
    }

    // The ends of the kept pieces of every side, numbered in the result's
    // vertex list: A's vertices, then B's, then the crossing points.
    std::vector<D2_IndexList> startsA(sidesA);
    std::vector<D2_IndexList> endsA(sidesA);
    std::vector<D2_IndexList> startsB(sidesB);
    std::vector<D2_IndexList> endsB(sidesB);
    for (std::size_t i = 0; i < sidesA; ++i) {
        const int s = iSideStartList_[i];
        const int e = iSideEndList_[i];
        add_ends(startsA[i], endsA[i], s, multA[static_cast<std::size_t>(s)], e, multA[static_cast<std::size_t>(e)]);
    }
    for (std::size_t j = 0; j < sidesB; ++j) {
        const int s = other.iSideStartList_[j];
        const int e = other.iSideEndList_[j];
        add_ends(startsB[j], endsB[j], nA + s, multB[static_cast<std::size_t>(s)], nA + e,
                 multB[static_cast<std::size_t>(e)]);
    }

    const bool reverses = operation.factor < 0;
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        const Crossing& crossing = crossings[k];
        const int index = nA + nB + static_cast<int>(k);
        if ((crossing.count < 1) == reverses) {
            endsA[crossing.sideA].add(index);
            startsB[crossing.sideB].add(index);
        } else {
            startsA[crossing.sideA].add(index);
            endsB[crossing.sideB].add(index);
        }
    }

    vertexList_.reserve(vertexList_.size() + other.vertexList_.size() + crossingPoints.size());
    vertexList_.insert(vertexList_.end(), other.vertexList_.begin(), other.vertexList_.end());
    vertexList_.insert(vertexList_.end(), crossingPoints.begin(), crossingPoints.end());
    vertexListChanged();
    discardVertexCache();
    discardSideCache();

    const std::vector<int> labelsA = std::move(iSideLabelList_);
    iSideStartList_.clear();
    iSideEndList_.clear();
    iSideLabelList_.clear();
    auto emit = [&](D2_IndexList& starts, D2_IndexList& ends, int label) {
        // Closed operands give as many starts as ends; an open one may not,
        // and then only whole pairs are kept.
        const int pairs = std::min(starts.size(), ends.size());
        if (starts.size() > 1) {
            sortIndices(starts, ends, *this);
        }
        for (int k = pairs - 1; k >= 0; --k) {
            iSideStartList_.push_back(starts.at(k));
            iSideEndList_.push_back(ends.at(k));
            iSideLabelList_.push_back(label);
        }
    };
    for (std::size_t i = 0; i < sidesA; ++i) {
        emit(startsA[i], endsA[i], labelsA[i]);
    }
    for (std::size_t j = 0; j < sidesB; ++j) {
        emit(startsB[j], endsB[j], other.iSideLabelList_[j]);
    }
    squeezeVertices();
    discardVertexCache();
    discardSideCache();
}

void D2_PolySet::boolean(D2_PolySet& other, int op, double tol) {
    const auto scope = detailed_timing<"D2_PolySet::boolean">();
    booleanPrecise(other, op);
    normalise(tol);
}
