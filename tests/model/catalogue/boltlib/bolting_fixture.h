#pragma once
// What the bolting checks share: the module's bolting state made as its
// start-up makes it, and the lines that show a joint and its bolt list.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace krv::testing {

// The attribute families, the "Bolting items" area and its two lists.
void start_bolting();
// The element's name among the names the checks know, else its reference.
std::string bolting_name(const std::array<int32_t, 2>& reference);
void know_names(std::initializer_list<std::string_view> names);
std::string bolting_number(float value);
int32_t element_type(const std::array<int32_t, 2>& element);
// "name ppoint: status", then the joint's ends and entries, and whether no
// bolt selection ran.
std::string joint_line(std::string_view name, int32_t ppoint);
// The output without the bolting's debug lines (they begin with the
// tracer's indent).
std::string without_debug_lines(const std::string& out);

}  // namespace krv::testing
