#pragma once
// The database changes the spool handles and pieces make to one element,
// each after the modify check for what it changes: a new member at the end
// of an owner, a link list, an integer, and the deletion of an element with
// its object. A refused check throws SPOOL_MultiwriteError, a refused change
// SPOOL_MorbeckError.
// Implemented in spool_element_writes.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_ref.h"

class DB_Object;

// A new member of the type at the end of the owner's member list.
DB_Object* createSpoolMember(DB_Object* owner, int32_t type);
// The element's link list (at most 1,000 references: a longer list is
// written cut and refused).
void writeSpoolLinks(DB_Object* element, const std::vector<DB_Ref>& references);
void writeSpoolInteger(DB_Object* element, int32_t attribute, int32_t value);
// The element and everything below it deleted, its object out of the cache
// and out of its owner's member list; the pointer is dangling afterwards.
void deleteSpoolElement(DB_Object* element);
