#pragma once
// What the engine remembers across commands: the drawings whose path, weld
// and joint checks have passed since the last reset, and each drawing's
// extremity. Kept for the process, used from the command thread only.
// Implemented in spool_checked_drawings.cpp.
#include <map>
#include <set>

#include "database/objects/db_ref.h"
#include "drawings/spool/engine/optional_number.h"

std::set<DB_Ref>& checkedDrawings();
std::set<DB_Ref>& weldCheckedDrawings();
std::set<DB_Ref>& jointCheckedDrawings();
std::map<DB_Ref, ExtremityRecord>& drawingExtremities();

// Empties the three check sets (the remembered extremities stay).
void spoolForgetChecks();
