/*
 * Reads the attribute reference just parsed and reduces it to a code, a printable name and a units
 * word of 1 or 0. read_attribute_reference calls the long form of ISOATT, which gets the raw
 * reference from ATCATT and then treats plain and user-defined attributes apart. Errors are
 * reported to the user inside ISOATT, so callers only test the error number and need not print
 * again.
 */
#include "drawings/isometric/extraction/option_attribute.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_operand.h"
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "module/logical_words.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kName = name_code("NAME");
constexpr int32_t kNameOther = name_code("NAMN");
constexpr int32_t kFullName = name_code("FLNM");
constexpr int32_t kFullNameOther = name_code("FLNN");
constexpr int32_t kUnitProperty = name_code("UNIT");
constexpr int32_t kUnknownUserAttribute = 410;
constexpr int32_t kTextKind = 6;
constexpr int32_t kAttributeNameChars = 6;

bool kind_without_units(int32_t kind) { return kind == 4 || kind == 7 || kind == 8 || kind == 9; }

// Cuts a value that is too long without notice. A shorter one leaves the rest of text untouched,
// which ISOATT has filled with blanks beforehand; length counts just the characters copied.
void put(std::span<char> text, std::string_view value, int32_t& length) {
    const std::size_t kept = std::min(value.size(), text.size());
    std::copy_n(value.begin(), kept, text.begin());
    length = static_cast<int32_t>(kept);
}

std::string code_text(int32_t code) {
    std::array<int32_t, kAttributeNameChars + 8> words{};
    int32_t length = 0;
    HSHTXT(code, words, static_cast<int32_t>(words.size()), length);
    std::string text;
    // The words hold one character each. The clamp keeps a reported length from reading beyond the
    // array or running negative.
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())); ++i) {
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)] & 0xff));
    }
    return text;
}

// A user-defined attribute's whole name: its key holds only the first four
// characters.
std::string user_attribute_name(int32_t key) {
    std::array<int32_t, kAttributeNameChars + 8> words{};
    int32_t length = 0;
    int32_t index = 0;
    int32_t status = 0;
    LXANAM(key, words, length, index, status);
    // Falls back on the name held in the key itself. The leading colon is dropped because ISOATT
    // puts one in front again; otherwise the text would start with "::".
    if (status != 0) {
        std::string text = code_text(key);
        if (!text.empty() && text.front() == ':') text.erase(0, 1);
        return text;
    }
    std::string name;
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())); ++i) {
        name.push_back(static_cast<char>(words[static_cast<std::size_t>(i)] & 0xff));
    }
    return name;
}

}  // namespace

void ISOATT(int32_t flag, int32_t& attribute, int32_t& kind, int32_t& units, std::span<char> text, int32_t& length,
            int32_t& error) {
    int32_t qualifier = 0;
    int32_t second = 0;
    ISOATT(flag, attribute, kind, units, text, length, error, qualifier, second);
}

void ISOATT(int32_t flag, int32_t& attribute, int32_t& kind, int32_t& units, std::span<char> text, int32_t& length,
            int32_t& error, int32_t& reference_qualifier, int32_t& second) {
    // Outputs are set before parsing, so an early return leaves zeros and blanks instead of the
    // caller's old values.
    reference_qualifier = 0;
    second = 0;
    attribute = 0;
    kind = 0;
    units = 0;
    length = 0;
    error = 0;
    std::fill(text.begin(), text.end(), ' ');
    int32_t key = 0;
    int32_t first = 0;
    int32_t last = 0;
    int32_t qualifier = 0;
    int32_t status = 0;
    ATCATT(key, kind, first, last, qualifier, status);
    // These two are passed on before the status test and therefore hold ATCATT's values even when
    // the syntax failed.
    reference_qualifier = qualifier;
    second = first;
    if (status != 0) {
        error = status;
        MOLMES(status);
        CISKIP();
        return;
    }
    // Folds the alternate codes into the usual ones, so that the tests below and the caller meet a
    // single code for each name.
    if (key == kNameOther) key = kName;
    if (key == kFullNameOther) key = kFullName;
    attribute = key;

    bool attribute_units = true;
    // Codes within this range are plain attributes; those outside it are looked up as user-defined
    // ones.
    if (key >= kBlankNameCode && key <= kLastPlainNameCode) {
        if (key == kName) {
            put(text, "NAME", length);
        } else if (key == kFullName) {
            put(text, "FULLNAME", length);
        } else {
            put(text, code_text(key).substr(0, kAttributeNameChars), length);
            int32_t unit = 0;
            ATAINT(key, kUnitProperty, unit, status);
            // Only a successful query answering 1 switches units off; if the query fails, the
            // attribute keeps them.
            if (status == 0 && unit == 1) attribute_units = false;
        }
    } else {
        int32_t unit = 0;
        std::array<int32_t, 16> allowed{};
        int32_t count = 0;
        LXUNIT(key, unit, allowed, count, status);
        // The units query doubles as the test whether the attribute exists. MRSINT comes before
        // ERRFTL because it supplies the key as the message's insert. The code stays in attribute
        // although error is set.
        if (status != 0) {
            MRSINT(1, key);
            ERRFTL(kUnknownUserAttribute);
            error = kUnknownUserAttribute;
            return;
        }
        put(text, ":" + user_attribute_name(key), length);
        // Text has no units, and other kinds need more than one allowed unit.
        attribute_units = kind != kTextKind && count > 1;
    }
    const bool kind_units = !kind_without_units(kind);
    units = attribute_units && kind_units ? 1 : 0;
    // Replaces the result for kinds 4, 7, 8 and 9 when the flag is set: kind 7 with qualifier 1
    // gives units 1, with qualifier 0 it gives 0. Without the flag these kinds end at 0.
    if (is_true_word(flag) && kind_without_units(kind)) units = qualifier != 0 ? 1 : 0;
}

bool read_attribute_reference(IsoAttributeReference& reference) {
    constexpr int32_t kTextChars = 20;
    std::array<char, kTextChars> text{};
    int32_t kind = 0;
    int32_t units = 0;
    int32_t length = 0;
    int32_t error = 0;
    // Clears what an earlier read left, so a failure cannot return with an old text.
    reference = IsoAttributeReference{};
    ISOATT(0, reference.code, kind, units, text, length, error, reference.qualifier, reference.second);
    if (error != 0) return false;
    reference.text.assign(text.data(), static_cast<std::size_t>(std::clamp(length, 0, kTextChars)));
    // For a text of blanks only, find_last_not_of returns npos; adding 1 wraps to 0 and the whole
    // text is erased.
    reference.text.erase(reference.text.find_last_not_of(' ') + 1);
    return true;
}

}  // namespace krv
