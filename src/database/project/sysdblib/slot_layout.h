#pragma once
// The layout of a session slot (a COMM element of "/*C" in the comms
// database): the codes of its attributes and state words, and the lengths of
// its texts, shared by the slot routines and the communication object.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/kernel/interface/kernel_name_codes.h"
#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kCommsDatabase = 8190;
inline constexpr std::string_view kCommsWorldName = "/*C";
inline constexpr int32_t kSlotType = name_code("COMM");
inline constexpr int32_t kSlotFromStart = kDbDirectionFromStart;

// The states of STAT.
inline constexpr int32_t kSlotActive = name_code("ACTIVE");
inline constexpr int32_t kSlotUnused = name_code("UNUSED");
inline constexpr int32_t kSlotError = name_code("ERROR");
inline constexpr int32_t kSlotExpungeMarked = name_code("EXPUNG");

inline constexpr int32_t kSlotState = name_code("STAT");
inline constexpr int32_t kSlotUser = name_code("USRF");
inline constexpr int32_t kSlotMdb = name_code("MDBF");
inline constexpr int32_t kSlotModule = name_code("MODF");
inline constexpr int32_t kSlotDatabases = name_code("UCURD");
inline constexpr int32_t kSlotModes = name_code("DBMO");
inline constexpr int32_t kSlotUnique = name_code("USRN");
inline constexpr int32_t kSlotLogin = name_code("LOGIN");
inline constexpr int32_t kSlotSystemUser = name_code("RNAME");
inline constexpr int32_t kSlotHost = name_code("HOST");
inline constexpr int32_t kSlotEntryTime = name_code("ENTIME");
inline constexpr int32_t kSlotBatch = name_code("BATC");
inline constexpr int32_t kSlotReadOnly = name_code("RONL");
// Of the communication world.
inline constexpr int32_t kProjectLock = name_code("PRJLCK");

inline constexpr std::size_t kSlotTextLength = 50;
inline constexpr std::size_t kEntryTimeLength = 12;
inline constexpr int32_t kMaxSlotDatabases = 300;

}  // namespace krv
