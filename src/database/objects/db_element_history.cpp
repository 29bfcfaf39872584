// What changed about an element between two saved states of its database.
// The kernel answers whether the element changed at all; every other
// question reads the same value with the database showing each state in
// turn and compares the two reads. The database gets back the switch state
// it had and the kernel its current element, whatever the outcome.
#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "database/objects/db_rule.h"
#include "database/objects/db_utils.h"
#include "database/objects/db_switch_guard.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int kHistoryChannel = krv::kDatabaseAccessFlag;
// Module under which the kernel's own number is recorded when hasChangedBetweenSessions() gets no
// answer.
constexpr int kHistoryRoutineModule = 2;
constexpr int kSessionModule = 43;
constexpr int kNoSuchSession = 50;
constexpr int32_t kKernelTypeInfo = 3522340;  // the kernel's value type of an attribute

// One saved state. Extract 0 means the database's own extract, as saved() treats it. The methods
// ending in Since pass (0, 0) as the first state and the caller's pair as the second.
struct SessionPair {
    int extract;
    int session;
};

// Exact, with no tolerance: 1.0 and 1.0000001 differ. Written with two orderings instead of != so
// that a NaN, for which both are false, does not count as a difference; with != a value that reads
// as NaN in both states would be reported as changed each time.
bool differ(double a, double b) { return a < b || a > b; }

// Goes component by component so that the rule for NaN above holds for each coordinate.
bool differ(const D3_Vector& a, const D3_Vector& b) {
    return differ(a.x(), b.x()) || differ(a.y(), b.y()) || differ(a.z(), b.z());
}

bool differ(const D3_Point& a, const D3_Point& b) {
    return differ(a.x(), b.x()) || differ(a.y(), b.y()) || differ(a.z(), b.z());
}

// Appends the attributes of the element's list for which the question
// reports a change; nothing is asked when the element itself did not change.
// Single questions that fail do not stop the walk.
template <typename Question>
bool append_changed(const DB_ElementActual& element, int x1, int s1, int x2, int s2,
                    std::vector<const DB_Attribute*>& attributes, Question question) {
    bool changed = false;
    // Asked first because it is one question to the kernel for a stored element, while each
    // attribute below can cost two switches of the database. For an unchanged element the answer
    // is true with nothing appended.
    if (!element.hasElementChangedBetween(x1, s1, x2, s2, changed)) return false;
    if (!changed) return true;
    std::vector<const DB_Attribute*> all;
    // The list is read in the state the database shows at the time of the call, not in either of
    // the two compared.
    element.getAtt(*ATT_ATTLIS, all);
    for (const DB_Attribute* attribute : all) {
        bool differs = false;
        // A failed question and an unchanged attribute look alike to the caller. The vector is
        // appended to and not cleared, so entries from before the call stay in it.
        if (question(*attribute, differs) && differs) attributes.push_back(attribute);
    }
    return true;
}

}  // namespace

// The steps the history questions share, with the element's error record at
// hand.
struct DB_ElementHistory {
    // The element's open database; (43, 62) when there is none.
    static const DB_DB* database(const DB_ElementActual& element) {
        return sessions().find(element.dbno(), DB_ElementActual::returnError());
    }

    static const DB_SessionSwitch& sessions() { return DB_SessionSwitch::entries(); }

    // Whether the database saved the state. Sessions of the database's own
    // extract are checked against its latest; a parent extract's are left
    // to the kernel's switch.
    static bool saved(const DB_DB& database, SessionPair state) {
        // With 12 as the latest session, (0, 12) is saved and (0, 13) is not. The same 13 with the
        // number of another extract passes here, and switchTo() decides. Negative numbers are
        // refused for any extract.
        if (state.session < 0 || state.extract < 0) return false;
        if (state.extract != 0 && state.extract != sessions().extractNumber(database)) return true;
        return state.session <= sessions().latestSession(database);
    }

    // The false result lets a caller record the error and leave in a single return statement.
    static bool noSuchSession(const DB_DB& database, int session) {
        MR_Message& error = DB_ElementActual::returnError();
        error.Reset(kSessionModule, kNoSuchSession);
        error.Int(1, session);
        error.Name(1, sessions().printName(database));
        return false;
    }

