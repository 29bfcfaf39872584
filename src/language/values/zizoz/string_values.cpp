// STRING values as the methods see them: one character code a word, a
// double-byte character one code, whatever escaped form the engine keeps in
// the multibyte character mode.
#include <algorithm>
#include <array>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_library.h"
#include "language/values/zizoz/value_operands.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

// The size of the buffers for the escaped form, which bounds a text in the multibyte mode on its
// way in and out.
constexpr std::size_t kConvertedWords = 256;

// The part of the text its length covers: a negative length gives nothing, and one beyond the span
// gives the whole span.
std::span<const int32_t> given(std::span<const int32_t> text, int32_t length) {
    return text.first(std::min(text.size(), static_cast<std::size_t>(std::max(length, 0))));
}

// The same limits for a buffer to be written, so a stated size larger than the span cannot lead to
// writes past it.
std::span<int32_t> room(std::span<int32_t> text, int32_t text_length) {
    return text.first(std::min(text.size(), static_cast<std::size_t>(std::max(text_length, 0))));
}

// The codes in the form the engine keeps: escaped in the multibyte mode.
template <typename Store>
void store_codes(std::span<const int32_t> codes, Store store) {
    // Outside the multibyte mode the codes are already the stored form and go on without a copy.
    if (UQMBYT() <= 0) return store(codes);
    std::array<int32_t, kConvertedWords> escaped{};
    // The count that comes back is held within the buffer before it is used as a size.
    const int32_t n = std::clamp(CHMB6T(codes, escaped), 0, static_cast<int32_t>(kConvertedWords));
    store(std::span<const int32_t>(escaped).first(static_cast<std::size_t>(n)));
}

// The kept form read and turned into codes in the multibyte mode.
template <typename Read>
bool read_codes(std::span<int32_t> text, int32_t& length, Read read) {
    length = 0;
    // Here the reader fills the caller's buffer directly, and its answer is the answer of the
    // whole call.
    if (UQMBYT() <= 0) return read(text, length);
    std::array<int32_t, kConvertedWords> escaped{};
    int32_t count = 0;
    // The escaped form is read into a buffer of its own because its words are not yet codes. A
    // failed read leaves length at 0 and the caller's text untouched.
    if (!read(std::span<int32_t>(escaped), count)) return false;
    const std::span<const int32_t> kept(escaped.data(), static_cast<std::size_t>(std::clamp(count, 0, 256)));
    // The length returned counts codes after conversion, not the stored words that were read.
    length = CHMBT6(kept, text.first(std::min(text.size(), kConvertedWords)));
    return true;
}

}  // namespace

// Writes codes to a STRING variable; the lambda receives them in the stored form, so its length
// can differ from the one given.
void NXSFSV(int32_t token, std::span<const int32_t> text, int32_t length) {
    const NxTrace trace("NXSFSV");
    store_codes(given(text, length), [&](std::span<const int32_t> words) {
        ZEKSSV(token, words, static_cast<int32_t>(words.size()));
    });
}

bool NXGFSV(int32_t token, std::span<int32_t> text, int32_t text_length, int32_t& length) {
    const NxTrace trace("NXGFSV");
    return read_codes(room(text, text_length), length, [&](std::span<int32_t> words, int32_t& count) {
        return ZEKGSV(token, words, static_cast<int32_t>(words.size()), count);
    });
}

void NXSFOS(int32_t token, std::string_view member, int32_t member_length, std::span<const int32_t> text,
            int32_t length) {
    const NxTrace trace("NXSFOS");
    // Only the first member_length characters name the member; a negative length gives an empty
    // name and a longer one the whole view.
    const std::string_view name = member.substr(0, static_cast<std::size_t>(std::max(member_length, 0)));
    store_codes(given(text, length), [&](std::span<const int32_t> words) {
        ZEKSOS(token, name, words, static_cast<int32_t>(words.size()));
    });
}

bool NXGFOS(int32_t token, std::string_view member, int32_t member_length, std::span<int32_t> text,
            int32_t text_length, int32_t& length) {
    const NxTrace trace("NXGFOS");
    const std::string_view name = member.substr(0, static_cast<std::size_t>(std::max(member_length, 0)));
    // The same reading path as NXGFSV, with a member of an object as the source instead of the
    // variable itself.
    return read_codes(room(text, text_length), length, [&](std::span<int32_t> words, int32_t& count) {
        return ZEKGOS(token, name, words, static_cast<int32_t>(words.size()), count);
    });
}

}  // namespace krv
