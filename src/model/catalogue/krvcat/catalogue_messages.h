#pragma once
// What the catalogue commands share: their message module and the blank
// between values of the query output.
#include <cstdint>

#include "runtime/output/query_routines.h"

namespace krv::catalogue_messages {

inline constexpr int32_t kModule = 16;

inline void query_blank() { QADCHL(" ", 1); }

}  // namespace krv::catalogue_messages
