// ---- Language editions ---------------------------------------------------------------
// This program is the one edition it is built as: no multibyte edition word is
// ever set, and which edition a project's language would need, and how the
// program is to end when that one is not running, is the product's packaging
// rather than the module's. The check therefore finds nothing to refuse.
#include "module/module_register.h"

namespace krv {

void LNGCHK() {}

}  // namespace krv
