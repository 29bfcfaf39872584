// Words of elements of every database type: type words, element-type
// lists, attribute lists and the attributes changed since a session. No list
// is written beyond the getter's room: one that would not fit is 154.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_all/all_type_answers.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/member_positions.h"
#include "database/dictionary/attribute_lists.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace all_types;

// Answers word-valued attributes by matching the attribute code against a fixed set, gathering the
// answer in one vector and copying it out in one place at the end. GALPWD is the way in: it hands
// over to words_answer, whose branches fetch from the kernel, the dictionary or the change
// queries. Several helpers take no element and read the kernel's current one, so that must already
// be the element asked about. The kernel's last error is shared state as well: helpers test it
// straight after their calls, and it is cleared before the answer is copied.
constexpr int32_t kActualType = name_code("ACTTYP");
constexpr int32_t kHardType = name_code("HARDTY");
constexpr int32_t kOwnerHardType = name_code("OHTYPE");
constexpr int32_t kOwnerSoftType = name_code("OSTYPE");
constexpr int32_t kMemberTypes = name_code("LIST");
constexpr int32_t kHierarchyTypes = name_code("HLIS");
constexpr int32_t kTypeWordMembers = name_code("LLIS");
constexpr int32_t kDirectMemberTypes = name_code("AHLIST");
constexpr int32_t kOwnerTypes = name_code("OLIS");
constexpr int32_t kDatabaseType = name_code("DBTY");
constexpr int32_t kRuleAttributes = name_code("RLIS");
constexpr int32_t kAttributes = name_code("ATTLIS");
constexpr int32_t kPseudoAttributes = name_code("PSATTS");
constexpr int32_t kUserAttributes = name_code("UDASET");
constexpr int32_t kSpecialAttributes = name_code("UDASPC");
constexpr int32_t kHeldAttributes = name_code("ATTMRB");
constexpr int32_t kStoredAttributes = name_code("ATTDAB");
constexpr int32_t kChangedAttributes = name_code("ATTMDL");
constexpr int32_t kComparedAttributes = name_code("ATTMDC");
constexpr int32_t kChangedRules = name_code("RULMDL");
constexpr int32_t kComparedRules = name_code("RULMDC");

// Types answered under another code: a sub-equipment as equipment, a
// negative box as a box.
struct TypeAlias {
    int32_t type;
    int32_t answer;
};
// Applied to ACTTYP alone: a SUBE answers EQUI there, while HARDTY gives the first type word
// untouched. A type missing from this table passes through unchanged.
constexpr std::array kTypeAliases{TypeAlias{name_code("SUBE"), name_code("EQUI")},
                                  TypeAlias{name_code("NBOX"), name_code("BOX")}};
// What an implied tube piece answers for its owner's type and lists.
constexpr int32_t kTubeOwnerType = name_code("BRAN");
// Stands as the single word of a list when the kernel reports every type instead of naming them.
constexpr int32_t kAllTypes = name_code("ALL");
constexpr int32_t kOwnerAttribute = name_code("OWNER");
// The attribute every element holds beyond its definition's.
constexpr int32_t kOwnReference = name_code("REF");
// Serves both as the size of the scratch lists and as the ceiling for returned counts. The two
// must stay equal, or a resize could pad the list and a subspan could run past its end.
constexpr int32_t kListRoom = 1000;
constexpr int32_t kChangeRoom = 500;
// A reference takes two integers, so the array of owner references is twice this long.
constexpr int32_t kMaxOwnerTypes = 100;

using Words = std::vector<int32_t>;

int32_t aliased(int32_t type) {
    for (const TypeAlias& a : kTypeAliases)
        if (a.type == type) return a.answer;
    return type;
}

// The owner's type words, read at the owner; 201 when it cannot be reached.
int32_t owner_type(bool hard, int32_t& value) {
    // The current element moves to the owner in here, so every path has to reach the restore at
    // the end; that is why failures are recorded in status and do not return early.
    std::array<int32_t, 2> owner{};
    int32_t stack = 0;
    DSAVE(stack);
    DGETF(kOwnerAttribute, owner);
    int32_t status = 0;
    // Each step runs only if the one before left no error, so the first failure is still the last
    // error when status is set from it.
    if (db_last_error() == 0) DGOTO(owner);
    if (db_last_error() == 0) DGETI(hard ? kTypeWord1 : kTypeWord2, value);
    if (db_last_error() != 0) status = kNotServed;
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    return status;
}

