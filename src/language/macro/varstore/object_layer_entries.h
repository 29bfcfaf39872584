#pragma once
// How the object layer defines its object types: each entry acts through the
// store of the top scope. For one type: zek_define_object (name, kind 2),
// zek_set_destructor, zek_end_object, then for each method zek_define_method,
// one zek_define_argument per argument type (the first the type's own name)
// and zek_end_method. A method named like its type with only that type as
// argument becomes the constructor.
// Implemented in object_layer_entries.cpp.
#include <cstdint>
#include <string_view>

#include "language/macro/variable/zek_method.h"

namespace krv {

// 0 on success, 74 when the type is being defined, -1 when it is refused.
int32_t zek_define_object(std::string_view type_name, int32_t kind);
void zek_end_object();
void zek_define_method(std::string_view method_name, ZEKMethodCallback callback);
void zek_define_argument(std::string_view type_name);
void zek_end_method();
void zek_set_destructor(ZEKMethodCallback callback);

}  // namespace krv
