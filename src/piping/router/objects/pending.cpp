// ---- Outside diameters ------------------------------------------------------------------
// The specification service that gives a component's outside diameter is
// not built: every component answers 0, so no clearance is added for it.
#include "piping/router/objects/router_components.h"

double RR_MUVOComponent::getOutsideDiameter() const { return 0.0; }
