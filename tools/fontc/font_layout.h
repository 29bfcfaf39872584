#pragma once
// The records of a font file: the header in record 1, the per-character
// table from record h19, the glyph directory of (first record, word count)
// pairs from record 3 + m div 32, the user-data records, then each glyph's
// strokes from a fresh record.
#include <array>
#include <cstdint>
#include <vector>

#include "font_source.h"

namespace fontc {

using Record = std::array<int32_t, 32>;

std::vector<Record> lay_out(const Font& font);

}  // namespace fontc
