// STRING values: one 32-bit word per character, no terminator.
#include <algorithm>
#include <cstring>

#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {
namespace {

// The buffers never overlap: said so, the loops run many characters a step.
void widen_bytes(const char* __restrict from, int32_t* __restrict to, int32_t count) {
    for (int32_t i = 0; i < count; ++i) to[i] = static_cast<unsigned char>(from[i]);
}

void narrow_words(const int32_t* __restrict from, char* __restrict to, int32_t count) {
    for (int32_t i = 0; i < count; ++i) to[i] = static_cast<char>(from[i] & 0xff);
}

}  // namespace

void ZEKVariable::setValue(const char* text) {
    ZEKVariable* target = resolve();
    if (target->type_ != zek_type::string) zek_variable_precondition(21);
    if (text == nullptr) zek_variable_precondition(22);
    const auto length = static_cast<int32_t>(std::strlen(text));
    if (target->value_.text.capacity < length) target->take_text_capacity(length);
    target->value_.text.length = length;
    widen_bytes(text, target->value_.text.chars, length);
    target->set_ = true;
}

void ZEKVariable::setValue(const std::string& text) { setValue(text.c_str()); }

void ZEKVariable::setValue(const int32_t* words, int32_t count) {
    ZEKVariable* target = resolve();
    if (target->type_ != zek_type::string) {
        zek_internal_error("VARIABLE TYPE ERROR");
        return;
    }
    if (words == nullptr) zek_variable_precondition(23);
    count = std::max(count, 0);
    if (target->value_.text.capacity < count) target->take_text_capacity(count);
    target->value_.text.length = count;
    std::copy_n(words, count, target->value_.text.chars);
    target->set_ = true;
}

void ZEKVariable::value(std::span<int32_t> words, int32_t& length, int32_t& status) const {
    status = 0;
    const ZEKVariable* variable = resolve();
    if (variable->type_ != zek_type::string) {
        status = variable->type_ == zek_type::reference ? kZekNoValue : kZekNotString;
        return;
    }
    length = std::min(variable->value_.text.length, static_cast<int32_t>(words.size()));
    if (!variable->set_) {
        status = kZekNoValue;
        return;
    }
    std::copy_n(variable->value_.text.chars, length, words.begin());
}

void ZEKVariable::value(std::string& text, int32_t& status) const {
    if (type_ != zek_type::string && type_ != zek_type::reference) zek_variable_precondition(24);
    text.clear();
    status = 0;
    const ZEKVariable* variable = resolve();
    if (variable->type_ != zek_type::string || !variable->set_) {
        status = kZekNoValue;
        return;
    }
    const int32_t n = std::min(variable->value_.text.length, kZekTextLimit);
    text.resize(static_cast<std::size_t>(n));
    narrow_words(variable->value_.text.chars, text.data(), n);
}

std::string ZEKVariable::stringValue() const {
    std::string text;
    int32_t status = 0;
    value(text, status);
    return text;
}

}  // namespace krv
