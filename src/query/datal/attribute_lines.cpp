// The attribute lines both listings write: which attributes of a type
// are listed and how, their values as text that reads back, and rules as
// RULE SET takes them.
#include "query/datal/attribute_lines.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/error_state.h"
#include "query/attribute_queries.h"
#include "query/datal/datal_listing.h"
#include "runtime/messages/message_routines.h"

namespace krv::datal_lines {

// The current element's attribute (or rule, for a negated code) as the
// query shows it; false when it cannot be read.
bool query_text(int32_t attribute, std::string& text) {
    std::vector<int32_t>& words = listing_record().value_words;
    if (words.size() < kValueRoom) words.resize(kValueRoom);
    int32_t length = 0, status = 0;
    const std::array<int32_t, 3> operand{0, 1, 0};  // every value, as Q shows them
    QATTTX(attribute, operand, false, 0, words, length, status);
    db_clear_error();
    text = listing_characters(words, length);
    return status == 0;
}

bool property_set(int32_t attribute, int32_t property, bool otherwise) {
    bool value = false;
    int32_t status = 0;
    ATALOG(attribute, property, value, status);
    return status == 0 ? value : otherwise;
}

// Offers the line's value to the module, which may change or drop it.
bool offered(int32_t attribute, std::string& value) {
    std::vector<char>& text = listing_record().value_text;
    if (text.size() < std::max(value.size(), kValueRoom)) text.resize(std::max(value.size(), kValueRoom));
    std::copy(value.begin(), value.end(), text.begin());
    auto length = static_cast<int32_t>(value.size());
    SCDATL(attribute, text, length);
    if (length <= 0) return false;
    value.assign(text.data(), static_cast<std::size_t>(std::min<int32_t>(length, static_cast<int32_t>(text.size()))));
    return true;
}



std::vector<ListedAttribute> listed_attributes(int32_t type) {
    std::vector<int32_t> list(kMostAttributes);
    int32_t count = 0, status = 0;
    QATTLS(type, false, list, count, status);
    db_clear_error();
    std::vector<ListedAttribute> attributes;
    if (status != 0) return attributes;
    const bool udas = listing_record().options.user_attributes;
    for (const int32_t a : std::span(list).first(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, kMostAttributes)))) {
        ListedAttribute entry{a, a};
        int32_t listing = 0, read = 0;
        ATAINT(a, kListingProperty, listing, read);
        if (read == 0 && listing != 0 && listing != kNoListingAttribute) {
            entry.listed = listing;
            entry.has_listing = true;
        }
        // The NEW line and the nesting give these.
        if (a == kNameAttribute || a == kTypeAttributeCode || a == kOwnerAttribute) continue;
        if (a == kLockFlag || a == kValueAlone || a == kNamedSpecial) {
            if (a != kLockFlag) attributes.push_back(entry);
            continue;
        }
        if (!udas && (a > kLastPlainNameCode || a < -kLastPlainNameCode)) continue;
        ATAINT(entry.listed, kDataTypeProperty, entry.kind, read);
        if (read != 0) continue;
        entry.deferred = entry.kind == kReferenceType && property_set(entry.listed, kDeferProperty, true);
        attributes.push_back(entry);
    }
    return attributes;
}

bool special(const ListedAttribute& a) { return a.code == kValueAlone || a.code == kNamedSpecial; }

// The value of the attribute as its line writes it, cut into parts for a
// reference; false when there is nothing to write.
bool value_part(const ListedAttribute& a, int32_t& entry, std::string& value) {
    const ListingRecord& record = listing_record();
    if (a.kind == kReferenceType) {
        int32_t next = 0, status = 0;
        DTLREF(a.listed, record.options.comment_references, record.options.reference_form, entry, value,
               kReferenceRoom, next, status);
        entry = next;
        return status == 0;
    }
    entry = 0;
    if (!query_text(a.listed, value)) return false;
    if (!command_text(a.listed, value)) {
        MRSHSH(1, a.listed);
        MRSREF(1, current_reference());
        MSSAG2(2, 735, true);
        return false;
    }
    return true;
}

// The query shows a rule as " Static Rule  ( expression )"; RULE SET takes
// the kind as STATIC or DYNAMIC before the expression.
std::string rule_command_text(std::string_view shown) {
    const std::size_t start = shown.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::string();
    shown.remove_prefix(start);
    for (const auto& [form, word] : {std::pair<std::string_view, std::string_view>{"Static Rule", "STATIC"},
                                     std::pair<std::string_view, std::string_view>{"Dynamic Rule", "DYNAMIC"}}) {
        if (!shown.starts_with(form)) continue;
        shown.remove_prefix(form.size());
        const std::size_t expression = shown.find_first_not_of(' ');
        return std::string(word) + " " + std::string(expression == std::string_view::npos ? "" : shown.substr(expression));
    }
    return std::string(shown);
}

std::vector<std::string> rule_texts(int32_t attribute) {
    int32_t kind = 0, size = 0, read = 0;
    ATAINT(attribute, kDataTypeProperty, kind, read);
    ATAINT(attribute, kSizeProperty, size, read);
    std::vector<std::string> texts;
    if (kind == kRealType && size > 1) {
        bool dynamic = false;
        int32_t parts = 0;
        std::vector<int32_t> order(kMostRules), numbers(kMostRules);
        QATTSB(attribute, dynamic, parts, order, numbers);
        for (int32_t p = 0; p < std::min<int32_t>(parts, kMostRules); ++p) {
            std::vector<int32_t> words(kValueRoom);
            int32_t length = 0, got = 0;
            QATTXS(attribute, numbers[static_cast<std::size_t>(p)], dynamic, false, words, length, got);
            if (got == 0) texts.push_back(listing_characters(words, length));
        }
    } else {
        std::string text;
        if (query_text(-attribute, text)) texts.push_back(text);
    }
    db_clear_error();
    for (std::string& text : texts) text = rule_command_text(text);
    std::erase(texts, std::string());
    return texts;
}

bool locked() { return logical_is_set(kLockFlag); }

}  // namespace krv::datal_lines
