// CLOSEST: the element nearest along a direction, found by asking the spatial
// map for cubes further and further along the direction and narrowing a cube
// that holds two candidates.
#include <array>
#include <cmath>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/spatial_map_query.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/position_operands.h"
#include "language/values/zodez/closest_block.h"
#include "language/values/element_identifiers.h"
#include "language/values/zodez/identifier_block.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
namespace failure = identifier_status;

constexpr int32_t kPositionAttribute = name_code("POS");
constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;
constexpr float kFirstCube = 1000.0F;
constexpr float kSmallestCube = 10.0F;
constexpr float kDefaultExtent = 10000.0F;
constexpr std::size_t kCandidateRoom = 500;
// A limit given as an enormous or undefined value would step for ever.
constexpr int32_t kMostCubes = 100000;

// Start and direction are taken relative to the world element; extent and after are distances
// along the direction from the start.
struct Search {
    std::array<float, 3> start{};
    std::array<float, 3> direction{};
    float extent = kDefaultExtent;
    float after = 0.0F;
};

int32_t real_value(std::span<const int32_t> operand, bool tube, float& value) {
    int32_t dimension = 0;
    int32_t status = 0;
    EXEVRE(operand, tube, value, dimension, status);
    return status;
}

// Evaluates a position or direction operand in the world's frame. An operand that evaluates well
// but is of the other kind gives 117.
int32_t operand_value(std::span<const int32_t> operand, std::span<const int32_t, 2> world, int32_t wanted,
                      std::array<float, 3>& value) {
    int32_t kind = 0;
    std::array<int32_t, 3> flags{};
    int32_t status = 0;
    DOEVST(operand, world, kWorldType, kind, value, flags, status);
    if (status != 0) return status;
    return kind == wanted ? 0 : failure::kInvalidItem;
}

// Turns the parts into numbers, stopping at the first operand that fails. Extent and after keep
// the defaults of Search when the block leaves them out. It must run before the search moves the
// current element, because the default start is that element's position.
int32_t prepare(const ClosestParts& parts, bool tube, Search& search) {
    int32_t status = 0;
    std::array<int32_t, 2> world{};
    CGETEL(kWorldType, status, world);
    db_clear_error();
    if (status != 0) return status;
    if (parts.direction_operand.empty()) {
        search.direction = parts.direction;
    } else if ((status = operand_value(parts.direction_operand, world, kDirectionKind, search.direction)) != 0) {
        return status;
    }
    if (!parts.extent.empty() && (status = real_value(parts.extent, tube, search.extent)) != 0) return status;
    if (!parts.after.empty() && (status = real_value(parts.after, tube, search.after)) != 0) return status;
    if (!parts.from.empty()) return operand_value(parts.from, world, kPositionKind, search.start);
    // Without a from operand the search starts at the current element, or at its implied tube in
    // tube mode.
    const ElementRef here = current_reference();
    const int32_t type = tube ? kImpliedTubeType : current_element_type();
    GATPOS(here, type, kPositionAttribute, 0, world, 0, search.start, status);
    return status;
}

struct Hit {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
};

// The candidates of the cube that pass; at most two are needed.
std::vector<Hit> hits_in_cube(const ClosestParts& parts, const Search& search, float distance, float side,
                              std::span<const int32_t, 2> origin) {
    // Low corner in 0 to 2, high corner in 3 to 5. From the origin going EAST, distance 500 and
    // side 1000 give x from 0 to 1000, and y and z from -500 to 500.
    std::array<float, 6> box{};
    for (std::size_t i = 0; i < 3; ++i) {
        const float centre = search.start[i] + distance * search.direction[i];
        box[i] = centre - side / 2;
        box[i + 3] = centre + side / 2;
    }
    int32_t list = 0;
    MAPVO2(box, list, parts.types, static_cast<int32_t>(parts.types.size()), false);
    std::vector<int32_t> candidates;
    if (list != 0) {
        // The list holds three words a candidate: two of reference, one of type. They are copied
        // out so that the map's list can be deleted at once.
        candidates.resize(static_cast<std::size_t>(std::max(HQLNIR(list), 0)));
        HGETIA(list, 1, candidates, static_cast<int32_t>(candidates.size()));
        HDLTEL(list);
    }
    std::vector<Hit> hits;
    const std::size_t listed = std::min<std::size_t>(candidates.size() / 3, kCandidateRoom);
    for (std::size_t i = 0; i < listed && hits.size() < 2; ++i) {
        const Hit hit{{candidates[3 * i], candidates[3 * i + 1]}, candidates[3 * i + 2]};
        // The element the search started from would otherwise be found in the first cube, so it is
        // left out, as are the candidates that ISANCE relates to it.
        if (is_null_reference(hit.reference) || hit.reference == std::array<int32_t, 2>{origin[0], origin[1]} ||
            ISANCE(origin, hit.reference)) {
            continue;
        }
        // The condition is evaluated with the candidate as current element, hence the move. The
        // caller must therefore not count on the current element after this call.
        if (!go_to_reference(hit.reference)) continue;
        if (!parts.with.empty()) {
            int32_t logical = 0;
            int32_t status = 0;
            EXEVLG(parts.with, hit.type == kImpliedTubeType, logical, status);
            // A condition that cannot be evaluated rejects the candidate like a false one; the
            // search goes on.
            if (status != 0 || logical == 0) continue;
        }
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace

// Leaves the found element current on success and an arbitrary candidate after a failed search.
// IDEVSF, which calls it, has saved the position beforehand and decides whether to bring it back.
void IDEVGN(std::span<const int32_t> block, bool tube, std::span<int32_t, 2> reference, int32_t& type,
            int32_t& status) {
    const Trace trace("zodez/IDEVGN");
    reference[0] = 0;
    reference[1] = 0;
    type = 0;
    ClosestParts parts;
    status = read_closest(IdentifierBlock(block), parts);
    if (status != 0) return;
    Search search;
    status = prepare(parts, tube, search);
    db_clear_error();
    if (status != 0) return;
    // Taken before the first cube, since hits_in_cube moves the current element.
    const ElementRef origin = current_reference();
    float side = kFirstCube;
    // The near face of the first cube lies at the after distance: with after 0 the centre is at
    // 500.
    float distance = search.after + side / 2;
    for (int32_t cube = 0; cube < kMostCubes; ++cube) {
        const std::vector<Hit> hits = hits_in_cube(parts, search, distance, side, origin);
        // Two hits leave the nearer one open, so the cube shrinks to a tenth while its near face
        // stays put: centre 500 and side 1000 become centre 50 and side 100, both starting at 0.
        // The later steps keep the smaller side. At side 10 the narrowing stops and the first hit
        // in the map's order wins.
        if (hits.size() >= 2 && side > kSmallestCube) {
            distance -= 0.45F * side;
            side /= 10;
            continue;
        }
        if (!hits.empty()) {
            // The last candidate tried may be current instead of the first hit, so the move is
            // made again.
            if (!go_to_reference(hits.front().reference)) break;
            reference[0] = hits.front().reference[0];
            reference[1] = hits.front().reference[1];
            type = hits.front().type;
            return;
        }
        // Written as a negation so that an undefined distance or extent ends the search too. The
        // value compared is the centre of the cube just searched.
        if (!(distance < search.extent)) break;
        distance += side;
    }
    status = failure::kNoPlineOrClosest;
}

}  // namespace krv
