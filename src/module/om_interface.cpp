// The object-model C interface: each function converts the C texts and calls
// one entry of the macro-language engine. Nothing is written through a
// pointer the caller did not give or beyond the size it gave.
#include "module/om_interface.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/command_engine.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"

namespace {

using krv::narrow;

// The room of a string value crossing the interface.
constexpr std::size_t kStringWords = 256;
constexpr std::size_t kTypeRoom = 64;
constexpr std::size_t kMessageRoom = 1024;
// The refusal of a null pointer or a negative size.
constexpr int32_t kRefusalModule = 46;
constexpr int32_t kRefusalNumber = 103;

// The last refusal: the function that refused, empty when none did.
std::string& last_refusal() {
    static std::string function;
    return function;
}

bool refuse(std::string_view function) {
    last_refusal() = function;
    return false;
}

// The text up to its first blank into the caller's buffer of size bytes.
void put_text(std::string_view text, char* buffer, int size) {
    if (size < 1) return;
    const std::size_t used = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    if (used > 0) std::memcpy(buffer, text.data(), used);
    buffer[used] = '\0';
}

std::string_view up_to_blank(std::span<const char> field) {
    const std::string_view text(field.data(), field.size());
    return text.substr(0, text.find(' '));
}

bool out_buffer(const char* function, const char* buffer, int size) {
    return (buffer != nullptr && size >= 0) || refuse(function);
}

// A name for the engine: a blank for none.
std::string_view name_or_blank(const char* name) {
    const std::string_view text = name == nullptr ? std::string_view() : std::string_view(name);
    return text.find_first_not_of(' ') == std::string_view::npos ? std::string_view(" ") : text;
}

}  // namespace

extern "C" {

int OMGetObject(const char* name, int global, char* type, int type_size) {
    if (name == nullptr || !out_buffer("OMGetObject", type, type_size)) return refuse("OMGetObject");
    std::array<char, kTypeRoom> field{};
    field.fill(' ');
    const int32_t token = krv::ZEKGTO(name, narrow<int32_t>(std::strlen(name)), global != 0, field);
    put_text(token == 0 ? std::string_view() : up_to_blank(field), type, type_size);
    return token;
}

void OMGetType(int token, char* type, int type_size) {
    if (!out_buffer("OMGetType", type, type_size)) return;
    std::array<char, kTypeRoom> field{};
    field.fill(' ');
    krv::ZEKGTY(token, field);
    put_text(up_to_blank(field), type, type_size);
}

int OMCreateObject(const char* name, const char* type, int global) {
    if (type == nullptr) return refuse("OMCreateObject");
    const std::string_view variable = name_or_blank(name);
    const std::string_view kind = name_or_blank(type);
    return krv::ZEKCV(variable, narrow<int32_t>(variable.size()), kind, narrow<int32_t>(kind.size()), global != 0);
}

int OMCreateInitialisedObject(const char* name, const char* type, int global, const int* arguments, int count,
                              int* token) {
    if (type == nullptr || token == nullptr || count < 0 || (arguments == nullptr && count > 0)) {
        return refuse("OMCreateInitialisedObject");
    }
    const std::string_view variable = name_or_blank(name);
    const std::string_view kind = name_or_blank(type);
    const std::span<const int32_t> given(arguments, static_cast<std::size_t>(count));
    int32_t made = 0;
    const bool created = krv::ZEKCVV(variable, narrow<int32_t>(variable.size()), kind, narrow<int32_t>(kind.size()),
                                     global != 0, given, count, made);
    *token = made;
    return created ? 1 : 0;
}

int OMCopyObject(int target, int source) { return krv::ZEKCPV(target, source) ? 1 : 0; }

int OMDeleteObject(int token) {
    // A token deleted already (or a temporary a command has cleared) is no
    // variable to delete.
    if (!krv::ZEKLIV(token)) return 0;
    return krv::ZEKDVT(token) ? 1 : 0;
}

int OMSetReal(int token, double value) { return krv::ZEKSRV(token, value) ? 1 : 0; }

int OMGetReal(int token, double* value) {
    if (value == nullptr) return refuse("OMGetReal");
    double read = 0.0;
    const bool set = krv::ZEKGRV(token, read);
    *value = read;
    return set ? 1 : 0;
}

void OMSetString(int token, const char* value) {
    if (value == nullptr) {
        refuse("OMSetString");
        return;
    }
    std::array<int32_t, kStringWords> words{};
    const std::size_t used = std::min(std::strlen(value), kStringWords);
    for (std::size_t i = 0; i < used; ++i) words[i] = static_cast<unsigned char>(value[i]);
    krv::ZEKSSV(token, words, narrow<int32_t>(used));
}

int OMGetString(int token, char* value, int size, int* length) {
    if (length == nullptr || !out_buffer("OMGetString", value, size)) return refuse("OMGetString");
    *length = 0;
    std::array<int32_t, kStringWords> words{};
    int32_t count = 0;
    if (!krv::ZEKGSV(token, words, narrow<int32_t>(words.size()), count)) {
        put_text({}, value, size);
        return 0;
    }
    std::string text(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, narrow<int32_t>(words.size()))), ' ');
    std::transform(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(text.size()), text.begin(),
                   [](int32_t code) { return static_cast<char>(code & 0xff); });
    // A NUL inside the value would end the caller's text there.
    text = text.substr(0, text.find('\0'));
    put_text(text, value, size);
    *length = size < 1 ? 0 : narrow<int>(std::min(text.size(), static_cast<std::size_t>(size) - 1));
    return 1;
}

