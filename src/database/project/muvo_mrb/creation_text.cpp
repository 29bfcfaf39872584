/*
 * Collects user, time, date, system, node and program banner through system queries into one text,
 * cuts it to a fixed limit and packs it into the caller's words.
 */
#include "database/project/muvo_mrb/creation_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "system/process/banner.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"
#include "system/text/word_packing.h"

namespace krv {

namespace {

constexpr std::size_t kDescriptionCharacters = 1024;

// The result is a view into the buffer, not a copy, so it must be used before the buffer is filled
// again.
template <std::size_t N>
std::string_view field_text(const std::array<char, N>& field) {
    return trim_right(std::string_view(field.data(), field.size()));
}

// Each piece follows the text so far without its trailing blanks.
void append(std::string& text, std::string_view piece) {
    text.resize(trim_right(text).size());
    text += piece;
}

}  // namespace

void DBCRTX(std::span<int32_t> words, int32_t capacity, int32_t& count) {
    // Shared by four queries; each answer is appended before the next query overwrites it.
    std::array<char, 32> field{};
    std::string text;
    SYUSER(field);
    append(text, field_text(field));
    append(text, " at ");
    std::array<char, 8> clock{};
    SYCLCK(clock);
    append(text, field_text(clock));
    append(text, " on ");
    std::array<char, 16> date{};
    SYDATE(date);
    append(text, field_text(date));
    append(text, " using ");
    SYOSNM(field);
    append(text, field_text(field));
    append(text, " ");
    SYINFO("VERSION", field);
    append(text, field_text(field));
    append(text, " on ");
    SYINFO("NODENAME", field);
    append(text, field_text(field));
    append(text, " with ");
    std::array<char, 256> banner{};
    int32_t banner_length = 0;
    UQBANR(1, banner, banner_length);
    // A negative banner length counts as 0, as the cast would turn it into a huge size.
    append(text, std::string_view(banner.data(), static_cast<std::size_t>(std::max(banner_length, 0))));
    if (text.size() > kDescriptionCharacters) {
        text.resize(kDescriptionCharacters);
    }
    // The smaller limit wins: capacity 300 with 256 words leaves 256, and a negative capacity
    // leaves none, so count is 0 and nothing is packed.
    const std::size_t room = std::min(static_cast<std::size_t>(std::max(capacity, 0)), words.size());
    count = room == 0 ? 0 : PACKTX(text, words.first(room));
}

}  // namespace krv
