#pragma once
// The 2D set-operation library's start-up: its work area and tolerances.
#include "geometry/planar/setops/z2q_work_area.h"
