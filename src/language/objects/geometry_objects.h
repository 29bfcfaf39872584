#pragma once
// The geometry objects of the macro language, as the plant value types bind
// them: the routine of each method by owner, name and argument types, and the
// destructors of the types that hold data outside the language.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

using GeometryMethod = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// The routine of the method (arguments separated by ","); null when the
// geometry objects supply none.
GeometryMethod* geometry_method_routine(std::string_view owner, std::string_view method,
                                        std::string_view arguments);
// The destructor routine of PROFILE or DESTRUCTASSIGNTEST; null for none.
GeometryMethod* geometry_destructor(std::string_view type);

}  // namespace krv
