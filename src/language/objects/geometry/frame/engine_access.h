#pragma once
// The geometry methods' access to variables of the current scope's store by
// token: array elements, copies, typed values and method calls. A token that
// names no variable is the store's internal error where the value readers
// are concerned. Implemented in engine_access.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "geometry/values/macro_value_calls.h"

namespace krv {

// The element's token; 0 when it is absent. Whether it is set is for the
// readers to find.
int32_t zek_element(int32_t array, int32_t index);
// false, with the token of the error, on a bad index.
bool zek_set_element(int32_t array, int32_t index, int32_t element, int32_t& error);
int32_t zek_set_count(int32_t array);
// The highest index in use; -1 for an empty array.
int32_t zek_array_size(int32_t array);
// The next defined element after the array's cursor (from the first when
// restarting), unset ones too when asked; status 77 when there is none.
bool zek_next_element(int32_t array, bool restart, bool include_unset, int32_t& index, int32_t& element,
                      int32_t& status);
// Copies the value, objects member by member.
bool zek_assign(int32_t destination, int32_t source);
// Stores the value; the variable is set unless the flag says otherwise.
void zek_put_real(int32_t token, bool set, double value);
void zek_put_bool(int32_t token, bool set, bool value);
void zek_put_string(int32_t token, bool set, std::string_view value);
// false when the variable is unset or of another type; the store reports a
// token naming no variable. zek_value_as_real, zek_value_as_string and
// zek_invoke_method are the geometry values' (macro_value_calls.h).
bool zek_value_as_bool(int32_t token, bool& value);

}  // namespace krv
