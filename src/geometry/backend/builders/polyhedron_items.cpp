/*
 * Builds a polyhedron item from the element that is current and keeps it only if it validates. The
 * vertex positions are first collected in a map keyed by reference; each face then becomes a
 * facet, and each of its loops a closed ring of sides whose ends are looked up in that map.
 * Missing vertices and known failure statuses are reported against the element, and a rejected
 * item is removed again.
 */
#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/face_solids.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_polyhedron.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

namespace ea = element_access;

inline constexpr int32_t kVertexListType = 183671242;
inline constexpr int32_t kFaceType = 44236870;
inline constexpr int32_t kVertexPosition = 545713;
inline constexpr int32_t kReversed = 10458597;
inline constexpr int32_t kVertexReferences = 3832294;
inline constexpr int32_t kEdgeTypes = 725013;
inline constexpr int32_t kVisibleEdge = 2;
inline constexpr int32_t kPolyhedronMessages = 155;
inline constexpr int32_t kMissingVertexMessage = 28;
inline constexpr int32_t kPolyhedronValid = 1;
// The messages of the statuses -79 to -75, in that order.
inline constexpr int32_t kFirstStatusMessage = 23;
inline constexpr int32_t kFirstStatus = -79;
inline constexpr int32_t kLastStatus = -75;
inline constexpr int32_t kProfileFlag = 31;

using VertexList = std::map<std::pair<int32_t, int32_t>, D3_Point>;

std::pair<int32_t, int32_t> key_of(const DB_Ref& r) { return {r[0], r[1]}; }

VertexList read_vertex_list() {
    VertexList vertices;
    ea::for_each_member([&](const DB_Ref&) {
        if (ea::element_type() != kVertexListType) return true;
        ea::for_each_member([&](const DB_Ref& vertex) {
            std::array<double, 3> p{};
            // A vertex whose position does not read stays out of the map, so a loop that refers to
            // it counts it as missing.
            if (ea::real_array(p, kVertexPosition, 3)) vertices[key_of(vertex)] = D3_Point(p[0], p[1], p[2]);
            return true;
        });
        return true;
    });
    return vertices;
}

// A loop's vertex references, each with the edge type of the side that
// ends at it, in the loop's own order.
std::vector<std::pair<DB_Ref, int32_t>> loop_entries() {
    std::vector<std::pair<DB_Ref, int32_t>> entries;
    ea::for_each_member([&](const DB_Ref&) {
        const std::vector<DB_Ref> references = ea::reference_array(kVertexReferences);
        // Written only after a successful read, so failed attempts leave the visible default in
        // place.
        std::vector<int32_t> types(references.size(), kVisibleEdge);
        if (!references.empty()) {
            std::vector<int32_t> read(references.size());
            // Fewer types than vertices leave the rest visible.
            for (int32_t n = static_cast<int32_t>(read.size()); n > 0; --n) {
                // Tries ever shorter lengths until one reads. With four references and two types,
                // 4 and 3 fail and 2 succeeds, leaving the last two sides visible.
                if (ea::integer_array(read, kEdgeTypes, n)) {
                    std::copy_n(read.begin(), n, types.begin());
                    break;
                }
            }
        }
        for (std::size_t i = 0; i < references.size(); ++i) entries.emplace_back(references[i], types[i]);
        return true;
    });
    return entries;
}

struct LoopResult {
    bool placed = false;
    bool missing = false;
};

// Adds the current loop's sides to the facet.
LoopResult add_loop(int32_t polyhedron, int32_t facet, const VertexList& vertices) {
    LoopResult result;
    const bool reversed = ea::logical_attribute(kReversed);
    std::vector<std::pair<DB_Ref, int32_t>> entries = loop_entries();
    // Each type moves with its reference, so after the reversal it sits at the vertex where its
    // side begins.
    if (reversed) std::reverse(entries.begin(), entries.end());
    int32_t first = -1;
    int32_t first_type = kVisibleEdge;
    int32_t previous = -1;
    int32_t previous_type = kVisibleEdge;
    for (const auto& [reference, type] : entries) {
        if (reference.isNull()) continue;
        const auto found = vertices.find(key_of(reference));
        // The walk goes on past a missing vertex, so the next side joins the neighbours on either
        // hand of it; a null reference is skipped without being reported.
        if (found == vertices.end()) {
            result.missing = true;
            continue;
        }
        const int32_t vertex = gm_AddVertexToPolyhedron(found->second, polyhedron);
        // A side's type is listed at its later vertex in the loop's own
        // order: the vertex reached when walking forward, the one left when
        // walking backward.
        if (previous < 0) {
            first = vertex;
            first_type = type;
        } else {
            gm_AddSideToFacetOfPolyhedron(previous, vertex, reversed ? previous_type : type, facet, polyhedron);
        }
        previous = vertex;
        previous_type = type;
        result.placed = true;
    }
    // Without a placed vertex, first and previous are still -1 and there is no ring to close.
    if (result.placed) {
        // Take A, B, C with types a, b, c, where a belongs to the side from C to A. Forward, the
        // closing side C to A takes first_type, a. Reversed, the walk is C, B, A, and the closing
        // side A to C takes previous_type, again a.
        gm_AddSideToFacetOfPolyhedron(previous, first, reversed ? previous_type : first_type, facet, polyhedron);
    }
    return result;
}

void raise(const DB_Ref& element, int32_t number) {
    MRSREF(1, std::span<const int32_t, 2>(element.asPointer(), 2));
    ea::message(kPolyhedronMessages, number);
}

}  // namespace

int32_t create_polyh() {
    const RoutineTrace<kProfileFlag> trace("create_polyh");
    const int32_t polyhedron = gm_CreatePolyhedron();
    const DB_Ref element = ea::own_reference();
    const int32_t label = gm_QueryLabel(polyhedron);
    bool missing = false;
    bool last_loop_placed = false;
    {
    // The element is current again at the end, with the caller's stack.
    const DB_StackGuard keep;
    // Read in full before any face, so the order of vertex lists and faces among the members does
    // not matter.
    const VertexList vertices = read_vertex_list();
    ea::for_each_member([&](const DB_Ref&) {
        if (ea::element_type() != kFaceType) return true;
        const int32_t facet = gm_AddFacetToPolyhedron(label, polyhedron);
        ea::for_each_member([&](const DB_Ref&) {
            const LoopResult loop = add_loop(polyhedron, facet, vertices);
            missing = missing || loop.missing;
            last_loop_placed = loop.placed;
            return true;
        });
        return true;
    });
    }
    // Missing vertices are reported but do not reject the item by themselves; validation still
    // decides.
    if (missing) raise(element, kMissingVertexMessage);
    const int32_t status = gm_ValidateObject(polyhedron);
    // An element without any loop leaves last_loop_placed false and ends here too, whatever the
    // status.
    if (!last_loop_placed || status != kPolyhedronValid) {
        gm_RemoveObject(polyhedron);
        // Status -79 gives message 23, -77 gives 25 and -75 gives 27; a status outside the range
        // returns 0 with no message of its own.
        if (status >= kFirstStatus && status <= kLastStatus)
            raise(element, kFirstStatusMessage + (status - kFirstStatus));
        return 0;
    }
    return polyhedron;
}

}  // namespace krv
