// Setting and removing the attributes of the current element and its table
// attributes, for both families. Every change asks db4_ce_update_ok first.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "database/kernel/current_element/current_element.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/operation_names.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

// Whether the change check runs on the open mode alone (the X forms).
enum class Check { full, mode_only };

// The gate in front of the changes. It turns Check into the flag db4_ce_update_ok takes, and the
// default of full means that only helpers which also serve the X forms need to pass one. The
// helpers test the result before they call the kernel's setters, so a refused change leaves the
// element as it was.
bool may_change(int32_t name, Check check = Check::full) { return db4_ce_update_ok(name, check == Check::mode_only); }

// count is separate from the span because it is in units of the type, not in words: one reference
// is two words with a count of 1, and a text counts characters while its words hold them packed.
bool set(int32_t name, int32_t type, std::span<const int32_t> words, int32_t count) {
    return db4_set_ce_att(name, type, words, count);
}

bool put_word(int32_t name, int32_t type, int32_t word) {
    // The && matters: set must not run when the change was refused. Integers and reals both come
    // this way, a real as its bit pattern.
    return may_change(name) && set(name, type, std::span<const int32_t>(&word, 1), 1);
}

bool put_array(int32_t name, int32_t type, std::span<const int32_t> values, int32_t count) {
    // The bounded number is used for the span and for the count given to the kernel, so the two
    // always agree even when the caller's count is larger than values.
    const int32_t n = db_within(count, values.size());
    return may_change(name) && set(name, type, values.first(static_cast<std::size_t>(n)), n);
}

bool put_reals(int32_t name, std::span<const float> values, int32_t count) {
    // Asked before any conversion, so a refused change costs no allocation.
    if (!may_change(name)) return false;
    const auto size = static_cast<std::size_t>(db_within(count, values.size()));
    // A few reals, a position among them, are turned into words in place.
    constexpr std::size_t kFewReals = 16;
    std::array<int32_t, kFewReals> few{};
    std::vector<int32_t> many;
    // The vector is given memory only above the limit: 16 reals still fit the array, 17 go to the
    // heap.
    if (size > kFewReals) many.resize(size);
    // words only points into few or many, so both must outlive the set call below, which is why
    // neither is declared inside a branch.
    const std::span<int32_t> words = size > kFewReals ? std::span<int32_t>(many) : std::span<int32_t>(few).first(size);
    db_reals_to_words(values, words);
    return set(name, kDbTypeRealArray, words, static_cast<int32_t>(words.size()));
}

// The lock flag is the element's own, set apart from its attributes.
bool put_logical(int32_t name, int32_t value) {
    // This covers the lock flag too, so setting or clearing the lock passes the same check as any
    // attribute.
    if (!may_change(name)) return false;
    // Must come before the general set, which would treat the lock as an ordinary attribute.
    if (name == kDbLockAttribute) return db4_set_ce_lock(value);
    return set(name, kDbTypeLogical, std::span<const int32_t>(&value, 1), 1);
}

// Takes values that are already packed: words says how much of the bit buffer is in use and count
// how many logicals those bits stand for. Packing is left to the callers because the two layers
// differ in what they count as true.
bool put_logicals(int32_t name, const DbLogicalWords& bits, int32_t words, int32_t count) {
    return may_change(name) && set(name, kDbTypeLogicalArray, std::span<const int32_t>(bits).first(static_cast<std::size_t>(words)),
                                   count);
}

// The owner is changed by moving the element, never by a put: OWNER is passed
// over without an error.
bool put_reference(int32_t name, std::span<const int32_t, 2> reference, Check check) {
    // Tested ahead of may_change, so a put to OWNER raises no error even on an element that may
    // not be changed. The caller gets success although nothing was stored.
    if (name == kDbOwnerAttribute) return true;
    if (!may_change(name, check)) return false;
    // The X forms skip this comparison of the referenced element's type with what the attribute
    // accepts, in addition to the lighter change check.
    if (check == Check::full && !db4_check_el_type_against_ref_att(reference, name)) return false;
    // The count is 1 reference, although the span holds two words.
    return set(name, kDbTypeReference, reference, 1);
}

bool put_references(int32_t name, std::span<const int32_t> references, int32_t count, Check check) {
    // count is in references and the span in words, so the limit is half the span. Seven words
    // hold at most 3 references; the seventh word is not used.
    const int32_t n = db_within(count, references.size() / 2);
    const std::span<const int32_t> words = references.first(2 * static_cast<std::size_t>(n));
    if (!may_change(name, check)) return false;
    // All the references go to the check in one call before anything is set, so when it fails none
    // of them is stored.
    if (check == Check::full && !db4_check_el_type_against_ref_att(words, name)) return false;
    // The kernel gets n references, not the 2 * n words of the span.
    return set(name, kDbTypeReferenceArray, words, n);
}

