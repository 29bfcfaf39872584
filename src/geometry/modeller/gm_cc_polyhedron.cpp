/*
 * Polyhedra are built here by id, and the building steps are journalled under names that a replay
 * can use. A caller creates an empty polyhedron, adds vertices and facets, and keeps the indices
 * returned. Sides come last, because each one refers to two vertices and a facet that must already
 * exist. The polyhedron itself holds all the state between calls.
 */
#include "geometry/modeller/gm_cc_polyhedron.h"

#include <string>

#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_polyhedron.h"
#include "geometry/modeller/gm_settings.h"

namespace {

// The cast is unchecked: it relies on gm_check_polyhedron to return either a polyhedron or null,
// and null stays null.
GM_Polyhedron* check_polyhedron(int32_t id, std::string_view prefix) {
    return static_cast<GM_Polyhedron*>(gm_check_polyhedron(id, prefix));
}

// The journal's name of a vertex or facet: " pol7v3 ".
std::string part_name(const GM_Polyhedron& polyhedron, char part, int32_t index) {
    // The object's name ends in a blank, which is dropped so that the part follows directly: "
    // pol7 " with 'v' and 3 gives " pol7v3 ". The name must not be empty, since pop_back needs a
    // character to remove.
    std::string name = polyhedron.name();
    name.pop_back();
    return name + part + std::to_string(index) + ' ';
}

// Indices start at 0, so with a count of 4 the values 0 to 3 pass; with a count of 0 nothing does.
bool within(int32_t index, int32_t count) { return index >= 0 && index < count; }

}  // namespace

int32_t gm_CreatePolyhedron() {
    static GM_CallSite site{"GMCPHD/gm_CreatePolyhedron"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Polyhedron* item = gm_make<GM_Polyhedron>();
        item->setLabel(gm_settings().default_label);
        gm_journal_line(gm_journal_name_of(*item), ":= [ gmcphd ]");
        return item->id();
    });
}

void gm_SetGeometricalValidationTolerance(int32_t polyhedron_id, double tolerance) {
    static GM_CallSite site{"OVXGVT/gm_SetGeometricalValidationTolerance"};
    gm_call(site, [&] {
        // Written from the bare id before the check, so a call with a bad id is journalled too.
        gm_journal_line("ovxgvt", gm_journal_name(polyhedron_id), ", ", tolerance);
        if (GM_Polyhedron* polyhedron = check_polyhedron(polyhedron_id, site.prefix)) {
            polyhedron->setValidationTolerance(tolerance);
        }
    });
}

int32_t gm_AddVertexToPolyhedron(const D3_Point& position, int32_t polyhedron_id) {
    static GM_CallSite site{"GMAVTP/gm_AddVertexToPolyhedron"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Polyhedron* polyhedron = check_polyhedron(polyhedron_id, site.prefix);
        if (polyhedron == nullptr) return 0;
        // The vertex is added before the journal line because its index forms part of the name. A
        // position that matches existing vertex 3 returns 3, and the journal assigns that same
        // name again.
        const int32_t vertex = polyhedron->addVertex(position);
        gm_journal_line(part_name(*polyhedron, 'v', vertex), ":= [ gmavtp rvec ( ", position.x(), " , ",
                        position.y(), " , ", position.z(), " ) ,", gm_journal_name_of(*polyhedron), "]");
        return vertex;
    });
}

int32_t gm_AddFacetToPolyhedron(int32_t label, int32_t polyhedron_id) {
    static GM_CallSite site{"GMAFCP/gm_AddFacetToPolyhedron"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Polyhedron* polyhedron = check_polyhedron(polyhedron_id, site.prefix);
        if (polyhedron == nullptr) return 0;
        // The facet starts without sides; its index is what gm_AddSideToFacetOfPolyhedron expects
        // as its fourth argument.
        const int32_t facet = polyhedron->addFacet(label);
        gm_journal_line(part_name(*polyhedron, 'f', facet), ":= [ gmafcp ", label, gm_journal_name_of(*polyhedron), "]");
        return facet;
    });
}

void gm_AddSideToFacetOfPolyhedron(int32_t first, int32_t second, int32_t edge_type, int32_t facet,
                                   int32_t polyhedron_id) {
    static GM_CallSite site{"GMASFP/gm_AddSideToFacetOfPolyhedron"};
    gm_call(site, [&] {
        GM_Polyhedron* polyhedron = check_polyhedron(polyhedron_id, site.prefix);
        if (polyhedron == nullptr) return;
        // Journalled before the checks, so that a refused side is replayed too.
        gm_journal_line("gmasfp", part_name(*polyhedron, 'v', first), part_name(*polyhedron, 'v', second), ", ",
                        edge_type, part_name(*polyhedron, 'f', facet), gm_journal_name_of(*polyhedron));
        const int32_t vertices = polyhedron->facets().numberOfVertices();
        // The checks follow the parameter order, and the number in each message is the argument's
        // position. The first failure ends the call, so one call gives at most one of these
        // messages and a refused side never reaches addSide.
        if (!within(first, vertices)) return gm_refuse_index(site.prefix, 1);
        if (!within(second, vertices)) return gm_refuse_index(site.prefix, 2);
        if (edge_type != gm_edge_invisible && edge_type != gm_edge_visible) {
            return gm_refuse(2012, site.prefix, " arg. 3 - Invalid edge type");
        }
        if (!within(facet, polyhedron->facets().numberOfFacets())) return gm_refuse_index(site.prefix, 4);
        polyhedron->addSide(first, second, edge_type, facet);
    });
}
