#pragma once
// The element types and stored attributes the system family's rows read.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::system_family {

inline constexpr int32_t kDb = name_code("DB");
inline constexpr int32_t kMdb = name_code("MDB");
inline constexpr int32_t kUser = name_code("USER");
inline constexpr int32_t kTeam = name_code("TEAM");
inline constexpr int32_t kLocation = name_code("LOC");
inline constexpr int32_t kLocationMember = name_code("LOCMEM");
// Whose header values come from the system and the multi-location database.
inline constexpr int32_t kSystemHeader = name_code("WORL");
inline constexpr int32_t kLocationHeader = name_code("LOC");
// Records of a module's start-up: CMMO and MODACC name a database type,
// MODACC and RFILE a file kind; MODACC codes its access class.
inline constexpr int32_t kModuleDatabase = name_code("CMMO");
inline constexpr int32_t kModuleAccess = name_code("MODACC");
inline constexpr int32_t kStartupFile = name_code("RFILE");
inline constexpr int32_t kFontDefinition = name_code("FNTDEF");
// A working extract's owner.
inline constexpr int32_t kExtractList = name_code("EXTLI");

inline constexpr int32_t kNumberAttribute = name_code("DBNO");
inline constexpr int32_t kExtractAttribute = name_code("EXTNO");

// The statuses of this family.
inline constexpr int32_t kWrongType = 201;
inline constexpr int32_t kNotAllowed = 203;
inline constexpr int32_t kUnreachable = 220;
inline constexpr int32_t kNoValue = 223;

}  // namespace krv::system_family
