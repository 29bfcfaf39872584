#pragma once
// The frames that the p-lines of sections and joints give the structural
// elements placed on them: the p-line lookups and section frames of
// pline_lookups.h and section_frames.h.
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
