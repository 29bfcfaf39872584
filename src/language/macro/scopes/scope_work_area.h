#pragma once
// What the input processor fills for a scope's current line: the pair table
// of (graph, step) and token records, and the line converted for parsing.
#include <array>
#include <cstdint>

#include "language/macro/scopes/zek_scope.h"

namespace krv {

struct ScopeWorkArea {
    std::array<int32_t, ZEKScope::kPairWords> pairs;
    std::array<int32_t, ZEKScope::kLineCharacters> line;
};

}  // namespace krv
