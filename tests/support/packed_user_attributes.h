#pragma once
// User attributes as a schematic database stores them: one packed list of
// comparison attributes (texts of value type 0), cut into the attribute
// records of at most 20 words that the element's SCATTR members hold.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"

namespace krv::testing {

inline void pack_counted_text(std::vector<int32_t>& words, std::string_view text) {
    const std::size_t n = (text.size() + 3) / 4;
    words.push_back(static_cast<int32_t>(n));
    for (std::size_t w = 0; w < n; ++w) {
        uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t at = 4 * w + i;
            const auto c = at < text.size() ? static_cast<unsigned char>(text[at]) : 0U;
            bits |= static_cast<uint32_t>(c) << (24 - 8 * i);
        }
        words.push_back(static_cast<int32_t>(bits));
    }
}

inline std::vector<int32_t> packed_user_attributes(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<int32_t> words{kPackedAttributeListMarker, 1, 0, kTextNameSet, kComparisonSet,
                               static_cast<int32_t>(pairs.size())};
    for (const auto& [key, value] : pairs) {
        pack_counted_text(words, key);
        pack_counted_text(words, value);
        words.push_back(0);
    }
    return words;
}

// The packed words as the records' texts of a content file, one
// "SCATTR SCATTW (...)" line each.
inline std::string attribute_record_lines(const std::vector<int32_t>& words, std::string_view indent) {
    std::string lines;
    for (std::size_t at = 0; at < words.size(); at += 20) {
        lines += std::string(indent) + "SCATTR  SCATTW (";
        for (std::size_t i = at; i < std::min(words.size(), at + 20); ++i)
            lines += (i == at ? "" : " ") + std::to_string(words[i]);
        lines += ")\n";
    }
    return lines;
}

}  // namespace krv::testing
