#pragma once
// The element types, attributes and helpers the split's files share.
#include <cstdint>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "model/modelling/structures/structure_reads.h"
#include "system/text/name_codes.h"

namespace krv::split_names {

inline constexpr int32_t kPosition = name_code("POS");
inline constexpr int32_t kRadius = name_code("FRAD");
inline constexpr int32_t kReferenceMember = name_code("COFI");
inline constexpr int32_t kReferred = name_code("PFRE");
inline constexpr int32_t kBackReferences = name_code("CFRA");
// The set-operation library's intersection of its top two objects.
inline constexpr int32_t kIntersection = 4;
inline constexpr int32_t kTrue = -1;

inline bool is_null(const ElementRef& r) { return r[0] == 0 && r[1] == 0; }

using structures::members_of;

}  // namespace krv::split_names
