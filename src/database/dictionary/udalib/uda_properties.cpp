// What the dictionary asks of a user-defined attribute's definition: its
// type, length, name, units, report text and integer properties.
#include <algorithm>
#include <array>
#include <string>

#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using uda_attribute::kReportText;
using uda_attribute::kDefinitionName;
// The buffer holds one character in each word and serves both the report text and the definition
// name used in its place, so LXRPTX takes at most twenty characters of either.
constexpr int32_t kLongestReportText = 20;

// Answers of LXATTI by type word: TYPE, ITYP, DTYP, and ATYPE for one value
// and for several; 0 where the type has none.
struct TypeAnswers {
    int32_t type_word;
    int32_t type;
    int32_t itype;
    int32_t dtype;
    int32_t single;
    int32_t several;
};
// Word and text answer alike except for ITYP, 11 against 12. Direction, position and orientation
// give ATYPE 6 whatever their length, so their last two columns are equal.
constexpr std::array<TypeAnswers, 9> kTypeAnswers{{
    {kUdaInteger, 1, 1, 1, 3, 7},
    {kUdaReal, 2, 3, 2, 2, 6},
    {kUdaLogical, 3, 7, 3, 5, 9},
    {kUdaWord, 4, 11, 4, 10, 10},
    {kUdaText, 4, 12, 4, 10, 10},
    {kUdaReference, 5, 8, 5, 4, 8},
    {kUdaDirection, 7, 14, 2, 6, 6},
    {kUdaPosition, 8, 13, 2, 6, 6},
    {kUdaOrientation, 9, 15, 2, 6, 6},
}};

// Returns null for a type word outside the table; LXATTI turns that into status 1.
const TypeAnswers* answers_for(int32_t type_word) {
    const auto found = std::find_if(kTypeAnswers.begin(), kTypeAnswers.end(),
                                    [&](const TypeAnswers& a) { return a.type_word == type_word; });
    return found == kTypeAnswers.end() ? nullptr : &*found;
}

// Needs the table-3 position of an attribute definition. A type definition keeps its reference at
// kTypeReference instead.
std::array<int32_t, 2> own_reference(int32_t position) {
    auto& t = uda_tables();
    return {t.word(position + uda_record::kOwnReference), t.word(position + uda_record::kOwnReference + 1)};
}

}  // namespace

// Status 0 means answered, 1 that the attribute or its type gave no answer, 2 that the property is
// not one of those handled here. The value is written only together with status 0, so the caller's
// variable survives a failure.
void LXATTI(int32_t key, int32_t property, int32_t& value, int32_t& status) {
    status = 1;
    constexpr int32_t kDefinedProperty = name_code("DEFI");
    constexpr int32_t kTypeProperty = name_code("TYPE");
    constexpr int32_t kGeneralTypeProperty = name_code("GTYP");
    constexpr int32_t kItypeProperty = name_code("ITYP");
    constexpr int32_t kSizeProperty = name_code("SIZE");
    constexpr int32_t kDtypeProperty = name_code("DTYP");
    constexpr int32_t kAtypeProperty = name_code("ATYPE");
    if (property == kDefinedProperty) {
        value = 1;
        status = 0;
        return;
    }
    if (property == kSizeProperty) {
        // LXALEN zeroes its length before it searches, so it gets a local variable and the
        // caller's value stays as it was on failure. Its failure codes are folded into 1 to keep 2
        // for an unknown property.
        int32_t length = 0;
        LXALEN(key, length, status);
        if (status == 0) value = length;
        else status = 1;
        return;
    }
    // Checked before the key is looked up, so an unknown property gives 2 even for an undefined
    // key.
    if (property != kTypeProperty && property != kGeneralTypeProperty && property != kItypeProperty &&
        property != kDtypeProperty && property != kAtypeProperty) {
        status = 2;
        return;
    }
    int32_t type_word = 0;
    int32_t found = 0;
    LXATYP(key, type_word, found);
    const TypeAnswers* answers = found == 0 ? answers_for(type_word) : nullptr;
    if (answers == nullptr) return;
    if (property == kItypeProperty) {
        value = answers->itype;
    } else if (property == kDtypeProperty) {
        value = answers->dtype;
    } else if (property == kAtypeProperty) {
        int32_t length = 0;
        int32_t read = 0;
        LXALEN(key, length, read);
        if (read != 0) return;
        // For an integer attribute, length 1 answers 3 and length 5 answers 7.
        value = length > 1 ? answers->several : answers->single;
    } else {
        value = answers->type;
    }
    status = 0;
}

// On failure the type word keeps the caller's value, whereas LXALEN sets its length to 0. The
// first loaded record is enough, since a key's definitions must agree in type, length and name.
void LXATYP(int32_t key, int32_t& type_word, int32_t& status) {
    int32_t p = 0;
    LXANY(key, p, status);
    if (status != 0) return;
    type_word = uda_tables().word(p + uda_record::kType);
    if (uda_debug_level() > 5) uda_debug("Type =" + std::to_string(type_word));
}

void LXALEN(int32_t key, int32_t& length, int32_t& status) {
    int32_t p = 0;
    length = 0;
    LXANY(key, p, status);
    if (status != 0) return;
    length = uda_tables().word(p + uda_record::kValues);
    if (uda_debug_level() > 5) uda_debug("Length =" + std::to_string(length));
}

