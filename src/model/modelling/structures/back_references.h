#pragma once
// The half of the back-reference repair that makes the new referenced
// element refer back, shared by BAKREF and the reference-array plug.
// Implemented in structural_references.cpp.
#include <cstdint>
#include <span>

namespace krv::structures {

// Makes the referenced element's single back attribute (or an entry of its
// back array) name the element of the type, which refers to it through the
// attribute; nothing when the reference is null or the pair table gives no
// single back attribute. The current element is kept.
void make_back_reference(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> reference,
                         int32_t attribute, int32_t back, int32_t slot, bool& ok);

}  // namespace krv::structures
