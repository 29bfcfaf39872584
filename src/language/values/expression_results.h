#pragma once
// The result of the expression actions of the line just parsed, as the macro
// engine fetches it, and the test of an error that only means "no value".
// Implemented in zizoz/expression_results.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The last expression's value as a variable of the type (ANY: any type):
// true and its token, or false and the token of an ERROR object.
bool NXRES(std::string_view type_name, int32_t& token);
// As NXRES, with the value's actual type name; an UNDEFINEDRESULT asked for
// as ANY answers true with it, asked for as another type true with the
// error (2, 766).
bool NXGRES(std::string_view type_name, int32_t& token, std::string& actual_type);
// Invokes the method on the first of the count tokens with the others as
// arguments and insists on the type of its result: true with the result;
// false with what a failed call left, or with the error (2, 783) naming the
// method and the type when the result is missing or of another type.
// Implemented in zizoz/block_methods.cpp.
bool NXINVK(std::string_view name, int32_t name_length, std::span<const int32_t> tokens, int32_t count,
            std::string_view type_name, int32_t type_length, int32_t& result);
// Whether the ERROR object of the token only says that there is no value.
bool NXUNDF(int32_t error);

}  // namespace krv
