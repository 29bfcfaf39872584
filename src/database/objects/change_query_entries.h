#pragma once
// The routine layer's questions about what changed: the comparison session
// (CSE...), the elements that go with changed ones (lists into memory-area
// elements) and member comparisons.
// Elements are their two reference words, with an element-type key where a
// pseudo element may be named; logical answers are true or false. A failing
// entry keeps the reason in the family's error record, which CHGOUT puts
// out and CHGERR reads.
// Implemented in comparison_routines.cpp, change_list_routines.cpp,
// attribute_plug_bridges.cpp (pseudo attributes) and change_query_errors.cpp.
#include <cstdint>
#include <span>

namespace krv {

// ---- the family's error record

// Puts the last failure of the family out as an error.
void CHGOUT();
// The module and message numbers of the last failure; the message number.
int32_t CHGERR(int32_t& module, int32_t& message);

// ---- the comparison point

// Lists the database (by number) at the state (extract 0: its own).
bool CSEADD(int32_t database, int32_t extract, int32_t session);
// Every open database at its last session not later than the date.
bool CSEDAT(std::span<const int32_t, 4> date);
// False only when there is no such database.
bool CSEREM(int32_t database);
bool CSECLR();
// The state listed for the database; both 0 when it is not listed.
void CSEINL(int32_t database, int32_t& extract, int32_t& session);
// The numbers of the listed databases, at most 300 and the room given.
void CSEALL(std::span<int32_t> databases, int32_t& count);
// The date the list was filled from; false when it was not.
bool CSEGDT(std::span<int32_t, 4> date);
// The stamp the list was filled from; false when none.
bool CSESTP(std::span<int32_t, 2> stamp);
bool CSESTM(std::span<const int32_t, 2> stamp);

// ---- switching (a type of 0 is every type)

bool CSEOLD(int32_t database);
bool CSEOLT(int32_t type);
// Every listed database to its old state, or none: a database that cannot
// be switched puts back the ones switched before it.
bool CSEOLA();
// As CSEOLA, putting the reason out on failure; (43, 32) when no
// comparison point is set.
bool CSESWT();
bool CSEBCK();
bool CSETGL(int32_t database);
bool CSETGT(int32_t type);

// ---- what changed since the comparison point

bool CSEMOD(std::span<const int32_t, 2> element, int32_t type);
bool CSECRE(std::span<const int32_t, 2> element, int32_t type);
bool CSEDEL(std::span<const int32_t, 2> element, int32_t type);
bool CSEATM(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier);
bool CSERUL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier);
// The attributes (CSEATL) or rules (CSERLL) changed, within the room of keys.
void CSEATL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> keys, int32_t& count);
void CSERLL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> keys, int32_t& count);
// The element (attribute 0) or its attribute modified, and for a mode above
// 0, when it is not, any element below it: 1 all, 2 within its primary
// element, 3 its offspring, 4 within its significant element.
bool CSEBLW(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier, int32_t mode);
// Per database, the latest session in which the element or what it depends
// on was modified, at most 300 pairs and the room of both.
void CSEDBS(std::span<const int32_t, 2> element, int32_t type, int32_t mode, int32_t& count,
            std::span<int32_t> databases, std::span<int32_t> sessions);

// ---- lists of elements that go with changed ones, into the area

// The element and the primary members deleted below it.
void DPRLST(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
// What goes with the element in a flush or release (EXMDPM: with the
// primary members deleted below those).
void EXMLST(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void EXMDPM(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
// The connections changed at the element, one level (CHG) or followed to
// the end without the start (REC), kept all (A), needing no claim (N) or
// needing one (C); CX starts at what goes with the element instead.
void CNCHGA(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CNCHGN(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CNCHGC(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CNRECA(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CNRECN(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CXCHGA(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CXCHGN(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CXCHGC(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CXRECA(std::span<const int32_t, 2> element, int32_t area, int32_t& count);
void CXRECN(std::span<const int32_t, 2> element, int32_t area, int32_t& count);

// Whether the attribute changed since the session the element's extract was
// taken from; false too when that cannot be told.
bool ATCHEX(std::span<const int32_t, 2> element, int32_t attribute);
// Whether some element below the element, at any depth, is of a primary type
// (the pseudo attribute PRMMEM).
bool PRIMEM(std::span<const int32_t, 2> element);

// ---- pseudo attributes answered by the object layer's plug registries
// On failure the registry's message is the family's error record; the gets
// also return its number in status.

// The text, one character a word, cut to the room of characters; length the
// characters written.
bool PTXGET(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
            std::span<int32_t> characters, int32_t& length, int32_t& status);
// Sets the text from a counted text: word 0 the count, then length
// characters one a word (at most those the words hold).
bool PTXPUT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> characters,
            int32_t length);
// The element list into the area, replacing what it held.
bool PLSGET(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier, int32_t area,
            int32_t& count, int32_t& status);
// Sets the element list to the first count records of the area.
bool PLSPUT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t area, int32_t count);

// ---- member comparison

// Starts comparing the element's members from state 1 to state 2.
void MEMCHG(std::span<const int32_t, 2> element, int32_t extract2, int32_t session2, int32_t extract1,
            int32_t session1);
// The next difference: kind 1 removed, 2 added, 3 moved; false at the end.
bool MEMNXT(std::span<int32_t, 2> member, int32_t& kind);

}  // namespace krv
