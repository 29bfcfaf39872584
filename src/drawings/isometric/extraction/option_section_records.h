#pragma once
// The records of the option section that are not plain option words: the
// sheet-text positions, the drawing tables with their columns, the material
// list's user columns and the symbol keys with their library entries. Each
// is appended to output section 1.
// Implemented in option_section_records.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kSheetTextRecord = 3;
inline constexpr int32_t kMaterialColumnRecord = 1000;
inline constexpr int32_t kSymbolKeyRecord = 501;
inline constexpr int32_t kSymbolLibraryRecord = 502;
inline constexpr int32_t kSymbolLibraryEntries = 12;

// Tables 1 bend, 2 revision, 3 system, 4 weld, 5 detail plot.
inline constexpr int32_t kBendTable = 1;
inline constexpr int32_t kRevisionTable = 2;
inline constexpr int32_t kSystemTable = 3;
inline constexpr int32_t kWeldTable = 4;
inline constexpr int32_t kDetailPlotTable = 5;

void TXPREC();
void MATABL();
void TXTABL(int32_t table);
// A symbol-key definition of 25 words (word k at index k - 1).
void SYPREC(std::span<const int32_t> definition);
void SYDREC(std::span<const int32_t> entries);

}  // namespace krv
