#include "database/kernel/interface/tree_calls.h"

#include <algorithm>
#include <array>

#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/tree/element_tree.h"
#include "database/kernel/tree/members_list_checks.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

void create(int32_t direction, int32_t element_type, std::span<const int32_t> reference) {
    if (db5_el_creation_ok(element_type, direction)) db4_create_element_in_list(element_type, direction, reference);
}

void remove_current() {
    if (db5_ce_removal_ok()) db4_delete_ce();
}

// At the position there is no place to insert: the member there is not taken
// out first, which would drop it from every list.
void insert_member(int32_t direction, std::span<const int32_t, 2> reference) {
    if (!db4_is_move_direction(direction) || direction == kDbDirectionAtPosition) {
        db_set_error(kDb4BadDirection, "4IE:Given direction is %d", direction);
        return;
    }
    if (db5_el_creation_in_ce_list_ok(reference)) db4_insert_element(direction, reference, false);
}

void detach() {
    if (db5_el_removal_from_ce_list_ok()) db4_detach_element(false);
}

// A text longer than its packed words hold would be searched for cut, and
// might find another member.
bool text_fits(int32_t length, const char* code) {
    if (length <= kDbTextCharacters) return true;
    db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d, required size is %d", code, length, kDbTextCharacters);
    return false;
}

void find_words(int32_t direction, int32_t attribute, std::span<const int32_t> words, int32_t length) {
    db4_find_att(attribute, kDbTypeText, direction, words, length);
}

void find_text(int32_t direction, int32_t attribute, std::string_view text, int32_t length) {
    if (!text_fits(length, "FS")) return;
    length = std::clamp(length, 0, static_cast<int32_t>(text.size()));
    std::array<int32_t, kDbTextWords> words{};
    const int32_t count = PACKTX(text.substr(0, static_cast<std::size_t>(length)), words);
    find_words(direction, attribute, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), length);
}

void find_characters(int32_t direction, int32_t attribute, std::span<const int32_t> text, int32_t length) {
    if (!text_fits(length, "FA")) return;
    length = std::clamp(length, 0, static_cast<int32_t>(text.size()));
    std::array<int32_t, kDbTextWords> words{};
    const int32_t count = PACKWD(text.first(static_cast<std::size_t>(length)), words);
    find_words(direction, attribute, std::span<const int32_t>(words).first(static_cast<std::size_t>(count)), length);
}

void find_reference(int32_t direction, int32_t attribute, std::span<const int32_t, 2> reference) {
    db4_find_att(attribute, kDbTypeReference, direction, reference, 2);
}

}  // namespace

void DAFTER() {
    db_call_frame(db_operation_index("DAFTER"), [] { db4_set_cur_pos_to_end(); });
}

void DBEFOR() {
    db_call_frame(db_operation_index("DBEFOR"), [] { db4_set_cur_pos_to_start(); });
}

void DCREAT(int32_t direction, int32_t element_type) {
    db_call_frame(db_operation_index("DCREAT"), [&] { create(direction, element_type, {}); });
}

void DCRTRF(int32_t direction, int32_t element_type, std::span<const int32_t, 2> reference) {
    db_call_frame(db_operation_index("DCRTRF"), [&] { create(direction, element_type, reference); });
}

void DDELET() {
    db_call_frame(db_operation_index("DDELET"), [] { remove_current(); });
}

void DINSER(int32_t direction, std::span<const int32_t, 2> reference) {
    db_call_frame(db_operation_index("DINSER"), [&] { insert_member(direction, reference); });
}

void DREMOV() {
    db_call_frame(db_operation_index("DREMOV"), [] { detach(); });
}

void DFIND(int32_t direction, int32_t number) {
    db_call_frame(db_operation_index("DFIND"), [&] { db4_move_down(direction, number, true); });
}

void DFINDF(int32_t direction, int32_t attribute, std::span<const int32_t, 2> reference) {
    db_call_frame(db_operation_index("DFINDF"), [&] { find_reference(direction, attribute, reference); });
}

void DFINDI(int32_t direction, int32_t attribute, int32_t low, int32_t high) {
    db_call_frame(db_operation_index("DFINDI"), [&] {
        const std::array<int32_t, 2> bounds{low, high};
        db4_find_att(attribute, kDbTypeInteger, direction, bounds, 2);
    });
}

void DFINDS(int32_t direction, int32_t attribute, std::string_view text, int32_t length) {
    db_call_frame(db_operation_index("DFINDS"), [&] { find_text(direction, attribute, text, length); });
}

void DFINDA(int32_t direction, int32_t attribute, std::span<const int32_t> text, int32_t length) {
    db_call_frame(db_operation_index("DFINDA"), [&] { find_characters(direction, attribute, text, length); });
}

void DLOCN(int32_t& state, int32_t& number) {
    db_call_frame(db_operation_index("DLOCN"), [&] { db4_get_current_pos(state, number); });
}

int32_t db_set_end_of_list() {
    return db_value_call(db_operation_index("db_set_end_of_list"), [] { db4_set_cur_pos_to_end(); });
}

int32_t db_create_element(int32_t direction, int32_t element_type) {
    return db_value_call(db_operation_index("db_create_element"), [&] { create(direction, element_type, {}); });
}

int32_t db_delete_element() {
    return db_value_call(db_operation_index("db_delete_element"), [] { remove_current(); });
}

int32_t db_move_down(int32_t direction, int32_t number) {
    return db_value_call(db_operation_index("db_move_down"), [&] { db4_move_down(direction, number, true); });
}

int32_t db_find_reference(int32_t direction, int32_t attribute, std::span<const int32_t, 2> reference) {
    return db_value_call(db_operation_index("db_find_reference"),
                         [&] { find_reference(direction, attribute, reference); });
}

int32_t db_get_locn_in_list(int32_t& state, int32_t& number) {
    return db_value_call(db_operation_index("db_get_locn_in_list"), [&] { db4_get_current_pos(state, number); });
}

}  // namespace krv
