#pragma once
// What the dictionary's classes ask of the kernel about the schema of the
// current database: element-definition words and lists, per-attribute
// information, switching the current database. Value-style calls: true on
// success; on failure the kernel's error code is left set for db_clear_error.
// The three questions are in attribute_definition_calls.cpp; db_switch_db is
// the current element layer's (current_element_calls.cpp).
#include <cstdint>
#include <span>

namespace krv {

// One word of the element definition of the type in the current database:
// info 642215 (TYPE) the hard type, 243803617 the primary flag, 297853135
// the primary-list flag.
bool db_get_element_info(int32_t zero, int32_t type, int32_t info, int32_t& value);
// A list of the type's element definition: 541066 (MEM) its member types,
// 10206636 its owner types, another code the types kept for that attribute.
// count: the capacity in, the number of entries out.
bool db_get_element_list(int32_t type, int32_t list, std::span<int32_t> values, int32_t& count);
// Information 193514887 is the no-claim flag of the attribute on the type.
bool db_get_attribute_info(int32_t type, int32_t attribute, int32_t info, int32_t& value);
bool db_switch_db(int32_t number);

}  // namespace krv
