#pragma once
// The trace of the routines of the Messagex directory: on the object layer's
// message channel, opened and closed at once.
#include "runtime/trace/mtr_entry.h"

namespace krv {

inline void trace_messagex(const char* path) { const MTR_Entry trace(kLibrariesFlag, path); }

}  // namespace krv
