#pragma once
// The file layer's project record as a process starts with it: no project.
#include "system/files/project_id.h"

namespace krv::testing {

inline void reset_project_id() { project_id() = ProjectIdRecord{}; }

}  // namespace krv::testing
