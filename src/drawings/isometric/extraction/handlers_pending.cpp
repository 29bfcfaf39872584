// The component handlers are not built: classification writes nothing and
// no component is multi-way.
#include "drawings/isometric/extraction/component_handlers.h"

namespace krv {

void TTYPE(int32_t, int32_t, int32_t, int32_t) {}
void FTYPE(int32_t, int32_t, int32_t, int32_t, std::span<const int32_t>, int32_t) {}

}  // namespace krv
