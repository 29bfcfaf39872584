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
// The sub-rules of a rule set's record (its first length words): their
// number, the position (from 1) of each one's key word, each key, and the
// sub-rules' numbers (from 1) in ascending key order.
void QPTSRD(std::span<const int32_t> record, int32_t length, int32_t& count, std::span<int32_t> starts,
            std::span<int32_t> keys, std::span<int32_t> order);
// The consistency check of the element's rules (with hierarchy, of every
// element below it too): the number of inconsistencies found, their message
// texts appended to the list element when collecting.
void SARCHK(std::span<const int32_t, 2> element, bool hierarchy, bool print, bool repair, bool collect, bool execute,
            int32_t& errors, int32_t list, int32_t& status);

}  // namespace krv
