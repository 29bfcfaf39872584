/*
 * Hands command actions the values kept in the shared scanner_values() record and keeps no state
 * of its own. The character getters run through two templates, one giving a code per word, the
 * other narrowing each code to a char. The name codes are worked out from the word at each call,
 * while pairs and single codes are copied straight out. The setters write into the same record, so
 * a later getter sees the changed value. An action should therefore take what it needs before the
 * record is filled again.
 */
#include "module/sp/token_accessors.h"

#include <algorithm>

#include "module/sp/input_processor.h"
#include "module/sp/scanner_values.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

template <int32_t Capacity>
int32_t copy_array(const ValueText<Capacity>& value, std::span<int32_t> array) {
    const std::span<const int32_t> text = value.view();
    std::copy_n(text.begin(), std::min(text.size(), array.size()), array.begin());
    // The whole length is answered even when the copy was cut: 12 characters into an array of 8
    // copy 8 and return 12, so callers must bound their own loops by the array's size.
    return value.length;
}

// The characters go into the start of the field; what lies beyond them stays
// as the caller had it.
template <int32_t Capacity>
int32_t copy_text(const ValueText<Capacity>& value, std::span<char> field) {
    const std::span<const int32_t> text = value.view();
    const std::size_t n = std::min(text.size(), field.size());
    for (std::size_t i = 0; i < n; ++i) field[i] = static_cast<char>(text[i]);
    return value.length;
}

}  // namespace

int32_t TKNUMA(std::span<int32_t> array) { return copy_array(scanner_values().number, array); }

int32_t TKNUMT(std::span<char> text) {
    const auto& number = scanner_values().number;
    if (number.length == 0) {
        // copy_text writes nothing for an empty number, which would leave an earlier number
        // standing in the field. Characters beyond kNumberCharacters keep their contents.
        std::fill_n(text.begin(), std::min<std::size_t>(text.size(), kNumberCharacters), ' ');
        return 0;
    }
    return copy_text(number, text);
}

int32_t TKWRDA(std::span<int32_t> array) { return copy_array(scanner_values().word, array); }
int32_t TKWRDT(std::span<char> text) { return copy_text(scanner_values().word, text); }

int32_t TKWRDH() {
    const auto& word = scanner_values().word;
    int32_t code = 0;
    HSHPK4(word.view(), word.length, code);
    return code;
}

int32_t TKWRD6() {
    const auto& word = scanner_values().word;
    int32_t code = 0;
    HSHPK6(word.view(), word.length, code);
    return code;
}

int32_t TKNAMA(std::span<int32_t> array) { return copy_array(scanner_values().name, array); }
int32_t TKNAMT(std::span<char> text) { return copy_text(scanner_values().name, text); }
int32_t TKUNDA(std::span<int32_t> array) { return copy_array(scanner_values().underscore, array); }
int32_t TKUNDT(std::span<char> text) { return copy_text(scanner_values().underscore, text); }
int32_t TKVNMA(std::span<int32_t> array) { return copy_array(scanner_values().variable, array); }
int32_t TKVNMT(std::span<char> text) { return copy_text(scanner_values().variable, text); }
int32_t TKDNMA(std::span<int32_t> array) { return copy_array(scanner_values().point, array); }
int32_t TKDNMT(std::span<char> text) { return copy_text(scanner_values().point, text); }

void TKREFN(std::array<int32_t, 2>& pair) { pair = scanner_values().reference; }

void TKFRAC(int32_t& numerator, int32_t& denominator) {
    numerator = scanner_values().fraction[0];
    denominator = scanner_values().fraction[1];
}

void TKTIME(std::array<int32_t, 2>& pair) { pair = scanner_values().time; }

int32_t TKCLAS() { return scanner_values().token_class; }

int32_t TKTYPE() { return scanner_values().element_type; }
// Reads the same cell as TKTYPE, so a TKSTYP call changes what both answer.
int32_t TKTYP2() { return scanner_values().element_type; }
void TKSTYP(int32_t code) { scanner_values().element_type = code; }
int32_t TKATTR() { return scanner_values().attribute; }
void TKSATT(int32_t code) { scanner_values().attribute = code; }
int32_t TKACX() { return scanner_values().attribute_context; }
void TKSACX(int32_t code) { scanner_values().attribute_context = code; }

void TKQUEU(std::string_view text, int32_t flags) { CIQUEU(text, flags); }

}  // namespace krv
