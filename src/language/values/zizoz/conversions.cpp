// BOOLEAN, REAL and STRING as constructors and as methods: the conversions
// between the value types. Numbers travel as text through single precision,
// an exponent written "EX" so that REAL knows it again.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/real_checks.h"
#include "language/values/zizoz/value_operands.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

// The result and the value converted: in the constructor case token 1 is
// the result and token 2 the value, otherwise a new temporary of the type
// is the result and token 1 the value (0 when there is nothing to convert).
// The value is written into the variable token 1 stands for, but the token
// answered is token 1 as given: a function's argument refers to its caller's
// variable, whose own token the function's store does not hold.
struct Conversion {
    ZEKVariable* result = nullptr;
    int32_t token = 0;  // the result's token, as the caller knows it
    int32_t source = 0;
    std::size_t next = 1;  // the first further argument
};

Conversion conversion_of(std::span<const int32_t> tokens, int32_t type_code, std::string_view type) {
    Conversion conversion;
    ZEKVariable* first = tokens.empty() ? nullptr : nx_variable(tokens[0]);
    if (first != nullptr && first->typeCode() == type_code) {
        conversion.result = first;
        conversion.token = tokens[0];
        conversion.source = tokens.size() > 1 ? tokens[1] : 0;
        conversion.next = 2;
        return conversion;
    }
    conversion.token = nx_new_unset(type);
    conversion.result = nx_variable(conversion.token);
    conversion.source = tokens.empty() ? 0 : tokens[0];
    return conversion;
}

bool all_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool leading_part(std::string_view text, std::string_view word) { return text.size() <= word.size() && word.starts_with(text); }

bool whole_word(std::string_view text, std::string_view word) {
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1) == word;
}

// 1 TRUE, 0 FALSE, -1 neither.
int32_t logical_of(std::string_view text) {
    if (leading_part(text, "TRUE") || leading_part(text, "YES") || whole_word(text, "ON")) return 1;
    if (leading_part(text, "FALSE") || leading_part(text, "NO") || whole_word(text, "OFF")) return 0;
    return -1;
}

int32_t text_error(int32_t message, const std::string& text) {
    zek_set_message_name(1, text);
    return NXERR(2, message);
}

// The value rounded to single precision and written by the format word.
std::string formatted(double value, std::string_view format) {
    std::array<char, kNxTextLimit> field{};
    std::fill(field.begin(), field.end(), ' ');
    const int32_t used = SYFMTR(static_cast<float>(value), format, field);
    std::string_view text(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(used, 0, kNxTextLimit)));
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string single_real_text(double value) {
    std::string text = formatted(value, " ");
    if (const std::size_t e = text.find('E'); e != std::string::npos) {
        text.insert(e + 1, 1, 'X');
    } else if (text.find('.') != std::string::npos) {
        while (text.ends_with('0')) text.pop_back();
        if (text.ends_with('.')) text.pop_back();
    }
    return text;
}

std::string real_text(double value, std::string format) {
    std::replace_if(format.begin(), format.end(), [](char c) { return c == 'D' || c == 'd'; }, 'F');
    if (format.empty()) format = " ";
    std::string text = formatted(value, format);
    const std::size_t point = text.find('.');
    if (point != std::string::npos && point + 1 == text.size()) text.pop_back();
    return text;
}

int32_t set_text(const Conversion& conversion, std::string_view text) {
    conversion.result->setValue(std::string(text.substr(0, kNxTextLimit)));
    return conversion.token;
}

// STRING of a value of a type without its own conversion here: what its
// dereference gives, or its type name.
int32_t text_of_object(const Conversion& conversion, int32_t source) {
    int32_t value = 0;
    if (ZEKDRF(source, value) && value != 0) {
        if (nx_type_name(value) == "ERROR") return value;
        int32_t text = 0;
        const std::array<int32_t, 1> arguments{value};
        if (ZEKMIN("STRING", arguments, 1, text) == 1 && text != 0) return text;
    }
    return set_text(conversion, nx_type_name(source));
}

}  // namespace

int32_t NXBOOL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXBOOL");
    const Conversion conversion = conversion_of(tokens, zek_type::boolean, "BOOLEAN");
    if (conversion.result == nullptr) return 0;
    ZEKVariable& result = *conversion.result;
    double real = 0.0;
    std::string text;
    if (nx_real_value(conversion.source, real)) {
        result.setBool(real != 0);
    } else if (nx_string_value(conversion.source, text) && !all_blank(text)) {
        const int32_t logical = logical_of(text);
        if (logical < 0) return text_error(775, text);
        result.setBool(logical == 1);
    }
    return conversion.token;
}

int32_t NXREAL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXREAL");
    const Conversion conversion = conversion_of(tokens, zek_type::real, "REAL");
    if (conversion.result == nullptr) return 0;
    ZEKVariable& result = *conversion.result;
    bool logical = false;
    std::string text;
    if (nx_boolean_value(conversion.source, logical)) {
        result.setReal(logical ? 1.0 : 0.0);
    } else if (nx_string_value(conversion.source, text) && !all_blank(text)) {
        // The number must fill the text: anything after it but blanks is no number.
        std::string number(zek_trimmed(text.substr(text.find_first_not_of(' '))));
        if (number.find(' ') != std::string::npos) return text_error(441, text);
        if (const std::size_t marker = number.find("EX"); marker != std::string::npos) number.erase(marker + 1, 1);
        float value = 0.0F;
        if (!TXTTOR(number, value)) return text_error(441, text);
        result.setReal(static_cast<double>(value));
    }
    return conversion.token;
}

int32_t NXSTRG(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSTRG");
    const Conversion conversion = conversion_of(tokens, zek_type::string, "STRING");
    if (conversion.result == nullptr) return 0;
    const ZEKVariable* source = nx_variable(conversion.source);
    if (source == nullptr) return conversion.token;
    const int32_t type = source->typeCode();
    if (type == zek_type::real && conversion.next < tokens.size()) {
        std::string format;
        if (!nx_string_value(tokens[conversion.next], format)) return NXERUS(2, "STRING", 6);
        double value = 0.0;
        if (!nx_real_value(conversion.source, value)) return set_text(conversion, "");
        return set_text(conversion, real_text(value, format));
    }
    if (type == zek_type::real || type == zek_type::string || type == zek_type::boolean) {
        if (!source->isSet()) return set_text(conversion, "");
        if (type == zek_type::string) return set_text(conversion, source->stringValue());
        if (type == zek_type::boolean) return set_text(conversion, source->boolValue() ? "TRUE" : "FALSE");
        return set_text(conversion, single_real_text(source->realValue()));
    }
    if (nx_type_name(conversion.source) == "BLOCK") {
        std::array<int32_t, kNxTextLimit> words{};
        int32_t length = 0;
        if (!ZEKGOS(conversion.source, "EXPRESSION", words, kNxTextLimit, length)) return set_text(conversion, "");
        std::string text;
        for (int32_t i = 0; i < length; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
        return set_text(conversion, text);
    }
    return text_of_object(conversion, conversion.source);
}

std::string nx_real_text(double value) { return single_real_text(value); }

}  // namespace krv
