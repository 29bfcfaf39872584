/*
 * Holds the one shared text record, created at the first site_text call, and copies it into
 * fixed-width fields.
 */
#include "database/project/site_text.h"

#include <algorithm>
#include <string_view>

#include "system/text/fixed_text.h"

namespace krv {

SiteTextRecord& site_text() {
    static SiteTextRecord record;
    return record;
}

void UQCOMP(std::span<char> text, int32_t width, int32_t& length) {
    // A negative width counts as 0, and width 200 on an 80-character span fills 80.
    const std::span<char> field = text.first(std::min(text.size(), static_cast<std::size_t>(std::max(width, 0))));
    const std::string_view stored = std::string_view(site_text().text).substr(0, kSiteTextLength);
    put_padded(field, stored);
    length = static_cast<int32_t>(std::min(field.size(), stored.size()));
}

}  // namespace krv
