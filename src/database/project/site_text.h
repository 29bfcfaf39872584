#pragma once
// The site or company text of the installation that the module's "about"
// listing shows: one shared record of up to 120 characters, empty until it is
// stored.
// Implemented in site_text.cpp.
#include <cstdint>
#include <span>
#include <string>

namespace krv {

inline constexpr std::size_t kSiteTextLength = 120;

struct SiteTextRecord {
    std::string text;  // at most 120 characters
};
SiteTextRecord& site_text();

// The stored text blank-padded into the first width characters of the field,
// and its length there.
void UQCOMP(std::span<char> text, int32_t width, int32_t& length);

}  // namespace krv
