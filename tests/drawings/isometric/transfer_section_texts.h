#pragma once
// The records of an output section read back for checks: the text records
// as (kind, text) in order, the 14-word records passed over.
#include <string>
#include <utility>
#include <vector>

#include "drawings/isometric/extraction/transfer_file.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {

inline std::vector<std::pair<int32_t, std::string>> section_texts(int32_t section, std::size_t from = 0) {
    std::vector<std::pair<int32_t, std::string>> texts;
    const std::span<int32_t> words = HQIXIR(ISOSEC(section));
    std::size_t at = from;
    while (at < words.size()) {
        if (words[at] >= 0) {
            at += kIsoRecordWords;
            continue;
        }
        const auto n = static_cast<std::size_t>(words[at + 1]);
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[at + 2 + i]));
        texts.emplace_back(words[at], text);
        at += 2 + n;
    }
    return texts;
}

}  // namespace krv::testing
