#pragma once
// The kernel's database buffer and configuration as the module sets them
// when a project opens.
// Implemented in mdb_buffer.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kDefaultBufferSize = 5'120'000;

// The buffer size: 5,120,000, replaced by the module element's buffer
// element (thousands) and then by MUVOBUF when that is an integer. Outside
// the kernel's range: message 1/40 and nothing changes.
void MDBBUF();
// Configures the kernel with its junk file, in-core words and most open
// databases.
void MDCNFG(int32_t junk_token, int32_t incore_words, int32_t max_databases);

}  // namespace krv
