// The pseudo-attribute family until it is built: the transaction family
// registers nothing.
#include "database/access/family_registration.h"

namespace krv {

void TRAPPG() {}

}  // namespace krv
