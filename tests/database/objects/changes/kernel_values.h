#pragma once
// What the kernel holds for an element's attribute, read straight through its
// calls; a failed read answers an empty value and takes the kernel's error.
// Arrays of one value are read as the single value when the array read fails.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"

namespace krv::testing {

inline std::vector<float> kernel_reals(const ElementWords& element, int32_t attribute) {
    std::vector<float> values(300);
    int32_t count = static_cast<int32_t>(values.size());
    if (!db_go_to_element(element)) count = 0;
    if (count > 0 && !db_get_real_array(attribute, values, count)) {
        db_clear_error();
        count = db_get_real(attribute, values[0]) ? 1 : 0;
    }
    db_clear_error();
    values.resize(static_cast<std::size_t>(count));
    return values;
}

inline std::vector<int32_t> kernel_integers(const ElementWords& element, int32_t attribute) {
    std::vector<int32_t> values(300);
    int32_t count = static_cast<int32_t>(values.size());
    if (!db_go_to_element(element)) count = 0;
    if (count > 0 && !db_get_int_array(attribute, values, count)) {
        db_clear_error();
        count = db_get_integer(attribute, values[0]) ? 1 : 0;
    }
    db_clear_error();
    values.resize(static_cast<std::size_t>(count));
    return values;
}

inline int32_t kernel_logical(const ElementWords& element, int32_t attribute) {
    int32_t value = -7;
    if (!db_go_to_element(element) || !db_get_logical(attribute, value)) value = -7;
    db_clear_error();
    return value;
}

inline ElementWords kernel_reference(const ElementWords& element, int32_t attribute) {
    ElementWords value{-7, -7};
    if (!db_go_to_element(element) || !db_get_reference(attribute, value)) value = {-7, -7};
    db_clear_error();
    return value;
}

inline std::string kernel_text(const ElementWords& element, int32_t attribute) {
    std::array<char, 600> text{};
    int32_t characters = 0;
    const bool read = db_go_to_element(element) &&
                      (attribute == name_code("NAME") ? db_get_name_table(attribute, text, characters)
                                                      : db_get_string(attribute, text, characters));
    db_clear_error();
    return read ? std::string(text.data(), static_cast<std::size_t>(characters)) : std::string("(unread)");
}

// Whether the kernel can make the element current.
inline bool kernel_reaches(const ElementWords& element) {
    const bool reached = db_go_to_element(element) != 0;
    db_clear_error();
    return reached;
}

}  // namespace krv::testing
