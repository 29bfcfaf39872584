#pragma once
// What the administration fillers share: the type check of a variable, the
// members set from plain texts, and the texts of the current element read
// with their failure.
// Implemented in object_fields.cpp.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// Whether the variable's type is the name (compared as a blank-padded text).
bool px_is_type(int32_t token, std::string_view type);
void px_set_text(int32_t token, std::string_view member, std::string_view text);
// "=first/second" of an element reference.
std::string px_reference_text(std::span<const int32_t, 2> reference);
// A text attribute, or the stored name (attribute 0), of the current
// element; nothing when the kernel cannot read it (its error cleared).
std::optional<std::string> px_current_text(int32_t attribute);
// The same of the element, gone to and back.
std::optional<std::string> px_element_text(std::span<const int32_t, 2> element, int32_t attribute);
// A text attribute read with the general getter (the qualifier its index,
// at most limit characters); nothing on any failure, the kernel error
// cleared.
std::optional<std::string> px_getter_text(std::span<const int32_t, 2> element, int32_t context, int32_t attribute,
                                          int32_t index, std::size_t limit = 120);
// The current project's three letters; empty while no project is set.
std::string px_project_letters();
// A new variable of the type, global or of the current scope.
int32_t px_new_object(std::string_view type, bool global);
// For every member of the current element (a list), in order, a new object
// of the type filled by fill from the reference the member holds in the
// attribute, appended to the array; members holding no reference are passed
// over. The list's own element is current afterwards.
void px_append_members(int32_t array, int32_t attribute, std::string_view type, bool global,
                       bool (*fill)(int32_t, std::span<const int32_t, 2>));

}  // namespace krv
