// The entries to variables by name descriptor: a variable or an element of an
// ARRAY, named with its marks ("!" local, "!!" global).
#include <algorithm>
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/diagnostics/text_forms.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

constexpr int32_t kLongestName = 80;

enum Status : int32_t {
    kDone = 0,
    kBadDescriptor = 1,
    kNotFound = 2,
    kHeld = 3,
    kRefusedKind = 5,
    kNotAnArray = 6,
    kNotAString = 9,
    kNegativeIndex = 10,
};

struct Descriptor {
    int32_t kind = 0;
    int32_t index = 0;
    std::string name;
    bool global = false;
};

// False when the name's length lies outside 1 to 80 or beyond the words.
bool read_descriptor(std::span<const int32_t> words, Descriptor& out) {
    if (words.size() < 3) return false;
    const int32_t length = words[2];
    if (length < 1 || length > kLongestName || static_cast<std::size_t>(length) > words.size() - 3) return false;
    out.kind = words[0];
    out.index = words[1];
    out.global = zek_strip_bangs(zek_name_from_descriptor(words), out.name) >= 1;
    return true;
}

// The descriptor of a value to set or read: kinds 1 and 2 only, an element
// index not negative; false with the status otherwise.
bool read_value_descriptor(std::span<const int32_t> words, Descriptor& out, int32_t& status) {
    if (!read_descriptor(words, out) || out.kind < 1 || out.kind > 3) {
        status = kBadDescriptor;
    } else if (out.kind == 3) {
        status = kRefusedKind;
    } else if (out.kind == 2 && out.index < 0) {
        status = kNegativeIndex;
    } else {
        return true;
    }
    return false;
}

// The counted text's characters: its length word, at most what follows it.
std::span<const int32_t> counted_characters(std::span<const int32_t> text) {
    if (text.empty()) return {};
    const auto length = static_cast<std::size_t>(std::max(text[0], 0));
    return text.subspan(1, std::min(length, text.size() - 1));
}

void store_text(ZEKVariable& variable, std::span<const int32_t> characters) {
    static constexpr int32_t kNone = 0;
    variable.setValue(characters.empty() ? &kNone : characters.data(), static_cast<int32_t>(characters.size()));
}

// The element of the ARRAY at the index as a STRING, made when missing; null
// with the status set when it cannot be.
ZEKVariable* string_element(ZEKVariable& array, int32_t index, int32_t& status) {
    ZEKLocalVariableStore& store = zek_current_store();
    if (ZEKVariable* element = array.element(index)) {
        ZEKVariable* value = element->resolve();
        if (value->typeCode() == zek_type::untyped) value->setType(zek_type::string);
        if (value->typeCode() != zek_type::string) {
            status = kNotAString;
            return nullptr;
        }
        return value;
    }
    ZEKVariable* element = store.CreateVariable("", "STRING", false);
    if (element == nullptr) return nullptr;
    if (!store.setElement(array, index, *element)) {
        store.releaseToken(element->token());
        zek_routine_error(46, 82, true);
        return nullptr;
    }
    return element;
}

}  // namespace

void ZEKSNV(std::span<const int32_t> descriptor, std::span<const int32_t> text, int32_t& status) {
    Descriptor d;
    if (!read_value_descriptor(descriptor, d, status)) return;
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* variable = store.variableOfName(d.name, d.global);
    if (variable == nullptr) variable = store.CreateVariable(d.name, d.kind == 1 ? "STRING" : "ARRAY", d.global);
    if (variable == nullptr) {
        status = kBadDescriptor;
        return;
    }
    ZEKVariable* value = variable->resolve();
    const int32_t wanted = d.kind == 1 ? zek_type::string : zek_type::array;
    if (value->typeCode() != wanted) {
        status = d.kind == 1 ? kNotAString : kNotAnArray;
        return;
    }
    status = kDone;
    if (d.kind == 2) value = string_element(*value, d.index, status);
    if (value == nullptr) {
        if (status == kDone) status = kBadDescriptor;
        return;
    }
    store_text(*value, counted_characters(text));
}

