#pragma once
// The members of component lists that stepping treats specially: the
// skippable member type, passed over while its inclusion flag is off, and
// the tube flag of a component, set when an implied tube follows it.
// Implemented in component_lists.cpp.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kSkippableMemberType = name_code("ATTA");
inline constexpr int32_t kInclusionFlag = name_code("SPKBRK");
// The tube flag of branches, hangers and components, the logical TEXIST that
// the object layer's implied tubes read too: computed in the modelling
// database, stored by schemas of their own.
inline constexpr int32_t kTubeFlag = name_code("TEXIST");

// Whether the current element is a skippable member whose inclusion flag
// reads false.
bool switched_off_member();
// Whether an implied tube follows the current element.
bool tube_follows_current();

}  // namespace krv
