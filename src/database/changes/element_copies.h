#pragma once
// The routine layer's copies of elements: the attribute values (and rules)
// of one element onto another, whole hierarchies onto an element, runs of
// members to the end of another element's list, and copies of selected
// elements next to themselves. Values travel through value records of the
// scratch area, all read before any is written. The references inside a
// copied set are redirected into the copy through the kernel's lookup table
// (the copy map), whose keys are the copied elements and whose values their
// copies. Statuses are combined message numbers, 0 for success: 701 a
// container is copied onto another type, 702 a member copy cannot be made
// (element insert 1 the member), 703 the module refuses the copy (insert 1
// the source), 708 the source owns the target, and of module 41: 10031 the
// target has members already, 10039 members cannot be copied into a group,
// 10217 the two elements are of different kinds (name inserts 1 the
// target's, 2 the source's), 10237 source and target are one element.
// Flags are the routine layer's logicals (true when the lowest bit is set).
// Implemented in dbcopylib/.
#include <cstdint>
#include <span>

namespace krv {

using CopyElement = std::span<const int32_t, 2>;

// The value kinds of a value record: the kernel's data types.
inline constexpr int32_t kValueReal = 2;
inline constexpr int32_t kValueInteger = 3;
inline constexpr int32_t kValueReference = 4;
inline constexpr int32_t kValueLogical = 5;
inline constexpr int32_t kValueRealArray = 6;
inline constexpr int32_t kValueIntegerArray = 7;
inline constexpr int32_t kValueReferenceArray = 8;
inline constexpr int32_t kValueLogicalArray = 9;
inline constexpr int32_t kValueText = 10;
inline constexpr int32_t kValueIntegerTable = 14;
inline constexpr int32_t kValueNameTable = 15;
inline constexpr int32_t kValueReferenceTable = 16;

// Layout of a value record (words from 1): the attribute (negated for a
// rule), the value kind, the count, then the values (reals as reals). An
// integer table counts entries, each a key count, its keys, a data count and
// its data; a reference table entry holds the reference, the count of its
// further words and those words.
inline constexpr int32_t kRecordAttribute = 1;
inline constexpr int32_t kRecordKind = 2;
inline constexpr int32_t kRecordCount = 3;
inline constexpr int32_t kRecordValues = 4;

// COPFR's statuses besides 0.
inline constexpr int32_t kValueNotRead = 1;
inline constexpr int32_t kValueNotHeld = 2;

// ---- Attributes --------------------------------------------------------------------
// The attribute values (with rules, the rules) of the source onto the
// target with the guarded puts, after the permission check for copying onto
// the target (a refusal is printed and answers 0); skip_kind_1 leaves the
// attributes of copy kind 1 alone. The current element is kept.
void COPELE(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t skip_kind_1,
            int32_t rules, int32_t& status);
// The same with the raw puts, every copy kind the raw path takes, and the
// rules.
void COPSIM(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t& status);
// The attribute copy itself, by the attributes' copy kinds; the current
// element moves.
void COPATT(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t skip_kind_1,
            int32_t rules, int32_t guarded, int32_t& status);
// Registers and runs again, on the copy, the dynamic rules it took over from
// the source element.
void COPRUL(CopyElement source, CopyElement copy);
// One value of the current element (a negated attribute: its rule) into a
// new value record: status 0 read, 1 not read, 2 no value held.
void COPFR(int32_t attribute, int32_t& record, int32_t& status);
// Writes the record's value onto the target with the guarded puts (COPTO;
// the target current), or onto the current element with the raw puts
// (COPTO2, the kernel's errors cleared), and deletes the record.
void COPTO(int32_t record, CopyElement target, int32_t target_type);
void COPTO2(int32_t record);
// Empties the copy map.
void COPINI();

// ---- Type change -------------------------------------------------------------------
// Whether the element may change from the old to the new type: 704 the
// types are not of one change class, 705 its owner cannot take the new type,
// 706 a member cannot belong to it (element insert 1 the member), or the
// permission check's number. COPCHG (element_changes.h) makes the change.
void COPCH2(CopyElement element, int32_t type, int32_t new_type, int32_t& status);

// ---- Hierarchies -------------------------------------------------------------------
// Texts of the renaming: one character a word, the first the leading slash
// of a name, which takes no part in the replacement; at most 120 each.
inline constexpr int32_t kLongestCopyText = 120;

// Makes the existing target a copy of the source and of its whole hierarchy;
// finish runs the copy's rules afterwards (and ties a linked copy). The
// current element is kept.
void COPALL(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t rules,
            int32_t rename, int32_t finish, std::span<const int32_t> old_text, int32_t old_length,
            std::span<const int32_t> new_text, int32_t new_length, int32_t& status);
// Copies count members (-1: all) of the source from the first position on,
// each with its hierarchy, to the end of the target's list. The current
// element is kept. A member the module refuses ends the run with status
// kCopyRefusedPartWay (the refusal has said why), so that the caller can
// take back the members copied before it.
inline constexpr int32_t kCopyRefusedPartWay = -1;
void COPMEM(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t first,
            int32_t count, int32_t rules, int32_t rename, std::span<const int32_t> old_text, int32_t old_length,
            std::span<const int32_t> new_text, int32_t new_length, int32_t& status);
// Copies each element of the selection list (a scratch element of three
// words an entry: reference and type) with its hierarchy next to itself.
// The current element is kept.
void COPADJ(int32_t list, int32_t count, int32_t rules, int32_t rename, std::span<const int32_t> old_text,
            int32_t old_length, std::span<const int32_t> new_text, int32_t new_length);
// The hierarchy copy under the three above: with copy_top the target takes
// the source's attributes first (and, with rename_top, its renamed name).
void COPHIE(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t rules,
            int32_t copy_top, int32_t rename, int32_t rename_top, std::span<const int32_t> old_text,
            int32_t old_length, std::span<const int32_t> new_text, int32_t new_length, int32_t& status);
// Points the copy's references that lead into the copied set at the copies;
// a linked copy instead ties the copy to its source.
void COPCON(CopyElement source, CopyElement copy, int32_t linked);
// COPCON and COPRUL for every pair of the copy map.
void COPPH2(int32_t linked);
// Names the copy after its source, the old text replaced by the new one;
// nothing changes when the name would be longer than 120 characters or
// names an element already.
void COPRNM(CopyElement source, CopyElement copy, std::span<const int32_t> old_text, int32_t old_length,
            std::span<const int32_t> new_text, int32_t new_length);

}  // namespace krv
