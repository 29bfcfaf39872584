#pragma once
// The comparison's nine attribute name sets, in the order they are
// registered, with the type each holds.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

// Name-set types of the attribute lists, also used in packed lists.
inline constexpr int32_t kIntegerNameSet = -7653;
inline constexpr int32_t kTextNameSet = -209754;

inline constexpr int32_t kUneditedSet = name_code("UNEDIT");     // values by unmapped attribute name
inline constexpr int32_t kComparisonSet = name_code("CMPATT");   // values by comparison attribute name
inline constexpr int32_t kNameMapSet = name_code("NAMMAP");      // comparison name to unmapped name
inline constexpr int32_t kExportSystemSet = name_code("EXPSYS"); // export system information
inline constexpr int32_t kInternalSet = name_code("INTATT");     // internal attributes (MORB, CON)
inline constexpr int32_t kTopologySet = name_code("TOPREM");     // objects merged into this one
inline constexpr int32_t kSheetSet = name_code("SHEETS");        // the sheets an object occurs on
inline constexpr int32_t kGraphInfoSet = name_code("GRINFO");    // attributes of a whole graph
inline constexpr int32_t kDifferenceTextSet = name_code("DIFTXT"); // chunk matching and match buffers

struct ComparisonNameSet {
    int32_t name;
    int32_t type;
};
inline constexpr std::array<ComparisonNameSet, 9> kComparisonNameSets{{
    {kUneditedSet, kTextNameSet},
    {kComparisonSet, kTextNameSet},
    {kNameMapSet, kTextNameSet},
    {kExportSystemSet, kTextNameSet},
    {kInternalSet, kIntegerNameSet},
    {kTopologySet, kIntegerNameSet},
    {kSheetSet, kTextNameSet},
    {kGraphInfoSet, kTextNameSet},
    {kDifferenceTextSet, kTextNameSet},
}};

// Registers the nine sets in their order; a set registered already is left
// as it is. Implemented in cminit/comparison_start.cpp.
void register_comparison_name_sets();

}  // namespace krv
