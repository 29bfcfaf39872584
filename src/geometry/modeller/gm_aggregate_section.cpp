/*
 * Turns an aggregate section into a solid one for solid trees.
 */
#include "geometry/modeller/gm_aggregate_section.h"

#include "geometry/modeller/gm_solid_section.h"

GM_Item* GM_AggregateSection::copyForSolidTree() const { return gm_make<GM_SolidSection>(operation(), cutMode()); }
