/*
 * Finds ERROR objects by token and reads or extends their members, for the code that raises and
 * reports errors. A token is first resolved to its object, whose members are then fetched by name
 * and type, and strings pass between bytes and the store's 32-bit character codes on the way. A
 * missing object or member gives null, false or an empty string rather than an error, so callers
 * can chain the calls with plain tests. All lookups by token go to the current store, which
 * changes with the top scope.
 */
#include "language/macro/engine/error_objects.h"

#include <algorithm>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

ZEKVariable* zek_error_object(int32_t token) {
    if (token == 0) return nullptr;
    ZEKVariable* variable = zek_current_store().variableOfToken(token);
    ZEKVariable* error = variable == nullptr ? nullptr : variable->resolve();
    const int32_t code = zek_engine_data().error_code;
    // The type code must be that of an object type, so an error_code below first_object matches no
    // variable at all.
    return error != nullptr && code >= zek_type::first_object && error->typeCode() == code ? error : nullptr;
}

ZEKVariable* zek_error_member(const ZEKVariable& error, std::string_view name, int32_t type) {
    ZEKVariable* member = error.findMember(name);
    return member != nullptr && member->typeCode() == type ? member : nullptr;
}

std::string zek_string_text(const ZEKVariable& text) {
    const ZEKVariable* value = text.resolve();
    std::string bytes;
    if (value->typeCode() != zek_type::string || !value->isSet()) return bytes;
    const std::span<const int32_t> codes = value->characters();
    bytes.reserve(codes.size());
    // Only the low byte survives: code 0x141 becomes 0x41, the letter A.
    for (const int32_t c : codes) bytes.push_back(static_cast<char>(c & 0xFF));
    return bytes;
}

std::string zek_error_member_text(const ZEKVariable& error, std::string_view name) {
    const ZEKVariable* member = zek_error_member(error, name, zek_type::string);
    return member != nullptr ? zek_string_text(*member) : std::string();
}

ZEKVariable* zek_call_stack(const ZEKVariable& error) { return zek_error_member(error, "CALL_STACK", zek_type::array); }

bool zek_error_silenced(const ZEKVariable& error) {
    const ZEKVariable* member = zek_error_member(error, "NOALERT", zek_type::boolean);
    return member != nullptr && member->boolValue();
}

void zek_append_text(ZEKVariable& array, std::string_view text) {
    ZEKVariable* element = zek_current_store().CreateVariable("", "STRING", false);
    if (element == nullptr) return;
    std::vector<int32_t> codes(text.size());
    // The step through unsigned char keeps codes in 0 to 255: byte 0xE9 becomes 233, where a
    // signed char would give -23.
    std::transform(text.begin(), text.end(), codes.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    if (codes.empty()) {
        element->setValue("");
    } else {
        element->setValue(codes.data(), static_cast<int32_t>(codes.size()));
    }
    // An element the array refuses belongs to no one else, so it is released here; otherwise it
    // would stay in the store.
    if (!array.append(element)) zek_current_store().releaseToken(element->token());
}

}  // namespace krv