    // Shows the state; the database's own error when it cannot. A session
    // the database never saved is refused here rather than asked of the
    // kernel, which would look for a session page that does not exist.
    static bool show(const DB_DB& database, SessionPair state) {
        if (!saved(database, state)) return noSuchSession(database, state.session);
        if (sessions().switchTo(database, state.extract, state.session)) return true;
        // The two failures leave different errors: a session refused above is reported by its
        // number, a failed switch in the words of the database.
        DB_ElementActual::returnError() = sessions().error(database);
        return false;
    }

    // read(0) with the database showing the first state, read(1) with it
    // showing the second; false when either cannot be shown.
    template <typename Read>
    static bool inBoth(const DB_ElementActual& element, SessionPair first, SessionPair second, Read read) {
        // The caller holds the DB_StackGuard where one is needed; this method looks after the
        // switch state alone. Nothing that read() returns is looked at.
        const DB_DB* db = database(element);
        if (db == nullptr) return false;
        // Puts the switch state back on each way out, including the one where the first state was
        // shown and the second could not be.
        const DB_SwitchGuard restore(db);
        if (!show(*db, first)) return false;
        read(0);
        // When this fails read(0) has already run, so what it filled in belongs to one state and
        // must not be used as a comparison.
        if (!show(*db, second)) return false;
        read(1);
        return true;
    }

    // The two reads of one value type, compared by the rule given.
    template <typename Value, typename Read, typename Differ>
    static bool compared(const DB_ElementActual& element, SessionPair first, SessionPair second, bool& changed,
                         Read read, Differ differs) {
        // The braces give both slots a default value. A read that leaves its slot alone, say
        // because the attribute is absent, then compares as that default: absent in both states
        // gives two equal values and no change.
        Value values[2]{};
        if (!inBoth(element, first, second, [&](int which) { read(values[which]); })) return false;
        // Set after both reads, so on failure the caller's flag keeps the value it had.
        changed = differs(values[0], values[1]);
        return true;
    }

    // Value picks the overload of getAtt() and the comparison, so it must suit the attribute's
    // type and size; hasAttributeChangedBetween() makes that choice.
    template <typename Value>
    static bool attributeValues(const DB_ElementActual& element, SessionPair first, SessionPair second,
                                const DB_Attribute& attribute, bool& changed) {
        return compared<Value>(
            element, first, second, changed, [&](Value& value) { element.getAtt(attribute, 0, value); },
            [](const Value& a, const Value& b) {
                // Single numbers, vectors and points go by differ(), the rest by their own !=.
                // Lists of numbers are among the rest, so a list differs when its length or order
                // does.
                if constexpr (std::is_same_v<Value, double> || std::is_same_v<Value, D3_Vector> ||
                              std::is_same_v<Value, D3_Point>) {
                    return differ(a, b);
                } else {
                    return a != b;
                }
            });
    }

    // Same comparison as attributeValues(), but the value is read by the kernel's key through
    // mrbGetAtt(). Points and vectors need no branch, as storedAttributeChanged() does not ask for
    // them.
    template <typename Value>
    static bool storedValues(const DB_ElementActual& element, SessionPair first, SessionPair second, int key,
                             bool& changed) {
        return compared<Value>(
            element, first, second, changed, [&](Value& value) { element.mrbGetAtt(key, value); },
            [](const Value& a, const Value& b) {
                if constexpr (std::is_same_v<Value, double>) {
                    return differ(a, b);
                } else {
                    return a != b;
                }
            });
    }

    // The kernel's value type of the attribute in the element's hard type;
    // false (the kernel error cleared) when the type has no such attribute.
    static bool kernelType(const DB_ElementActual& element, int key, int32_t& type) {
        if (krv::db_get_attribute_info(element.hashValue(), key, kKernelTypeInfo, type)) return true;
        // An absent attribute is an answer and not a failure, so no error may be left for a later
        // db_last_error() to pick up.
        krv::db_clear_error();
        return false;
    }

    static bool storedAttributeChanged(const DB_ElementActual& element, SessionPair first, SessionPair second,
                                       int key, int32_t type, bool& changed);

