// The routine layer's questions about one element's history since a session
// of an extract: created, deleted, an attribute or its rule changed, and
// which attributes or rules changed, and the session it was claimed in. A
// question the element cannot answer keeps its reason in the change queries'
// error record.
#include <algorithm>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_errors.h"
#include "database/objects/db_claim_entries.h"
#include "database/objects/db_element.h"
#include "database/objects/element_layer_bridges.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// The reference is built from the two words alone, without a type.
DB_Element history_element(std::span<const int32_t, 2> words) { return DB_Element(DB_Ref(words[0], words[1])); }

// The answer of the element's question; status 1 and the element's reason
// kept when it has none.
template <typename Ask>
bool history_answer(const char* name, std::span<const int32_t, 2> words, int32_t& status, Ask&& ask) {
    // The shared path of the yes-or-no questions: ask returns whether the question could be
    // answered and puts the answer itself into its second argument. A false result therefore means
    // "no" only when status is 0.
    MTR_Entry trace(kDatabaseAccessFlag, name);
    const DB_StackGuard stack;
    const DB_Element element = history_element(words);
    bool answer = false;
    if (!ask(element, answer)) {
        change_query_error() = DB_ElementActual::returnError();
        status = 1;
        return false;
    }
    // The error record is not cleared on success and may still hold the reason of an earlier
    // question, so it is to be read only after status 1.
    status = 0;
    return answer;
}

bool attribute_answer(const char* name, std::span<const int32_t, 2> words, int32_t key, int32_t& status,
                      bool (DB_ElementActual::*ask)(int, int, const DB_Attribute&, bool&) const, int32_t extract,
                      int32_t session) {
    const DB_Attribute* attribute = nullptr;
    // The key is looked up before the element is touched. An unknown key gives message (2, 201)
    // and status 1, and ask is never called, so the attribute pointer used below is set.
    if (!DB_Attribute::findAttribute(key, attribute)) {
        change_query_error().Reset(2, 201);
        status = 1;
        return false;
    }
    return history_answer(name, words, status, [&](const DB_Element& element, bool& answer) {
        // A member pointer cannot be applied through the handle's overloaded arrow, so the arrow
        // is called by name to get the plain pointer first.
        return (element.operator->()->*ask)(extract, session, *attribute, answer);
    });
}

void changed_keys(const char* name, std::span<const int32_t, 2> words, int32_t extract, int32_t session,
                  bool rules, std::span<int32_t> keys, int32_t& count, int32_t& status) {
    MTR_Entry trace(kDatabaseAccessFlag, name);
    const DB_StackGuard stack;
    const DB_Element element = history_element(words);
    std::vector<const DB_Attribute*> changed;
    const bool ok = rules ? element->rulesChangedSince(extract, session, changed)
                          : element->attributesChangedSince(extract, session, changed);
    // Set before the failure test, so that a caller who gets status 1 also finds a count of 0 and
    // reads no keys.
    count = 0;
    if (!ok) {
        change_query_error() = DB_ElementActual::returnError();
        status = 1;
        return;
    }
    status = 0;
    // Keys beyond the caller's room are dropped without a sign: with 12 changed attributes and
    // room for 10, count is 10 and status 0. A count equal to the room can thus mean that there
    // are more.
    const std::size_t n = std::min(changed.size(), keys.size());
    for (std::size_t i = 0; i < n; ++i) keys[i] = changed[i]->hashValue();
    count = static_cast<int32_t>(n);
}

}  // namespace

bool ELECHG(std::span<const int32_t, 2> element, int32_t extract, int32_t session, int32_t& status) {
    // The lambda only binds extract and session; tracing, status and the kept reason are the same
    // for the three element questions.
    return history_answer("ELECHG", element, status, [&](const DB_Element& e, bool& answer) {
        return e->hasElementChangedSince(extract, session, answer);
    });
}

bool ELECRE(std::span<const int32_t, 2> element, int32_t extract, int32_t session, int32_t& status) {
    return history_answer("ELECRE", element, status, [&](const DB_Element& e, bool& answer) {
        return e->hasElementBeenCreatedSince(extract, session, answer);
    });
}

bool ELEDEL(std::span<const int32_t, 2> element, int32_t extract, int32_t session, int32_t& status) {
    return history_answer("ELEDEL", element, status, [&](const DB_Element& e, bool& answer) {
        return e->hasElementBeenDeletedSince(extract, session, answer);
    });
}

bool ATTCHG(std::span<const int32_t, 2> element, int32_t attribute, int32_t extract, int32_t session,
            int32_t& status) {
    // Differs from RULCHG only in the member function passed on, so the two element methods must
    // keep the same signature.
    return attribute_answer("ATTCHG", element, attribute, status, &DB_ElementActual::hasAttributeChangedSince,
                            extract, session);
}

bool RULCHG(std::span<const int32_t, 2> element, int32_t attribute, int32_t extract, int32_t session,
            int32_t& status) {
    return attribute_answer("RULCHG", element, attribute, status, &DB_ElementActual::hasRuleChangedSince, extract,
                            session);
}

void ATCHNG(std::span<const int32_t, 2> element, int32_t extract, int32_t session, std::span<int32_t> keys,
            int32_t& count, int32_t& status) {
    // The flag selects between attributes (false) and rules (true); the cut to the room of keys
    // and the status are the same for both.
    changed_keys("ATCHNG", element, extract, session, false, keys, count, status);
}

void RUCHNG(std::span<const int32_t, 2> element, int32_t extract, int32_t session, std::span<int32_t> keys,
            int32_t& count, int32_t& status) {
    changed_keys("RUCHNG", element, extract, session, true, keys, count, status);
}

// Asks the element's own database, which records nothing when it cannot
// tell: the answer is then 0, as for an element never claimed.
int32_t CLMSES(std::span<const int32_t, 2> element) {
    MTR_Entry trace(kDatabaseAccessFlag, "CLMSES");
    const DB_Element claimed = history_element(element);
    // The null element is answered here, before its database number is asked for. The result 0
    // carries no status, so a caller cannot tell an unclaimed element from one whose database is
    // not open.
    if (claimed.isNull()) return 0;
    return DB_ClaimEntries::entries().claimedSession(claimed->dbno(), claimed);
}

}  // namespace krv
