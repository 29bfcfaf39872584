/*
 * Passes each call straight to its gm_ counterpart and hands back that function's result, so any
 * checking of items and codes is left to the called function.
 */
#include "geometry/modeller/gm_forms_composite.h"

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_forms_values.h"

namespace krv {

int32_t GMCCUT() { return gm_CreateCutSurface(); }

// The one form here that converts its argument: the two reals become a point before the call.
void GMAPTC(std::span<const float, 2> point, int32_t cut_surface) {
    gm_AddCutProfilePoint(gm_form_point(point), cut_surface);
}

int32_t GMQNPT(int32_t cut_surface) { return gm_QueryNumberOfPoints(cut_surface); }

int32_t GMCXSE(int32_t item, int32_t operation, int32_t cut_mode) {
    return gm_CreateSection(item, operation, cut_mode);
}

int32_t GMCNMS(int32_t item) { return gm_CreateNormalisedItem(item); }
int32_t GMCCOM(int32_t type) { return gm_CreateCombination(type); }

int32_t GMAMEM(int32_t member, int32_t transform, int32_t owner) { return gm_AddMember(member, transform, owner); }

int32_t GMCFST(int32_t item) { return gm_CreateFacetStructure(item); }
int32_t GMCFSS(int32_t item) { return gm_CreateFacetStructureWithSurfaces(item); }

}  // namespace krv
