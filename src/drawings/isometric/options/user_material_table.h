#pragma once
// The user material table: up to 20 columns for the material list, each with
// a width, a kind 1 to 7 and a heading, and an attribute list in the area
// "User-def matlist" (its handle in the shared record). The table is the
// material list's only table: the material-table queries report it as table
// 1 of kind 5 once a column is defined.
// Implemented in user_material_table.cpp.
#include <array>
#include <cstdint>

#include "drawings/isometric/options/counted_text.h"
#include "drawings/isometric/options/iso_shared_record.h"

namespace krv {

inline constexpr int32_t kMaterialEntryWords = 5;  // component kind, name code, qualifier, flag, second number
inline constexpr int32_t kMaterialEntryText = 20;
inline constexpr int32_t kUserMaterialTableKind = 5;

struct IsoMaterialColumn {
    int32_t width = 0;
    int32_t kind = 0;
    IsoCountedText<120> heading;
    bool operator==(const IsoMaterialColumn&) const = default;
};

struct IsoUserMaterialTable {
    std::array<IsoMaterialColumn, kUserMaterialColumns + 1> columns{};  // 1 to 20
    int32_t count = 0;
    int32_t kind4Width = 0;
    bool operator==(const IsoUserMaterialTable&) const = default;
};
IsoUserMaterialTable& iso_user_material_table();

}  // namespace krv
