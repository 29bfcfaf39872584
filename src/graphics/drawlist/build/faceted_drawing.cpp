// An item tree drawn as faceted bodies, as it must be where holes are cut.
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/replibx/primitive_definition.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void GMDRAW(int32_t item, std::span<const float, 12> /*element_transform*/, int32_t type, bool now, int32_t& failed) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/GMDRAW");
    if (drawlist_names::is_one_of(drawlist_names::kUnfacetedTypes, type)) return;
    const int32_t facets = GMCFST(item);
    if (facets == 0) return;
    // The segment already carries the element transform: the facets, made in
    // the element's frame, are placed by the identity so it applies once.
    std::array<float, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int32_t status = 0;
    DRAFCT(facets, false, identity, false, now, status);
    if (status != 0 && type == drawlist_names::kSweptSectionType && !LHOLY(item)) failed = 1;
    GMROBJ(facets);
}

}  // namespace krv
