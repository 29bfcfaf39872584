// The routine layer's way into the object layer's plug registries: the text
// and element-list getters, and the checked put of a text pseudo attribute.
#include <algorithm>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/attribute_plugs.h"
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

const DB_Attribute* attribute_of_code(int32_t code) {
    const DB_Attribute* attribute = nullptr;
    return DB_Attribute::findAttribute(code, attribute) ? attribute : nullptr;
}

// The registry's failure: kept as the element layer's message, its number
// the caller's status.
template <typename Plugs>
int32_t failure_of(const Plugs& plugs) {
    element_layer_message() = plugs.returnError();
    return std::max(plugs.returnError().MessageNumber(), 1);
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
    const std::size_t copied = std::min(value.size(), text.size());
    for (std::size_t i = 0; i < copied; ++i) text[i] = static_cast<unsigned char>(value[i]);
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
    // A counted text: word 0 the count, then one character a word.
    const std::size_t available = text.empty() ? 0 : text.size() - 1;
    const auto count = std::min(static_cast<std::size_t>(std::max(characters, 0)), available);
    std::string value;
    value.reserve(count);
    for (std::size_t i = 0; i < count; ++i) value.push_back(static_cast<char>(text[i + 1] & 0xFF));
    // The routine layer's texts come blank-padded.
    value.erase(value.find_last_not_of(' ') + 1);
    DB_StringAttPlugs& plugs = DB_StringAttPlugs::instance();
    if (plugs.put(element_of_words(element), attribute_of_code(attribute), value)) return true;
    element_layer_message() = plugs.returnError();
    return false;
}

void USERRP() { element_layer_message().OutputError(); }

}  // namespace krv
