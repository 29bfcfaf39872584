/*
 * Reads the surface and the lines out of the facet structure that a user-facet item holds, and
 * builds a body from an item's freshly computed facets. The four queries get the held structure
 * from checked_user_facets; the surface queries then narrow it to its solid part with
 * solid_facets_of, while the edge queries work on the whole structure. The size queries write
 * counts, the data queries append to the caller's vectors. gm_CreateBody reads no held structure:
 * it computes, normalises and then picks the solid part.
 */
#include "geometry/modeller/gm_cc_facet_data.h"

#include <cstddef>

#include "geometry/modeller/am_vrg.h"
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"

namespace {

// Type codes for isOfType. The user-facet pair admits items to the surface queries, the other pair
// admits them to gm_CreateBody.
constexpr int32_t kSolidUserFacets = 36;
constexpr int32_t kComplexUserFacets = 13;
constexpr int32_t kSolid = 14;
constexpr int32_t kComplex = 9;

// The held structure of a 3-D item of one of the two types, else 2000 with
// the text and none.
const GM_FacetStructure* checked_user_facets(int32_t id, std::string_view prefix, int32_t type, int32_t other_type,
                                             std::string_view text) {
    GM_3DItem* item = gm_check_3d_item(id, prefix);
    if (item == nullptr) return nullptr;
    // Matching one of the two types is enough. A caller with a single type passes it twice, as the
    // edge queries do.
    if (!item->isOfType(type) && !item->isOfType(other_type)) {
        gm_refuse(2000, prefix, text);
        return nullptr;
    }
    // Borrowed from the item: callers read it within the same call and never free it.
    return item->userFacets();
}

// The solid part: a simple solid structure itself, a composite's second
// part when it is simple; none otherwise.
const GM_Facets* solid_facets_of(const GM_FacetStructure* facets) {
    if (facets == nullptr) return nullptr;
    // The static cast rests on isSimple: a simple structure is taken to be a GM_Facets.
    if (facets->isSimple()) return facets->isSolid() ? static_cast<const GM_Facets*>(facets) : nullptr;
    const auto* composite = dynamic_cast<const GM_CompFacets*>(facets);
    // Part 1 is read below, so there must be at least two parts. A composite with one part gives
    // none, even when that part is solid.
    if (composite == nullptr || composite->numberOfSubstructures() < 2) return nullptr;
    const GM_FacetStructure& second = composite->substructure(1);
    return second.isSimple() && second.isSolid() ? static_cast<const GM_Facets*>(&second) : nullptr;
}

// The lines of a structure, part by part: the points and edges its line
// count covers. A solid part holds no lines, though its edges would export.
void export_lines(const GM_FacetStructure& facets, std::vector<D3_Point>& points, std::vector<int32_t>& pairs) {
    if (facets.isSimple()) {
        if (!facets.isSolid()) facets.exportWire(points, pairs);
        return;
    }
    // Casting a reference throws std::bad_cast if the structure is neither simple nor a composite,
    // where the pointer cast in solid_facets_of would give null.
    const auto& composite = dynamic_cast<const GM_CompFacets&>(facets);
    for (int32_t i = 0; i < composite.numberOfSubstructures(); ++i) {
        // All parts append to the same two vectors, so vertex numbers run on across parts: after a
        // part that left 4 points, the next part's first point is number 5.
        export_lines(composite.substructure(i), points, pairs);
    }
}

constexpr std::string_view kBadSolidFacets = " - Invalid Solid/Complex Facet Structure id";
constexpr std::string_view kBadFacets = " - Invalid Facet Structure id";

}  // namespace

void gm_QueryFacetDataSize(int32_t item, int32_t& facets, int32_t& vertices, int32_t& edges) {
    static GM_CallSite site{"GMQNFC/gm_QueryFacetDataSize"};
    gm_call(site, [&] {
        const GM_FacetStructure* held =
            checked_user_facets(item, site.prefix, kSolidUserFacets, kComplexUserFacets, kBadSolidFacets);
        if (held == nullptr) return;
        const GM_Facets* solid = solid_facets_of(held);
        // Zeros are written only for an accepted item without a solid part. After a refusal the
        // three outputs keep the caller's values.
        facets = solid != nullptr ? solid->numberOfFacets() : 0;
        vertices = solid != nullptr ? solid->numberOfVertices() : 0;
        edges = solid != nullptr ? solid->numberOfEdges() : 0;
    });
}

