// Stand-ins of the FILE object and of the report object types
// until they are built: there is nothing to file.
#include "language/objects/system_objects.h"

namespace krv {

void FOINI() {}

void PXRPTI() {}

}  // namespace krv