void ZEKGNV(std::span<const int32_t> descriptor, std::span<int32_t> text, int32_t capacity, int32_t& status) {
    Descriptor d;
    if (!read_value_descriptor(descriptor, d, status)) return;
    ZEKLocalVariableStore& store = zek_current_store();
    const ZEKVariable* variable = store.variableOfName(d.name, d.global);
    if (variable == nullptr) {
        status = kNotFound;
        return;
    }
    const ZEKVariable* value = variable->resolve();
    if (d.kind == 2) {
        if (value->typeCode() != zek_type::array) {
            status = kNotAnArray;
            return;
        }
        const int32_t element = store.getElement(value->token(), d.index);
        value = element == 0 ? nullptr : store.variableOfToken(element);
        if (value == nullptr) {
            status = kNotFound;
            return;
        }
        value = value->resolve();
    }
    if (value->typeCode() == zek_type::array) {
        status = kRefusedKind;
        return;
    }
    if (value->typeCode() != zek_type::string) {
        status = kNotAString;
        return;
    }
    status = kDone;
    if (text.empty()) return;
    const std::size_t room = std::min<std::size_t>(text.size() - 1, static_cast<std::size_t>(std::max(capacity, 0)));
    int32_t count = 0;
    if (store.getStringCodes(value->token(), text.subspan(1, room), count)) text[0] = count;
}

void ZEKKNV(std::span<const int32_t> descriptor, int32_t& status) {
    Descriptor d;
    if (!read_descriptor(descriptor, d) || d.kind < 1 || d.kind > 3) {
        status = kBadDescriptor;
        return;
    }
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* variable = store.variableOfName(d.name, d.global);
    if (variable == nullptr) {
        status = kNotFound;
        return;
    }
    if (d.kind != 2) {
        if (!variable->isDeletable()) {
            status = kHeld;
            return;
        }
        status = zek_delete_variable(variable->token()) ? kDone : kHeld;
        return;
    }
    const ZEKVariable* array = variable->resolve();
    const ZEKVariable* element = array->typeCode() == zek_type::array ? array->element(d.index) : nullptr;
    if (element == nullptr) {
        status = kNotFound;
        return;
    }
    if (!element->isDeletable()) {
        status = kHeld;
        return;
    }
    int32_t error = 0;
    store.replaceElement(array->token(), d.index, 0, error);
    status = kDone;
}

void ZEKANV(std::span<const int32_t> descriptor, int32_t& slots, int32_t& highest, int32_t& status) {
    Descriptor d;
    if (!read_descriptor(descriptor, d)) {
        status = kBadDescriptor;
        return;
    }
    ZEKLocalVariableStore& store = zek_current_store();
    const ZEKVariable* variable = store.variableOfName(d.name, d.global);
    if (variable == nullptr) {
        status = kNotFound;
        return;
    }
    const ZEKVariable* array = variable->resolve();
    if (array->typeCode() != zek_type::array) {
        status = kNotAnArray;
        return;
    }
    slots = store.countSlots(array->token());
    highest = std::max(store.arrayHighestIndex(array->token()), 0);
    status = kDone;
}

bool ZEKNNV(std::span<int32_t> descriptor, int32_t& index, std::span<int32_t> text, int32_t capacity,
            int32_t& status) {
    Descriptor d;
    if (!read_descriptor(descriptor, d)) {
        status = kBadDescriptor;
        return false;
    }
    ZEKLocalVariableStore& store = zek_current_store();
    const ZEKVariable* variable = store.variableOfName(d.name, d.global);
    if (variable == nullptr) {
        status = kNotFound;
        return false;
    }
    const ZEKVariable* array = variable->resolve();
    if (array->typeCode() != zek_type::array) {
        status = kNotAnArray;
        return false;
    }
    status = kDone;
    const int32_t from = std::max(index, 0);
    int32_t reached = 0;
    int32_t element = 0;
    int32_t walk = 0;
    store.nextElement(array->token(), from == 0, false, reached, element, walk);
    if (walk != 0) return false;
    index = reached;
    descriptor[1] = reached;
    const ZEKVariable* value = store.variableOfToken(element);
    value = value == nullptr ? nullptr : value->resolve();
    if (value == nullptr || value->typeCode() != zek_type::string || text.empty()) return false;
    const std::size_t room =
        std::min<std::size_t>(text.size() - 1, static_cast<std::size_t>(std::max(capacity - 1, 0)));
    int32_t count = 0;
    if (!store.getStringCodes(value->token(), text.subspan(1, room), count)) return false;
    text[0] = count;
    return true;
}

}  // namespace krv