// The member types of a definition, visible ones only; -1 from the kernel
// is every type.
int32_t definition_members(int32_t type, Words& words, bool& every) {
    words.assign(kListRoom, 0);
    // Goes in as the room available and comes back as the number of types, or negative for every
    // type.
    int32_t count = kListRoom;
    DGETRT(type, kDbListMembers, words, count);
    const int32_t error = db_last_error();
    db_clear_error();
    every = error == 0 && count < 0;
    // The list is emptied both on an error and for every type, so a caller must look at the return
    // value and the flag to tell these from a definition with no members.
    if (error != 0 || every) {
        words.clear();
        return error;
    }
    // Clamped before the subspan is taken, since a count beyond the vector would make it reach
    // outside. NOUNVS may change the count, so it is clamped again before the resize: 12 types cut
    // to 9 leave a list of 9.
    count = std::clamp(count, 0, kListRoom);
    NOUNVS(std::span<int32_t>(words).first(static_cast<std::size_t>(count)), count);
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kListRoom)));
    return 0;
}

void types_below(int32_t type, bool transitive, Words& words) {
    words.assign(kListRoom, 0);
    int32_t count = kListRoom;
    int32_t status = 0;
    const std::array<int32_t, 1> types{type};
    GTHLIS(kDbListMembers, types, 1, transitive, words, count, status);
    count = std::clamp(count, 0, kListRoom);
    NOUNVS(std::span<int32_t>(words).first(static_cast<std::size_t>(count)), count);
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kListRoom)));
}

// A dictionary list routine's answer, cut to its count; 201 on its error.
template <typename List>
int32_t listed_words(Words& words, List list) {
    // On an error the list keeps its full length of zeros; this does no harm, because words_answer
    // copies only when status is 0.
    words.assign(kListRoom, 0);
    int32_t count = 0;
    int32_t status = 0;
    list(std::span<int32_t>(words), count, status);
    if (status != 0) return kNotServed;
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kListRoom)));
    return 0;
}

int32_t user_attributes(bool special, Words& words) {
    std::vector<int32_t> names(kListRoom);
    std::vector<int32_t> kinds(kListRoom);
    int32_t count = kListRoom;
    DGETUL(names, count, kinds);
    if (db_last_error() != 0) return kNotServed;
    words.clear();
    // One kernel list feeds both attributes, split by sign: names 7, -9 and 12 give 7 and 12 for
    // UDASET and 9 for UDASPC. A zero goes to neither.
    for (int32_t i = 0; i < std::clamp(count, 0, kListRoom); ++i) {
        const int32_t name = names[static_cast<std::size_t>(i)];
        if (!special && name > 0) words.push_back(name);
        if (special && name < 0) words.push_back(-name);
    }
    return 0;
}

// The kernel's attributes of the element, with REF after them when asked.
int32_t held_attributes(Words& words, bool with_reference) {
    words.assign(kListRoom, 0);
    std::vector<int32_t> kinds(kListRoom);
    int32_t count = kListRoom;
    DGETAL(0, words, kinds, count);
    if (db_last_error() != 0) return kNotServed;
    // One place is held back so that adding REF cannot pass the list room: a count of 1000 is cut
    // to 999, and REF makes it 1000 again.
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kListRoom - 1)));
    if (with_reference) words.push_back(kOwnReference);
    return 0;
}

int32_t changed_attributes(GetterElement element, int32_t /*type*/, bool rules, Words& words) {
    int32_t session = 0;
    // The session is needed by both queries below. Failing to find it and a failure of the query
    // itself end in the same status, so the caller cannot tell them apart.
    if (!session_of(0, session)) return kNoSession;
    words.assign(kChangeRoom, 0);
    int32_t count = kChangeRoom;
    int32_t status = 0;
    if (rules) {
        RUCHNG(element, current_extract(), session, words, count, status);
    } else {
        ATCHNG(element, current_extract(), session, words, count, status);
    }
    if (status != 0) return kNoSession;
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kChangeRoom)));
    return 0;
}

int32_t compared_attributes(GetterElement element, int32_t type, bool rules, Words& words) {
    words.assign(kListRoom, 0);
    int32_t count = 0;
    if (rules) {
        CSERLL(element, type, words, count);
    } else {
        CSEATL(element, type, words, count);
    }
    // Neither comparison routine returns a status, so a count of 0 simply becomes an empty list.
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, kListRoom)));
    return 0;
}

