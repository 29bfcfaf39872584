/*
 * Reads and changes the read-only flag, which lives in session_values() and is shared by all three
 * functions.
 */
#include "database/project/sysdblib/read_only_user.h"

#include <utility>

#include "database/project/sysdblib/session_values.h"

namespace krv {

bool UQRONL() { return session_values().read_only; }
bool UXRONL(bool on) { return std::exchange(session_values().read_only, on); }
void USRONL(bool on) { session_values().read_only = on; }

}  // namespace krv
