// ---- Tag definitions ---------------------------------------------------------------------
// No tag is defined yet: every group's tag is off.
#include "drawings/isometric/options/tag_definitions.h"

namespace krv {

IsoTagDefinition tag_definition(int32_t /*group*/) { return {}; }

}  // namespace krv
