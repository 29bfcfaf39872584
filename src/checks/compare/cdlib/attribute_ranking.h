#pragma once
// The ranking of the attribute names two chunks share: how differently each
// name's values are spread over the chunks' objects, plus a preset weight.
// Tables hold texts as one character code per word, blank-padded to 120.
// Implemented in attribute_ranking.cpp and value_histograms.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kRankTextWords = 120;
using RankText = std::array<int32_t, kRankTextWords>;
RankText rank_text(std::string_view text);

// The ranking table: after CDRANK each record's key is its ranking key (one
// word) and its data the name, ascending.
void CDRANK(int32_t ref_chunk, int32_t target_chunk, int32_t& ranking, int32_t& status);
void CDGATL(int32_t graph, int32_t& lists, int32_t& status);
void CDGANL(int32_t lists, int32_t& names, int32_t& status);
void CDGCNL(int32_t first, int32_t second, int32_t& common, int32_t& status);
void CDSHUP(int32_t common, int32_t& ranking, int32_t& multiplier, int32_t& status);
void CDCLAS(int32_t lists_a, int32_t lists_b, std::span<const int32_t, kRankTextWords> name, int32_t& score,
            int32_t& status);
void CDGALT(int32_t lists, std::span<const int32_t, kRankTextWords> name, int32_t& values, int32_t& status);

// The name of ranking record k (after CDRANK).
void ranked_name(int32_t ranking, int32_t k, std::array<char, kRankTextWords>& name, int32_t& status);
// The attribute-list list's copies released, then the list.
void release_attribute_lists(int32_t lists);
// The engine area the driver's and the matcher's lists live in.
int32_t comparison_engine_area();

}  // namespace krv
