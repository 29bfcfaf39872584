// ---- Cut-back rules ------------------------------------------------------------------------
// No cut-back rule is made yet, so there is none to delete.
#include "drawings/isometric/options/cut_back_rules.h"

namespace krv {

void delete_cut_back_rules() {}

}  // namespace krv
