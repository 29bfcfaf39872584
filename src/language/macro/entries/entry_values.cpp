/*
 * Helpers between the entries' raw arguments and the variable store. The text helpers keep no
 * state; the two typed lookups go from a token to a value whose type is proven, and report a
 * failure themselves, so a caller only has to stop on null.
 */
#include "language/macro/current_store.h"
#include "language/macro/entries/entry_values.h"

#include <algorithm>
#include <sstream>

#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "system/text/text_utilities.h"

namespace krv {

std::string_view zek_trimmed(std::string_view text) { return text.substr(0, static_cast<std::size_t>(LENTRM(text))); }

std::string_view zek_marks(bool global) { return global ? " '!!" : " '!"; }

std::string zek_text_of_words(std::span<const int32_t> words) {
    std::string text;
    text.reserve(words.size());
    // The higher bits are dropped: 321 becomes 65, the letter A.
    for (const int32_t c : words) text.push_back(static_cast<char>(c & 0xFF));
    return text;
}

// The stream's default format keeps six significant digits, so 1234567 becomes "1.23457e+06".
std::string zek_real_text(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

ZEKVariable* zek_typed_variable(int32_t token, int32_t type) {
    ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    if (variable == nullptr) return nullptr;
    ZEKVariable* value = variable->resolve();
    // Compared after references are followed, so a reference to a variable of the right type
    // passes.
    if (value->typeCode() != type) {
        zek_internal_error("VARIABLE TYPE ERROR");
        return nullptr;
    }
    return value;
}

ZEKVariable* zek_typed_member(int32_t token, std::string_view member, int32_t type) {
    const ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    if (variable == nullptr) return nullptr;
    const ZEKVariable* object = variable->resolve();
    // Types below first_object are not searched; they end in the same error as an object that
    // lacks the member.
    ZEKVariable* found = object->typeCode() >= zek_type::first_object ? object->findMember(member) : nullptr;
    if (found == nullptr) {
        zek_internal_error("STRUCTURE MEMBER NOT FOUND: " + std::string(member));
        return nullptr;
    }
    ZEKVariable* value = found->resolve();
    if (value->typeCode() != type) {
        zek_internal_error("VARIABLE TYPE ERROR");
        return nullptr;
    }
    return value;
}

}  // namespace krv