// A text of at most 512 characters; one blank alone stores an empty text.
bool put_text(int32_t name, std::string_view text, int32_t& characters) {
    if (!may_change(name)) return false;
    // Tested before packing, because words is a buffer of fixed size.
    if (text.size() > static_cast<std::size_t>(kDbTextCharacters)) {
        db_set_error(kDbSizeTooSmall, "PS:Given size is %d, required size is %d", static_cast<int32_t>(text.size()),
                     characters);
        return false;
    }
    DbTextWords words{};
    int32_t count = 0;
    // characters is an output from here on. It is filled in before set runs, so it tells the
    // length of the text even when the kernel then refuses it.
    characters = 0;
    // Only a single blank is special: it leaves count and characters at 0, so an empty span is
    // stored. Two blanks are stored as a text of 2 characters.
    if (text != " ") {
        count = PACKTX(text, words);
        characters = static_cast<int32_t>(text.size());
    }
    return set(name, kDbTypeText, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), characters);
}

bool put_characters(int32_t name, std::span<const int32_t> text, int32_t length) {
    if (!may_change(name)) return false;
    // The length is judged as the caller gave it, before it is bounded by the span, so a length
    // above the limit is an error even when text itself is short.
    if (length > kDbTextCharacters) {
        db_set_error(kDbSizeTooSmall, "PAA:Given size is %d, required size is %d", length, kDbTextCharacters);
        return false;
    }
    DbTextWords words{};
    // Each integer of text carries one character, so the bounded length is both the number of
    // integers packed and the character count stored.
    const int32_t characters = db_within(length, text.size());
    const int32_t count = PACKWD(text.first(static_cast<std::size_t>(characters)), words);
    return set(name, kDbTypeText, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), characters);
}

bool put_int_table(int32_t name, int32_t entry, std::span<const int32_t> keys, int32_t key_count,
                   std::span<const int32_t> values, int32_t value_count) {
    if (!may_change(name)) return false;
    // Not const because the table call can write to its count, as put_name_table relies on. Here
    // the value that comes back is not used.
    int32_t count = db_within(key_count, keys.size());
    return db4_set_ce_table_att(name, entry, kDbTypeIntegerTable, keys.first(static_cast<std::size_t>(count)), count,
                                values.first(static_cast<std::size_t>(db_within(value_count, values.size()))));
}

// A name of at most 512 characters, packed; the row's value is two words of
// nothing. A longer name is cut to what the words hold, and the kernel told
// the characters it holds.
// characters comes back as the greatest length the table takes when the
// kernel refuses the text as too long (23).
bool put_name_table(int32_t name, std::span<const int32_t> words, int32_t& characters) {
    if (!may_change(name)) return false;
    // The table maps the name to the element that holds it.
    std::array<int32_t, 2> holder{};
    // The reference of the current element becomes the row's value. Without it there is nothing to
    // map the name to, so a failure ends the put before the table is touched.
    if (!db4_get_ce_extref(holder)) return false;
    // The kernel must not be told of more characters than the buffer holds: of 600 characters, 512
    // are announced.
    int32_t count = std::min(characters, kDbTextCharacters);
    const bool put = db4_set_ce_table_att(name, 0, kDbTypeNameTable, words, count, holder);
    // count was given to the kernel by reference and holds the permitted length after this one
    // error. After any other failure characters is left alone, so callers must look at the error
    // before they trust it as a limit.
    if (!put && db_last_error() == kDb4ArrayTooSmall) characters = count;
    return put;
}

bool put_ref_table(int32_t name, std::span<const int32_t, 2> reference, std::span<const int32_t> values,
                   int32_t value_count, Check check) {
    if (!may_change(name, check)) return false;
    // The key is itself a reference, so it goes through the same type check as a reference
    // attribute, and the X form skips it in the same way.
    if (check == Check::full && !db4_check_el_type_against_ref_att(reference, name)) return false;
    // The key's size in words: one reference.
    int32_t count = 2;
    return db4_set_ce_table_att(name, 0, kDbTypeReferenceTable, reference, count,
                                values.first(static_cast<std::size_t>(db_within(value_count, values.size()))));
}

bool remove_table(int32_t name, int32_t entry, int32_t type) {
    // Removing a table entry is a change like any other and needs the same permission. Name and
    // reference tables are called with entry 0; only DREMIT passes an entry chosen by its caller.
    return may_change(name) && db4_remove_ce_table_att(name, entry, type);
}

