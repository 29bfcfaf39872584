#pragma once
// The lists of attributes that the queries print and that the permission
// check and the rules test against: the attributes of an element type (the
// invisible ones left out unless asked for), those of its definition with
// the user-defined ones, the current element's rule attributes, the pseudo
// attributes that apply to an element, the pseudo-attribute categories, and
// the tests built on them. A list is written into the caller's span and
// stops at its size with status 1; status 0 when the whole list fitted.
// Implemented in attlib/.
#include <cstdint>
#include <span>

namespace krv {

// The attributes of the element type: NAME and TYPE first, then LOCK and
// OWNER, then those of its definition after the filters, then its
// user-defined attributes. Status 1 when the definition cannot be read.
void QATTLS(int32_t type, bool include_invisible, std::span<int32_t> list, int32_t& count, int32_t& status);
// The definition's attributes after LOCK and OWNER, then the user-defined
// ones; count comes in as the room (at most the span's size).
void QATTLD(int32_t type, std::span<int32_t> list, int32_t& count, int32_t& status);
// The attribute is in QATTLS (QATTAL) or QATTLD (QATTA2) of the current
// element's type.
bool QATTAL(int32_t attribute);
bool QATTA2(int32_t attribute);
// The attribute is invisible for the current element.
bool QINVIS(int32_t attribute);
// Whether the dictionary bars rules for the attribute on an element of a
// database of that type.
bool rules_barred(int32_t attribute, int32_t database_type);
// The current element's rule attributes (as positive codes when positive is
// set) with an on-flag each; QATTR2 only those whose rule is on.
void QATTRU(bool positive, std::span<int32_t> list, std::span<int32_t> on, int32_t& count, int32_t& status);
void QATTR2(std::span<int32_t> list, int32_t& count, int32_t& status);
// The pseudo attributes that apply to the element of that type.
void QPSATT(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> list, int32_t& count,
            int32_t& status);
// The pseudo attributes that form categories.
void QPSCAT(std::span<int32_t> list, int32_t& count, int32_t& status);
// Removes the suppressed attributes from the first count of the list.
void QATTSU(std::span<int32_t> list, int32_t& count);

// Forgets the definition lists kept per element type, as a database is
// switched or refreshed.
void forget_attribute_definition_lists();

}  // namespace krv
