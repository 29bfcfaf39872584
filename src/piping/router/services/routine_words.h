#pragma once
// An element as the routine layer takes it (its reference's two words),
// and the element types the services tell apart.
#include <array>
#include <cstdint>

#include "database/objects/db_client_element.h"
#include "database/objects/db_ref.h"
#include "system/text/name_codes.h"

namespace krv::router_services {

using RoutineWords = std::array<int32_t, 2>;

inline constexpr int32_t kTubeType = name_code("TUBI");
inline constexpr int32_t kBranchType = name_code("BRAN");

inline std::array<int32_t, 2> routine_words(const DB_Ref& ref) { return {ref[0], ref[1]}; }
inline std::array<int32_t, 2> routine_words(const DB_ClientElement& component) {
    return routine_words(component.ref());
}

}  // namespace krv::router_services
