#pragma once
// The names that the transfer texts give elements: the name without its
// leading "/", the reference form "=a/b" of an unnamed element, and the
// instrument name split over two lines.
// Implemented in element_names.cpp.
#include <cstdint>
#include <span>
#include <string>

namespace krv {

// found is false for an unnamed element or a null reference; the name is
// then the reference form, or empty with no_reference_form. With instance
// and instruments counted the name is split by INSTNM.
void DNAMER(std::span<const int32_t, 2> reference, bool no_reference_form, bool instance, std::string& name,
            bool& found);
// The first "-", "." or "/" becomes " $" (the generator's line break); with
// none, " $" goes before the first digit; a name with neither is kept.
void INSTNM(const std::string& name, std::string& split);

}  // namespace krv
