// The methods of element references: attribute handles and the attribute
// list, whether the element exists, deletion, a block evaluated at the
// element, member counts and the texts.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/attribute_shortcuts.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Each method here takes a list of tokens, unpacks the element reference from one of them with
// cx_reference_of and answers with a token: a value, an attribute handle or an error. CXRFMM turns
// a name into a handle, and CXRFAM lists names in the spelling CXRFMM accepts. Code that must
// stand at the element moves there through reached while a SavedStack is alive, so the visit lasts
// only for that scope. CXRFEV instead moves the CE variable itself by ASSIGN and has to put it
// back by hand. Failures of the kernel are cleared where they occur, so no pending error reaches
// the next call.
constexpr int32_t kMemberCountAttribute = 955813;
constexpr int32_t kQualifierProperty = name_code("QUAL");
constexpr int32_t kTypeProperty = name_code("TYPE");
constexpr int32_t kSizeProperty = name_code("SIZE");
constexpr int32_t kNameProperty = name_code("NAME");
// The one nonzero status that CXMCNT lets through as a number; other nonzero statuses become
// errors.
constexpr int32_t kNoValue = 223;
// Room in codes, one per character, for attribute names and for the text of a reference.
constexpr std::size_t kNameTextLimit = 256;

using Codes = std::vector<int32_t>;

// The dictionary calls take one integer per character: "AB" becomes {65, 66}.
Codes codes_of(std::string_view text) { return Codes(text.begin(), text.end()); }

// Stops at the shorter of length and the buffer, so a reported length of 300 with 256 codes gives
// 256 characters. A zero or negative length gives an empty text.
std::string text_of(std::span<const int32_t> codes, int32_t length) {
    std::string text;
    for (int32_t i = 0; i < length && static_cast<std::size_t>(i) < codes.size(); ++i) {
        text += static_cast<char>(codes[static_cast<std::size_t>(i)]);
    }
    return text;
}

// The status itself serves as the message number under module 2, so it must be nonzero here.
int32_t status_error(int32_t status) { return ZEKCEO(2, status, true); }

using SavedStack = CxSavedStack;

// Changes the current element and does not change it back, so callers hold a SavedStack around it.
// The error of a failed move is cleared, since callers report the failure in their own way.
bool reached(std::span<const int32_t, 2> reference) {
    DGOTO(reference);
    if (db_last_error() == 0) return true;
    db_set_error(0);
    return false;
}

// Callers treat 0 as there being no such variable and must test for it before using the token.
int32_t current_element_variable() {
    std::array<char, 64> type{};
    return ZEKGTO("CE", 2, true, type);
}

// The handle type of a dictionary attribute, by its qualifier kind, type and
// number of values.
bool dictionary_handle(int32_t code, std::string_view& handle, int32_t& error) {
    // The qualifier kind is asked first and settles the matter alone: a qualified attribute never
    // becomes DBARRATT, however many values it has.
    int32_t status = 0;
    int32_t qualifier = 0;
    ATAINT(code, kQualifierProperty, qualifier, status);
    if (status != 0) {
        error = status_error(status);
        return false;
    }
    if (qualifier == 1) {
        handle = "DBATTQUALINT";
        return true;
    }
    if (qualifier == 2 || qualifier == 3) {
        handle = "DBATTQUALWORD";
        return true;
    }
    int32_t type = 0;
    int32_t size = 0;
    ATAINT(code, kTypeProperty, type, status);
    // Read only after the type was read well, so that status still holds the first failure.
    if (status == 0) ATAINT(code, kSizeProperty, size, status);
    if (status != 0) {
        error = status_error(status);
        return false;
    }
    const bool single_kind = type == 4 || type == 7 || type == 8 || type == 9;
    // Size counts as a number of values only outside the four single kinds: type 4 with size 20
    // stays DBATT, while type 1 with size 3 gives DBARRATT.
    handle = size > 1 && !single_kind ? "DBARRATT" : "DBATT";
    return true;
}

