#pragma once
// The p-line routines that the item classes read through the element access
// helpers: the lookups and frames of pline_lookups.h and section_frames.h.
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
