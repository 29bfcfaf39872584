#pragma once
// The permission check that every change of the current element passes
// first: data access control, the database's write mode, the element's lock
// and the claim that a multiwrite or controlled database requires, in that
// order. The last element that passed is remembered, so that a run of puts
// on one element costs one full check; BTSINI (guarded_puts.h) forgets it.
// The check's kept message number is read with BPGETE (guarded_puts.h).
// Implemented in dbmodlib/.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// Codes BTSELE takes in place of an attribute: a reset; the change of user
// defined values during a purge (no lock test, an implicit claim in any
// claim mode); deleting the element; moving it out of its owner's list; a
// change of the owner's members list without and with the owner's claim; a
// copy onto it; a special change without claim; a special change without
// any test.
inline constexpr int32_t kCheckReset = -1;
inline constexpr int32_t kCheckPurge = -3;
inline constexpr int32_t kCheckDeletion = name_code("DELETE");
inline constexpr int32_t kCheckOwner = name_code("OWNER");
inline constexpr int32_t kCheckMemberList = name_code("PRMEM");
inline constexpr int32_t kCheckClaimedMemberList = name_code("MEM");
inline constexpr int32_t kCheckCopy = name_code("ALL");
inline constexpr int32_t kCheckSpecialChange = name_code("DUM");
inline constexpr int32_t kCheckUnchecked = name_code("SPAMAP");
inline constexpr int32_t kLockAttributeCode = name_code("LOCK");
// The wildcard type of LOCKTR's filter (and of ELCREA's owner type).
inline constexpr int32_t kAnyElementType = name_code("NULL");

// Messages kept by the checks (module 2): 1 the element cannot be claimed
// here (BTMOD); 6 the attribute is not of this element's type; 18 the
// element is locked; 25 the database is not open for writing; 605 the
// element is not claimed in an explicit claim mode; 618 the implicit claim
// of a hierarchy failed.
inline constexpr int32_t kCheckNotClaimable = 1;
inline constexpr int32_t kCheckNotOfType = 6;
inline constexpr int32_t kCheckLocked = 18;
inline constexpr int32_t kCheckNotWritable = 25;
inline constexpr int32_t kCheckNotClaimed = 605;
inline constexpr int32_t kCheckHierarchyNotClaimed = 618;

// May the current element be changed in the code's way; a refusal keeps its
// message number and, with report, prints it.
bool BTSELE(int32_t code, bool report);
// BTSELE without messages, in which an element that could be claimed here
// passes.
bool BTMOD(int32_t code);
// The access-control part of BTSELE alone.
bool BTSDAC(int32_t code, int32_t& message);
// The whole hierarchy below and including the current element may be
// changed; BTSALL checks its claims too.
bool BTSALL(int32_t code, bool report);
bool BTSAL2(int32_t code, bool check_claims, bool report);
// The hierarchy of the current element is claimed, claimed implicitly where
// the claim mode allows it (BTSCLM), or only tested (BTSCL2 with claim
// false).
bool BTSCLM(int32_t& message);
bool BTSCL2(bool claim, int32_t& message);
// Keeps the message number that BPGETE answers.
void BPSETE(int32_t number);
// The protection state the protection command sets and the module's veto
// routines read.
void PROTST(int32_t state);
void GTPROT(int32_t& state);
// Sets the lock of every element below the current one (deepest first, the
// current element last) whose type is the filter, or of every element for
// kAnyElementType, through the logical put.
void LOCKTR(int32_t value, int32_t type_filter);

}  // namespace krv
