// The writers of one element: pass 1's NEW line with the element's values,
// pass 2's OLD line with its deferred references, rules and lock, and a
// group's members.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/attribute_defaults.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "query/attribute_queries.h"
#include "query/datal/datal_listing.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using WriterTrace = RoutineTrace<kActionsFlag>;

// Writes the command lines for the current element, so the caller must have made that element
// current first. DTLNW1 and DTLNW2 take the same list from listed_attributes and split it between
// them: the first writes what can be set at once, the second the deferred references and the two
// special attributes, then rules and lock. A value is fetched by value_part, passed to the module
// by offered, and then appended piece by piece to the line text in the shared listing record,
// which listing_end_line sends out. DTLGRP stands apart and lists a group's members under its OLD
// line.
constexpr int32_t kLockFlag = name_code("LOCK");
constexpr int32_t kNameAttribute = name_code("NAME");
constexpr int32_t kTypeAttributeCode = name_code("TYPE");
constexpr int32_t kOwnerAttribute = name_code("OWNER");
constexpr int32_t kValueAlone = name_code("INCO");
constexpr int32_t kNamedSpecial = name_code("CRIT");
constexpr int32_t kVertexLink = name_code("MVER");
constexpr int32_t kCopiedUdas = name_code("UDACPY");
constexpr int32_t kPositionSetting = name_code("PTS");
constexpr int32_t kReferenceList = name_code("REFL");
constexpr int32_t kElementList = name_code("ELEL");
constexpr int32_t kNozzleType = name_code("NOZZ");
constexpr int32_t kPosition = name_code("POS");
constexpr int32_t kOrientation = name_code("ORI");
constexpr int32_t kLineName = name_code("LNAME");
constexpr int32_t kLineSequence = name_code("RSEQN");
constexpr int32_t kNoListingAttribute = name_code("UNSET");
constexpr int32_t kListingProperty = name_code("DTLATT");
constexpr int32_t kDeferProperty = name_code("DEFER");
constexpr int32_t kCommandProperty = name_code("QSET");
constexpr int32_t kCascadeProperty = name_code("CASC");
constexpr int32_t kDataTypeProperty = name_code("TYPE");
constexpr int32_t kSizeProperty = name_code("SIZE");
constexpr int32_t kReferenceType = 5;
constexpr int32_t kRealType = 2;
constexpr std::size_t kMostAttributes = 1000;
constexpr std::size_t kValueRoom = 6000;
// Characters that DTLREF may put into one part. A single reference longer than this still goes out
// whole, since the limit is tested only once the part holds something.
constexpr std::size_t kReferenceRoom = 1000;
constexpr std::size_t kMostRules = 100;

// The current element's attribute (or rule, for a negated code) as the
// query shows it; false when it cannot be read.
bool query_text(int32_t attribute, std::string& text) {
    // The word buffer belongs to the shared record and only grows, so repeated queries do not
    // allocate again. Its words last until the next query, which is why the text is copied out
    // before returning.
    std::vector<int32_t>& words = listing_record().value_words;
    if (words.size() < kValueRoom) words.resize(kValueRoom);
    int32_t length = 0, status = 0;
    const std::array<int32_t, 3> operand{0, 1, 0};  // every value, as Q shows them
    QATTTX(attribute, operand, false, 0, words, length, status);
    db_clear_error();
    text = listing_characters(words, length);
    return status == 0;
}

// The last argument is the answer when the dictionary cannot give the property, so each caller
// picks its own fallback: true for DEFER and QSET, false for CASC.
bool property_set(int32_t attribute, int32_t property, bool otherwise) {
    bool value = false;
    int32_t status = 0;
    ATALOG(attribute, property, value, status);
    return status == 0 ? value : otherwise;
}

// Offers the line's value to the module, which may change or drop it.
bool offered(int32_t attribute, std::string& value) {
    std::vector<char>& text = listing_record().value_text;
    // The buffer holds at least kValueRoom characters even for a short value, which leaves the
    // module room to answer with a longer text.
    if (text.size() < std::max(value.size(), kValueRoom)) text.resize(std::max(value.size(), kValueRoom));
    std::copy(value.begin(), value.end(), text.begin());
    auto length = static_cast<int32_t>(value.size());
    // The length goes in as the value's size and comes back as the module's answer; zero or less
    // drops the line.
    SCDATL(attribute, text, length);
    if (length <= 0) return false;
    value.assign(text.data(), static_cast<std::size_t>(std::min<int32_t>(length, static_cast<int32_t>(text.size()))));
    return true;
}

