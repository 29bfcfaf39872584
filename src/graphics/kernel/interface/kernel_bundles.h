#pragma once
// The interface routines of attribute bundles and device attribute tables:
// bundles of a device defined from keyword texts (colour, width, line
// picture and pattern, pixel pattern, hatch, scale, text quality, glyph,
// boxing) and described back as text, the device's primitive attributes,
// and the entries of the device attribute tables (line pictures, line
// patterns, hatches, glyphs, boxing rules) with the hatch inquiry.
// Implemented in bundle_routines.cpp, table_routines.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

void GDFPRN(int32_t device, std::string_view kind, int32_t bundle, std::string_view attributes);
void GQUDPR(int32_t device, std::string_view kind, int32_t bundle, std::span<char> text);
void GDFDPA(int32_t device, std::string_view text);

void GDFLPI(int32_t entry, std::string_view text);
void GDFLPA(int32_t entry, std::string_view text);
void GDFHAT(int32_t entry, std::string_view text);
void GDFGLY(int32_t entry, std::string_view text);
void GDFBOX(int32_t entry, std::string_view text);
void GQUHAT(int32_t entry, std::string_view keyword, int32_t& value);

}  // namespace krv
