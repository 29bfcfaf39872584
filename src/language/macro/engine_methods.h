#pragma once
// The engine's own methods, filed when its built-in types are defined
// (implemented in engine/type_methods.cpp), and what the engine does with the
// files of its macro library: an object type's definition file loaded, the
// path of a file, objects created and constructed (implemented in
// pending.cpp: the library is not built).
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

class ZEKVariable;

// Starts the function of that name (up to its last non-blank) with the
// arguments; its body runs before the next step of the line. A function
// that is not found leaves (46, 58) pending as the call's result.
void ZEKFNC(std::string_view name, int32_t length, std::span<const int32_t> arguments, int32_t count);
// Takes the result of the function just run, or the error it left pending
// instead; its type name blank-padded into the field. Its token, 0 for none.
int32_t ZEKFRS(std::span<char> type);

// Creates a variable of the type; with arguments, or for an object type
// other than FORM, constructs it. True with the new variable's token, or
// false with the token of the error.
bool zek_create_object(std::string_view name, std::string_view type_name, bool global,
                       std::span<const int32_t> arguments, int32_t& token);
// Runs the constructor named like the type with the variable and the
// arguments; as zek_create_object.
bool zek_construct_object(ZEKVariable& variable, std::string_view type_name, std::span<const int32_t> arguments,
                          int32_t& token);

}  // namespace krv
