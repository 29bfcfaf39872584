// The defaults of the current element's type and what element definitions
// tell of their attributes, members and owners, for both families.
#include <array>
#include <bit>
#include <vector>

#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/interface/schema_calls.h"

namespace krv {
namespace {

// Asks the kernel for a default that fits one word. The caller's variable is wrapped in a span of
// length one, so the kernel writes straight into it, and the count it reports is dropped. DGETDI,
// DGETDR and DGETDL share this and differ only in the type they ask for and in what they do with
// the word.
bool default_word(int32_t name, int32_t type, int32_t& value) {
    int32_t count = 0;
    return db4_get_ce_att_default(name, type, 1, std::span<int32_t>(&value, 1), count);
}

bool default_array(int32_t name, int32_t type, std::span<int32_t> values, int32_t& count) {
    // The room told to the kernel is bounded by the span as well as by the caller's count, so a
    // count larger than values cannot lead to a write past its end.
    return db4_get_ce_att_default(name, type, db_within(count, values.size()), values, count);
}

bool default_reals(int32_t name, std::span<float> values, int32_t& count) {
    // The kernel delivers reals as 32-bit words, so they land in a buffer of the caller's size
    // first and are converted afterwards.
    std::vector<int32_t> words(static_cast<std::size_t>(db_within(count, values.size())));
    if (!default_array(name, kDbTypeRealArray, words, count)) return false;
    // count now holds what the kernel reported, which may exceed the buffer or be negative. With 4
    // words and a reported 6, only 4 are converted; with -1, none.
    db_words_to_reals(std::span<const int32_t>(words).first(std::min<std::size_t>(words.size(), std::max(count, 0))),
                      values);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// The routine layer.

void DGETDI(int32_t name, int32_t& value) {
    db_call_frame(db_operation_index("DGETDI"), [&] { default_word(name, kDbTypeInteger, value); });
}

void DGETDR(int32_t name, float& value) {
    db_call_frame(db_operation_index("DGETDR"), [&] {
        int32_t word = 0;
        // The word is the bit pattern of the real, not a number to convert: 1065353216 becomes
        // 1.0. When the read fails, value keeps what the caller had in it.
        if (default_word(name, kDbTypeReal, word)) value = std::bit_cast<float>(word);
    });
}

void DGETDL(int32_t name, int32_t& value) {
    int32_t word = 0;
    // The kernel's word stays in a local until the frame has returned 0. After an error the
    // caller's value is therefore untouched, and otherwise it becomes exactly kDbLogicalTrue or 0.
    if (db_call_frame(db_operation_index("DGETDL"), [&] { default_word(name, kDbTypeLogical, word); }) == 0) {
        value = word != 0 ? kDbLogicalTrue : 0;
    }
}

void DGTDIA(int32_t name, std::span<int32_t> values, int32_t& count) {
    db_call_frame(db_operation_index("DGTDIA"), [&] { default_array(name, kDbTypeIntegerArray, values, count); });
}

void DGTDRA(int32_t name, std::span<float> values, int32_t& count) {
    db_call_frame(db_operation_index("DGTDRA"), [&] { default_reals(name, values, count); });
}

void DGTDLA(int32_t name, std::span<int32_t> values, int32_t& count) {
    DbLogicalWords bits{};
    // count is both input and output, so the caller's room has to be saved before the kernel
    // overwrites it.
    const int32_t given = count;
    const int32_t error = db_call_frame(db_operation_index("DGTDLA"), [&] {
        if (!db4_get_ce_att_default(name, kDbTypeLogicalArray, kDbLogicalWords, bits, count)) return;
        // The kernel is given the full bit buffer, so a list too long for the caller shows up only
        // here. Room for 8 and a default of 12 sets the error, the frame returns non-zero and
        // nothing is unpacked, while count stays at 12.
        if (count > given) {
            db_set_error(kDbSizeTooSmall, "GDLA:Given size is %d, required size is %d", given, count);
        }
    });
    if (error == 0) db_unpack_logicals(bits, count, values, kDbLogicalTrue);
}

void DGETDS(int32_t name, std::span<char> text, int32_t& characters) {
    db_call_frame(db_operation_index("DGETDS"), [&] {
        // db_get_text takes the reading step as a callable, so the conversion to characters is
        // shared with the attribute and name table reads.
        db_get_text([&](std::span<int32_t> words,
                        int32_t& size) { return db4_get_ce_att_default(name, kDbTypeText, kDbTextWords, words, size); },
                    text, characters, "GDS:");
    });
}

void DGETAL(int32_t element_type, std::span<int32_t> names, std::span<int32_t> types, int32_t& count) {
    db_call_frame(db_operation_index("DGETAL"),
                  [&] { db4_get_att_list_for_element(element_type, names, types, count); });
}

void DGETAT(int32_t element_type, int32_t name, int32_t selector, int32_t& value) {
    db_call_frame(db_operation_index("DGETAT"), [&] { db4_get_att_info(element_type, name, selector, value); });
}

void DGETEL(int32_t element_type, int32_t selector, int32_t& value) {
    // The template type is fixed at 0 here; db_get_element_info lets its caller choose one.
    db_call_frame(db_operation_index("DGETEL"), [&] { db4_get_element_info(0, element_type, selector, value); });
}

void DGETRT(int32_t element_type, int32_t selector, std::span<int32_t> types, int32_t& count) {
    db_call_frame(db_operation_index("DGETRT"),
                  [&] { db4_get_list_from_el_def(element_type, selector, types, count); });
}

void DGETUL(std::span<int32_t> names, int32_t& count, std::span<int32_t> types) {
    // The kernel call takes count last, whereas this routine has it between the two lists.
    db_call_frame(db_operation_index("DGETUL"), [&] { db4_get_uda_atts(names, types, count); });
}

// ---------------------------------------------------------------------------
// The object layer's schema questions.

bool db_get_element_info(int32_t template_type, int32_t type, int32_t info, int32_t& value) {
    // Only a result of 1 counts as success; any other outcome becomes false, and the caller has to
    // look at the error state for the reason.
    return db_value_call(db_operation_index("db_get_element_info"),
                         [&] { db4_get_element_info(template_type, type, info, value); }) == 1;
}

bool db_get_element_list(int32_t type, int32_t list, std::span<int32_t> values, int32_t& count) {
    return db_value_call(db_operation_index("db_get_element_list"),
                         [&] { db4_get_list_from_el_def(type, list, values, count); }) == 1;
}

bool db_get_attribute_info(int32_t type, int32_t attribute, int32_t info, int32_t& value) {
    return db_value_call(db_operation_index("db_get_attribute_info"),
                         [&] { db4_get_att_info(type, attribute, info, value); }) == 1;
}

}  // namespace krv
