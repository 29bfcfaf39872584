#pragma once
// The reference of the kernel's current element.
// Implemented in current_element_reference.cpp.
#include "database/objects/db_ref.h"

// The null reference, with no kernel error left pending, when nothing is
// current.
DB_Ref current_element_reference();
