#pragma once
// The labels of the isometric queries: a module-33 message, with the inserts
// set before, formatted into at most 120 characters and appended to the
// query buffer, the line ended when asked.
// Implemented in query_message.cpp.
#include <cstdint>

namespace krv {

void QMSISG(int32_t number, bool newline);

}  // namespace krv
