// ---- Modelling start-up ------------------------------------------------------------
// The two-dimensional origin of positioning is not built: there is no state
// to set.
#include "model/modelling/modelling_start.h"

namespace krv {

void clear_two_d_origin() {}

}  // namespace krv
