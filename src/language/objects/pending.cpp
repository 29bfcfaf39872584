// Stand-in of the report object types until they are built: there is
// nothing to register.
#include "language/objects/system_objects.h"

namespace krv {

void PXRPTI() {}

}  // namespace krv
