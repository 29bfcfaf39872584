#pragma once
// The attribute rules as the puts use them: after a value changed, the rules
// of other elements that depend on it are brought up to date, and the
// element's own rule for the attribute is verified against the value held.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Updates the rules that depend on the element's attribute; status 0, or a
// message number of a problem met.
void SARDEP(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t& status);
// Evaluates the element's own rule for the attribute and compares it with
// the value held, reporting a difference when report is set.
void SARVER(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, bool report, bool& consistent,
            int32_t& status);

}  // namespace krv