// The owner's reference into the new handle's REF. The assignment of
// references (CXRFAS) copies the three members one by one once it has seen
// that the target is not the current element, which a new handle's member
// never is; the short way copies them without the dispatch.
void copy_reference(int32_t member, int32_t owner) {
    if (!cx_attribute_shortcuts_usable()) {
        ZEKCPV(member, owner);
        return;
    }
    for (const std::string_view name : {"REF1", "REF2", "TYPE"}) {
        double value = 0.0;
        // A member the owner has no number for is unset in the target, so the target cannot keep
        // an older value there.
        if (ZEKGOR(owner, name, value)) {
            ZEKSOR(member, name, value);
        } else if (const int32_t target = ZEKGSM(member, name); target != 0) {
            ZEKUNS(target);
        }
    }
}

}  // namespace

// A name is resolved in one of three ways: a leading colon goes to the user-defined attributes, a
// word kept from an earlier call is taken as it was, and the rest is looked up in the dictionary.
// All three leave a code and a handle type, from which the handle is built at the end.
int32_t CXRFMM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFMM");
    std::array<int32_t, 2> reference{};
    int32_t element_type = 0;
    if (tokens.empty() || !cx_reference_of(tokens[0], reference, element_type)) return cx_missing(1, "ATTRIBUTE");
    std::string name;
    if (tokens.size() < 2 || !nx_string_value(tokens[1], name)) return cx_missing(2, "ATTRIBUTE");
    // Done before the colon test and the lookup of kept words, so "name" and "NAME" share one kept
    // entry. The unsigned char matters because toupper is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    int32_t code = 0;
    std::string_view handle = "DBATT";
    if (name.starts_with(':')) {
        // User-defined names are never abbreviated.
        const Codes given = codes_of(std::string_view(name).substr(1));
        int32_t definition = 0;
        int32_t key = 0;
        std::array<int32_t, kNameTextLimit> found{};
        int32_t found_length = 0;
        int32_t index = 0;
        int32_t failure = 0;
        if (!LXNAME(given, static_cast<int32_t>(given.size()), definition, key)) return ZEKCEO(99, 532, true);
        LXANAM(key, found, found_length, index, failure);
        // The name found is read back and compared by length: if "ABC" was given and the
        // definition is called "ABCD", 4 is greater than 3 and the name is refused.
        if (failure != 0 || found_length > static_cast<int32_t>(given.size())) return ZEKCEO(99, 532, true);
        int32_t type = 0;
        int32_t size = 0;
        int32_t status = 0;
        LXATTI(key, kTypeProperty, type, status);
        if (status == 0) LXATTI(key, kSizeProperty, size, status);
        if (status != 0) return status_error(status);
        // The same rule as in dictionary_handle, without the look at the qualifier.
        const bool single_kind = type == 4 || type == 7 || type == 8 || type == 9;
        handle = size > 1 && !single_kind ? "DBARRATT" : "DBATT";
        code = key;
    } else if (const CxAttributeWord* kept = cx_kept_attribute_word(name)) {
        code = kept->code;
        handle = kept->handle;
    } else {
        const Codes given = codes_of(name);
        int32_t type = 0;
        bool found = false;
        ATASYN(given, static_cast<int32_t>(given.size()), code, type, found);
        if (!found) {
            zek_set_message_name(1, name);
            return ZEKCEO(2, 805, true);
        }
        int32_t error = 0;
        if (!dictionary_handle(code, handle, error)) return error;
        // Reached only once both code and handle type are known, so a failed lookup is never kept.
        // User-defined names do not come here and are looked up on each call.
        cx_keep_attribute_word(name, code, handle);
    }
    const int32_t result = ZEKCV(" ", 1, handle, static_cast<int32_t>(handle.size()), false);
    if (const int32_t member = ZEKGSM(result, "REF"); member != 0) copy_reference(member, tokens[0]);
    // The handle carries the attribute as its code, not as the name that was given.
    ZEKSOR(result, "HASH", code);
    return result;
}

