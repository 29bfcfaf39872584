#pragma once
// The numbering message store: the warnings of the last numbering run or
// removal kept as formatted texts, and the query that reads them back.
// Implemented in numbering_messages.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kNumberingMessageLength = 560;
// The message modules of part and spool numbering, of the spool engine and
// of bolting.
inline constexpr int32_t kNumberingModule = 61;
inline constexpr int32_t kSpoolingModule = 83;
inline constexpr int32_t kBoltingModule = 33;

// A new, empty store in place of the last one.
void SPRTEL();
// The message with the inserts the caller set: stored, then output with the
// line-end flag.
void PRTERR(int32_t module, int32_t number, int32_t flag);
// The query: step 1 the count of stored messages, step 2 the text asked for.
void QPARTN(int32_t& step);

// The count of stored messages; 0 when there is no store.
int32_t numbering_message_count();

}  // namespace krv
