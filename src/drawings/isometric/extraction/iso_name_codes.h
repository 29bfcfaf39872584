#pragma once
// The element types and attributes that the isometric extraction reads by
// role: the pipe and branch, their head, tail and connection references, the
// branch flag and the revision.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::iso_names {

inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kPipe = name_code("PIPE");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kConnection = name_code("CREF");
inline constexpr int32_t kConnectionArray = name_code("CRFA");
inline constexpr int32_t kName = name_code("NAME");
inline constexpr int32_t kFullName = name_code("FLNN");
inline constexpr int32_t kBranchFlag = name_code("ISOFLG");
inline constexpr int32_t kRevision = name_code("REV");

}  // namespace krv::iso_names
