#include "attribute_forms.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

#include "dictionary_reader.h"
#include "system/text/name_codes.h"

namespace dictc {
namespace {

bool three_reals(ValueType type) {
    return type == ValueType::position || type == ValueType::direction || type == ValueType::orientation;
}

int64_t words_of(int32_t type, int64_t size, int64_t key_words) {
    switch (type) {
        case kernel_type::real:
        case kernel_type::integer:
        case kernel_type::logical: return 1;
        case kernel_type::reference: return 2;
        case kernel_type::real_array:
        case kernel_type::integer_array: return 1 + size;
        case kernel_type::reference_array: return 1 + 2 * size;
        case kernel_type::logical_array: return 1 + (size + 31) / 32;
        case kernel_type::text:
        case kernel_type::name_table: return 1 + (size + 3) / 4;
        case kernel_type::integer_table: return 1 + size * key_words;
        case kernel_type::reference_table: return 3;
        default: return 0;
    }
}

// The size a type takes when the source gives none, or 0 when it must give one.
int32_t default_size(const Attribute& attribute) {
    if (attribute.table == TableKind::integer) return attribute.entries;
    if (attribute.table == TableKind::reference) return 1;
    if (three_reals(*attribute.type)) return 3;
    if (*attribute.type == ValueType::text) return 0;
    return 1;
}

std::vector<std::string_view> split_values(std::string_view text) {
    std::vector<std::string_view> values;
    while (true) {
        const std::size_t comma = text.find(',');
        values.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return values;
        text.remove_prefix(comma + 1);
    }
}

std::optional<int32_t> one_value(ValueType type, std::string_view text) {
    switch (type) {
        case ValueType::integer: {
            int32_t value = 0;
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return value;
        }
        case ValueType::word:
            if (!valid_name(text)) return std::nullopt;
            return krv::pack_name(text);
        case ValueType::logical:
            if (text == "true") return 1;
            if (text == "false") return 0;
            return std::nullopt;
        default: {  // the reals
            double value = 0;
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
                std::fabs(value) > 3.4e38) {
                return std::nullopt;
            }
            return std::bit_cast<int32_t>(static_cast<float>(value));
        }
    }
}

const char* value_form(ValueType type) {
    switch (type) {
        case ValueType::integer: return "whole numbers";
        case ValueType::word: return "names of 1 to 6 letters A to Z";
        case ValueType::logical: return "true or false";
        default: return "finite real numbers";
    }
}

}  // namespace

bool has_targets(int32_t type) {
    return type == kernel_type::reference || type == kernel_type::reference_array ||
           type == kernel_type::reference_table;
}

AttributeForm form_of(const Attribute& attribute) {
    AttributeForm form;
    const ValueType type = *attribute.type;
    form.size = attribute.size ? *attribute.size : default_size(attribute);
    switch (attribute.table) {
        case TableKind::name: form.type = kernel_type::name_table; break;
        case TableKind::integer: form.type = kernel_type::integer_table; break;
        case TableKind::reference: form.type = kernel_type::reference_table; break;
        case TableKind::none:
            if (three_reals(type)) form.type = kernel_type::real_array;
            else if (type == ValueType::text) form.type = kernel_type::text;
            else if (type == ValueType::real) form.type = form.size > 1 ? kernel_type::real_array : kernel_type::real;
            else if (type == ValueType::logical)
                form.type = form.size > 1 ? kernel_type::logical_array : kernel_type::logical;
            else if (type == ValueType::reference)
                form.type = form.size > 1 ? kernel_type::reference_array : kernel_type::reference;
            else form.type = form.size > 1 ? kernel_type::integer_array : kernel_type::integer;
            break;
    }
    form.words = static_cast<int32_t>(words_of(form.type, form.size, attribute.key));
    form.logical_bit = form.type == kernel_type::logical;
    form.counted = form.type != kernel_type::real && form.type != kernel_type::integer &&
                   form.type != kernel_type::reference && form.type != kernel_type::logical;
    return form;
}

