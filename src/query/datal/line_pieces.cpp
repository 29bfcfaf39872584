// The pieces the listing's lines are made of: line numbers, indentation,
// the identification of an element, long texts cut into continued lines,
// and values as text that reads back as the same value.
#include <algorithm>
#include <cstdio>
#include <array>
#include <string>
#include <vector>

#include "database/changes/element_names.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "query/attribute_queries.h"
#include "query/datal/datal_listing.h"
#include "runtime/output/channels.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Assembles the listing's lines in the text of one shared record and sends them out. A line is
// started by DTLLIN, indented by DTLTAB, filled by listing_put and sent by listing_end_line, and
// this order matters because each step only appends. The identification functions return strings
// for the caller to place, while DTLONM and DTLOUT finish their lines themselves. command_text
// decides whether a value can be read back and brings it into the form that the command needs.
constexpr int32_t kNameProperty = name_code("NAME");
constexpr int32_t kValueKindProperty = name_code("TYPE");
constexpr int32_t kTextType = 4;
constexpr int32_t kWordType = 6;
constexpr int32_t kFullNameForm = 897000;
constexpr int32_t kFurtherIdentifier = name_code("NAMTYP");
constexpr std::size_t kNameRoom = 20;
constexpr std::size_t kIdentifierRoom = 6000;
// Texts below this length go out on one line, even when they are longer than the first window.
constexpr std::size_t kShortText = 100;
constexpr std::size_t kFirstLine = 91;
constexpr std::size_t kFurtherLine = 109;

// Never empty: an element whose name cannot be had is identified by its reference.
std::string full_name(std::span<const int32_t, 2> element) {
    std::array<char, 122> text{};
    int32_t length = 0, status = 0;
    ELNAMS(element, 0, kFullNameForm, text, length, status);
    db_clear_error();
    if (status != 0 || length <= 0) return listing_reference_text(element);
    return std::string(text.data(), static_cast<std::size_t>(std::min<int32_t>(length, 121)));
}

}  // namespace

// Each word carries one character in its low byte. The length is held between 0 and the number of
// words, so a negative one gives an empty text.
std::string listing_characters(const std::vector<int32_t>& words, int32_t length) {
    std::string text;
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())));
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[i] & 0xFF));
    return text;
}

std::string listing_reference_text(std::span<const int32_t, 2> element) {
    return "=" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
}

std::string listing_own_name(std::span<const int32_t, 2> element) {
    std::array<char, 122> text{};
    int32_t length = 0, status = 0;
    ELNAMS(element, 0, 0, text, length, status);
    db_clear_error();
    // Only a text that starts with a slash counts as the element's own name; anything else gives
    // an empty string, and the NEW line then carries the type alone.
    if (status != 0 || length <= 0 || text[0] != '/') return std::string();
    return std::string(text.data(), static_cast<std::size_t>(std::min<int32_t>(length, 121)));
}

// The one record that every writer shares: options, line count, index, buffers and the text of the
// line in progress. It is made at the first call and lives until the program ends.
ListingRecord& listing_record() {
    static ListingRecord record;
    return record;
}

void listing_put(std::string_view text) { listing_record().text += text; }

void listing_end_line() {
    ListingRecord& record = listing_record();
    OCTEXT(record.text);
    OCFLSH();
    // The text must be emptied here, or the next line would begin with this one.
    record.text.clear();
}

void DTLLIN(const ListedElement* indexed) {
    ListingRecord& record = listing_record();
    if (!record.options.line_numbers) return;
    ++record.line;
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "%7d", record.line);
    listing_put("$( ");
    listing_put(number.data());
    listing_put(". $) ");
    if (indexed != nullptr) record.index.push_back({*indexed, record.line});
}

void DTLTAB(int32_t depth) {
    const int32_t width = listing_record().options.indent_width;
    // A depth of zero or less gives no indentation, which a heading at depth minus one can reach.
    // Depth 3 with width 2 gives six blanks.
    if (depth > 0 && width > 0) listing_put(std::string(static_cast<std::size_t>(depth * width), ' '));
}

// In the name form the second argument has no effect; in the reference form it adds the full name
// as a comment.
std::string DTLOL2(std::span<const int32_t, 2> element, bool names) {
    if (!listing_record().options.reference_form) return full_name(element);
    std::string text = listing_reference_text(element);
    if (names) text += " $( " + full_name(element) + " $) ";
    return text;
}