// An attribute of the current element's type as the listing sees it.
struct ListedAttribute {
    // Names the line and is what the module and the default test are given; the value, its kind
    // and its properties come from the listed code instead.
    int32_t code = 0;    // the attribute of the type
    int32_t listed = 0;  // its data-listing attribute, or itself
    // When set, the value is written without the attribute's name in front.
    bool has_listing = false;
    int32_t kind = 0;
    bool deferred = false;
};

// Collects the attributes either pass may write, in the order of the dictionary's list. The result
// is empty when the type's list cannot be read, so the passes then write no attribute lines.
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
        // Both zero and the word UNSET mean that the attribute has no listing attribute, and it
        // then stands for itself.
        if (read == 0 && listing != 0 && listing != kNoListingAttribute) {
            entry.listed = listing;
            entry.has_listing = true;
        }
        // The NEW line and the nesting give these.
        if (a == kNameAttribute || a == kTypeAttributeCode || a == kOwnerAttribute) continue;
        // LOCK is left out because DTLNW2 writes it from the element's own flag. The other two are
        // added before the user attribute test and the type lookup, so their kind stays 0 and
        // value_part reads them through the query.
        if (a == kLockFlag || a == kValueAlone || a == kNamedSpecial) {
            if (a != kLockFlag) attributes.push_back(entry);
            continue;
        }
        // Codes beyond the plain name range, of either sign, are user attributes and are listed
        // only when the option asks for them.
        if (!udas && (a > kLastPlainNameCode || a < -kLastPlainNameCode)) continue;
        ATAINT(entry.listed, kDataTypeProperty, entry.kind, read);
        if (read != 0) continue;
        // A reference waits for the second pass unless the dictionary clearly says otherwise,
        // because its target may not have been created yet when the NEW lines are read back. Other
        // kinds are never deferred.
        entry.deferred = entry.kind == kReferenceType && property_set(entry.listed, kDeferProperty, true);
        attributes.push_back(entry);
    }
    return attributes;
}

// Marks the attributes that the first pass skips and the second takes although they are not
// deferred.
bool special(const ListedAttribute& a) { return a.code == kValueAlone || a.code == kNamedSpecial; }

// The value of the attribute as its line writes it, cut into parts for a
// reference; false when there is nothing to write.
bool value_part(const ListedAttribute& a, int32_t& entry, std::string& value) {
    // The entry is both input and output: the number of the first reference to write, then that of
    // the next part, or 0 when none is left. With five references of 400 characters, two fit in a
    // part (801 characters) and a third would make 1202, so the entry goes 1, 3, 5, 0.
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
    // A value that could not be read back as a command is reported with its attribute and element
    // and left out, while the listing goes on.
    if (!command_text(a.listed, value)) {
        MRSHSH(1, a.listed);
        MRSREF(1, current_reference());
        MSSAG2(2, 735, true);
        return false;
    }
    return true;
}

// The comment under POS or ORI of a nozzle, for the reader of the listing.
void zone_comment(int32_t attribute, int32_t depth) {
    std::string text;
    if (!query_text(attribute, text)) return;
    DTLLIN();
    DTLTAB(depth);
    listing_put("$( IN ZONE " + attribute_name_text(attribute) + " " + text + "$)");
    listing_end_line();
}

void trailing_texts(int32_t depth) {
    for (const int32_t a : {kLineName, kLineSequence}) {
        std::string text;
        // Leaving the function here, instead of going on to the next attribute, means that the
        // sequence is never written without the line name before it.
        if (!query_text(a, text) || text.empty() || text == "unset") return;
        if (!command_text(a, text)) return;
        DTLLIN();
        DTLTAB(depth);
        listing_put(attribute_name_text(a) + " " + text);
        listing_end_line();
    }
}

// The query shows a rule as " Static Rule  ( expression )"; RULE SET takes
// the kind as STATIC or DYNAMIC before the expression.
std::string rule_command_text(std::string_view shown) {
    const std::size_t start = shown.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::string();
    shown.remove_prefix(start);
    for (const auto& [form, word] : {std::pair<std::string_view, std::string_view>{"Static Rule", "STATIC"},
                                     std::pair<std::string_view, std::string_view>{"Dynamic Rule", "DYNAMIC"}}) {
        // For " Static Rule  ( A + B )" the leading blank is already gone; the form's words and
        // the blanks after them are cut, which gives "STATIC ( A + B )". A text with neither form
        // is returned from its first non-blank character on.
        if (!shown.starts_with(form)) continue;
        shown.remove_prefix(form.size());
        const std::size_t expression = shown.find_first_not_of(' ');
        return std::string(word) + " " + std::string(expression == std::string_view::npos ? "" : shown.substr(expression));
    }
    return std::string(shown);
}

