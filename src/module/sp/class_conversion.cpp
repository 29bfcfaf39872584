// Class tests of the graph interpreter that a token passes by conversion: a
// word taken as an element type or an attribute through the dictionary, an
// expanded star as the star class, and the attribute classes that include
// one another.
#include <algorithm>
#include <array>

#include "database/dictionary/attlib.h"
#include "module/sp/scanner.h"
#include "module/sp/scanner_values.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

// The dictionary properties that let an element type or a schema attribute
// be named in commands; trace flag 8 lets every one through.
constexpr int32_t kCommandElementType = name_code("VISI");
constexpr int32_t kCommandAttribute = name_code("QSET");
static_assert(kCommandElementType == 722704 && kCommandAttribute == 929276);

constexpr int32_t kLastSchemaAttributeClass = 39;
constexpr int32_t kLastAttributeClass = 49;

bool any_property_accepted() { return trace_flag<kNumberingValuesFlag>() != 0; }

// The word as the dictionary looks it up: its letters in upper case.
struct UpperWord {
    std::array<int32_t, kWordLetters> letters{};
    int32_t length = 0;

    explicit UpperWord(std::span<const int32_t> text) {
        length = static_cast<int32_t>(std::min(text.size(), letters.size()));
        for (int32_t i = 0; i < length; ++i) {
            const int32_t c = text[static_cast<std::size_t>(i)];
            letters[static_cast<std::size_t>(i)] = c >= 'a' && c <= 'z' ? c - 32 : c;
        }
    }
    std::span<const int32_t> view() const { return std::span<const int32_t>(letters).first(static_cast<std::size_t>(length)); }
};

bool element_type_of(std::span<const int32_t> text) {
    const UpperWord word(text);
    int32_t code = 0;
    bool found = false;
    ATNSYN(word.view(), word.length, code, found);
    if (!found) return false;
    bool allowed = false;
    int32_t status = 0;
    ATNLOG(code, kCommandElementType, allowed, status);
    if (!(status == 0 && allowed) && !any_property_accepted()) return false;
    scanner_values().element_type = code;
    return true;
}

bool attribute_of(int32_t wanted, std::span<const int32_t> text) {
    const UpperWord word(text);
    int32_t code = 0;
    int32_t kind = 0;
    bool found = false;
    ATASYN(word.view(), word.length, code, kind, found);
    if (!found) return false;
    if (wanted <= kLastSchemaAttributeClass && !any_property_accepted()) {
        bool allowed = false;
        int32_t status = 0;
        ATALOG(code, kCommandAttribute, allowed, status);
        if (status != 0 || !allowed) return false;
    }
    if (wanted % 10 != 0 && wanted % 10 != kind) return false;
    scanner_values().attribute = code;
    return true;
}

}  // namespace

[[gnu::hot]] bool CICLAS(int32_t wanted, int32_t token_class, std::span<const int32_t> text) {
    if (wanted == kClassStar && token_class == kClassName) return !text.empty() && text[0] == '*';
    if (token_class == kClassWord) {
        // Only these two conversions take a word (ci_word_may_pass).
        if (wanted == kClassElementType) return element_type_of(text);
        if (wanted >= kClassAnyAttribute && wanted <= kLastAttributeClass) return attribute_of(wanted, text);
    }
    if (wanted == kClassAnyAttribute && token_class > kClassAnyAttribute && token_class <= kLastSchemaAttributeClass)
        return true;
    if (wanted == kClassAnyAttributeAtAll && token_class > kClassAnyAttribute && token_class <= kLastAttributeClass)
        return true;
    if (token_class >= kClassAnyAttribute && token_class <= kLastSchemaAttributeClass && wanted == token_class + 10)
        return true;
    if (token_class == kClassReferenceUda)
        return wanted == kClassAnyAttribute || wanted == 35 || wanted == kClassAnyAttributeAtAll || wanted == 45;
    return false;
}

bool ci_word_may_pass(int32_t wanted) {
    return wanted == kClassWord || wanted == kClassElementType ||
           (wanted >= kClassAnyAttribute && wanted <= kLastAttributeClass);
}

bool ci_class_may_pass(int32_t wanted, int32_t token_class) {
    // Only a name's first character and a word's letters matter beyond the
    // two classes.
    if (token_class == wanted || token_class == kClassWord) return true;
    if (wanted == kClassStar && token_class == kClassName) return true;
    return CICLAS(wanted, token_class, {});
}

}  // namespace krv
