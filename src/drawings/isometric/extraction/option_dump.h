#pragma once
// The option dump at the start of every run that writes a transfer file:
// the ten option header records, the banner with the transfer version, the
// names of the files the drawing module reads and writes, the title, key and
// user sheet texts, the table records and the symbol keys, all into output
// section 1.
// Implemented in option_dump.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The banner's product line and the transfer version the drawing module
// reads its layout by; the text transfer file finds the version there.
inline constexpr std::string_view kTransferProductLine = "SOLTIRA MUVO";
inline constexpr std::string_view kTransferVersion = "11.3";
inline constexpr int32_t kBannerKind = -5;

void DUMPOP();
// One symbol key (25 words, word k at index k - 1) and its library entries.
void SKEYOP(std::span<const int32_t> definition);

}  // namespace krv