// Collects the codes at the element first, then turns them into names in an ARRAY numbered from 1.
// An element that cannot be reached gives the empty array, not an error.
int32_t CXRFAM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFAM");
    std::array<int32_t, 2> reference{};
    int32_t given_type = 0;
    if (tokens.empty() || !cx_reference_of(tokens[0], reference, given_type)) return cx_missing(1, "ATTRIBUTES");
    const int32_t names = nx_new_unset("ARRAY");
    std::array<int32_t, 1000> list{};
    int32_t count = 0;
    int32_t status = 0;
    int32_t type = given_type;
    {
        // Lives only to the end of this block, so the names below are read after the visit is
        // over.
        const SavedStack saved;
        if (!reached(reference)) return names;
        // The type found at the element replaces the one in the reference, except for an implied
        // tube, whose type must be kept because the element reached does not tell it.
        if (type != kImpliedTubeType) type = current_element_type();
        QATTLS(type, trace_flag(8) > 0, list, count, status);
    }
    if (status != 0) return status_error(status);
    int32_t next = 1;
    // Returns 0 or the failure. The index advances even when the insertion fails, which does no
    // harm as both callers then leave the method.
    const auto insert = [&](std::string_view text) {
        int32_t failure = 0;
        return ZEKRCE(names, next++, nx_new_string(text), failure) ? 0 : failure;
    };
    // The second test keeps the loop inside the list if count is reported above its 1000 places.
    for (int32_t i = 0; i < count && static_cast<std::size_t>(i) < list.size(); ++i) {
        const int32_t code = list[static_cast<std::size_t>(i)];
        std::array<int32_t, kNameTextLimit> text{};
        int32_t length = 0;
        int32_t read = 0;
        ATATXT(code, kNameProperty, text, static_cast<int32_t>(text.size()), length, read);
        std::string name;
        if (read == 0 && length > 0) {
            name = text_of(text, length);
        } else {
            // A code the dictionary has no name for is tried as a user-defined attribute, and its
            // name gets the colon that CXRFMM expects.
            int32_t index = 0;
            int32_t failure = 0;
            LXANAM(code, text, length, index, failure);
            if (failure != 0) return status_error(failure);
            if (length > 0) name = ":" + text_of(text, length);
        }
        // For a name of blanks only, find_last_not_of gives npos and npos + 1 wraps to 0, so the
        // whole text goes. Such a name is skipped without using up an index.
        name.erase(name.find_last_not_of(' ') + 1);
        if (name.empty()) continue;
        if (const int32_t failure = insert(name)) return failure;
    }
    if (type != kImpliedTubeType) {
        if (const int32_t failure = insert("MEMBERS")) return failure;
    }
    return names;
}

// True both for a token that holds no reference and for an element that cannot be reached; neither
// case gives an error.
int32_t CXBREF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXBREF");
    bool bad = true;
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    if (!tokens.empty() && cx_reference_of(tokens[0], reference, type)) {
        const SavedStack saved;
        bad = !reached(reference);
    }
    return nx_new_boolean(bad);
}

int32_t CXRFDL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFDL");
    if (tokens.empty()) return 0;
    if (const int32_t current = current_element_variable();
        current != 0 && nx_variable(current) == nx_variable(tokens[0])) {
        return ZEKCEO(46, 76, true);
    }
    if (ZEKDVT(tokens[0])) return 0;
    zek_set_message_name(1, " ");
    // This refusal is raised through NXABRT and the method returns 0, whereas the one for the
    // current element is returned as a token.
    NXABRT(ZEKCEO(41, 814, true));
    return 0;
}

// Runs in a fixed order: copy CE, assign the given element to it, evaluate the block, assign the
// copy back.
int32_t CXRFEV(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFEV");
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    if (tokens.empty() || !cx_reference_of(tokens[0], reference, type)) return cx_missing(1, "EVALUATE");
    if (tokens.size() < 2) return cx_missing(2, "EVALUATE");
    const int32_t current = current_element_variable();
    int32_t kept = 0;
    if (current != 0) {
        // A DBREF of its own is needed, because the assignment below changes the variable that
        // current stands for.
        kept = ZEKCV(" ", 1, "DBREF", 5, false);
        ZEKCPV(kept, current);
    }
    int32_t result = 0;
    const std::array<int32_t, 2> move{current, tokens[0]};
    // Gives up only if ASSIGN both failed and handed back a token; the block has not run at that
    // point.
    if (current != 0 && ZEKMIN("ASSIGN", move, 2, result) != 1 && result != 0) return result;
    std::vector<int32_t> call{tokens[1]};
    // The block's one optional argument; further tokens are ignored.
    if (tokens.size() > 2) call.push_back(tokens[2]);
    ZEKMIN("EVALUATE", call, static_cast<int32_t>(call.size()), result);
    // The element current before is put back, also after a failing block.
    if (kept != 0) {
        const std::array<int32_t, 2> back{current, kept};
        int32_t restored = 0;
        // A failure to put the element back takes the place of the block's own result.
        if (ZEKMIN("ASSIGN", back, 2, restored) != 1 && restored != 0) result = restored;
    }
    return result;
}

