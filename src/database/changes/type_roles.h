#pragma once
// Element types named by the role they play for a routine: a role that no
// type of the dictionary plays yet is kUnboundRole, which no type equals.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::type_roles {

inline constexpr int32_t kUnboundRole = kNoNameCode;

template <std::size_t N>
constexpr bool one_of(const std::array<int32_t, N>& types, int32_t type) {
    if (type == kUnboundRole) return false;
    for (const int32_t t : types) {
        if (t == type) return true;
    }
    return false;
}

constexpr bool is(int32_t role, int32_t type) { return role != kUnboundRole && role == type; }

}  // namespace krv::type_roles
