#include "geometry/modeller/gm_forms_settings.h"

#include "geometry/modeller/gm_cc_item_attributes.h"
#include "geometry/modeller/gm_cc_settings.h"

namespace krv {

void GMSLAB(int32_t label) { gm_SetDefaultLabel(label); }
void OVXLAB(int32_t item, int32_t label) { gm_SetLabel(item, label); }
void OVXTRP(int32_t item, int32_t transparency) { gm_SetTransparency(item, transparency); }

void OVXLBM(int32_t item, int32_t index, int32_t multiplier, int32_t offset) {
    gm_SetLabelMap(item, index, multiplier, offset);
}

void GMSTOL(float tolerance) { gm_SetDefaultFacetTolerance(tolerance); }
void OVXTOL(int32_t item, float tolerance) { gm_SetFacetTolerance(item, tolerance); }
void OVXTTL(int32_t item, float tolerance) { gm_SetFacetToleranceForTree(item, tolerance); }
void GMSNMT(float tolerance) { gm_SetDefaultNormalisationTolerance(tolerance); }
void OVXNMT(int32_t item, float tolerance) { gm_SetNormalisationTolerance(item, tolerance); }
void GMSRST(float tolerance) { gm_SetResolutionTolerance(tolerance); }
void GMSTNT(float tolerance) { gm_SetDefaultTangentTolerance(tolerance); }
void OVXTNT(int32_t item, float tolerance) { gm_SetTangentTolerance(item, tolerance); }
void GMSCLM(int32_t mode) { gm_SetClashMode(mode); }

}  // namespace krv
