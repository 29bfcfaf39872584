// ---- Tag definitions ---------------------------------------------------------------------
// The option record keeps only the tagging switch; no command, option or file
// gives a component group a tag of its own (its box, style and attributes), so
// every group's tag is off and the tag texts write nothing.
#include "drawings/isometric/options/tag_definitions.h"

namespace krv {

IsoTagDefinition tag_definition(int32_t /*group*/) { return {}; }

}  // namespace krv
