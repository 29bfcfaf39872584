// Stand-ins of the reporting kit's types until they are built: each defines
// nothing yet.
#include "language/objects/reporting/class_types.h"

namespace krv {

void zek_register_undoable() {}

}  // namespace krv