    // Whether (x, s) showed the element, and whether the current state does.
    static bool existence(const DB_ElementActual& element, SessionPair then, bool& existed, bool& exists) {
        // Declared before the switch guard and so destroyed after it: the database first returns
        // to the caller's state, then the kernel to its element. In the other order the element
        // would be sought while the older state is still shown.
        const DB_StackGuard guard;
        const DB_DB* db = database(element);
        if (db == nullptr) return false;
        const DB_SwitchGuard restore(db);
        if (!show(*db, then)) return false;
        existed = element.isValid();
        // The second isValid() has to see the current state, so the switch back cannot be left to
        // the guard, which acts when the method ends.
        if (!sessions().switchBack(*db)) {
            DB_ElementActual::returnError() = sessions().error(*db);
            return false;
        }
        exists = element.isValid();
        return true;
    }
};

bool DB_ElementHistory::storedAttributeChanged(const DB_ElementActual& element, SessionPair first,
                                               SessionPair second, int key, int32_t type, bool& changed) {
    // These are the kernel's type codes, not those of DB_Attribute::type() used in
    // hasAttributeChangedBetween(). The two sets overlap with other meanings: 3 is an integer here
    // and a logical there, 4 is an element here and a text there. Most codes come in pairs, one
    // for the single value and one for the list.
    switch (type) {
        case 3: return storedValues<int>(element, first, second, key, changed);
        case 7: return storedValues<std::vector<int>>(element, first, second, key, changed);
        case 2: return storedValues<double>(element, first, second, key, changed);
        case 6: return storedValues<std::vector<double>>(element, first, second, key, changed);
        case 5: return storedValues<bool>(element, first, second, key, changed);
        case 9: return storedValues<std::vector<bool>>(element, first, second, key, changed);
        case 4: return storedValues<DB_Element>(element, first, second, key, changed);
        case 8: return storedValues<std::vector<DB_Element>>(element, first, second, key, changed);
        case 10: return storedValues<std::string>(element, first, second, key, changed);
        case 14: {
            // Keys and data are compared together and in order. Keys 1, 2 with data 10, 20 against
            // keys 2, 1 with data 20, 10 count as a change, although each key has the same value.
            struct Table {
                std::vector<int> keys;
                std::vector<int> data;
                bool operator!=(const Table& other) const { return keys != other.keys || data != other.data; }
            };
            return compared<Table>(
                element, first, second, changed,
                [&](Table& table) { element.mrbGetTableAtt(key, table.keys, table.data); },
                [](const Table& a, const Table& b) { return a != b; });
        }
        case 15:
            return compared<std::string>(
                element, first, second, changed, [&](std::string& text) { element.mrbGetTableAtt(key, text); },
                [](const std::string& a, const std::string& b) { return a != b; });
        case 16:
            return compared<DB_Element>(
                element, first, second, changed, [&](DB_Element& value) { element.mrbGetTableAtt(key, value); },
                [](const DB_Element& a, const DB_Element& b) { return a != b; });
        // There is no comparison for other types, but both states are still shown, so one that
        // cannot be shown gives false with its error. The flag stays as the caller set it, which
        // is false.
        default: return inBoth(element, first, second, [](int) {});
    }
}

// The result serves both as answer and as outcome, so false can mean unchanged or failed.
// hasElementChangedBetween() keeps the two apart with its flag.
bool DB_ElementActual::hasChangedBetweenSessions(int s1, int s2) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasChangedBetweenSessions()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    const DB_DB* db = DB_ElementHistory::database(*this);
    if (db == nullptr) return false;
    // Both sessions are checked before the kernel is asked, and the error names the first one that
    // was not saved.
    for (int session : {s1, s2})
        if (!DB_ElementHistory::saved(*db, {0, session})) return DB_ElementHistory::noSuchSession(*db, session);
    const std::array<int32_t, 2> words{reference_[0], reference_[1]};
    int32_t changed = 0;
    // The call's result says whether the kernel could answer, the last argument what the answer
    // is.
    if (krv::db_element_changed_between_sesns(words, 0, s1, 0, s2, changed) == 1) return changed == 1;
    // Must be read before the error is cleared, or the number to report would be lost.
    const int32_t number = krv::db_last_error();
    krv::db_clear_error();
    setError(kHistoryRoutineModule, number);
    return false;
}

bool DB_ElementActual::hasElementChangedSince(int x, int s, bool& changed) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasElementChangedSince()");
    return hasElementChangedBetween(0, 0, x, s, changed);
}

