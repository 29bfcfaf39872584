/*
 * Carries a complex section's operation and cut mode into the solid tree.
 */
#include "geometry/modeller/gm_complex_section.h"

#include "geometry/modeller/gm_solid_section.h"

GM_Item* GM_ComplexSection::copyForSolidTree() const { return gm_make<GM_SolidSection>(operation(), cutMode()); }
