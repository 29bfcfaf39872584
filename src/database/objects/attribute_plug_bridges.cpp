// The routine layer's way into the object layer's plug registries: the text
// and element-list getters the attribute getters ask first, the checked put
// of a text pseudo attribute, and the change queries' gets and puts of text
// and element-list pseudo attributes.
#include <algorithm>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/attribute_plugs.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/change_query_errors.h"
#include "database/objects/db_att_plugs.h"
#include "database/objects/db_utils.h"
#include "database/objects/element_layer_bridges.h"
#include "database/objects/element_layer_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

DB_Element element_of_words(std::span<const int32_t, 2> element) {
    return DB_Element(DB_Ref(element[0], element[1]));
}

// With the type key, so that a pseudo element can be named.
DB_Element element_of_words(std::span<const int32_t, 2> element, int32_t type) {
    return DB_Element(DB_Ref(element[0], element[1], type));
}

const DB_Attribute* attribute_of_code(int32_t code) {
    const DB_Attribute* attribute = nullptr;
    return DB_Attribute::findAttribute(code, attribute) ? attribute : nullptr;
}

// The registry's failure, kept in the record given; its number the caller's
// status, never 0, so that a plugger failing without a message still reads
// as a failure.
template <typename Plugs>
int32_t failure_of(const Plugs& plugs, MR_Message& record = element_layer_message()) {
    record = plugs.returnError();
    return std::max(plugs.returnError().MessageNumber(), 1);
}

// The text one character a word, within the room of the words; the number
// of characters written.
int32_t write_characters(const std::string& value, std::span<int32_t> words) {
    const std::size_t copied = std::min(value.size(), words.size());
    for (std::size_t i = 0; i < copied; ++i) words[i] = static_cast<unsigned char>(value[i]);
    return static_cast<int32_t>(copied);
}

// A counted text (word 0 the count, then one character a word): the first
// characters characters, within the words given.
std::string counted_characters(std::span<const int32_t> words, int32_t characters) {
    const std::size_t available = words.empty() ? 0 : words.size() - 1;
    const auto count = std::min(static_cast<std::size_t>(std::max(characters, 0)), available);
    std::string value;
    value.reserve(count);
    for (std::size_t i = 0; i < count; ++i) value.push_back(static_cast<char>(words[i + 1] & 0xFF));
    return value;
}

// The registry's answer for the element's attribute: false with status 0
// when no plugger answers it, with the failure's status when one refuses.
template <typename Plugs, typename Value>
bool plugged_value(Plugs& plugs, std::span<const int32_t, 2> element, int32_t attribute, int32_t qualifier,
                   Value& value, int32_t& status) {
    status = 0;
    const DB_Element subject = element_of_words(element);
    const DB_Attribute* definition = attribute_of_code(attribute);
    if (plugs.find(definition, subject.isNull() ? nullptr : subject->type()) == nullptr) return false;
    if (plugs.get(subject, definition, qualifier, value)) return true;
    status = failure_of(plugs);
    return false;
}

}  // namespace

MR_Message& element_layer_message() {
    static MR_Message message;
    return message;
}

bool OLPTXT(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t attribute, int32_t qualifier,
            std::span<int32_t> text, int32_t& length, int32_t& status) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OLPTXT");
    length = 0;
    std::string value;
    if (!plugged_value(DB_StringAttPlugs::instance(), element, attribute, qualifier, value, status)) return false;
    length = static_cast<int32_t>(value.size());
    write_characters(value, text);
    return true;
}

bool OLPELS(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, int32_t& status) {
    const MTR_Entry trace(kDatabaseAccessFlag, "OLPELS");
    count = 0;
    std::vector<DB_Element> value;
    if (!plugged_value(DB_ElementListAttPlugs::instance(), element, attribute, qualifier, value, status)) {
        return false;
    }
    int handle = list;
    DB_Utils::vectorToKestro(value, handle, false);
    count = static_cast<int32_t>(value.size());
    return true;
}

bool USTXPS(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t attribute, std::span<const int32_t> text,
            int32_t characters) {
    const MTR_Entry trace(kDatabaseAccessFlag, "USTXPS");
    std::string value = counted_characters(text, characters);
    // The routine layer's texts come blank-padded.
    value.erase(value.find_last_not_of(' ') + 1);
    DB_StringAttPlugs& plugs = DB_StringAttPlugs::instance();
    if (plugs.put(element_of_words(element), attribute_of_code(attribute), value)) return true;
    element_layer_message() = plugs.returnError();
    return false;
}

void USERRP() { element_layer_message().OutputError(); }

bool PTXGET(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
            std::span<int32_t> characters, int32_t& length, int32_t& status) {
    const MTR_Entry trace(kDatabaseAccessFlag, "PTXGET");
    length = 0;
    status = 0;
    DB_StringAttPlugs& plugs = DB_StringAttPlugs::instance();
    std::string value;
    if (!plugs.get(element_of_words(element, type), attribute_of_code(attribute), qualifier, value)) {
        status = failure_of(plugs, change_query_error());
        return false;
    }
    length = write_characters(value, characters);
    return true;
}

bool PTXPUT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> characters,
            int32_t length) {
    const MTR_Entry trace(kDatabaseAccessFlag, "PTXPUT");
    DB_StringAttPlugs& plugs = DB_StringAttPlugs::instance();
    if (plugs.put(element_of_words(element, type), attribute_of_code(attribute),
                  counted_characters(characters, length))) {
        return true;
    }
    failure_of(plugs, change_query_error());
    return false;
}

bool PLSGET(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier, int32_t area,
            int32_t& count, int32_t& status) {
    const MTR_Entry trace(kDatabaseAccessFlag, "PLSGET");
    count = 0;
    status = 0;
    DB_ElementListAttPlugs& plugs = DB_ElementListAttPlugs::instance();
    std::vector<DB_Element> value;
    if (!plugs.get(element_of_words(element, type), attribute_of_code(attribute), qualifier, value)) {
        status = failure_of(plugs, change_query_error());
        return false;
    }
    int handle = area;
    DB_Utils::vectorToKestro(value, handle, true);
    count = static_cast<int32_t>(value.size());
    return true;
}

bool PLSPUT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t area, int32_t count) {
    const MTR_Entry trace(kDatabaseAccessFlag, "PLSPUT");
    std::vector<DB_Element> value;
    DB_Utils::kestroToVector(area, count, value);
    DB_ElementListAttPlugs& plugs = DB_ElementListAttPlugs::instance();
    if (plugs.put(element_of_words(element, type), attribute_of_code(attribute), value)) return true;
    failure_of(plugs, change_query_error());
    return false;
}

}  // namespace krv
