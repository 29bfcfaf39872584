// Reading the attributes of the current element and its table attributes,
// for both families.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/operation_names.h"

namespace krv {
namespace {

// Reads an attribute that fits one word directly into the caller's variable, through a span of
// length one. The integer, logical and real reads all end here unless the name belongs to the
// element's settings. The bool only steers the helpers in this group: the lambdas of the public
// calls drop it, and the frame's own return value tells the outcome.
bool one_word(int32_t name, int32_t type, int32_t& value) {
    int32_t count = 0;
    return db4_get_ce_att(name, type, 1, std::span<int32_t>(&value, 1), count);
}

// The integer of the attribute; the hard and soft type come from the settings.
bool get_integer(int32_t name, int32_t& value) {
    if (name == kDbSettingHardType || name == kDbSettingSoftType) {
        // The settings call wants a count to write to; a single word is expected, so it is not
        // passed on.
        int32_t count = 0;
        return db4_get_ce_settings(name, std::span<int32_t>(&value, 1), count);
    }
    return one_word(name, kDbTypeInteger, value);
}

// The kernel's logical (0 or 1); the lock and primary flags come from the
// settings.
bool get_logical(int32_t name, int32_t& value) {
    if (name == kDbLockAttribute || name == kDbSettingPrimary) {
        int32_t count = 0;
        return db4_get_ce_settings(name, std::span<int32_t>(&value, 1), count);
    }
    return one_word(name, kDbTypeLogical, value);
}

bool get_real(int32_t name, float& value) {
    int32_t word = 0;
    // The word is read into a local first, so a failed read leaves the caller's real as it was.
    if (!one_word(name, kDbTypeReal, word)) return false;
    // Reinterprets the bits instead of converting the number: the word 1065353216 is the real 1.0.
    value = std::bit_cast<float>(word);
    return true;
}

// Reads a reference of two words from one of three sources. The element's own reference and its
// owner are kept with the settings, and every other name is read as an ordinary reference
// attribute. Both special names must be tested before the general read.
bool get_reference(int32_t name, std::span<int32_t, 2> reference) {
    int32_t count = 0;
    if (name == kDbSettingReference) return db4_get_ce_settings(name, reference, count);
    // The owner is asked for under a different name from the one the caller gave, so name must not
    // be passed through here.
    if (name == kDbOwnerAttribute) return db4_get_ce_settings(kDbSettingOwnerReference, reference, count);
    return db4_get_ce_att(name, kDbTypeReference, 2, reference, count);
}

bool get_array(int32_t name, int32_t type, std::span<int32_t> values, int32_t& count) {
    // The room is the smaller of what the caller claims and what the span holds; count then
    // returns what the kernel reports.
    return db4_get_ce_att(name, type, db_within(count, values.size()), values, count);
}

bool get_references(int32_t name, std::span<int32_t> references, int32_t& count) {
    // count is in references while the kernel's room is in words, two to each reference. The clamp
    // comes before the doubling so that it cannot overflow: the largest count let through is
    // 1073741823, which doubles to 2147483646. A negative count gives no room at all.
    const int32_t words = db_within(2 * std::clamp(count, 0, INT32_MAX / 2), references.size());
    return db4_get_ce_att(name, kDbTypeReferenceArray, words, references, count);
}

bool get_reals(int32_t name, std::span<float> values, int32_t& count) {
    // Reals arrive as words, so a buffer of the caller's room takes them before they are
    // converted.
    std::vector<int32_t> words(static_cast<std::size_t>(db_within(count, values.size())));
    if (!db4_get_ce_att(name, kDbTypeRealArray, static_cast<int32_t>(words.size()), words, count)) return false;
    // The reported count can differ from the buffer's size, and taking more words than it has
    // would be out of range. With a buffer of 4 and a count of 6, 4 words are converted; a
    // negative count converts none.
    db_words_to_reals(std::span<const int32_t>(words).first(std::min<std::size_t>(words.size(), std::max(count, 0))),
                      values);
    return true;
}

// The bits of a logical array; more values than the caller gave room for is
// 23 with "<code>Given size is <room>, required size is <count>".
bool get_logicals(int32_t name, DbLogicalWords& bits, int32_t& count, const char* code) {
    // The kernel overwrites count with the attribute's own number of values, so the caller's room
    // is kept for the comparison below.
    const int32_t given = count;
    // The whole bit buffer is offered whatever room the caller has. That way the kernel's count is
    // the size needed, and the caller can be told it.
    if (!db4_get_ce_att(name, kDbTypeLogicalArray, kDbLogicalWords, bits, count)) return false;
    if (count <= given) return true;
    // With room for 3 and 5 values stored, the code "GLA:" gives "GLA:Given size is 3, required
    // size is 5". count is left at 5, so the caller can come back with enough room.
    db_set_error(kDbSizeTooSmall, "%sGiven size is %d, required size is %d", code, given, count);
    return false;
}

bool read_text(int32_t name, std::span<int32_t> words, int32_t& characters) {
    return db4_get_ce_att(name, kDbTypeText, kDbTextWords, words, characters);
}

// Reads a name from a name table as packed words. The table call also returns the two words of the
// row's value, which have no use here and go into a local.
bool read_name_table(int32_t name, std::span<int32_t> words, int32_t& characters) {
    std::array<int32_t, 2> row{};
    int32_t row_size = 2;
    return db4_get_ce_table_att(name, 0, kDbTypeNameTable, kDbTextWords, words, characters, row, row_size);
}

void get_text(int32_t name, std::span<char> text, int32_t& characters, const char* code) {
    // The reader is passed as a callable so that plain texts and name table entries go through the
    // same conversion and size handling in db_get_text.
    db_get_text([&](std::span<int32_t> words, int32_t& size) { return read_text(name, words, size); }, text,
                characters, code);
}

void get_name_table(int32_t name, std::span<char> text, int32_t& characters) {
    db_get_text([&](std::span<int32_t> words, int32_t& size) { return read_name_table(name, words, size); }, text,
                characters, "GNT:");
}

bool get_int_table(int32_t name, int32_t entry, std::span<int32_t> keys, int32_t& key_count,
                   std::span<int32_t> values, int32_t& value_count) {
    // value_count is output only: whatever the caller put in it is replaced by the span's size,
    // capped so that it fits 32 bits. key_count, in contrast, is honoured as the caller's room for
    // keys.
    value_count = static_cast<int32_t>(std::min<std::size_t>(values.size(), INT32_MAX));
    return db4_get_ce_table_att(name, entry, kDbTypeIntegerTable, db_within(key_count, keys.size()), keys, key_count,
                                values, value_count);
}

bool get_ref_table(int32_t name, std::span<const int32_t, 2> reference, std::span<int32_t> values,
                   int32_t& value_count) {
    // The key argument of the table call is writable, since other table types get their keys back
    // through it. The caller's reference is const, so a copy is handed over.
    std::array<int32_t, 2> key{reference[0], reference[1]};
    int32_t key_count = 2;
    // As with the integer table, the room comes from the span and not from the caller's
    // value_count.
    value_count = static_cast<int32_t>(std::min<std::size_t>(values.size(), INT32_MAX));
    return db4_get_ce_table_att(name, 0, kDbTypeReferenceTable, 2, key, key_count, values, value_count);
}

}  // namespace

// ---------------------------------------------------------------------------
// The routine layer.

void DGETI(int32_t name, int32_t& value) {
    db_call_frame(db_operation_index("DGETI"), [&] { get_integer(name, value); });
}

void DGETIA(int32_t name, std::span<int32_t> values, int32_t& count) {
    db_call_frame(db_operation_index("DGETIA"), [&] { get_array(name, kDbTypeIntegerArray, values, count); });
}

void DGETR(int32_t name, float& value) {
    db_call_frame(db_operation_index("DGETR"), [&] { get_real(name, value); });
}

void DGETRA(int32_t name, std::span<float> values, int32_t& count) {
    db_call_frame(db_operation_index("DGETRA"), [&] { get_reals(name, values, count); });
}

void DGETL(int32_t name, int32_t& value) {
    int32_t word = 0;
    // The caller's word changes after the exit trace, and only on success.
    if (db_call_frame(db_operation_index("DGETL"), [&] { get_logical(name, word); }) == 0) {
        value = word != 0 ? kDbLogicalTrue : 0;
    }
}

void DGETLA(int32_t name, std::span<int32_t> values, int32_t& count) {
    DbLogicalWords bits{};
    // get_logicals sets an error when the caller's room is too small, which makes the frame return
    // non-zero. values is then left alone, while count may already hold the size needed.
    if (db_call_frame(db_operation_index("DGETLA"), [&] { get_logicals(name, bits, count, "GLA:"); }) == 0) {
        db_unpack_logicals(bits, count, values, kDbLogicalTrue);
    }
}

void DGETF(int32_t name, std::span<int32_t, 2> reference) {
    db_call_frame(db_operation_index("DGETF"), [&] { get_reference(name, reference); });
}

void DGETFA(int32_t name, std::span<int32_t> references, int32_t& count) {
    db_call_frame(db_operation_index("DGETFA"), [&] { get_references(name, references, count); });
}

void DGETS(int32_t name, std::span<char> text, int32_t& characters) {
    db_call_frame(db_operation_index("DGETS"), [&] { get_text(name, text, characters, "GS:"); });
}

void DGETA(int32_t name, std::span<int32_t> text, int32_t& length) {
    db_call_frame(db_operation_index("DGETA"), [&] {
        // The packed text goes into a local buffer of the full text size, and is spread over the
        // caller's integers only once the read has succeeded.
        DbTextWords words{};
        int32_t characters = 0;
        // Leaves the lambda, not the frame: the frame still finishes and handles the error the
        // kernel set.
        if (!read_text(name, words, characters)) return;
        db_unpack_characters(words, characters, text, length, "GAA:Given size is %d, required size is %d");
    });
}

void DGETIT(int32_t name, int32_t entry, std::span<int32_t> keys, int32_t& key_count, std::span<int32_t> values,
            int32_t& value_count) {
    db_call_frame(db_operation_index("DGETIT"),
                  [&] { get_int_table(name, entry, keys, key_count, values, value_count); });
}

void DGTITE(int32_t name, std::span<int32_t> flags, int32_t& count) {
    db_call_frame(db_operation_index("DGTITE"), [&] {
        // The entries call has no separate argument for the room, so count itself must be bounded
        // by the span before it goes in.
        count = db_within(count, flags.size());
        db4_get_ce_int_table_att_entries(name, flags, count);
    });
    // The flags become logicals after the exit trace, whatever the outcome.
    for (int32_t& flag : flags.first(static_cast<std::size_t>(db_within(count, flags.size())))) {
        // Zero flags stay zero and every other value becomes kDbLogicalTrue, so running this over
        // flags the kernel did not touch does no more than normalise them.
        if (flag != 0) flag = kDbLogicalTrue;
    }
}

void DGTNTS(int32_t name, std::span<char> text, int32_t& characters) {
    db_call_frame(db_operation_index("DGTNTS"), [&] { get_name_table(name, text, characters); });
}

void DGTNTA(int32_t name, std::span<int32_t> text, int32_t& length) {
    db_call_frame(db_operation_index("DGTNTA"), [&] {
        DbTextWords words{};
        int32_t characters = 0;
        // On failure text and length keep the caller's values, because unpacking is what writes
        // them.
        if (!read_name_table(name, words, characters)) return;
        db_unpack_characters(words, characters, text, length, "GANT:Given size is %d, required size is %d\n");
    });
}

void DGETFT(int32_t name, std::span<const int32_t, 2> reference, std::span<int32_t> values, int32_t& value_count) {
    db_call_frame(db_operation_index("DGETFT"), [&] { get_ref_table(name, reference, values, value_count); });
}

// ---------------------------------------------------------------------------
// The object layer.

int32_t db_get_integer(int32_t name, int32_t& value) {
    // The object layer runs the same helpers as the routine layer; what differs is db_value_call,
    // whose result goes back to the caller as the function's value.
    return db_value_call(db_operation_index("db_get_integer"), [&] { get_integer(name, value); });
}

int32_t db_get_int_array(int32_t name, std::span<int32_t> values, int32_t& count) {
    return db_value_call(db_operation_index("db_get_int_array"),
                         [&] { get_array(name, kDbTypeIntegerArray, values, count); });
}

int32_t db_get_real(int32_t name, float& value) {
    return db_value_call(db_operation_index("db_get_real"), [&] { get_real(name, value); });
}

int32_t db_get_real_array(int32_t name, std::span<float> values, int32_t& count) {
    return db_value_call(db_operation_index("db_get_real_array"), [&] { get_reals(name, values, count); });
}

int32_t db_get_logical(int32_t name, int32_t& value) {
    // The kernel's 0 or 1 is delivered as it stands and written during the call. DGETL instead
    // translates it to kDbLogicalTrue, and only after its frame has ended.
    return db_value_call(db_operation_index("db_get_logical"), [&] { get_logical(name, value); });
}

int32_t db_get_log_array(int32_t name, std::span<int32_t> values, int32_t& count) {
    DbLogicalWords bits{};
    const int32_t done =
        db_value_call(db_operation_index("db_get_log_array"), [&] { get_logicals(name, bits, count, "GLA:"); });
    // A true value is 1 in this layer, not kDbLogicalTrue. Unpacking waits for a result of 1, so a
    // failed or oversized read leaves values untouched.
    if (done == 1) db_unpack_logicals(bits, count, values, 1);
    return done;
}

int32_t db_get_reference(int32_t name, std::span<int32_t, 2> reference) {
    return db_value_call(db_operation_index("db_get_reference"), [&] { get_reference(name, reference); });
}

int32_t db_get_ref_array(int32_t name, std::span<int32_t> references, int32_t& count) {
    return db_value_call(db_operation_index("db_get_ref_array"), [&] { get_references(name, references, count); });
}

int32_t db_get_string(int32_t name, std::span<char> text, int32_t& characters) {
    // Uses the same "GS:" code as DGETS, so the two layers cannot be told apart by it.
    return db_value_call(db_operation_index("db_get_string"),
                         [&] { get_text(name, text, characters, "GS:"); });
}

int32_t db_get_int_table(int32_t name, int32_t entry, std::span<int32_t> keys, int32_t& key_count,
                         std::span<int32_t> values, int32_t& value_count) {
    return db_value_call(db_operation_index("db_get_int_table"),
                         [&] { get_int_table(name, entry, keys, key_count, values, value_count); });
}

int32_t db_get_name_table(int32_t name, std::span<char> text, int32_t& characters) {
    return db_value_call(db_operation_index("db_get_name_table"),
                         [&] { get_name_table(name, text, characters); });
}

int32_t db_get_ref_table(int32_t name, std::span<const int32_t, 2> reference, std::span<int32_t> values,
                         int32_t& value_count) {
    // reference is the key and only values is filled; value_count need not be set beforehand.
    return db_value_call(db_operation_index("db_get_ref_table"),
                         [&] { get_ref_table(name, reference, values, value_count); });
}

}  // namespace krv