// Unpacks four characters a word, highest byte first, and turns zero bytes into blanks. The length
// runs to the last character that is not blank, so blanks inside a name count and trailing ones do
// not: bytes 41 42 00 43 (hex) followed by zeros give "AB C", length 4.
void LXEXPN(std::span<const int32_t, 3> packed, std::span<int32_t> text, int32_t& length) {
    length = 0;
    for (std::size_t i = 0; i < 12 && i < text.size(); ++i) {
        // Character 5, counted from 0, lies in word 1 and is shifted down by 8 * (3 - 1) = 16
        // bits.
        const auto byte = (static_cast<uint32_t>(packed[i / 4]) >> (8 * (3 - i % 4))) & 0xFFu;
        const int32_t c = byte == 0 ? ' ' : static_cast<int32_t>(byte);
        text[i] = c;
        if (c != ' ') length = static_cast<int32_t>(i) + 1;
    }
    if (uda_debug_level() > 4) {
        std::string name;
        for (int32_t i = 0; i < length; ++i) name += static_cast<char>(text[static_cast<std::size_t>(i)]);
        uda_debug("Name=" + name);
    }
}

// The name comes back one character to a word, cut to the caller's room. When the key has no
// record, length and index are 0 and the name is untouched.
void LXANAM(int32_t key, std::span<int32_t> name, int32_t& length, int32_t& index, int32_t& error) {
    int32_t p = 0;
    length = 0;
    index = 0;
    LXANY(key, p, error);
    if (error != 0) return;
    auto& t = uda_tables();
    index = t.word(p + uda_record::kNameInteger);
    const std::array<int32_t, 3> packed{t.word(p + uda_record::kName), t.word(p + uda_record::kName + 1),
                                        t.word(p + uda_record::kName + 2)};
    std::array<int32_t, 12> text{};
    LXEXPN(packed, text, length);
    length = std::min<int32_t>(length, static_cast<int32_t>(name.size()));
    std::copy(text.begin(), text.begin() + length, name.begin());
}

// Gives the report text of the definition element or, when that is blank or cannot be read, a
// colon followed by the definition name. Status 1 here means the element could not be reached; a
// failed attribute read only counts as empty text.
void LXRPTX(int32_t key, std::span<int32_t> text, int32_t& length, int32_t& status) {
    int32_t p = 0;
    length = 0;
    LXANY(key, p, status);
    if (status != 0) return;
    // Taken before DGOTO changes the current element, so its scope covers every return below.
    const DB_StackGuard guard;
    DGOTO(own_reference(p));
    if (db_last_error() != 0) {
        db_clear_error();
        status = 1;
        return;
    }
    std::array<int32_t, kLongestReportText> words{};
    int32_t read = kLongestReportText;
    DGETA(kReportText, words, read);
    if (db_last_error() != 0) {
        db_clear_error();
        read = 0;
    }
    while (read > 0 && words[static_cast<std::size_t>(read - 1)] == ' ') --read;
    const auto room = static_cast<int32_t>(text.size());
    if (read > 0) {
        length = std::min(read, room);
        std::copy(words.begin(), words.begin() + length, text.begin());
        return;
    }
    // The count carries the room in and the words read out, so it must be set again after the
    // first read.
    read = kLongestReportText;
    DGETA(kDefinitionName, words, read);
    if (db_last_error() != 0) {
        db_clear_error();
        read = 0;
    }
    while (read > 0 && words[static_cast<std::size_t>(read - 1)] == ' ') --read;
    // Without this test the colon would be written past an empty span.
    if (room == 0) return;
    text[0] = ':';
    // The colon takes one place: a name of 5 characters with room for 4 gives length 4, the colon
    // and three characters.
    length = std::min(read + 1, room);
    std::copy(words.begin(), words.begin() + (length - 1), text.begin() + 1);
}

// The count is the caller's room on entry and the number of units copied on return. It stays 0
// unless the unit word says that the attribute has a list.
void LXUNIT(int32_t key, int32_t& unit, std::span<int32_t> units, int32_t& count, int32_t& status) {
    int32_t p = 0;
    const int32_t room = std::min<int32_t>(count, static_cast<int32_t>(units.size()));
    count = 0;
    unit = 0;
    LXANY(key, p, status);
    if (status != 0) return;
    auto& t = uda_tables();
    unit = t.word(p + uda_record::kUnits);
    if (unit != kUdaUnitList) return;
    const int32_t listed = t.word(p + uda_record::kListCount);
    // A negative room counts as none. With 6 units listed and room for 4, four are copied and the
    // status becomes kUnitListCut, while the unit and the copied part remain usable.
    count = std::min(listed, std::max(room, 0));
    for (int32_t i = 0; i < count; ++i) units[static_cast<std::size_t>(i)] = t.word(p + uda_record::kList + i);
    if (count < listed) status = kUnitListCut;
}

// Codes 128 to 255 pass whatever they stand for. Below that, letters, digits and the eight marks
// listed pass; a blank does not.
bool LXCHOK(int32_t character) {
    if (character >= 128 && character <= 255) return true;
    if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z')) return true;
    if (character >= '0' && character <= '9') return true;
    switch (character) {
        case '#': case '%': case '&': case '-': case '.': case '/': case '?': case '_': return true;
        default: return false;
    }
}

}  // namespace krv