bool DB_ElementActual::hasElementChangedBetween(int x1, int s1, int x2, int s2, bool& changed) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasElementChangedBetween()");
    changed = false;
    bool answered = false;
    const DB_DB* db = DB_ElementHistory::database(*this);
    // Implied tubes go through the attribute questions, which do not come back to this method, so
    // the call cannot go round in circles.
    if (db != nullptr && type() == NOUN_TUBI) {
        // An implied tube is not stored: it changed when what defines it did.
        answered = true;
        for (const DB_Attribute* defining : {ATT_POS, ATT_ORI, ATT_ITLE, ATT_SPRE}) {
            // The states are given in reverse order, which makes no difference to a test for
            // inequality. The first attribute that changed settles the question; one that cannot
            // be compared leaves the whole question unanswered, with the flag false.
            if (!hasAttributeChangedBetween(x2, s2, x1, s1, *defining, changed)) {
                answered = false;
                break;
            }
            if (changed) break;
        }
    } else if (db != nullptr) {
        const DB_StackGuard guard;
        // The kernel call takes both states itself, so the database is not switched and saved()
        // stands in for show(). States that were not saved are not passed to the kernel.
        const bool known = DB_ElementHistory::saved(*db, {x1, s1}) && DB_ElementHistory::saved(*db, {x2, s2});
        const std::array<int32_t, 2> words{reference_[0], reference_[1]};
        int32_t flag = 0;
        if (known && krv::db_element_changed_between_sesns(words, x2, s2, x1, s1, flag) == 1) {
            changed = flag != 0;
            answered = true;
        }
    }
    if (answered) return true;
    krv::db_clear_error();
    // All failures end in this one message, which replaces any error recorded on the way. It names
    // s2, in the Since form the session that the caller gave. Without an open database the name is
    // left out.
    MR_Message& error = returnError();
    error.Reset(kSessionModule, kNoSuchSession);
    error.Int(1, s2);
    if (db != nullptr) error.Name(1, DB_ElementHistory::sessions().printName(*db));
    return false;
}

bool DB_ElementActual::hasAttributeChangedSince(int x, int s, const DB_Attribute& attribute, bool& changed) const {
    return hasAttributeChangedBetween(0, 0, x, s, attribute, changed);
}

bool DB_ElementActual::hasAttributeChangedBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute,
                                                  bool& changed) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasAttributeChangedBetween()");
    const DB_StackGuard guard;
    changed = false;
    const SessionPair first{x1, s1};
    const SessionPair second{x2, s2};
    // Size 1 is read as a plain value, any other size as a list. Texts, vectors, points and
    // matrices have no list form below and ignore it.
    const bool single = attribute.size() == 1;
    using H = DB_ElementHistory;
    switch (attribute.type()) {
        case 1:
        case 6:
            return single ? H::attributeValues<int>(*this, first, second, attribute, changed)
                          : H::attributeValues<std::vector<int>>(*this, first, second, attribute, changed);
        case 2:
            return single ? H::attributeValues<double>(*this, first, second, attribute, changed)
                          : H::attributeValues<std::vector<double>>(*this, first, second, attribute, changed);
        case 3:
            return single ? H::attributeValues<bool>(*this, first, second, attribute, changed)
                          : H::attributeValues<std::vector<bool>>(*this, first, second, attribute, changed);
        case 4: return H::attributeValues<std::string>(*this, first, second, attribute, changed);
        case 5:
            return single ? H::attributeValues<DB_Element>(*this, first, second, attribute, changed)
                          : H::attributeValues<std::vector<DB_Element>>(*this, first, second, attribute, changed);
        case 7: return H::attributeValues<D3_Vector>(*this, first, second, attribute, changed);
        case 8: return H::attributeValues<D3_Point>(*this, first, second, attribute, changed);
        case 9: return H::attributeValues<D3_Matrix>(*this, first, second, attribute, changed);
        // Types without a comparison here count as unchanged: the result is true and the flag is
        // still false.
        default: return true;
    }
}

bool DB_ElementActual::hasRuleChangedSince(int x, int s, const DB_Attribute& attribute, bool& changed) const {
    return hasRuleChangedBetween(0, 0, x, s, attribute, changed);
}

