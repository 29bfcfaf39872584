// Stand-ins of the expression language for the parts not built yet: the
// built-in value types of the macro language.

// ---- Built-in value types of the macro language -------------------------------
// The built-in value types are not offered to macros until they are built.
#include "language/expressions/expression_start.h"

namespace krv {

void CXINI() {}

}  // namespace krv