// Serves DRMUDA alone; the object layer below has no call that removes an attribute.
bool remove_dynamic(int32_t name) { return may_change(name) && db4_remove_ce_dyn_att(name, 0); }

// The routine layer's logicals are true by their lowest bit.
int32_t low_bit(int32_t value) { return value & 1; }

}  // namespace

// ---------------------------------------------------------------------------
// The routine layer.

void DPUTI(int32_t name, int32_t value) {
    db_call_frame(db_operation_index("DPUTI"), [&] { put_word(name, kDbTypeInteger, value); });
}

void DPUTIA(int32_t name, std::span<const int32_t> values, int32_t count) {
    db_call_frame(db_operation_index("DPUTIA"), [&] { put_array(name, kDbTypeIntegerArray, values, count); });
}

void DPUTR(int32_t name, float value) {
    // The bits are kept, not the value: 1.0 is passed on as 1065353216, which DGETR turns back
    // into 1.0.
    db_call_frame(db_operation_index("DPUTR"), [&] { put_word(name, kDbTypeReal, std::bit_cast<int32_t>(value)); });
}

void DPUTRA(int32_t name, std::span<const float> values, int32_t count) {
    db_call_frame(db_operation_index("DPUTRA"), [&] { put_reals(name, values, count); });
}

void DPUTL(int32_t name, int32_t value) {
    // Only the lowest bit decides: -1 and 1 are stored as 1, but 2 is stored as 0.
    db_call_frame(db_operation_index("DPUTL"), [&] { put_logical(name, low_bit(value)); });
}

void DPUTLA(int32_t name, std::span<const int32_t> values, int32_t count) {
    // The values are packed before the frame: too many fail without a trace,
    // a ring step or a report.
    DbLogicalWords bits{};
    // low_bit is passed as the test for true, so an array follows the same rule as DPUTL. The
    // result is the number of words filled, with 0 meaning that there is nothing to put.
    const int32_t words = db_pack_logicals(values, count, bits, low_bit, "");
    if (words == 0) return;
    db_call_frame(db_operation_index("DPUTLA"), [&] { put_logicals(name, bits, words, count); });
}

void DPUTF(int32_t name, std::span<const int32_t, 2> reference) {
    db_call_frame(db_operation_index("DPUTF"), [&] { put_reference(name, reference, Check::full); });
}

void DPUTFA(int32_t name, std::span<const int32_t> references, int32_t count) {
    db_call_frame(db_operation_index("DPUTFA"), [&] { put_references(name, references, count, Check::full); });
}

void DPUTX(int32_t name, std::span<const int32_t, 2> reference) {
    // Same path as DPUTF, but the change check looks at the open mode alone and the type of the
    // referenced element is not compared.
    db_call_frame(db_operation_index("DPUTX"), [&] { put_reference(name, reference, Check::mode_only); });
}

void DPUTXA(int32_t name, std::span<const int32_t> references, int32_t count) {
    db_call_frame(db_operation_index("DPUTXA"), [&] { put_references(name, references, count, Check::mode_only); });
}

void DPUTS(int32_t name, std::string_view text, int32_t& characters) {
    db_call_frame(db_operation_index("DPUTS"), [&] { put_text(name, text, characters); });
}

void DPUTA(int32_t name, std::span<const int32_t> text, int32_t length) {
    db_call_frame(db_operation_index("DPUTA"), [&] { put_characters(name, text, length); });
}

void DRMUDA(int32_t name) {
    db_call_frame(db_operation_index("DRMUDA"), [&] { remove_dynamic(name); });
}

void DPUTIT(int32_t name, int32_t entry, std::span<const int32_t> keys, int32_t key_count,
            std::span<const int32_t> values, int32_t value_count) {
    db_call_frame(db_operation_index("DPUTIT"),
                  [&] { put_int_table(name, entry, keys, key_count, values, value_count); });
}

void DREMIT(int32_t name, int32_t entry) {
    db_call_frame(db_operation_index("DREMIT"), [&] { remove_table(name, entry, kDbTypeIntegerTable); });
}

void DPTNTA(int32_t name, std::span<const int32_t> text, int32_t& length) {
    db_call_frame(db_operation_index("DPTNTA"), [&] {
        DbTextWords words{};
        // Not const, since put_name_table returns the permitted length through it.
        int32_t characters = db_within(length, text.size());
        const int32_t count = PACKWD(text.first(static_cast<std::size_t>(characters)), words);
        // The caller's length changes only when the kernel refuses the name as too long, and then
        // holds the greatest length the table takes. After success or any other error it is what
        // the caller passed. The error is still readable at this point because the frame has not
        // ended.
        if (!put_name_table(name, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), characters) &&
            db_last_error() == kDb4ArrayTooSmall) {
            length = characters;
        }
    });
}

