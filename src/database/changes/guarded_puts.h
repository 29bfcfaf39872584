#pragma once
// The routine layer's one write path for attribute values of model elements:
// a put per value kind that skips a value held already, asks the permission
// check (modification_checks.h) and the module's veto, writes through the
// kernel, tells the module and the list of user changes, and updates the
// rules that depend on the value. A put answers true when the element holds
// the value afterwards, false when the change was refused or failed (the
// reason kept for BPGETE). Elements are two reference words with their type;
// "given" puts make the element current and restore the kernel's stack, the
// others act on the current element. A failure leaves the element and the
// stack as before.
// Implemented in dbputlib/ (the checks' state in dbmodlib/).
#include <cstdint>
#include <span>

namespace krv {

using ElementWordsIn = std::span<const int32_t, 2>;

// ---- Given element ---------------------------------------------------------------------

void BPUTI(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok);
void BPUTR(int32_t attribute, float value, ElementWordsIn element, int32_t type, bool& ok);
// value: the routine layer's logical (true when its lowest bit is set).
void BPUTL(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok);
void BPUTIA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void BPUTRA(int32_t attribute, std::span<const float> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void BPUTLA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void BPUTF(int32_t attribute, std::span<const int32_t, 2> value, ElementWordsIn element, int32_t type, bool& ok);
// count references, two words each.
void BPUTFA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
// text: word 0 the number of characters, then one character a word.
void BPUTTX(int32_t attribute, std::span<const int32_t> text, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
// Whether the attribute is a text pseudo attribute that the element layer's
// string plugs set (a code shown by its name): its stored size is no bound
// on the text given.
bool settable_pseudo_text(int32_t attribute);
// The element's name, one character a word; count 0 removes it.
void BPUTNA(std::span<const int32_t> text, int32_t count, ElementWordsIn element, int32_t type, bool& ok);

// ---- Current element ---------------------------------------------------------------------
// The guarded puts, for callers that made the element current themselves.

void APUTI(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok);
void APUTR(int32_t attribute, float value, ElementWordsIn element, int32_t type, bool& ok);
void APUTL(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok);
void APUTRA(int32_t attribute, std::span<const float> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void APUTF(int32_t attribute, std::span<const int32_t, 2> value, ElementWordsIn element, int32_t type, bool& ok);
void APUTFA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void APUTTX(int32_t attribute, std::span<const int32_t> text, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
// References without the unchanged test and the kernel's reference check;
// the veto first, the permission check only outside a controlled database.
void BPUTX(int32_t attribute, std::span<const int32_t, 2> value, ElementWordsIn element, int32_t type, bool& ok);
void BPUTXA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
// Words (name codes).
void BPUTW(int32_t attribute, int32_t word, ElementWordsIn element, int32_t type, bool& ok);
void BPUTWA(int32_t attribute, std::span<const int32_t> words, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
// A reference attribute together with its name-text companion.
void BPUTTF(int32_t attribute, std::span<const int32_t, 2> value, ElementWordsIn element, int32_t type, bool& ok);
// The row of a reference table: its reference and values; BPUTXT without
// the kernel's reference check; BREMFT removes the current row.
void BPUTFT(int32_t attribute, std::span<const int32_t, 2> reference, std::span<const int32_t> values, int32_t count,
            ElementWordsIn element, int32_t type, bool& ok);
void BPUTXT(int32_t attribute, std::span<const int32_t, 2> reference, std::span<const int32_t> values, int32_t count,
            ElementWordsIn element, int32_t type, bool& ok);
void BREMFT(int32_t attribute, ElementWordsIn element, int32_t type, bool& ok);
// An entry (from 1) of an integer table: its key words and values; BREMIT
// removes it. The type goes to the veto alone.
void BPUTIT(int32_t attribute, int32_t entry, std::span<const int32_t> keys, int32_t key_count,
            std::span<const int32_t> values, int32_t value_count, int32_t type, bool& ok);
void BREMIT(int32_t attribute, int32_t entry, int32_t type, bool& ok);
// Resets the attribute to its default (value kind 1 to 9).
void SDEFAT(int32_t attribute, int32_t value_kind, ElementWordsIn element, int32_t type, bool& ok);

// ---- Failures ------------------------------------------------------------------------------

// Reports the failed write of the attribute: the kernel's error as a message
// of module 41 (unless the reporting flag is off) and the kept number.
void BPUERR(int32_t attribute);
// The error number the last refused check or put kept: 25 when the database
// is not open for writing, 18 when the element is locked, 605 when it must be
// claimed first.
void BPGETE(int32_t& number);
// Forgets the last element the modification checks passed.
void BTSINI();
// Switches the report of the puts' errors on or off, and reads it.
void BPSETF(bool report);
void BPGETF(bool& report);

}  // namespace krv
