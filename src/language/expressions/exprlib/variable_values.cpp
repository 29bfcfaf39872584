// Macro variables read for expressions: a variable's or an array element's
// value as text, the variable named in a message, and a text read as a
// number.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "language/expressions/text_functions.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable_names.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

using VariableTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kVariableIsArray = 5;
constexpr int32_t kVariableNotArray = 6;
constexpr int32_t kVariableNotText = 9;
constexpr std::size_t kValueWords = 1 + 256;

// The group's name characters as text.
std::string name_of(std::span<const int32_t> group) {
    std::string name;
    if (group.size() < 3) return name;
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(group[2], 0)), group.size() - 3);
    for (std::size_t i = 0; i < n; ++i) name.push_back(static_cast<char>(group[3 + i] & 0xFF));
    return name;
}

void set_name_insert(const std::string& text) { MRSNCH(1, text, static_cast<int32_t>(text.size())); }

std::string indexed(const std::string& name, int32_t index) { return name + "[" + std::to_string(index) + "]"; }

// A REAL or BOOLEAN variable or element as the text its STRING method
// gives, so that a loop's counter reads as a number; false for any other
// value, which counts as not found.
bool text_of_value(std::span<const int32_t> group, std::span<int32_t> text, int32_t& length) {
    std::string name = name_of(group);
    const bool global = name.starts_with("!!");
    name.erase(0, global ? 2 : (name.starts_with("!") ? 1 : 0));
    int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), global);
    if (token != 0 && group[0] == kArrayElement) token = ZEKGET(token, group[1]);
    if (token == 0) return false;
    std::array<char, 8> type{};
    type.fill(' ');
    ZEKGTY(token, type);
    const std::string_view kind(type.data(), type.size());
    if (!kind.starts_with("REAL ") && !kind.starts_with("BOOLEAN ")) return false;
    const std::array<int32_t, 1> argument{token};
    int32_t converted = 0;
    if (ZEKMIN("STRING", argument, 1, converted) != 1) return false;
    std::array<int32_t, kValueWords> value{};
    int32_t count = 0;
    if (!ZEKGSV(converted, value, static_cast<int32_t>(value.size()), count)) return false;
    length = std::min(count, static_cast<int32_t>(text.size()));
    std::copy_n(value.begin(), length, text.begin());
    return true;
}

// The value of the group into the caller's text.
void value_of(std::span<const int32_t> group, std::span<int32_t> text, int32_t& length, int32_t& status) {
    std::array<int32_t, kValueWords> value{};
    ZEKGNV(group, value, static_cast<int32_t>(value.size() - 1), status);
    length = 0;
    if (status == kVariableNotText && group.size() >= 3) {
        // Read as text, or not found (427) as an ARRAY or an object is.
        status = text_of_value(group, text, length) ? 0 : 2;
        return;
    }
    if (status != 0) return;
    length = std::min(value[0], static_cast<int32_t>(text.size()));
    std::copy_n(value.begin() + 1, length, text.begin());
}

}  // namespace

void EXGVAR(std::span<const int32_t> name, std::span<int32_t> text, int32_t& length, bool& found) {
    const VariableTrace trace("exprlib/EXGVAR");
    int32_t status = 0;
    value_of(name, text, length, status);
    found = status == 0;
    if (status == kVariableIsArray || status == kVariableNotArray) EXIVAR(name, false);
}

void EXGARR(std::span<const int32_t> name, int32_t index, std::span<int32_t> text, int32_t& length, bool& found) {
    const VariableTrace trace("exprlib/EXGARR");
    std::vector<int32_t> group(name.begin(), name.end());
    if (group.size() < 3) group.resize(3);
    group[0] = kArrayElement;
    group[1] = index;
    int32_t status = 0;
    value_of(group, text, length, status);
    found = status == 0;
    if (status == kVariableNotArray) EXIARR(name, index);
}

void EXIVAR(std::span<const int32_t> name, bool with_index) {
    const VariableTrace trace("exprlib/EXIVAR");
    const bool element = with_index && name.size() >= 3 && name[0] == kArrayElement;
    set_name_insert(element ? indexed(name_of(name), name[1]) : name_of(name));
}

void EXIARR(std::span<const int32_t> name, int32_t index) {
    const VariableTrace trace("exprlib/EXIARR");
    set_name_insert(indexed(name_of(name), index));
}

void EXNUMB(std::span<const int32_t> text, int32_t length, float& value, bool& numeric) {
    const VariableTrace trace("exprlib/EXNUMB");
    value = 0.0f;
    numeric = false;
    if (length < 1) return;
    std::string characters;
    const std::size_t n = std::min(static_cast<std::size_t>(length), text.size());
    for (std::size_t i = 0; i < n; ++i) characters.push_back(static_cast<char>(text[i] & 0xFF));
    // The number must fill the text: only blanks may stand around it.
    const std::size_t first = characters.find_first_not_of(' ');
    const std::size_t last = characters.find_last_not_of(' ');
    if (first == std::string::npos || characters.find(' ', first) < last) return;
    numeric = TXTTOR(characters, value);
}

}  // namespace krv
