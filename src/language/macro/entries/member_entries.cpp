// The entries to members of objects by name.
#include <algorithm>
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_objects.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

std::string member_at(int32_t token, std::string_view member) {
    return std::to_string(token) + " [" + std::string(member) + "]";
}

}  // namespace

int32_t ZEKGSM(int32_t token, std::string_view member) {
    const std::string_view name = zek_trimmed(member);
    const int32_t found = zek_current_store().getMemberToken(token, name);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKGSM " + std::to_string(token) + " '" + std::string(name) + "' " + std::to_string(found) +
                        (found != 0 ? " OK" : " FAILED") + "')");
    }
    return found;
}

bool ZEKSOR(int32_t token, std::string_view member, double value) {
    const std::string_view name = zek_trimmed(member);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKSOR " + member_at(token, name) + " " + zek_real_text(value) + ")");
    ZEKVariable* found = zek_typed_member(token, name, zek_type::real);
    if (found == nullptr) return false;
    found->setReal(value);
    return true;
}

bool ZEKGOR(int32_t token, std::string_view member, double& value) {
    const std::string_view name = zek_trimmed(member);
    const ZEKVariable* found = zek_typed_member(token, name, zek_type::real);
    const bool read = found != nullptr && found->isSet();
    if (read) value = found->realValue();
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKGOR " + member_at(token, name) + " " + zek_real_text(read ? value : 0.0) +
                        (read ? " OK" : " FAILED") + ")");
    }
    return read;
}

bool ZEKSOS(int32_t token, std::string_view member, std::span<const int32_t> words, int32_t count) {
    const std::string_view name = zek_trimmed(member);
    const std::span<const int32_t> text =
        words.first(static_cast<std::size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(words.size()))));
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKSOS " + member_at(token, name) + " '" + zek_text_of_words(text) + "')");
    ZEKVariable* found = zek_typed_member(token, name, zek_type::string);
    if (found == nullptr) return false;
    zek_current_store().setStringCodes(found->token(), true, text);
    return true;
}

bool ZEKGOS(int32_t token, std::string_view member, std::span<int32_t> words, int32_t capacity, int32_t& count) {
    const std::string_view name = zek_trimmed(member);
    const ZEKVariable* found = zek_typed_member(token, name, zek_type::string);
    const std::span<int32_t> room =
        words.first(static_cast<std::size_t>(std::clamp<int64_t>(capacity, 0, static_cast<int64_t>(words.size()))));
    const bool read = found != nullptr && zek_current_store().getStringCodes(found->token(), room, count);
    if (zek_entry_tracing()) {
        const std::string text = read ? zek_text_of_words(room.first(static_cast<std::size_t>(count))) : std::string();
        zek_entry_trace(".(ZEKGOS " + member_at(token, name) + " '" + text + (read ? "' OK" : "' FAILED") + ")");
    }
    return read;
}

bool ZEKSOB(int32_t token, std::string_view member, bool value) {
    const std::string_view name = zek_trimmed(member);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKSOB " + member_at(token, name) + (value ? " true" : " false") + ")");
    ZEKVariable* found = zek_typed_member(token, name, zek_type::boolean);
    if (found == nullptr) return false;
    found->setBool(value);
    return true;
}

bool ZEKGOB(int32_t token, std::string_view member, bool& value) {
    const std::string_view name = zek_trimmed(member);
    const ZEKVariable* found = zek_typed_member(token, name, zek_type::boolean);
    const bool read = found != nullptr && found->isSet();
    value = read && found->boolValue();
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKGOB " + member_at(token, name) + (!read ? " UNSET" : value ? " true" : " false") + ")");
    }
    return read;
}

const ZEKVariable* zek_object_quiet(int32_t token) {
    const ZEKVariable* variable = zek_current_store().variableOfTokenQuiet(token);
    if (variable == nullptr) return nullptr;
    const ZEKVariable* object = variable->resolve();
    return object->typeCode() >= zek_type::first_object ? object : nullptr;
}

const ZEKVariable* zek_set_member_quiet(const ZEKVariable& object, std::string_view member, int32_t type) {
    const ZEKVariable* found = object.findMember(member);
    if (found == nullptr) return nullptr;
    const ZEKVariable* value = found->resolve();
    return value->typeCode() == type && value->isSet() ? value : nullptr;
}

int32_t ZEKMBL(int32_t object, int32_t array) {
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* variable = store.variableOfTokenChecked(object);
    ZEKVariable* names = variable == nullptr ? nullptr : store.variableOfTokenChecked(array);
    return names == nullptr ? 0 : store.GetStructureMembers(*variable->resolve(), *names);
}

bool ZEKEQV(int32_t first, int32_t second) { return zek_current_store().equalValues(first, second); }

}  // namespace krv
