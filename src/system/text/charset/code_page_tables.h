#pragma once
// The tables behind the code-page conversions. They are generated once from the
// published mappings (code_page_tables.cpp, tools/codepages/) and only read here.
#include <cstdint>

namespace krv::code_page_tables {

// Unicode values of the codes 128..255 of the single-byte code pages, in the
// order ISO 8859-2..10, ISO 8859-13..16, Windows 1250..1258; 0 where the page
// has no character.
inline constexpr int kSingleByteTableCount = 22;
extern const uint16_t single_byte_unicode[kSingleByteTableCount][128];

// Maps of the codes 128..255 between the internal single-byte code page (ISO
// 8859-2, ISO 8859-5) and the local one (Windows 1250, Windows 1251).
extern const uint8_t hungarian_to_local[128];
extern const uint8_t hungarian_to_internal[128];
extern const uint8_t russian_to_local[128];
extern const uint8_t russian_to_internal[128];

// A double-byte code page: for each byte a Unicode value, -99999 for none, or
// the negated row (1-based) of a lead byte; each row holds the Unicode values of
// the trail bytes first_trail..last_trail, 0 where the pair is no character.
struct DoubleByteTable {
    const int32_t* single;
    const uint16_t* rows;
    int32_t row_count;
    int32_t first_trail;
    int32_t last_trail;
};
extern const DoubleByteTable cp932;
extern const DoubleByteTable cp936;
extern const DoubleByteTable cp949;
extern const DoubleByteTable cp950;

}  // namespace krv::code_page_tables
