// Stand-ins of the DATETIME and FILE objects and of the report object types
// until they are built: there is nothing to file.
#include "language/objects/system_objects.h"

namespace krv {

void DTOINI() {}

void FOINI() {}

void PXRPTI() {}

}  // namespace krv
