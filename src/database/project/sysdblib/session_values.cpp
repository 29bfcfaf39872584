/*
 * Keeps the process's one session record, built on first use and handed out by reference.
 */
#include "database/project/sysdblib/session_values.h"

#include <utility>

namespace krv {

SessionValues& session_values() {
    static SessionValues record;
    return record;
}

bool UQBATC() { return session_values().batch; }
bool USBATC(bool on) { return std::exchange(session_values().batch, on); }

}  // namespace krv