bool locked() { return logical_is_set(kLockFlag); }

}  // namespace

// The heading is indented one level less than the attribute lines. With all_values false, an
// attribute for which LCHDFL answers true is left out unless its CASC property is set.
void DTLNW1(int32_t depth, bool all_values) {
    const WriterTrace trace("datal/DTLNW1");
    const ListingRecord& record = listing_record();
    const DatalOptions& options = record.options;
    const int32_t type = current_element_type();
    const std::string type_text = type_name(type);
    // Leaving before DTLLIN keeps a type without a name from using up a line number or an index
    // entry.
    if (type_text.empty()) return;
    const ElementRef element = current_reference();
    const ListedElement indexed{element[0], element[1]};
    DTLLIN(&indexed);
    DTLTAB(depth - 1);
    if (!options.refer_to_existing) {
        listing_put("NEW " + type_text);
        const std::string name = listing_own_name(element);
        if (!name.empty()) listing_put(" " + name);
        if (options.reference_form) listing_put(" REF " + listing_reference_text(element));
    } else {
        listing_put(DTLOTN(element));
    }
    // The reference is added as a comment only when the REF clause has not already given it.
    if (options.comment_references && !options.reference_form) listing_put(" $(" + listing_reference_text(element) + "$)");
    listing_end_line();
    if (options.names_only) return;
    if (options.comment_references) {
        std::string owner;
        int32_t next = 0, status = 0;
        DTLREF(name_code("OWNER"), false, false, 1, owner, kReferenceRoom, next, status);
        if (status == 0 && offered(name_code("OWNER"), owner)) {
            DTLLIN();
            DTLTAB(depth);
            listing_put("$( OWNE " + owner + "$)");
            listing_end_line();
        }
    }
    for (const ListedAttribute& a : listed_attributes(type)) {
        if (special(a)) continue;
        // Deferred references appear in this pass only as comments for the reader; DTLNW2 writes
        // the commands that set them.
        if (a.deferred && !options.comment_references) continue;
        if (!property_set(a.listed, kCommandProperty, true)) continue;
        if (!all_values && LCHDFL(a.code) && !property_set(a.listed, kCascadeProperty, false)) continue;
        db_clear_error();
        int32_t entry = 1;
        bool first_part = true;
        do {
            std::string value;
            // Kept because value_part moves the entry on to the next part, while NUM below needs
            // the number at which this part starts.
            const int32_t part = entry;
            // A value that fails or is dropped ends the whole attribute, including any parts still
            // to come.
            if (!value_part(a, entry, value) || !offered(a.code, value)) break;
            const std::string name = attribute_name_text(a.code);
            if (name.empty()) break;
            DTLLIN();
            DTLTAB(depth);
            if (a.deferred) listing_put("$(");
            if (!a.has_listing) {
                if (a.code == kPositionSetting) listing_put("SETP ");
                else if (a.code == kReferenceList || a.code == kElementList) listing_put(name + " ADD ");
                else listing_put(name + " ");
            }
            // Later parts say where they continue: if the first part held references 1 and 2, the
            // second starts with NUM 3.
            if (!first_part) listing_put("NUM " + std::to_string(part) + " ");
            listing_put(value);
            if (a.deferred) listing_put("$)");
            listing_end_line();
            first_part = false;
        } while (entry > 0);
        if (type == kNozzleType && options.comment_references && (a.code == kPosition || a.code == kOrientation))
            zone_comment(a.code, depth);
    }
    trailing_texts(depth);
}