// Reads the count as an attribute of the element, with the optional type name as its qualifier,
// and without moving the current element.
int32_t CXMCNT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXMCNT");
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    if (tokens.empty() || !cx_reference_of(tokens[0], reference, type)) return cx_missing(1, "MCOUNT");
    // Stays 0 when no type name is given.
    int32_t qualifier = 0;
    if (tokens.size() > 1) {
        std::string name;
        if (!nx_string_value(tokens[1], name)) return cx_missing(2, "MCOUNT");
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const Codes given = codes_of(name);
        bool found = false;
        ATNSYN(given, static_cast<int32_t>(given.size()), qualifier, found);
        if (!found) {
            zek_set_message_name(1, name);
            return ZEKCEO(2, 54, true);
        }
    }
    std::array<int32_t, 1> value{};
    int32_t count = 0;
    int32_t status = 0;
    GATINT(reference, type, kMemberCountAttribute, 1, 1, qualifier, value, count, status);
    if (status != 0 && status != kNoValue) return status_error(status);
    // The whole number is returned as a REAL token; value starts at zero.
    return nx_new_real(value[0]);
}

// Tells only whether the token holds a reference. Whether the element can be reached is the
// question CXBREF answers.
int32_t CXRFST(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFST");
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    return nx_new_boolean(!tokens.empty() && cx_reference_of(tokens[0], reference, type));
}

// Serves two call forms: with a STRING first and a second token after it, the text goes into that
// STRING; otherwise the first token is the reference and a new STRING is made.
int32_t CXRFSG(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFSG");
    if (tokens.empty()) return 0;
    const bool constructing = tokens.size() > 1 && nx_type_name(tokens[0]) == "STRING";
    const int32_t dbref = constructing ? tokens[1] : tokens[0];
    const int32_t result = constructing ? tokens[0] : nx_new_unset("STRING");
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    // Stands as the answer when the token holds no reference.
    std::string text = "Unset";
    if (cx_reference_of(dbref, reference, type)) {
        QUINI();
        if (type == kImpliedTubeType) QADCHL("IL TUB OF ", 10);
        QADREF(reference);
        std::array<int32_t, kNameTextLimit> codes{};
        // Goes in as the room available and comes back as the length of the text, which text_of
        // then uses.
        int32_t length = static_cast<int32_t>(codes.size());
        QUXSTA(codes, length);
        QUFIN();
        text = text_of(codes, length);
    }
    // Copied into result, so that in the constructing form the caller's own STRING holds the text.
    ZEKCPV(result, nx_new_string(text));
    return result;
}

// Accepts the same two call forms as CXRFSG but gets the text by invoking the STRING method on the
// reference.
int32_t CXRFSF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFSF");
    if (tokens.empty()) return 0;
    const bool constructing = tokens.size() > 1 && nx_type_name(tokens[0]) == "STRING";
    const int32_t dbref = constructing ? tokens[1] : tokens[0];
    const int32_t result = constructing ? tokens[0] : nx_new_unset("STRING");
    const std::array<int32_t, 1> owner{dbref};
    int32_t text = 0;
    // Any token a failed call hands back is returned as it is; when there is none, an error naming
    // the method and its owner is made instead.
    if (ZEKMIN("STRING", owner, 1, text) != 1 || text == 0) return text != 0 ? text : NXERNM("STRING", 6, owner, 1);
    ZEKCPV(result, text);
    return result;
}

}  // namespace krv