std::string DTLOTN(std::span<const int32_t, 2> element) {
    int32_t stack = 0;
    // The query works on the current element, so the element is made current for it and the
    // caller's position is brought back afterwards.
    DSAVE(stack);
    DGOTO(element);
    std::vector<int32_t> words(kIdentifierRoom);
    int32_t length = 0, status = 0;
    const std::array<int32_t, 3> operand{0, 1, 0};  // every value, as Q shows them
    if (db_last_error() == 0) QATTTX(kFurtherIdentifier, operand, false, 0, words, length, status);
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    return "OLD " + (status == 0 ? listing_characters(words, length) : full_name(element));
}

void DTLONM(std::span<const int32_t, 2> element) {
    DTLLIN();
    listing_put(listing_record().options.refer_to_existing ? DTLOTN(element) : "OLD " + DTLOL2(element, true));
    listing_end_line();
}

// Cuts a long text at the last blank within the window and ends each unfinished line with a dollar
// sign as continuation mark. A text of 250 characters without blanks goes out as 91, 109 and 50
// characters.
void DTLOUT(std::string_view text) {
    std::size_t start = 0;
    if (text.size() >= kShortText) {
        std::size_t window = kFirstLine;
        while (text.size() - start > window) {
            const std::size_t blank = text.substr(start, window).rfind(' ');
            // A window without a blank is cut at its end and continued on
            // the next line: no character is lost.
            const bool cut_at_blank = blank != std::string_view::npos && blank > 0;
            // A blank in the first position is not used for a cut, since it would produce a line
            // with nothing but the continuation mark.
            const std::size_t cut = cut_at_blank ? blank : window;
            listing_put(text.substr(start, cut));
            listing_put(" $");
            listing_end_line();
            // The blank at the cut is skipped, as the line break stands in its place.
            start += cut + (cut_at_blank ? 1 : 0);
            window = kFurtherLine;
        }
    }
    listing_put(text.substr(start));
    listing_end_line();
}

bool DTLLLT(std::string_view first, std::string_view second) {
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end(),
                                        [](char a, char b) {
                                            // Compared as unsigned bytes, because where char is
                                            // signed a byte such as 0xC4 would be -60 and sort
                                            // before the letter A.
                                            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
                                        });
}

std::string type_name(int32_t type) {
    std::vector<int32_t> words(kNameRoom);
    int32_t length = 0, status = 0;
    ATNTXT(type, kNameProperty, words, static_cast<int32_t>(kNameRoom), length, status);
    return status == 0 ? listing_characters(words, length) : std::string();
}

// Gives an empty string when the dictionary has no name to offer; the attribute writers then leave
// the line out.
std::string attribute_name_text(int32_t attribute) {
    std::vector<int32_t> words(kNameRoom);
    int32_t length = 0, status = 0;
    ATATXT(attribute, kNameProperty, words, static_cast<int32_t>(kNameRoom), length, status);
    return status == 0 ? listing_characters(words, length) : std::string();
}

// Chooses by the attribute's type: words are checked, texts are checked and quoted, and everything
// else, including an attribute whose type cannot be read, only loses its line breaks. False means
// that the value must not be written as a command.
bool command_text(int32_t attribute, std::string& value) {
    int32_t kind = 0, status = 0;
    ATAINT(attribute, kValueKindProperty, kind, status);
    if (status == 0 && kind == kWordType) {
        // A word attribute takes words; a value that shows otherwise would
        // be refused on read-back, stopping the rest of the listing.
        return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
            return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        }) && ((value[0] >= 'A' && value[0] <= 'Z') || (value[0] >= 'a' && value[0] <= 'z'));
    }
    if (status != 0 || kind != kTextType) {
        // The query wraps long values over lines; read back they are one.
        std::replace(value.begin(), value.end(), '\n', ' ');
        // Runs after the line breaks have become blanks, so a wrapped value passes and only other
        // control characters refuse it.
        return std::none_of(value.begin(), value.end(),
                            [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 127; });
    }
    // The text it's $5 becomes 'it''s $$5' with its enclosing quotes.
    std::string quoted = "'";
    for (const char c : value) {
        // A control character would end or change the command on read-back.
        if (static_cast<unsigned char>(c) < ' ' || c == 127) return false;
        quoted.push_back(c);
        // A quote doubled stays in the text; a dollar doubled is read back
        // as the one dollar, not as the start of a directive.
        if (c == '\'' || c == '$') quoted.push_back(c);
    }
    // Assigned only once every character has passed, so a refused text is left as it was.
    value = quoted + "'";
    return true;
}

}  // namespace krv