std::vector<std::pair<Place, std::string>> attribute_faults(const Attribute& attribute) {
    std::vector<std::pair<Place, std::string>> faults;
    auto fault = [&](const Place& place, std::string text) {
        faults.emplace_back(place, "attribute " + attribute.name + ": " + std::move(text));
    };
    if (!attribute.type) {
        fault(attribute.place, "no type is given");
        return faults;
    }
    const ValueType type = *attribute.type;
    if (attribute.size) {
        if (three_reals(type)) fault(attribute.size_place, "a position, direction or orientation is 3 reals: no size");
        else if (attribute.table == TableKind::integer)
            fault(attribute.size_place, "an integer table has as many values as entries: no size");
        else if (attribute.table == TableKind::reference && *attribute.size != 1)
            fault(attribute.size_place, "a reference table holds one reference: size 1 or none");
        else if (*attribute.size < 1) fault(attribute.size_place, "the size must be at least 1");
    } else if (default_size(attribute) == 0) {
        fault(attribute.place, "a text needs its size in characters");
    }
    const bool table_type_fits = attribute.table == TableKind::none ||
                                 (attribute.table == TableKind::name && type == ValueType::text) ||
                                 (attribute.table == TableKind::integer && type == ValueType::integer) ||
                                 (attribute.table == TableKind::reference && type == ValueType::reference);
    if (!table_type_fits) {
        fault(attribute.table_place, "a name table holds a text, an integer table integers and a reference table "
                                     "a reference");
    }
    if (!faults.empty()) return faults;
    const AttributeForm form = form_of(attribute);
    const int64_t words = words_of(form.type, form.size, attribute.key);
    if (words > kMostValueWords) {
        fault(attribute.place, "its value would take " + std::to_string(words) + " words, more than " +
                                   std::to_string(kMostValueWords));
    }
    if (attribute.targets_given && !has_targets(form.type)) {
        fault(attribute.targets_place, "only references have targets");
    }
    return faults;
}

std::vector<int32_t> pack_text(std::string_view text) {
    std::vector<int32_t> words((text.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(text[i]));
        const uint32_t shifted = byte << (24 - 8 * (i % 4));
        words[i / 4] = static_cast<int32_t>(static_cast<uint32_t>(words[i / 4]) | shifted);
    }
    return words;
}

std::vector<int32_t> empty_value(const Attribute& attribute) {
    const AttributeForm form = form_of(attribute);
    std::vector<int32_t> words(static_cast<std::size_t>(form.words), 0);
    if (form.type == kernel_type::integer_table) {
        words[0] = form.size;
        std::fill(words.begin() + 1, words.end(), kClearedTableWord);
    }
    return words;
}

EncodedValue encode_value(const Attribute& attribute, std::string_view text) {
    const AttributeForm form = form_of(attribute);
    const ValueType type = *attribute.type;
    EncodedValue result;
    if (attribute.table != TableKind::none) {
        result.error = "a table takes no initial value";
        return result;
    }
    if (type == ValueType::reference) {
        result.error = "a reference takes no initial value";
        return result;
    }
    result.words = empty_value(attribute);
    if (type == ValueType::text) {
        const auto characters = unquote(text);
        if (!characters) {
            result.error = "a text's value is a quoted text";
        } else if (characters->size() > static_cast<std::size_t>(form.size)) {
            result.error = "the text has " + std::to_string(characters->size()) + " characters, more than its size " +
                           std::to_string(form.size);
        } else {
            result.words[0] = static_cast<int32_t>(characters->size());
            const std::vector<int32_t> packed = pack_text(*characters);
            std::copy(packed.begin(), packed.end(), result.words.begin() + 1);
        }
        return result;
    }
    const std::vector<std::string_view> values = split_values(text);
    if (values.size() > static_cast<std::size_t>(form.size)) {
        result.error = "it is given " + std::to_string(values.size()) + " values, more than its size " +
                       std::to_string(form.size);
        return result;
    }
    std::vector<int32_t> numbers;
    for (std::string_view value : values) {
        const auto number = one_value(type, value);
        if (!number) {
            result.error = "the value '" + std::string(value) + "' is not one of " + value_form(type);
            return result;
        }
        numbers.push_back(*number);
    }
    if (!form.counted) {
        result.words[0] = numbers[0];
    } else if (form.type == kernel_type::logical_array) {
        result.words[0] = static_cast<int32_t>(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i]) result.words[1 + i / 32] |= static_cast<int32_t>(uint32_t{1} << (i % 32));
        }
    } else {
        result.words[0] = static_cast<int32_t>(numbers.size());
        std::copy(numbers.begin(), numbers.end(), result.words.begin() + 1);
    }
    return result;
}

}  // namespace dictc
