// A token's value words as the token array holds them, and back: a word is
// its letter count and the letters packed four to a word (the first letter in
// the most significant byte); texts are one character per word; references,
// fractions and times two words; element types and attributes their code.
#include <algorithm>
#include <array>

#include "module/sp/input_records.h"
#include "module/sp/scanner.h"
#include "module/sp/scanner_values.h"

namespace krv {

namespace {

// Visits the text buffer that holds a class's value; false when none does.
template <typename Visit>
bool with_text_buffer(int32_t token_class, Visit&& visit) {
    ScannerValues& values = scanner_values();
    switch (token_class) {
        case kClassSdigit:
        case kClassText:
        case kClassSfeet:
        case kClassXdigit:
        // These five classes share the number buffer, so setting a value for one overwrites what
        // another left there.
        case kClassXfeet: visit(values.number); return true;
        case kClassName: visit(values.name); return true;
        case kClassUnderscoreName: visit(values.underscore); return true;
        case kClassPointName: visit(values.point); return true;
        case kClassLocalVariable:
        case kClassGlobalVariable: visit(values.variable); return true;
        default: return false;
    }
}

bool is_attribute_class(int32_t token_class) {
    // The reference UDA class and the range up to 49 share the single attribute word.
    return token_class == kClassReferenceUda || (token_class >= kClassAnyAttribute && token_class <= 49);
}

// The two-word value of a class, or null.
std::array<int32_t, 2>* pair_of(int32_t token_class) {
    ScannerValues& values = scanner_values();
    switch (token_class) {
        // The pointer leads into the shared scanner values, so CISETV changes them by writing
        // through it.
        case kClassReference: return &values.reference;
        case kClassSfract:
        case kClassXfract: return &values.fraction;
        case kClassTime: return &values.time;
        default: return nullptr;
    }
}

constexpr int32_t kLettersPerWord = 4;

// Rounds up: 5 letters need (5 + 3) / 4 = 2 words, 4 need 1 and 0 need none.
int32_t packed_word_count(int32_t letters) { return (letters + kLettersPerWord - 1) / kLettersPerWord; }

// Value words of the word buffer: its count, then the packed letters.
int32_t pack_word(std::span<int32_t> words) {
    const ValueText<kWordLetters>& word = scanner_values().word;
    words[0] = word.length;
    return 1 + pack_letters(word.view(), words.subspan(1));
}

// A file name longer than an element name: its negative length, then its
// characters packed as a word's letters are, so that it fits the token array.
int32_t pack_file_name(std::span<int32_t> words) {
    const ValueText<kFileNameCharacters>& name = scanner_values().name;
    // The minus sign is what unpack_file_name recognises this form by. A name of 60 characters
    // gives -60 and 15 packed words, so 16 is returned.
    words[0] = -name.length;
    return 1 + pack_letters(name.view(), words.subspan(1));
}

bool unpack_file_name(std::span<const int32_t> value) {
    if (value.empty() || value[0] >= 0) return false;
    ValueText<kFileNameCharacters>& name = scanner_values().name;
    // The length kept is the number of letters restored, which is smaller than the header's count
    // when the words or the buffer run out.
    name.length = unpack_letters(value.subspan(1), -value[0], name.text);
    return true;
}

}  // namespace

// The caller must supply room for the packed words, as the size of words is not checked. Codes 65
// to 69 become 0x41424344 and 0x45000000, and 2 is returned.
int32_t pack_letters(std::span<const int32_t> letters, std::span<int32_t> words) {
    const auto count = static_cast<int32_t>(letters.size());
    const int32_t packed = packed_word_count(count);
    for (int32_t w = 0; w < packed; ++w) {
        uint32_t value = 0;
        for (int32_t k = 0; k < kLettersPerWord; ++k) {
            const int32_t i = w * kLettersPerWord + k;
            // Only the low byte of a letter survives, and places past the last letter are filled
            // with zero.
            const uint32_t letter = i < count ? static_cast<uint32_t>(letters[static_cast<std::size_t>(i)]) & 0xffu : 0u;
            value = (value << 8) | letter;
        }
        words[static_cast<std::size_t>(w)] = static_cast<int32_t>(value);
    }
    return packed;
}

// Padding zeros are not recognised as an end, so count alone says how many letters are real. It is
// clamped to what both spans can hold, and a negative count gives 0.
int32_t unpack_letters(std::span<const int32_t> words, int32_t count, std::span<int32_t> letters) {
    const auto room = static_cast<int32_t>(std::min(letters.size(), words.size() * kLettersPerWord));
    const int32_t n = std::clamp(count, 0, room);
    for (int32_t i = 0; i < n; ++i) {
        const auto packed = static_cast<uint32_t>(words[static_cast<std::size_t>(i / kLettersPerWord)]);
        // The first letter sits highest: letter 4 is in word 1 with shift 24, letter 5 in the same
        // word with shift 16.
        const int shift = 8 * (kLettersPerWord - 1 - i % kLettersPerWord);
        letters[static_cast<std::size_t>(i)] = static_cast<int32_t>((packed >> shift) & 0xffu);
    }
    return n;
}

// Returns how many words were written, 0 for a class without a value; words past that count stay
// untouched, and CISTOR passes on only the counted ones.
[[gnu::hot]] int32_t token_value_words(int32_t token_class, std::span<int32_t, kMaxTokenValueWords> words) {
    int32_t count = 0;
    const auto copy_text = [&](const auto& buffer) {
        // Nothing is checked here, so the buffer's length must fit in kMaxTokenValueWords.
        std::copy_n(buffer.text.begin(), buffer.length, words.begin());
        count = buffer.length;
    };
    if (token_class == kClassWord) {
        // This test has to come before the text buffers, which also accept kClassName and would
        // copy a long name one character per word.
        count = pack_word(words);
    } else if (token_class == kClassName && scanner_values().name.length > kNameCharacters) {
        count = pack_file_name(words);
    } else if (with_text_buffer(token_class, copy_text)) {
        // copied
    } else if (const auto* pair = pair_of(token_class)) {
        words[0] = (*pair)[0];
        words[1] = (*pair)[1];
        count = 2;
    } else if (token_class == kClassElementType) {
        words[0] = scanner_values().element_type;
        count = 1;
    } else if (is_attribute_class(token_class)) {
        words[0] = scanner_values().attribute;
        count = 1;
    }
    return count;
}

[[gnu::hot]] void CISETV(int32_t token_class, int32_t length, std::span<const int32_t> value) {
    // Words are not handled here; CICURT unpacks them itself.
    if (token_class <= kClassWord) return;
    const auto available = static_cast<int32_t>(value.size());
    const int32_t n = std::clamp(length, 0, available);
    // A name in plain text form makes this return false and is copied as text below.
    if (token_class == kClassName && unpack_file_name(value.first(static_cast<std::size_t>(n)))) return;
    if (with_text_buffer(token_class, [&](auto& buffer) {
            buffer.length = std::min<int32_t>(n, static_cast<int32_t>(buffer.text.size()));
            std::copy_n(value.begin(), buffer.length, buffer.text.begin());
        })) {
        return;
    }
    if (auto* pair = pair_of(token_class)) {
        // A record with fewer than two words leaves the old pair whole instead of half replaced.
        if (n >= 2) *pair = {value[0], value[1]};
    } else if (token_class == kClassElementType) {
        if (n >= 1) scanner_values().element_type = value[0];
    } else if (is_attribute_class(token_class)) {
        if (n >= 1) scanner_values().attribute = value[0];
    }
}

[[gnu::hot]] void CICURT(int32_t token_class, int32_t length, std::span<const int32_t> value) {
    // While a restore is owed, a record that ci_owe_token_record accepts leaves the scanner values
    // unchanged here.
    if (ci_restore_owed() != nullptr && ci_owe_token_record(token_class, length, value)) return;
    scanner_values().token_class = token_class;
    if (token_class > kClassWord) {
        CISETV(token_class, length, value);
        return;
    }
    // Classes below kClassWord have only their class recorded, and an empty word record leaves the
    // old word in place.
    if (token_class != kClassWord || length < 1 || value.empty()) return;
    ValueText<kWordLetters>& word = scanner_values().word;
    // At least 1 after the check above, so words - 1 below cannot wrap around.
    const auto words = static_cast<std::size_t>(std::min<int32_t>(length, static_cast<int32_t>(value.size())));
    word.length = unpack_letters(value.subspan(1, words - 1), value[0], word.text);
}

}  // namespace krv
