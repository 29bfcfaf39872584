#pragma once
// The QUERY command's actions, called by the dispatcher with the step of the
// command graph reached.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// The frame: 1 (and any step not listed) starts the answer, 2 writes it to the
// request channel, 3 starts a nested answer, 4 writes to the report channel;
// 2 and 4 put the database back on the current element.
void QUERY(int32_t& step);
// The attribute queries: 2 appends the current element's value of the
// attribute named by the word token.
void QATTS(int32_t& step);

}  // namespace krv
