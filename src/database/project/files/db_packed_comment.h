#pragma once
// A session comment as the kernel's extract operations take it: packed four
// characters to a word.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "database/kernel/interface/attribute_call_values.h"
#include "system/text/word_packing.h"

struct DB_PackedComment {
    std::array<int32_t, krv::kDbTextWords> words{};
    int32_t count = 0;
    explicit DB_PackedComment(std::string_view text) : count(krv::PACKTX(text, words)) {}
    std::span<const int32_t> used() const { return {words.data(), static_cast<std::size_t>(count)}; }
};