void gm_QueryFacetData(int32_t item, std::vector<D3_Point>& vertices, std::vector<D3_Vector>& normals,
                       std::vector<int32_t>& formation) {
    static GM_CallSite site{"GMQFAC/gm_QueryFacetData"};
    gm_call(site, [&] {
        const GM_FacetStructure* held =
            checked_user_facets(item, site.prefix, kSolidUserFacets, kComplexUserFacets, kBadSolidFacets);
        // Takes a null structure too, so the one test below covers both a refused item and an item
        // without solid facets.
        const GM_Facets* solid = solid_facets_of(held);
        if (solid == nullptr) return;
        // The data is built from the body, so the body is declared first and destroyed last.
        AM_Body body(*solid);
        const AM_VRG data(body);
        vertices.insert(vertices.end(), data.vertices().begin(), data.vertices().end());
        normals.insert(normals.end(), data.normals().begin(), data.normals().end());
        formation.insert(formation.end(), data.formationData().begin(), data.formationData().end());
    });
}

void gm_QueryEdgeDataSize(int32_t item, int32_t& points, int32_t& edges) {
    static GM_CallSite site{"GMQNED/gm_QueryEdgeDataSize"};
    gm_call(site, [&] {
        const GM_FacetStructure* held =
            checked_user_facets(item, site.prefix, gm_family_user_facets, gm_family_user_facets, kBadFacets);
        if (held == nullptr) return;
        // Counts the whole structure, composite parts included, and not just one part.
        held->wireCounts(points, edges);
    });
}

void gm_QueryEdgeData(int32_t item, std::vector<D3_Point>& points, std::vector<int32_t>& pairs) {
    static GM_CallSite site{"GMQEDG/gm_QueryEdgeData"};
    gm_call(site, [&] {
        const GM_FacetStructure* held =
            checked_user_facets(item, site.prefix, gm_family_user_facets, gm_family_user_facets, kBadFacets);
        if (held == nullptr) return;
        int32_t point_count = 0;
        int32_t edge_count = 0;
        held->wireCounts(point_count, edge_count);
        points.reserve(points.size() + static_cast<std::size_t>(point_count));
        // Two numbers per edge: 3 edges reserve room for 6. Reserving leaves the sizes alone, so
        // the counts affect only the number of reallocations, not the result.
        pairs.reserve(pairs.size() + 2 * static_cast<std::size_t>(edge_count));
        export_lines(*held, points, pairs);
    });
}

std::unique_ptr<AM_Body> gm_CreateBody(int32_t item_id) {
    static GM_CallSite site{"gm_CreateBody"};
    // The return type is spelled out because the body returns both nullptr and a unique_ptr, from
    // which no common type can be deduced.
    return gm_call(site, std::unique_ptr<AM_Body>(), [&]() -> std::unique_ptr<AM_Body> {
        // Journaled before the checks, so a refused call leaves its line too; the name is
        // therefore looked up by id and not taken from an object.
        gm_journal_line("gmdcbd", gm_journal_name(item_id));
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return nullptr;
        if (!item->isOfType(kSolid) && !item->isOfType(kComplex)) {
            gm_refuse(2000, site.prefix, " - Invalid Solid/Complex id");
            return nullptr;
        }
        GM_FacetRequest request;
        request.setWantsSurfaces(true);
        const std::unique_ptr<GM_FacetStructure> facets = GM_Item::computeFacets(*item, request);
        const GM_Settings& settings = gm_settings();
        // Done before the solid part is picked, so the body is built from normalised facets. The
        // structure belongs to this call.
        facets->normalise(settings.default_normalisation_tolerance, settings.default_tangent_tolerance, 2);
        const GM_Facets* solid = solid_facets_of(facets.get());
        if (solid == nullptr) return nullptr;
        // The facets are freed when this call returns while the body goes to the caller, so the
        // body must hold its own data.
        return std::make_unique<AM_Body>(*solid);
    });
}
