// The definition listing of a user-defined attribute and the list of every
// definition element of the dictionary databases.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using uda_attribute::kMessages;
using uda_attribute::kTypeList;
using uda_attribute::kReferenceTypes;
using uda_attribute::kDefaultText;
using uda_attribute::kDescription;
using uda_attribute::kUnitsWord;
using uda_attribute::kUnitsText;
using uda_attribute::kElementType;
using uda_attribute::kKeyAttribute;
using uda_attribute::kOldKey;
using uda_attribute::kLongestText;

bool read_failed() {
    if (db_last_error() == 0) return false;
    db_clear_error();
    return true;
}

std::vector<int32_t> words_of(int32_t attribute) {
    std::array<int32_t, 100> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(attribute, words, count);
    if (read_failed()) return {};
    return {words.begin(), words.begin() + count};
}

// A text attribute without its trailing blanks.
std::vector<int32_t> text_of(int32_t attribute) {
    std::array<int32_t, kLongestText> text{};
    int32_t length = kLongestText;
    DGETA(attribute, text, length);
    if (read_failed()) return {};
    while (length > 0 && text[static_cast<std::size_t>(length - 1)] == ' ') --length;
    return {text.begin(), text.begin() + length};
}

std::string plain(const std::vector<int32_t>& text) {
    std::string s;
    for (int32_t c : text) s += static_cast<char>(c);
    return s;
}

std::string type_name(int32_t code) {
    std::array<int32_t, 6> text{};
    int32_t length = 0;
    HSHTXT(code, text, 6, length);
    std::string s;
    for (int32_t i = 0; i < length; ++i) s += static_cast<char>(text[static_cast<std::size_t>(i)]);
    return s;
}

void names_after_blanks(const std::vector<int32_t>& types) {
    for (int32_t type : types) OCTEXT(" " + type_name(type));
}

}  // namespace

void LXDEF(int32_t key) {
    auto& t = uda_tables();
    std::vector<int32_t> positions(static_cast<std::size_t>(t.key_count) + 1);
    int32_t count = 0;
    LXKEYS(key, positions, count);
    if (count == 0) return;
    const int32_t first = positions[0];
    const int32_t type_word = t.word(first + uda_record::kType);
    const int32_t length = t.word(first + uda_record::kValues);
    const bool several = count > 1;
    {
        std::array<int32_t, 12> name{};
        int32_t name_length = 0;
        int32_t index = 0;
        int32_t error = 0;
        LXANAM(key, name, name_length, index, error);
        MRSHSH(1, type_word);
        MRSINT(1, t.word(first + uda_record::kNameInteger));
        MRSNNM(1, name, name_length);
        MSSAG2(kMessages, 101, true);
        if (several) {
            MRSINT(1, count);
            MSSAG2(kMessages, 102, true);
        }
    }
    const bool geometric = type_word == kUdaPosition || type_word == kUdaDirection || type_word == kUdaOrientation;
    const DB_StackGuard guard;
    bool visited = false;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t p = positions[static_cast<std::size_t>(i)];
        const std::array<int32_t, 2> element{t.word(p + uda_record::kOwnReference),
                                             t.word(p + uda_record::kOwnReference + 1)};
        DGOTO(element);
        if (read_failed()) {
            MSSAG2(kMessages, 110, true);
            continue;
        }
        visited = true;
        MSSAGE(kMessages, several ? 107 : 104, false);
        names_after_blanks(words_of(kTypeList));
        if (!several) OCFLSH();
        if (!geometric) {
            MRSINT(1, length);
            MSSAGE(kMessages, several ? 115 : 113, !several);
        }
        if (type_word == kUdaReference) {
            const std::vector<int32_t> allowed = words_of(kReferenceTypes);
            if (!allowed.empty()) {
                MSSAGE(kMessages, several ? 109 : 106, false);
                names_after_blanks(allowed);
                OCFLSH();
            } else {
                MSSAGE(kMessages, 111, true);
            }
        } else if (t.word(p + uda_record::kDefaultKind) == kUdaNone) {
            MSSAGE(kMessages, several ? 114 : 112, true);
        } else {
            const std::vector<int32_t> text = text_of(kDefaultText);
            MRSNNM(1, text, static_cast<int32_t>(text.size()));
            MSSAGE(kMessages, several ? 108 : 103, true);
        }
        if (const std::vector<int32_t> description = text_of(kDescription); !description.empty()) {
            OCTEXT(plain(description));
            OCFLSH();
        }
    }
    if (several) OCFLSH();
    if (!visited || !(type_word == kUdaPosition || type_word == kUdaInteger || type_word == kUdaReal)) return;
    int32_t units = 0;
    DGETI(kUnitsWord, units);
    if (read_failed() || units == kUdaNone) return;
    const std::vector<int32_t> text = text_of(kUnitsText);
    MRSNNM(1, text, static_cast<int32_t>(text.size()));
    MSSAGE(kMessages, units == kUdaUnitList ? 116 : 105, true);
}

void LCKEYS(bool with_old_keys, std::span<int32_t> keys, std::span<int32_t> values, int32_t& count) {
    count = 0;
    const auto room = std::min<std::size_t>(keys.size(), kUdaMostNames);
    uda_for_each_dictionary([&] {
        // From the world, depth first; a definition is not descended into.
        std::array<int32_t, 2> world{};
        DGETF(name_code("OWNER"), world);
        if (read_failed()) return;
        DGOTO(world);
        if (read_failed()) return;
        DBEFOR();
        db_clear_error();
        int32_t depth = 0;
        for (;;) {
            // An element whose type has no members list is left as one
            // without members.
            db_move_down(kDbDirectionForward, 1);
            if (read_failed()) {
                if (depth == 0) break;
                DRETUR();
                if (read_failed()) break;
                --depth;
                continue;
            }
            ++depth;
            int32_t type = 0;
            DGETI(kElementType, type);
            if (read_failed()) type = 0;
            if (type != name_code("UDA")) continue;
            int32_t key = 0;
            DGETI(kKeyAttribute, key);
            if (!read_failed() && key > kLastPlainNameCode && static_cast<std::size_t>(count) < room) {
                keys[static_cast<std::size_t>(count)] = key;
                if (with_old_keys && static_cast<std::size_t>(count) < values.size()) {
                    int32_t old = 0;
                    DGETI(kOldKey, old);
                    if (read_failed()) old = 0;
                    values[static_cast<std::size_t>(count)] = old;
                }
                ++count;
            }
            DRETUR();
            if (read_failed()) break;
            --depth;
        }
    });
}

}  // namespace krv