bool DB_ElementActual::hasRuleChangedBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute,
                                             bool& changed) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasRuleChangedBetween()");
    changed = false;
    // Leaves before any state is shown. In rulesChangedBetween() this false makes the walk pass
    // over the attribute without stopping.
    if (attribute.catpar() != 0) return false;
    const DB_StackGuard guard;
    // The rule itself is compared, not the value it yields. If getRule() leaves its argument alone
    // in both states, two default rules are compared and nothing has changed.
    return DB_ElementHistory::compared<DB_Rule>(
        *this, {x1, s1}, {x2, s2}, changed, [&](DB_Rule& rule) { getRule(attribute, rule); },
        [](const DB_Rule& a, const DB_Rule& b) { return a != b; });
}

bool DB_ElementActual::ruleMastersChangedBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute,
                                                 std::vector<DB_Element>& masters,
                                                 std::vector<const DB_Attribute*>& attributes) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::ruleMastersChangedBetween()");
    if (attribute.catpar() != 0) return false;
    const DB_StackGuard guard;
    // Index 0 holds the first state and 1 the second, matching the argument that inBoth() gives to
    // the read. Elements and attributes are filled by one call, so each pair of lists comes from a
    // single state.
    std::vector<DB_Element> elements[2];
    std::vector<const DB_Attribute*> read[2];
    if (!DB_ElementHistory::inBoth(*this, {x1, s1}, {x2, s2},
                                   [&](int which) { ruleMasters(attribute, elements[which], read[which]); }))
        return false;
    // Reached when both states have been read, so a failure leaves the caller's two vectors as
    // they were.
    DB_Utils::difference(elements[0], read[0], elements[1], read[1], masters, attributes);
    return true;
}

bool DB_ElementActual::ruleMastersChangedBetween(int x1, int s1, int x2, int s2, std::vector<DB_Element>& masters,
                                                 std::vector<const DB_Attribute*>& attributes) const {
    std::vector<const DB_Attribute*> ruled;
    // An attribute gets into this list through a successful hasRuleChangedBetween(), which
    // requires catpar() to be 0. The same test in the other overload therefore does not end the
    // loop below.
    if (!rulesChangedBetween(x1, s1, x2, s2, ruled)) return false;
    for (const DB_Attribute* attribute : ruled)
        if (!ruleMastersChangedBetween(x1, s1, x2, s2, *attribute, masters, attributes)) return false;
    return true;
}

bool DB_ElementActual::attributesChangedSince(int x, int s, std::vector<const DB_Attribute*>& attributes) const {
    return attributesChangedBetween(0, 0, x, s, attributes);
}

bool DB_ElementActual::attributesChangedBetween(int x1, int s1, int x2, int s2,
                                                std::vector<const DB_Attribute*>& attributes) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::attributesChangedBetween()");
    return append_changed(*this, x1, s1, x2, s2, attributes, [&](const DB_Attribute& attribute, bool& differs) {
        return hasAttributeChangedBetween(x1, s1, x2, s2, attribute, differs);
    });
}

bool DB_ElementActual::rulesChangedSince(int x, int s, std::vector<const DB_Attribute*>& attributes) const {
    return rulesChangedBetween(0, 0, x, s, attributes);
}

bool DB_ElementActual::rulesChangedBetween(int x1, int s1, int x2, int s2,
                                           std::vector<const DB_Attribute*>& attributes) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::rulesChangedBetween");
    return append_changed(*this, x1, s1, x2, s2, attributes, [&](const DB_Attribute& attribute, bool& differs) {
        return hasRuleChangedBetween(x1, s1, x2, s2, attribute, differs);
    });
}

bool DB_ElementActual::hasElementBeenCreatedSince(int x, int s, bool& created) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasElementBeenCreated");
    bool existed = false;
    bool exists = false;
    if (!DB_ElementHistory::existence(*this, {x, s}, existed, exists)) return false;
    // Just the two ends are compared. An element both created and deleted after the given state is
    // absent in each of them and does not count as created. On failure the flag is not written.
    created = !existed && exists;
    return true;
}

bool DB_ElementActual::hasElementBeenDeletedSince(int x, int s, bool& deleted) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasElementBeenDeleted");
    bool existed = false;
    bool exists = false;
    if (!DB_ElementHistory::existence(*this, {x, s}, existed, exists)) return false;
    // For an element created in session 3 and deleted in session 8, asking since session 5 gives
    // true. Asking since session 9 gives false, because it was already gone by then.
    deleted = existed && !exists;
    return true;
}