int32_t words_answer(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t> values,
               int32_t& count) {
    // For a tube, the branches for type words, owner types, LLIS and ATTLIS read no type word from
    // the kernel; they answer with the type passed in or with BRAN.
    const bool tube = type == kTubeType;
    Words words;
    int32_t status = 0;
    if (attribute == kActualType) {
        words.push_back(tube ? type : aliased(type_word_2()));
    } else if (attribute == kHardType) {
        words.push_back(tube ? type : type_word_1());
    } else if (attribute == kOwnerHardType || attribute == kOwnerSoftType) {
        // BRAN is the finished answer for a tube. For other types it is only a starting value, and
        // a failed owner read sets status so that it is not copied out.
        int32_t value = kTubeOwnerType;
        if (!tube) status = owner_type(attribute == kOwnerHardType, value);
        words.push_back(value);
    } else if (attribute == kMemberTypes) {
        bool every = false;
        const int32_t error = definition_members(0, words, every);
        if (error != 0) {
            // Puts the kernel's error number into the message before the failure status is
            // returned.
            MRSINT(1, error);
            status = kKernelFailure;
        } else if (every) {
            words.assign(1, kAllTypes);
        }
    } else if (attribute == kTypeWordMembers) {
        bool every = false;
        if (tube) {
            words.assign(1, kTubeOwnerType);
        } else if (definition_members(type_word_2(), words, every) == 0 && every) {
            // Reached only when the read succeeded. After a kernel error the list stays empty with
            // status 0, whereas LIST reports a failure.
            words.assign(1, kAllTypes);
        }
    } else if (attribute == kHierarchyTypes || attribute == kDirectMemberTypes) {
        // HLIS asks for the types at all levels below, AHLIST for the direct ones only.
        types_below(type, attribute == kHierarchyTypes, words);
    } else if (attribute == kOwnerTypes) {
        std::array<int32_t, 2 * kMaxOwnerTypes> references{};
        std::array<int32_t, kMaxOwnerTypes> types{};
        int32_t owners = 0;
        MOTREE(element, references, types, owners);
        // Only the types are used; the references are filled because MOTREE returns both.
        words.assign(types.begin(), types.begin() + std::clamp(owners, 0, kMaxOwnerTypes));
    } else if (attribute == kDatabaseType) {
        int32_t value = 0;
        int32_t flag = 0;
        MQDB(0, kTypeWord1, value, flag);
        if (flag != 0) status = kNotServed;
        words.push_back(value);
    } else if (attribute == kRuleAttributes) {
        status = listed_words(words, [](std::span<int32_t> list, int32_t& n, int32_t& s) { QATTR2(list, n, s); });
    } else if (attribute == kAttributes) {
        const int32_t listed_type = tube ? type : type_word_2();
        status = listed_words(words, [&](std::span<int32_t> list, int32_t& n, int32_t& s) {
            QATTLS(listed_type, false, list, n, s);
        });
    } else if (attribute == kPseudoAttributes) {
        status = listed_words(
            words, [&](std::span<int32_t> list, int32_t& n, int32_t& s) { QPSATT(element, type, list, n, s); });
    } else if (attribute == kUserAttributes || attribute == kSpecialAttributes) {
        status = user_attributes(attribute == kSpecialAttributes, words);
    } else if (attribute == kHeldAttributes || attribute == kStoredAttributes) {
        status = held_attributes(words, attribute == kHeldAttributes);
    } else if (attribute == kChangedAttributes || attribute == kChangedRules) {
        status = changed_attributes(element, type, attribute == kChangedRules, words);
    } else if (attribute == kComparedAttributes || attribute == kComparedRules) {
        status = compared_attributes(element, type, attribute == kComparedRules, words);
    } else {
        // An unknown code leaves at once, with count still at the 0 set by GALPWD.
        return kNotServed;
    }
    // Clears what a branch may have left behind, so that a later test of the last error does not
    // see it.
    db_clear_error();
    if (status == 0) status = put_values(words, values, count);
    return status;
}

}  // namespace

void GALPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPWD");
    // Starts as served; pseudo_finish receives it together with the status and settles the
    // outcome.
    found = true;
    count = 0;
    status = words_answer(element, type, attribute, values, count);
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
