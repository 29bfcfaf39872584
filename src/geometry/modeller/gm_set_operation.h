#pragma once
// The operation codes that combinations hold and sections share.
#include <cstdint>
#include <string_view>

inline constexpr int32_t GM_ASSEMBLY = 0;
inline constexpr int32_t GM_UNION = 1;
inline constexpr int32_t GM_INTERSECTION = 2;
inline constexpr int32_t GM_DIFFERENCE = 3;
inline constexpr int32_t GM_CONGLOMERATION = 4;

// The printed name of a code, empty for a code outside 0 to 4.
constexpr std::string_view gm_operation_name(int32_t operation) {
    switch (operation) {
        case GM_ASSEMBLY: return "GM_ASSEMBLY";
        case GM_UNION: return "GM_UNION";
        case GM_INTERSECTION: return "GM_INTERSECTION";
        case GM_DIFFERENCE: return "GM_DIFFERENCE";
        case GM_CONGLOMERATION: return "GM_CONGLOMERATION";
        default: return {};
    }
}
