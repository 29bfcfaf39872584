// Stand-in of the report object types until they are built: there is
// nothing to register.
#include "language/objects/administration_objects.h"
#include "language/objects/system_objects.h"

namespace krv {

void PXRPTI() {}

// Stand-in of the sessions at another location until SESSION is built:
// none is known.
bool PXRSES(int32_t /*array*/, std::span<const int32_t, 2> /*location*/, bool /*global*/) { return true; }

}  // namespace krv
