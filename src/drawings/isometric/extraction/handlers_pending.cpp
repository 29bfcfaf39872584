// The component handlers are not built: classification writes nothing and
// no component is multi-way.
#include "drawings/isometric/extraction/component_handlers.h"

namespace krv {

void TTYPE(int32_t, int32_t, int32_t, int32_t) {}
void FTYPE(int32_t, int32_t, int32_t, int32_t, std::span<const int32_t>, int32_t) {}
void IMPTUB(IsoPoint, IsoPoint, int32_t, int32_t, std::span<const int32_t, 2>, float, int32_t) {}
void ATTAC(IsoPoint, int32_t) {}
void WELDS(int32_t, IsoPoint, IsoPoint) {}

}  // namespace krv
