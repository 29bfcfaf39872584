/*
 * Packs a name into an integer code and turns a code back into a fixed-width text field.
 */
#include "runtime/trace/muvo_hash.h"

#include <algorithm>
#include <array>

#include "support/narrow.h"
#include "system/text/name_codes.h"

MUVO_Hash::MUVO_Hash(std::string_view name, bool colon_keys)
    : code_(colon_keys ? krv::pack_name_or_key(name) : krv::pack_name(name)) {}

std::string MUVO_Hash::Text(int width) const {
    const auto field = static_cast<std::size_t>(width > 0 ? width : krv::kPlainNameLength);
    if (!IsValid()) return std::string(field, '*');
    std::string text;
    if (code_ == krv::kNoNameCode) {
        text = "NULL";
    } else {
        std::array<int32_t, krv::kPlainNameLength> words{};
        // Width 10 still generates only six characters, and the resize below adds four blanks.
        const auto generated = krv::narrow<int32_t>(std::min<std::size_t>(field, words.size()));
        int32_t length = 0;
        krv::HSHTXT(code_, words, generated, length);
        if (length == 0) return std::string(field, '*');
        for (int32_t i = 0; i < generated; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    }
    // The resize also cuts: in a field of width 3 the "NULL" of code 0 becomes "NUL".
    text.resize(field, ' ');
    return text;
}
