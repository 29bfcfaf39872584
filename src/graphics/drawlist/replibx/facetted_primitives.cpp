// Extrusion outlines from profile elements and facetted bodies from the
// modelling library's facet objects.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "geometry/modeller/gm_forms_facet_data.h"
#include "graphics/drawlist/replibx/primitive_definition.h"
#include "graphics/drawlist/replibx/unit_flag.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// Turns stored shapes into the integer and real arrays that VRGORX takes: a profile's vertex words
// become an outline, a facet object's faces a facetted body. Both drawing routines size their
// buffers from a count query, fill them, apply the unit flag to the caller's matrix and then
// define the primitive. The facetted path also squeezes its formation records in place through
// RMLABS before it writes the header in front of them.
constexpr int32_t kWordsPerProfileVertex = 12;
constexpr int32_t kDrawnHeader = 3;
constexpr int32_t kExportedHeader = 4;

}  // namespace

void DRAXTR(bool unit, PrimitiveMatrix matrix, int32_t profile, const PrimitiveIdentifier& identifier, bool variant,
            bool now) {
    const Trace trace("replibx/DRAXTR");
    const int32_t words = HQLNIR(profile);
    // 36 words make 3 vertices, the fewest that are drawn; 24 make 2, and the routine returns with
    // the matrix untouched.
    const int32_t vertices = words / kWordsPerProfileVertex;
    if (vertices < 3) return;
    apply_unit_flag(unit, matrix);
    std::vector<float> data(static_cast<std::size_t>(words));
    HGETRA(profile, 1, data, words);
    const std::array<int32_t, 1> aux{vertices};
    VRGORX(variant_kind(kPrimitiveOutline, variant), identifier, aux, data, matrix, now);
}

void RMLABS(std::span<int32_t> formation, int32_t& length, int32_t& error) {
    const Trace trace("replibx/RMLABS");
    error = 0;
    // A negative length counts as 0 and one beyond the span is cut to it, so no index below leaves
    // the formation.
    const int64_t end = std::min<int64_t>(std::max(length, 0), static_cast<int64_t>(formation.size()));
    int64_t read = 0;
    int64_t written = 0;
    while (read < end) {
        const int32_t count = formation[static_cast<std::size_t>(read)];
        // The count may be negative and only its size gives the record length: -3 has 6 words. It
        // is widened first because the most negative 32-bit value has no 32-bit absolute value.
        const int64_t words = 2 * std::llabs(static_cast<int64_t>(count));
        if (read + 2 + words > end) {
            error = 1;
            break;
        }
        // The write position never passes the read position, so the forward copy overwrites only
        // words already read. The record 2, 9, a, b, c, d becomes 2, a, b, c, d: six words read,
        // five written.
        formation[static_cast<std::size_t>(written)] = count;
        for (int64_t i = 0; i < words; ++i) {
            formation[static_cast<std::size_t>(written + 1 + i)] = formation[static_cast<std::size_t>(read + 2 + i)];
        }
        written += 1 + words;
        read += 2 + words;
    }
    length = static_cast<int32_t>(written);
}

void DRAFCT(int32_t facet_object, bool unit, PrimitiveMatrix matrix, bool variant, bool now, int32_t& status) {
    const Trace trace("replibx/DRAFCT");
    int32_t faces = 0;
    int32_t vertices = 0;
    int32_t edges = 0;
    GMQNFC(facet_object, faces, vertices, edges);
    if (faces <= 0) {
        status = 1;
        return;
    }
    const int32_t header = now ? kDrawnHeader : kExportedHeader;
    // With 8 vertices, 12 edges and 6 faces this is 24 reals for the vertices and 3 * 15 for the
    // normals, 69 in all.
    std::vector<float> reals(static_cast<std::size_t>(3 * vertices + 3 * ((2 * edges + faces) / 2)));
    std::vector<int32_t> formation(static_cast<std::size_t>(header + 2 * (2 * edges / 3) + 4 * edges));
    // The export driver reads a further work element of its own.
    std::optional<ScratchElement> further;
    // Held in the routine's scope so that the object outlives the VRGORX call, which receives its
    // element number in the header.
    if (!now) further.emplace(2 * edges / 3, 0);
    const std::span<float> all(reals);
    const std::span<float> vertex_reals = all.first(static_cast<std::size_t>(3 * vertices));
    const std::span<float> normal_reals = all.subspan(vertex_reals.size());
    int32_t vertex_count = 0;  // reals written, at most the room
    int32_t normal_count = 0;
    int32_t formation_count = 0;
    // The records go in behind the room left for the header, whose first word is known only after
    // RMLABS has shortened them.
    GMQFAC(facet_object, vertex_reals, vertex_count, normal_reals, normal_count,
           std::span(formation).subspan(static_cast<std::size_t>(header)), formation_count);
    int32_t error = 0;
    RMLABS(std::span(formation).subspan(static_cast<std::size_t>(header)), formation_count, error);
    if (error != 0) {
        status = 2;
        return;
    }
    // The length includes the header and also bounds the span handed to VRGORX: 50 squeezed words
    // give 53 when drawn and 54 when exported.
    formation[0] = header + formation_count;
    if (now) {
        formation[1] = vertices;
        formation[2] = normal_count / 3;
    } else {
        formation[1] = further->element();
        formation[2] = vertices;
        formation[3] = facet_object;
    }
    apply_unit_flag(unit, matrix);
    // The normals follow the vertices directly: the data is both, in order.
    const std::span<float> data = all.first(static_cast<std::size_t>(3 * vertices + normal_count));
    VRGORX(variant_kind(kPrimitiveFacetted, variant), {kPlainIdentifier, 0},
           std::span(formation).first(static_cast<std::size_t>(formation[0])), data, matrix, now);
    status = 0;
}

}  // namespace krv
