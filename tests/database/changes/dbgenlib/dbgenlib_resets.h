#pragma once
// The navigation settings as a process starts with them.
#include "database/changes/dbgenlib/navigation_settings.h"

namespace krv::testing {

inline void reset_navigation_settings() { navigation_settings() = NavigationSettings{}; }

}  // namespace krv::testing