// Writes the lines that need the other elements to exist already. The caller runs it with the
// element current again, after the first pass.
void DTLNW2(bool all_values) {
    const WriterTrace trace("datal/DTLNW2");
    const ElementRef element = current_reference();
    bool heading = false;
    // Writes the OLD line only when there is something to put under it. It must run before DTLLIN
    // of the following line, because DTLONM numbers and ends a line of its own in the same shared
    // text.
    const auto heading_once = [&] {
        if (heading) return;
        DTLONM(element);
        heading = true;
    };
    for (const ListedAttribute& a : listed_attributes(current_element_type())) {
        if (!a.deferred && !special(a)) continue;
        // These two attributes are taken even when the dictionary says they cannot be set by
        // command; MVER gets its own LINK wording below.
        if (a.code != kVertexLink && a.code != kCopiedUdas && !property_set(a.listed, kCommandProperty, true)) continue;
        if (!all_values && LCHDFL(a.code) && !property_set(a.listed, kCascadeProperty, false)) continue;
        db_clear_error();
        int32_t entry = 1;
        bool first_part = true;
        do {
            std::string value;
            const int32_t part = entry;
            if (!value_part(a, entry, value) || !offered(a.code, value)) break;
            const std::string name = attribute_name_text(a.code);
            if (name.empty()) break;
            heading_once();
            DTLLIN();
            if (a.code == kVertexLink) listing_put("LINK CE TO VERT ");
            else if (!a.has_listing && a.code != kValueAlone) {
                listing_put(name + " ");
                if (!first_part) listing_put("NUM " + std::to_string(part) + " ");
            }
            listing_put(value);
            listing_end_line();
            first_part = false;
        } while (entry > 0);
    }
    std::vector<int32_t> rules(kMostRules), on(kMostRules);
    int32_t count = 0, status = 0;
    QATTRU(true, rules, on, count, status);
    db_clear_error();
    if (status == 0) {
        for (int32_t i = 0; i < std::min<int32_t>(count, kMostRules); ++i) {
            const int32_t a = rules[static_cast<std::size_t>(i)];
            // A rule whose flag in the parallel list is zero is passed over.
            if (on[static_cast<std::size_t>(i)] == 0) continue;
            const std::string name = attribute_name_text(a);
            int32_t kind = 0, size = 0, read = 0;
            ATAINT(a, kDataTypeProperty, kind, read);
            ATAINT(a, kSizeProperty, size, read);
            std::vector<std::string> texts;
            // An attribute of several reals can carry a rule for each part, so each part's
            // expression is read by its number and gets its own RULE SET line. Any other attribute
            // has one rule, which the query gives for the negated code. If kind or size cannot be
            // read they stay 0 and the single form is used.
            if (kind == kRealType && size > 1) {
                bool dynamic = false;
                int32_t parts = 0;
                std::vector<int32_t> order(kMostRules), numbers(kMostRules);
                QATTSB(a, dynamic, parts, order, numbers);
                for (int32_t p = 0; p < std::min<int32_t>(parts, kMostRules); ++p) {
                    std::vector<int32_t> words(kValueRoom);
                    int32_t length = 0, got = 0;
                    QATTXS(a, numbers[static_cast<std::size_t>(p)], dynamic, false, words, length, got);
                    if (got == 0) texts.push_back(listing_characters(words, length));
                }
            } else {
                std::string text;
                if (query_text(-a, text)) texts.push_back(text);
            }
            for (std::string& text : texts) text = rule_command_text(text);
            for (const std::string& text : texts) {
                heading_once();
                DTLLIN();
                // A rule can be long, so DTLOUT cuts it into continued lines; it also ends the
                // last one, so no listing_end_line follows.
                DTLOUT("RULE SET " + name + " " + text);
            }
        }
    }
    db_clear_error();
    // The lock is written last, so that on read-back the attribute and rule lines above come
    // before it.
    if (locked()) {
        heading_once();
        DTLLIN();
        listing_put("LOCK ");
        listing_end_line();
    }
}

// The OLD line is written even for a group without members. The members are gathered first and
// written only after the current element is restored, so that writing a name cannot disturb the
// walk.
void DTLGRP() {
    const WriterTrace trace("datal/DTLGRP");
    const ElementRef group = current_reference();
    DTLONM(group);
    int32_t stack = 0;
    DSAVE(stack);
    DDEST(-1);
    db_clear_error();
    std::vector<ElementRef> members;
    if (move_down(kDbDirectionForward, 1)) {
        do {
            members.push_back(current_reference());
        } while (return_up() && move_down(kDbDirectionForward, 1));
    }
    DRESTO(stack);
    db_clear_error();
    for (const ElementRef& member : members) {
        DTLLIN();
        listing_put("GADD " + DTLOL2(member, false));
        listing_end_line();
    }
}

}  // namespace krv
