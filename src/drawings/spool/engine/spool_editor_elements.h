#pragma once
// The drawing editor's dealings with the member lists of spool drawings and
// their temporary elements: which members are pieces, groups or holders,
// finding or making the temporary element and moving members into it.
// Database refusals are thrown as SPOOL_MorbeckError.
// Implemented in spool_editor_elements.cpp.
#include <cstdint>
#include <vector>

class DB_Object;

// The group and weld kind tests beside those of spool_object_kinds.h; false
// for null and for objects outside the spooling family.
bool spoolIsWeldGroup(const DB_Object* object);
bool spoolIsJointGroup(const DB_Object* object);
bool spoolIsWeldOrJoint(const DB_Object* object);

// The owner's members in list order, taken before a caller changes the list.
std::vector<DB_Object*> spoolMembersOf(const DB_Object* owner);
// The owner's first member of the element type; null when none.
DB_Object* spoolFirstMemberOfType(const DB_Object* owner, int32_t type);
// The owner's first weld group (joint group), kept only when its kind test
// confirms it; null otherwise.
DB_Object* spoolWeldGroupOf(const DB_Object* owner);
DB_Object* spoolJointGroupOf(const DB_Object* owner);
// A new member of the type at the head of the owner's list.
DB_Object* spoolCreateAtHead(DB_Object* owner, int32_t type);
// The owner's temporary element, made at the head of its list when it has
// none.
DB_Object* spoolTemporaryElementOf(DB_Object* owner);
// Moves the member into the target's member list.
void spoolMoveInto(DB_Object* target, DB_Object* member);
// Deletes every member of the owner of the element type, read from the
// database: the attachment holders have no objects of their own.
void spoolDeleteMembersOfType(const DB_Object* owner, int32_t type);
