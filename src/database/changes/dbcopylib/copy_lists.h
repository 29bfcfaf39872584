#pragma once
// The attribute lists the copies and the type change compare: of an element
// type, and of the current element's rules.
// Implemented in copy_lists.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "system/text/name_codes.h"

namespace krv {

// Shared by the copies: a copy onto the element itself (module 41), the
// permission check's code for copying onto an element, the attributes'
// copy kind, and the kernel's answers when a reference table is held as a
// plain reference or lacks the row.
inline constexpr int32_t kSameElement = 10237;
inline constexpr int32_t kCopyOntoCode = 540514;
inline constexpr int32_t kCopyKindProperty = name_code("COPY");
inline constexpr int32_t kNotATable = 523;
inline constexpr int32_t kNoTableRow = 534;

// The definition's attributes with the user-defined ones (QATTLD), and the
// visible attributes with the user-defined ones (QATTLS). A copy asks for
// the lists of a few types thousands of times, so each type's lists are
// kept until forget_copy_lists (which COPINI calls).
const std::vector<int32_t>& defined_attributes(int32_t type);
const std::vector<int32_t>& visible_attributes(int32_t type);

// The reference attributes among a type's visible ones that the
// redirection of references looks at: their copy kinds are neither 2 nor 4.
struct ReferenceAttribute {
    int32_t attribute;
    int32_t copy_kind;
    bool single;
};
const std::vector<ReferenceAttribute>& redirected_attributes(int32_t type);

// The kernel's data type of the attribute on an element of the type (the
// current element, which is of that type); false when the kernel cannot
// tell. Kept like the lists.
bool kept_data_type(int32_t type, int32_t attribute, int32_t& data_type);

void forget_copy_lists();

// The current element's attributes that carry rules, with their on-flags;
// status as QATTRU answers it.
struct RuleList {
    std::vector<int32_t> attributes;
    std::vector<int32_t> on;
};
RuleList rule_list(int32_t& status);

// A logical of the routine layer: true when its lowest bit is set.
constexpr bool is_set(int32_t logical) { return (logical & 1) != 0; }

constexpr bool same_element(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    return a[0] == b[0] && a[1] == b[1];
}

bool contains(const std::vector<int32_t>& list, int32_t value);

// The current element's creation type: its type word, or its type when it
// has none.
int32_t creation_type();

}  // namespace krv
