#include "geometry/modeller/gm_forms_transforms.h"

#include "geometry/modeller/gm_cc_polyhedron.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_forms_values.h"

namespace krv {

int32_t GMCTRA() { return gm_CreateTransform(); }
void GMTID(int32_t transform) { gm_SetIdentityTransform(transform); }

void GMTS12(int32_t transform, std::span<const float, 12> value) {
    gm_SetTransform(transform, gm_form_transform(value));
}

void GMTG12(int32_t transform, std::span<float, 12> value) { gm_form_store(value, gm_GetTransform(transform)); }

void GMTROT(int32_t transform, int32_t axis, float angle) { gm_RotateTransform(transform, axis, angle); }
void GMTSHI(int32_t transform, float x, float y, float z) { gm_ShiftTransform(transform, D3_Vector(x, y, z)); }

int32_t GMCPHD() { return gm_CreatePolyhedron(); }
void OVXGVT(int32_t polyhedron, float tolerance) { gm_SetGeometricalValidationTolerance(polyhedron, tolerance); }

int32_t GMAVTP(std::span<const float, 3> position, int32_t polyhedron) {
    return gm_AddVertexToPolyhedron(gm_form_point(position), polyhedron);
}

int32_t GMAFCP(int32_t label, int32_t polyhedron) { return gm_AddFacetToPolyhedron(label, polyhedron); }

void GMASFP(int32_t first_vertex, int32_t second_vertex, int32_t edge_type, int32_t facet, int32_t polyhedron) {
    gm_AddSideToFacetOfPolyhedron(first_vertex, second_vertex, edge_type, facet, polyhedron);
}

}  // namespace krv
