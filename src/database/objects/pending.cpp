// ---- Primary members ------------------------------------------------------------------
// Every member list is its owner's own until shared member lists are kept.
#include "database/objects/element_membership.h"

namespace krv {

bool PRMMBR(std::span<const int32_t, 2> /*element*/) { return true; }

}  // namespace krv
