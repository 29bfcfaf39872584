#pragma once
// The save stack of the compile actions: a compile that begins inside another
// one pushes what it must give back to the outer one, each word under a tag
// that its pop names again, so that a nesting gone wrong is seen at once.
// Implemented in attplug/.
#include <cstdint>

namespace krv {

inline constexpr int32_t kSaveStackEntries = 200;

// Tags of the element identifier's nesting.
inline constexpr int32_t kStartPositionTag = 21;
inline constexpr int32_t kErrorWordTag = 22;

// Statuses of ATPOP.
inline constexpr int32_t kSaveStackEmpty = 286;
inline constexpr int32_t kSaveStackWrongTag = 287;
// The message of a push beyond the stack's entries.
inline constexpr int32_t kCommandTooDeeplyNested = 288;

// Pushes the value with its tag. A push beyond the entries raises (2, 288)
// and abandons the command; nothing is pushed.
void ATPUSH(int32_t value, int32_t tag);
// Pops the top value when it carries the tag: status 0; 286 when the stack
// is empty and 287 when the top has another tag, the stack unchanged.
void ATPOP(int32_t& value, int32_t tag, int32_t& status);
// Empties the stack.
void ATPINI();

}  // namespace krv