bool DB_ElementActual::hasMrbAttributeChangedBetween(int x1, int s1, int x2, int s2, int key, bool& changed) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasMrbAttributeChangedBetween()");
    changed = false;
    const DB_StackGuard guard;
    const DB_DB* db = DB_ElementHistory::database(*this);
    if (db == nullptr) return false;
    const DB_SwitchGuard restore(db);
    // The state must be shown before elGoto(), which has to find the element as it was then. An
    // element that cannot be reached in the first state gives false, not a change.
    if (!DB_ElementHistory::show(*db, {x1, s1}) || !elGoto()) return false;
    int32_t type = 0;
    // The type is looked up once, in the first state, and used for reading both. The comparison
    // shows the two states again under a guard of its own; the outer guard then gives back the
    // caller's state.
    if (DB_ElementHistory::kernelType(*this, key, type))
        return DB_ElementHistory::storedAttributeChanged(*this, {x1, s1}, {x2, s2}, key, type, changed);
    // Absent in the first state: changed exactly when the second has it.
    if (!DB_ElementHistory::show(*db, {x2, s2})) return false;
    // With the first state lacking the attribute there is no value to compare: present in the
    // second state gives true, absent from both gives false. An element that cannot be reached in
    // the second state gives false as well.
    changed = elGoto() && DB_ElementHistory::kernelType(*this, key, type);
    return true;
}

bool DB_ElementActual::mrbAttributesChangedBetween(int x1, int s1, int x2, int s2, std::vector<int>& keys) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::mrbAttributesChangedBetween()");
    std::vector<int> stored;
    // The stored attributes are listed as the database shows them now. The user keys come from
    // both states, so a key listed in just one of them is asked about too.
    getAtt(*ATT_ATTDAB, stored);
    std::vector<int> user;
    mrbAllAttsBetween(x1, s1, x2, s2, *ATT_UDASET, user);
    for (const std::vector<int>* list : {&stored, &user}) {
        for (int key : *list) {
            bool changed = false;
            // A key whose question fails is passed over. The caller's vector is appended to, and a
            // key that stands in both lists would be entered twice.
            if (hasMrbAttributeChangedBetween(x1, s1, x2, s2, key, changed) && changed) keys.push_back(key);
        }
    }
    return true;
}

bool DB_ElementActual::mrbAllAttsBetween(int x1, int s1, int x2, int s2, const DB_Attribute& attribute,
                                         std::vector<int>& keys) const {
    std::vector<int> later;
    // Gives the union of both lists, the first state's keys in front. With 3, 7 in the first state
    // and 7, 9 in the second, the result is 3, 7, 9.
    if (!DB_ElementHistory::inBoth(*this, {x1, s1}, {x2, s2}, [&](int which) {
            if (which == 0) {
                // Cleared inside the first read, so a first state that cannot be shown leaves the
                // caller's keys untouched. If just the second fails, they hold the first state's
                // list and the result is false.
                keys.clear();
                getAtt(attribute, keys);
            } else {
                getAtt(attribute, later);
            }
        }))
        return false;
    for (int key : later)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    return true;
}

bool DB_ElementActual::hasMrbRuleChangedBetween(int x1, int s1, int x2, int s2, int key, bool& changed) const {
    const MTR_Entry trace(kHistoryChannel, "DB_ElementActual::hasMrbRuleChangedBetween()");
    changed = false;
    const DB_StackGuard guard;
    // The stored words of the rule are compared, so a different length or order counts as a
    // change. Both lists start empty: a rule read in one state and leaving nothing in the other is
    // reported as changed.
    return DB_ElementHistory::compared<std::vector<int>>(
        *this, {x1, s1}, {x2, s2}, changed, [&](std::vector<int>& words) { mrbGetRule(key, words); },
        [](const std::vector<int>& a, const std::vector<int>& b) { return a != b; });
}

bool DB_ElementActual::mrbRulesChangedBetween(int x1, int s1, int x2, int s2, std::vector<int>& keys) const {
    std::vector<int> ruled;
    // Taking the keys of both states brings in rules that were added or removed between them,
    // which the list of a single state would miss.
    mrbAllAttsBetween(x1, s1, x2, s2, *ATT_RULSET, ruled);
    for (int key : ruled) {
        bool changed = false;
        // A question that fails drops its key and the walk goes on, so a true result does not mean
        // that each rule could be compared.
        if (hasMrbRuleChangedBetween(x1, s1, x2, s2, key, changed) && changed) keys.push_back(key);
    }
    return true;
}
