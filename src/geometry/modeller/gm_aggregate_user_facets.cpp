/*
 * Leaves picking out the solid part to GM_SolidUserFacets, given the held facets.
 */
#include "geometry/modeller/gm_aggregate_user_facets.h"

#include "geometry/modeller/gm_solid_user_facets.h"

GM_Item* GM_AggregateUserFacets::copyForSolidTree() const { return GM_SolidUserFacets::solidPartOf(heldFacets()); }
