#pragma once
// The engine's own methods, filed when its built-in types are defined, and
// the loading of an object type's definition file from the macro library.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ERROR STRING: a STRING holding the error's TEXT.
int32_t zek_error_string_method(std::span<const int32_t> arguments, int32_t& count, int32_t& error);
// PUBLIC_ERROR ATTRIBUTES and ATTRIBUTE (name).
int32_t zek_public_error_attributes(std::span<const int32_t> arguments, int32_t& count, int32_t& error);
int32_t zek_public_error_attribute(std::span<const int32_t> arguments, int32_t& count, int32_t& error);
// ATTRIBUTES and ATTRIBUTE (name) filed by addAttributeMethods for a type.
int32_t zek_attributes_method(std::span<const int32_t> arguments, int32_t& count, int32_t& error);
int32_t zek_attribute_method(std::span<const int32_t> arguments, int32_t& count, int32_t& error);
// ZEK GETPATHNAME (name): the path of a file of the macro library.
int32_t zek_get_path_name(std::span<const int32_t> arguments, int32_t& count, int32_t& error);

// Reads the definition file of the object type; true when it was found and
// read with no error left pending.
bool zek_load_object_definition(std::string_view type_name);

}  // namespace krv
