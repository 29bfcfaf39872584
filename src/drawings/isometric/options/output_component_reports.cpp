// The reports of the output components: each component kind with its
// number, mode and attributes, the numbers given, the user-defined
// attributes named, and the components a query matches.
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "drawings/isometric/extraction/option_attribute.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/query_writer.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;

namespace {



// The kind is held to 1 to 27 before the table is read. Each word's low byte is one character, and
// trailing blanks are cut; an all-blank word becomes empty.
std::string kind_word(int32_t kind) {
    const IsoKey& word = ISOTXT().componentTypes[static_cast<std::size_t>(std::clamp(kind, 1, kComponentKinds) - 1)];
    std::string text;
    for (const int32_t c : word) text.push_back(static_cast<char>(c & 0xff));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Mode 0 writes two messages, 412 and 413; modes 1 to 5 write one, so mode 3 gives 416. Any other
// value writes nothing.
void mode_label(int32_t mode) {
    if (mode == 0) label(412);
    if (mode >= 0 && mode <= 5) label(413 + mode);
}

void attribute_line(const IsoComponentAttribute& a, int32_t mode) {
    text(a.text);
    // A qualifier of 0 or less is left out. In full reports it is argument 1 of message 409, so it
    // has to be set before that label is written.
    if (a.qualifier > 0) {
        if (mode == kValuesOnly) {
            text("[" + std::to_string(a.qualifier) + "]");
        } else {
            MRSINT(1, a.qualifier);
            label(409);
        }
    }
    mode_label(a.mode);
}

// An unused kind never matches. A query by number takes 0 as any number; a query by attribute
// takes qualifier 0 as any qualifier, so code 500 with qualifier 0 finds (500, 3), while qualifier
// 2 does not. The kind indexes the table unchecked, so callers keep to 1 to 27.
bool matches(const IsoOutputComponents& c, int32_t kind) {
    const auto& words = c.table[static_cast<std::size_t>(kind)];
    if (words[0] == 0) return false;
    if ((c.queryByAttribute & 1) == 0) return c.queryNumber == 0 || words[1] == c.queryNumber;
    const std::vector<IsoComponentAttribute> list = component_attributes(kind);
    return std::any_of(list.begin(), list.end(), [&](const IsoComponentAttribute& a) {
        return a.code == c.queryAttribute.code && (c.queryAttribute.qualifier == 0 || a.qualifier == c.queryAttribute.qualifier);
    });
}

void component(int32_t kind, int32_t mode) {
    const IsoOutputComponents& c = iso_output_components();
    const auto& words = c.table[static_cast<std::size_t>(kind)];
    heading(mode, 768);
    text(kind_word(kind));
    if (words[1] != 0) {
        heading(mode, 419);
        integer(words[1]);
        mode_label(words[2]);
    }
    // A query by number lists every attribute. After a query by attribute, entries with another
    // code are left out unless step 12 of QOUTC asked for the texts.
    const bool texts = (c.queryTexts & 1) != 0 || (c.queryByAttribute & 1) == 0;
    for (const IsoComponentAttribute& a : component_attributes(kind)) {
        if (!texts && a.code != c.queryAttribute.code) continue;
        attribute_line(a, mode);
    }
    line_end();
}

bool any_used() {
    const IsoOutputComponents& c = iso_output_components();
    return std::any_of(c.table.begin() + 1, c.table.end(), [](const auto& w) { return w[0] != 0; });
}

void nothing() {
    label(kOffWord);
    line_end();
}

}  // namespace

void QOUTCO(int32_t mode) {
    if (!any_used()) {
        heading(mode, 768);
        nothing();
        return;
    }
    for (int32_t k = 1; k <= kComponentKinds; ++k) {
        if (iso_output_components().table[static_cast<std::size_t>(k)][0] != 0) component(k, mode);
    }
}

// The set merges kinds that share a number and sorts the rest: numbers 20, 10 and 20 give two
// lines, 10 and 20.
void QOUTCB(int32_t mode) {
    std::set<int32_t> numbers;
    for (int32_t k = 1; k <= kComponentKinds; ++k) {
        const int32_t number = iso_output_components().table[static_cast<std::size_t>(k)][1];
        if (number != 0) numbers.insert(number);
    }
    if (numbers.empty()) {
        nothing();
        return;
    }
    for (const int32_t number : numbers) {
        heading(mode, 419);
        integer(number);
        line_end();
    }
}

void QOUTCT(int32_t kind, int32_t mode) {
    bool shown = false;
    for (int32_t k = 1; k <= kComponentKinds; ++k) {
        if (kind != 0 && k != kind) continue;
        if (!matches(iso_output_components(), k)) continue;
        component(k, mode);
        shown = true;
    }
    if (!shown) nothing();
}

void QOUTCU(int32_t mode) {
    std::set<int32_t> seen;
    for (int32_t k = 1; k <= kComponentKinds; ++k) {
        for (const IsoComponentAttribute& a : component_attributes(k)) {
            // The code is tested before the insert, so the set holds user-defined codes only, and
            // an empty set at the end means none was found. A code met again, even with another
            // qualifier, is not repeated.
            if (a.code <= kFirstUserAttribute || !seen.insert(a.code).second) continue;
            heading(mode, 768);
            text(a.text);
            line_end();
        }
    }
    if (seen.empty()) nothing();
}

// Steps 6 and 8 set what is looked for, 11 and 12 how much of it is shown. These words last
// between calls, so they must be set before the reporting steps 3, 4, 13 and 14.
void QOUTC(int32_t& step) {
    IsoOutputComponents& c = iso_output_components();
    const int32_t mode = buffer_mode();
    switch (step) {
    case 2: QOUTCB(mode); break;
    case 3: QOUTCT(0, mode); break;
    case 4: QOUTCT(c.componentKind, mode); break;
    case 5: c.componentKind = 27; break;
    case 6:
        c.queryNumber = TKVALI();
        c.queryByAttribute = 0;
        break;
    case 7:
        heading(mode, 420);
        heading(mode, 566);
        // OUTCOM stores -1 when it resets the overall mode; that is shown as mode 0, since
        // mode_label writes nothing for a negative mode.
        mode_label(c.outputModeAll < 0 ? 0 : c.outputModeAll);
        line_end();
        break;
    case 8: {
        IsoAttributeReference reference;
        if (!read_attribute_reference(reference)) break;
        c.queryAttribute = {reference.code, reference.qualifier, reference.second, 0, reference.text};
        c.queryByAttribute = 1;
        break;
    }
    case 9: QOUTCU(mode); break;
    case 10: c.componentKind = 26; break;
    case 11: c.queryTexts = 0; break;
    case 12: c.queryTexts = 1; break;
    case 13: QOUTCT(TKVALI(), mode); break;
    case 14: QOUTCT(0, mode); break;
    default: QOUTCO(mode); break;
    }
}

}  // namespace krv
