#pragma once
// The reuse flag of a catalogue component: whether the geometry made for one
// design element may serve every other one, kept up to date whenever one of
// the component's two reuse expressions changes.
// Implemented in krvcases/reuse_flag.cpp.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// Recomputes the flag of the component from its reuse expressions and puts
// it: 1 when at least one expression is held and none gives a text, reads
// another element or reads anything but the catalogue's parameters; 0
// otherwise. Elements of other types are left alone.
void SCRUSE(std::span<const int32_t, 2> element);

// Whether the attribute is one of the two reuse expressions.
bool is_reuse_expression(int32_t attribute);
// The two reuse expressions, in the order they are checked.
std::span<const int32_t, 2> reuse_expressions();
// The compiled code of the current element's reuse expression (its first
// word its length); empty when none is held.
std::vector<int32_t> reuse_expression_code(int32_t attribute);
// Puts the compiled code, of the given result type, as the element's reuse
// expression, in the one form the flag is recomputed from; ok as BPUTIA.
void put_reuse_expression(int32_t attribute, std::span<const int32_t> code, int32_t result_type,
                          std::span<const int32_t, 2> element, int32_t type, bool& ok);

}  // namespace krv