int OMSetBool(int token, int value) { return krv::ZEKSBV(token, value != 0) ? 1 : 0; }

int OMGetBool(int token, int* value) {
    if (value == nullptr) return refuse("OMGetBool");
    bool read = false;
    const bool set = krv::ZEKGBV(token, read);
    *value = read ? 1 : 0;
    return set ? 1 : 0;
}

int OMGetArrayElement(int array, int index) { return krv::ZEKGET(array, index); }

int OMSetArrayElement(int array, int index, int element, int* result) {
    if (result == nullptr) return refuse("OMSetArrayElement");
    int32_t error = 0;
    const bool replaced = krv::ZEKRCE(array, index, element, error);
    *result = error;
    return replaced ? 1 : 0;
}

int OMMaxIndex(int array) { return krv::ZEKNAE(array); }

int OMGetMember(int object, const char* member) {
    if (member == nullptr) return refuse("OMGetMember");
    return krv::ZEKGSM(object, member);
}

int OMInvokeMethod(const char* method, const int* arguments, int count, int* result) {
    if (method == nullptr || result == nullptr || count < 0 || (arguments == nullptr && count > 0)) {
        return refuse("OMInvokeMethod");
    }
    int32_t answer = 0;
    const int32_t succeeded =
        krv::ZEKMIN(method, std::span<const int32_t>(arguments, static_cast<std::size_t>(count)), count, answer);
    *result = answer;
    return succeeded == 1 ? 1 : 0;
}

int OMInvokeCommand(const char* line) {
    if (line == nullptr) {
        refuse("OMInvokeCommand");
        return 1;
    }
    return krv::ZEKDO1(line, narrow<int32_t>(std::strlen(line)));
}

void OMGetErrorInfo(int token, int* module, int* number, char* text, int text_size) {
    if (module == nullptr || number == nullptr || !out_buffer("OMGetErrorInfo", text, text_size)) {
        refuse("OMGetErrorInfo");
        return;
    }
    int32_t found_module = 0;
    int32_t found_number = 0;
    if (token == 0) {
        if (!last_refusal().empty()) {
            found_module = kRefusalModule;
            found_number = kRefusalNumber;
            krv::MRSNCH(1, last_refusal(), -1);
        }
    } else {
        krv::ZEKQER(token, found_module, found_number);
    }
    *module = found_module;
    *number = found_number;
    std::array<char, kMessageRoom> message{};
    int32_t length = 0;
    if (found_module != 0 || found_number != 0) krv::MRMESL(found_module, found_number, message, length);
    put_text(std::string_view(message.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(message.size())))),
             text, text_size);
}

}  // extern "C"
