#pragma once
// Steps through the members lists as the databases store them, for the
// logical navigation and the tree definitions: the next or previous element
// in the owner's list, the first, last or n-th member, the stored owner. Each
// leaves the kernel's current element and list position as they were; the
// null element when there is no such element (an element that cannot be
// reached records (2, 202)).
// Implemented in stored_steps.cpp.
#include <cstdint>

#include "database/objects/db_element.h"

DB_Element stored_next(const DB_Element& element);
DB_Element stored_prev(const DB_Element& element);
DB_Element stored_first_member(const DB_Element& element);
DB_Element stored_last_member(const DB_Element& element);
// The member n places from the start of the element's own list in the
// direction (a kernel direction code).
DB_Element stored_member(const DB_Element& element, int32_t direction, int32_t n);
DB_Element stored_owner(const DB_Element& element);
