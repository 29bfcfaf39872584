#pragma once
// The attributes of the current element (layer 4): fixed attributes in its
// record, dynamic and user-defined ones in its da list, its settings and lock
// flag, the three kinds of table attribute with their rows in the database's
// tables, the defaults of its type, and what element definitions tell about
// member types, reference targets, attribute lists and attribute details.
//
// Every function answers false with the kernel error set (db_set_error) on
// failure. A caller's output array is a span with the words the caller offers
// given as a size (never more than the span holds; a larger size is taken as
// the span's). Changes must first be allowed by db4_ce_update_ok, which the
// interface's calls ask before calling here.
//
// db4_get_att_dets, the descriptor of an attribute name, belongs to the
// current-element layer (current_element.h) and is the one used here.
#include <algorithm>
#include <cstdint>
#include <span>

#include "database/kernel/current_element/current_element.h"

namespace krv {

// ---------------------------------------------------------------------------
// Kernel data types of attribute values.
inline constexpr int32_t kDbTypeReal = 2;
inline constexpr int32_t kDbTypeInteger = 3;
inline constexpr int32_t kDbTypeReference = 4;
inline constexpr int32_t kDbTypeLogical = 5;
inline constexpr int32_t kDbTypeRealArray = 6;
inline constexpr int32_t kDbTypeIntegerArray = 7;
inline constexpr int32_t kDbTypeReferenceArray = 8;
inline constexpr int32_t kDbTypeLogicalArray = 9;
inline constexpr int32_t kDbTypeText = 10;
inline constexpr int32_t kDbTypePairA = 12;
inline constexpr int32_t kDbTypePairB = 13;
inline constexpr int32_t kDbTypeIntegerTable = 14;
inline constexpr int32_t kDbTypeNameTable = 15;
inline constexpr int32_t kDbTypeReferenceTable = 16;

// The ranges of attribute names: ordinary names have a descriptor in the
// element definition; user-defined names (above the six-letter codes) and
// special names (the blank name and below) live only in the da list.
inline constexpr int32_t kDbHighestOrdinaryName = 387951929;
inline constexpr int32_t kDbHighestSpecialName = 531441;

constexpr bool db4_is_ordinary_name(int32_t name) {
    return name > kDbHighestSpecialName && name <= kDbHighestOrdinaryName;
}

// Whether values of the type are a single value without a count word.
constexpr bool db4_is_scalar_type(int32_t type) {
    return type == kDbTypeReal || type == kDbTypeInteger || type == kDbTypeReference ||
           type == kDbTypeLogical || type == kDbTypePairA;
}

// Entries of an integer table that are not in use carry one of these in their
// first key word; a cleared entry has all its key words set to the second.
inline constexpr int32_t kDbUnusedEntry = -2147483647 - 1;
inline constexpr int32_t kDbClearedEntry = -2147483647;
// An entry is in use when any of its key words is this or above.
inline constexpr int32_t kDbLowestUsedWord = -2147483646;
inline bool db4_entry_in_use(std::span<const int32_t> key) {
    return std::any_of(key.begin(), key.end(), [](int32_t word) { return word >= kDbLowestUsedWord; });
}

// Error codes of the attribute operations.
inline constexpr int32_t kDb4MemberTypeRefused = 4;
inline constexpr int32_t kDb4NoMembersAllowed = 5;
inline constexpr int32_t kDb4WrongType = 17;
inline constexpr int32_t kDb4TargetRefused = 22;
inline constexpr int32_t kDb4ArrayTooSmall = 23;
inline constexpr int32_t kDb4UnknownSetting = 507;
inline constexpr int32_t kDb4EntryAbsent = 534;
inline constexpr int32_t kDb4FixedNotRemovable = 539;
inline constexpr int32_t kDb4UnknownSelector = 542;
inline constexpr int32_t kDb4EntryOutOfRange = 581;
inline constexpr int32_t kDb4OffsetOutsideRecord = 623;
inline constexpr int32_t kDb4NoRoomOnPage = 628;

// The storage words of count values of a kernel data type (for a scalar type
// with count 1, the scalar's words), from the items-per-word table.
int32_t db4_words_for_values(int32_t type, int32_t count);
// Tests only: false works every size out from the items per word again.
void db4_set_words_kept(bool on);

// ---------------------------------------------------------------------------
// Values of the current element.

// The value of the attribute into values (size words offered) and the number
// of values. Type 0 takes whatever type a user-defined entry has; type 4 also
// reads the reference of a reference table (type 16).
bool db4_get_ce_att(int32_t name, int32_t type, int32_t size, std::span<int32_t> values, int32_t& count);

// One of the nine settings (the codes kDbSetting... and kDbLockAttribute of
// kernel_name_codes.h) into values, one or two words.
bool db4_get_ce_settings(int32_t code, std::span<int32_t> values, int32_t& count);

// Sets the attribute to count values held in the words given; count comes
// back as the number taken when it had to be cut (error 23). A da list that
// would reach 16,383 data words, or outgrow the page of an element kept on a
// page of its own, is refused with 628 and left as it was.
bool db4_set_ce_att(int32_t name, int32_t type, std::span<const int32_t> values, int32_t& count);

// Removes a dynamic, user-defined or special attribute (type 0: any type).
bool db4_remove_ce_dyn_att(int32_t name, int32_t type);

// Sets (1) or clears (0) the current element's lock flag.
bool db4_set_ce_lock(int32_t value);

// ---------------------------------------------------------------------------
// Table attributes: integer (14, entries from 1), name (15) and reference (16)
// tables.

// The entry: its key words (integer table), text (name table) or reference
// into keys with size words offered and their count, and the row's value
// into value (value_size in: the words offered, out: the value's words).
bool db4_get_ce_table_att(int32_t name, int32_t entry, int32_t table_type, int32_t size,
                          std::span<int32_t> keys, int32_t& key_count, std::span<int32_t> value,
                          int32_t& value_size);

// For each entry of an integer table, 1 when it is in use, else 0; size in:
// the flags offered, out: the number of entries.
bool db4_get_ce_int_table_att_entries(int32_t name, std::span<int32_t> flags, int32_t& size);

// Sets the entry: the integer table's key words (count of them, which must
// be the table's key words: 531; entries from 1 to the table's: 581), the
// name table's text (count characters) or the reference table's reference
// (the null reference removes the entry), with the row's value.
bool db4_set_ce_table_att(int32_t name, int32_t entry, int32_t table_type, std::span<const int32_t> keys,
                          int32_t& count, std::span<const int32_t> value);

// Removes the entry and its row.
bool db4_remove_ce_table_att(int32_t name, int32_t entry, int32_t table_type);

// ---------------------------------------------------------------------------
// Definitions.

// The value a new element of the current element's type has.
bool db4_get_ce_att_default(int32_t name, int32_t type, int32_t size, std::span<int32_t> values,
                            int32_t& count);

// Whether an element of the type may be a member of the current element.
bool db4_check_el_type_against_ce(int32_t element_type);

// Whether each non-null reference (two words each) leads to an element that
// the reference attribute may point at. The current stack is as before.
bool db4_check_el_type_against_ref_att(std::span<const int32_t> references, int32_t name);

// The member types (kDbListMembers), owner types (kDbOwnerAttribute) or an
// attribute's target types of the type's definition (0: the current
// element's) from word 0 of the list; size in: the words offered, out: the
// count (-1: any type, nothing copied).
bool db4_get_list_from_el_def(int32_t element_type, int32_t selector, std::span<int32_t> list,
                              int32_t& size);

// The name code and data type of every descriptor of the type's definition
// (0: the current element's); size in: the entries offered, out: the number.
bool db4_get_att_list_for_element(int32_t element_type, std::span<int32_t> names, std::span<int32_t> types,
                                  int32_t& size);

// A word of an element definition, chosen by kDbSettingHardType,
// kDbSettingOwnedMembers, kDbSettingPrimary, kDbInfoAttributeCount or
// kDbInfoMemberTypeCount; the definition is the template type's, else the
// element type's in the current database, else the current element's.
bool db4_get_element_info(int32_t template_type, int32_t element_type, int32_t selector, int32_t& value);

// The size, data type, extra word or keyed-name-table flag of an attribute
// (kDbAttInfo...), of the type's definition (0: the current element's).
bool db4_get_att_info(int32_t element_type, int32_t name, int32_t selector, int32_t& value);

// The name code and data type of every user-defined and special attribute of
// the current element, in list order; size in: the entries offered, out: the
// number.
bool db4_get_uda_atts(std::span<int32_t> names, std::span<int32_t> types, int32_t& size);

}  // namespace krv