void DREMNT(int32_t name) {
    db_call_frame(db_operation_index("DREMNT"), [&] { remove_table(name, 0, kDbTypeNameTable); });
}

void DPUTFT(int32_t name, std::span<const int32_t, 2> reference, std::span<const int32_t> values,
            int32_t value_count) {
    db_call_frame(db_operation_index("DPUTFT"),
                  [&] { put_ref_table(name, reference, values, value_count, Check::full); });
}

void DPUTXT(int32_t name, std::span<const int32_t, 2> reference, std::span<const int32_t> values,
            int32_t value_count) {
    // The X form of DPUTFT: the key reference is stored without the comparison of element types.
    db_call_frame(db_operation_index("DPUTXT"),
                  [&] { put_ref_table(name, reference, values, value_count, Check::mode_only); });
}

void DREMFT(int32_t name) {
    db_call_frame(db_operation_index("DREMFT"), [&] { remove_table(name, 0, kDbTypeReferenceTable); });
}

// ---------------------------------------------------------------------------
// The object layer.

int32_t db_put_integer(int32_t name, int32_t value) {
    return db_value_call(db_operation_index("db_put_integer"), [&] { put_word(name, kDbTypeInteger, value); });
}

int32_t db_put_int_array(int32_t name, std::span<const int32_t> values, int32_t count) {
    return db_value_call(db_operation_index("db_put_int_array"),
                         [&] { put_array(name, kDbTypeIntegerArray, values, count); });
}

int32_t db_put_real(int32_t name, float value) {
    return db_value_call(db_operation_index("db_put_real"),
                         [&] { put_word(name, kDbTypeReal, std::bit_cast<int32_t>(value)); });
}

int32_t db_put_real_array(int32_t name, std::span<const float> values, int32_t count) {
    return db_value_call(db_operation_index("db_put_real_array"), [&] { put_reals(name, values, count); });
}

int32_t db_put_logical(int32_t name, int32_t value) {
    // value is passed on as given, whereas DPUTL reduces it to its lowest bit first.
    return db_value_call(db_operation_index("db_put_logical"), [&] { put_logical(name, value); });
}

int32_t db_put_log_array(int32_t name, std::span<const int32_t> values, int32_t count) {
    // A value is true when it is not 0: shifting it into its bit unchanged
    // would let -1 set 31 bits.
    DbLogicalWords bits{};
    // Any non-zero value is true here, so 2 sets its bit, while DPUTLA with the same 2 leaves it
    // clear.
    const int32_t words = db_pack_logicals(values, count, bits, [](int32_t value) { return value != 0; }, "PLA:");
    // Returns before the value call begins, so nothing of this call is framed under its operation
    // name; the caller sees 0, as distinct from the 1 that marks success.
    if (words == 0) return 0;
    return db_value_call(db_operation_index("db_put_log_array"), [&] { put_logicals(name, bits, words, count); });
}

int32_t db_put_reference(int32_t name, std::span<const int32_t, 2> reference) {
    // This layer offers only the full check; the X forms exist in the routine layer alone.
    return db_value_call(db_operation_index("db_put_reference"),
                         [&] { put_reference(name, reference, Check::full); });
}

int32_t db_put_ref_array(int32_t name, std::span<const int32_t> references, int32_t count) {
    return db_value_call(db_operation_index("db_put_ref_array"),
                         [&] { put_references(name, references, count, Check::full); });
}

int32_t db_put_string(int32_t name, std::string_view text, int32_t& characters) {
    return db_value_call(db_operation_index("db_put_string"), [&] { put_text(name, text, characters); });
}

int32_t db_put_int_table(int32_t name, int32_t entry, std::span<const int32_t> keys, int32_t key_count,
                         std::span<const int32_t> values, int32_t value_count) {
    return db_value_call(db_operation_index("db_put_int_table"),
                         [&] { put_int_table(name, entry, keys, key_count, values, value_count); });
}

int32_t db_put_name_table(int32_t name, std::string_view text, int32_t& characters) {
    return db_value_call(db_operation_index("db_put_name_table"), [&] {
        DbTextWords words{};
        const int32_t count = PACKTX(text, words);
        // The caller's incoming characters is ignored and replaced by the length of text, capped
        // before the cast so that a huge size cannot turn negative. put_name_table then limits
        // what the kernel is told.
        characters = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
        // If the kernel finds the name too long, characters ends as the permitted length. In all
        // other cases it stays the length of text, so it is changed even by a successful call,
        // unlike length in DPTNTA.
        put_name_table(name, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), characters);
    });
}

}  // namespace krv
