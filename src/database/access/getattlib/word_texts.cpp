// Word values as their names, and any text-like attribute as a byte text.
#include <algorithm>
#include <array>
#include <string_view>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib/value_selection.h"
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr std::string_view kRulePrefix = "Rule for ";
constexpr int32_t kNameField = 6;

// Appends the characters of a text to the words from position at on, as far
// as the room goes; answers the position after them.
int32_t append(std::string_view characters, std::span<int32_t> text, int32_t at) {
    for (const char c : characters) {
        if (at >= 0 && static_cast<std::size_t>(at) < text.size()) {
            text[static_cast<std::size_t>(at)] = static_cast<unsigned char>(c);
        }
        ++at;
    }
    return at;
}

// The name of a word value after the prefix written so far; false when the
// value has no name to show.
bool word_name(int32_t code, std::span<int32_t> text, int32_t at, int32_t& length) {
    std::array<int32_t, kGetterTextRoom> name{};
    int32_t characters = 0;
    if (code > kLastSystemAttribute) {
        int32_t index = 0;
        int32_t error = 0;
        LXANAM(code - kLastSystemAttribute, name, characters, index, error);
        if (error != 0 || characters <= 0) return false;
        at = append(":", text, at);
    } else {
        HSHTXT(code, name, kNameField, characters);
        if (characters <= 0) return false;
    }
    for (int32_t i = 0; i < characters; ++i) {
        if (static_cast<std::size_t>(at + i) < text.size()) {
            text[static_cast<std::size_t>(at + i)] = name[static_cast<std::size_t>(i)];
        }
    }
    length = at + characters;
    return true;
}

}  // namespace

void GATWRT(GetterElement element, int32_t type, int32_t attribute, int32_t index, int32_t qualifier,
            std::span<int32_t> text, int32_t& length, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATWRT");
    length = 0;
    std::array<int32_t, kGetterCodeRoom> buffer;
    run_general(
        element, type, attribute, index, index, ValueKind::word, status,
        [&](int32_t resolved, bool stored, bool pseudo, int32_t& n, bool& found, int32_t& got) {
            if (stored) GATRWD(resolved, buffer, n, found, got);
            if (got == 0 && !found && pseudo) {
                n = 0;
                GATPWD(element, type, resolved, qualifier, buffer, n, found, got);
            }
        },
        [&](int32_t& n, int32_t& got) {
            // A UDA's value is its text.
            std::array<int32_t, kGetterTextRoom> words{};
            int32_t characters = kGetterTextRoom;
            int32_t library = 0;
            LXGETT(attribute, words, characters, library);
            got = uda_status(library);
            if (got != 0) return;
            length = std::clamp(characters, 0, kGetterTextRoom);
            std::copy_n(words.begin(), std::min(text.size(), static_cast<std::size_t>(length)), text.begin());
            n = -1;
        },
        [&](int32_t n, int32_t& got) {
            if (n <= 0) return;  // a UDA's text, or no values: an empty text
            if (n < index) {
                got = getter_status::word_index;
                return;
            }
            int32_t value = buffer[static_cast<std::size_t>(std::max(index, 1) - 1)];
            int32_t at = 0;
            if (value < 0) {
                at = append(kRulePrefix, text, at);
                value = -value;
            }
            if (value == 0 || !word_name(value, text, at, length)) length = 0;
        });
}

void GATSTR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<char> text,
            int32_t& length, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATSTR");
    std::array<int32_t, kGetterTextRoom> words{};
    length = 0;
    int32_t kind = 0;
    if (attribute <= kLastSystemAttribute && attribute_integer(attribute, getter_property::kind, kind) == 0 &&
        kind == static_cast<int32_t>(ValueKind::word)) {
        GATWRT(element, type, attribute, 1, qualifier, words, length, status);
    } else {
        GATTXT(element, type, attribute, qualifier, words, length, status);
    }
    if (status != 0) {
        length = 0;
        return;
    }
    INTTXT(std::span<const int32_t>(words).first(static_cast<std::size_t>(std::clamp(length, 0, kGetterTextRoom))),
           text);
}

}  // namespace krv
