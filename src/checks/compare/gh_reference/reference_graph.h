#pragma once
// The schematic reference database read as a comparison graph.
// Implemented in gh_reference/.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// The kinds (element types) of the reference database's elements.
namespace reference_kind {
inline constexpr int32_t kObjectFolder = name_code("SCOBJF");
inline constexpr int32_t kSheetFolder = name_code("SCSHTF");
inline constexpr int32_t kDescription = name_code("SCDESC");
inline constexpr int32_t kItem = name_code("SCITEM");
inline constexpr int32_t kLink = name_code("SCLINK");
inline constexpr int32_t kConnection = name_code("SCCONN");
inline constexpr int32_t kPipeline = name_code("SCPIPE");
inline constexpr int32_t kSheet = name_code("SCSHEE");
inline constexpr int32_t kAttributeRecord = name_code("SCATTR");
}  // namespace reference_kind

// The current element's user attributes: its attribute records' words, in
// member order, at most 20 of each, unpacked into a new list (an empty list
// when it has none). Status 2 when no scratch element can be made, 6 on a
// database error, else that of ALUNPK or ALCREA.
void GHRGAL(int32_t& list, int32_t& status);

}  // namespace krv
