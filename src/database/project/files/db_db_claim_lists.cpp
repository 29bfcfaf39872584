// Who holds what: the claim lists of a database file, read from its claim
// table, most of them in the latest session with the file's own session
// shown again afterwards.
#include <algorithm>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_latest_session.h"
#include "database/project/files/db_table_iterators.h"
#include "database/project/session/db_communication.h"

namespace {

bool is_named(const DB_Element& element) {
    bool named = false;
    return element->mrbGetAtt(ATT_ISNAME->hashValue(), named) ? named : element->getBool(*ATT_ISNAME);
}

int32_t own_slot() { return DB_Communication::instance()->slot(); }

}  // namespace

void DB_DB::myClaims(std::vector<DB_Element>& elements) const {
    elements.clear();
    if (!checkMultiWrite() && !controled()) return;
    for (DB_ClaimTableIterator entry(this); !entry.isDone(); entry.next()) elements.push_back(entry.dbele());
}

void DB_DB::userClaims(int32_t holder, std::vector<DB_Element>& elements) const {
    elements.clear();
    if (access() != kMultiwriteAccess) return;
    const DB_LatestSessionShown latest(*this);
    for (DB_ClaimTableIterator entry(this); !entry.isDone(); entry.next()) {
        if (entry.user() == holder) elements.push_back(entry.dbele());
    }
}

bool DB_DB::heldForChild(const std::vector<DB_Element>& elements, int32_t childExtract) const {
    if (elements.empty()) return false;
    std::vector<DB_Element> held;
    userClaims(-childExtract, held);
    return std::all_of(elements.begin(), elements.end(), [&](const DB_Element& element) {
        return std::find(held.begin(), held.end(), element) != held.end();
    });
}

void DB_DB::claimsTo(std::vector<DB_Element>& elements) const {
    elements.clear();
    if ((!isExtract() && !controled()) || variant()) return;
    const DB_StackGuard guard;
    const DB_LatestSessionShown latest(*this);
    for (DB_ClaimTableIterator entry(this); !entry.isDone(); entry.next()) {
        if (isExtract() || is_named(entry.dbele())) elements.push_back(entry.dbele());
    }
}

void DB_DB::claimsControl(std::vector<DB_Element>& elements) const {
    elements.clear();
    if (!controled()) return;
    claimsTo(elements);
    std::erase_if(elements, [](const DB_Element& element) { return !is_named(element); });
}

void DB_DB::claimsFrom(std::vector<DB_Element>& elements, std::vector<int32_t>& holders, int32_t holder) const {
    if (access() != kMultiwriteAccess) return;
    const DB_StackGuard guard;
    const DB_LatestSessionShown latest(*this);
    for (DB_ClaimTableIterator entry(this); !entry.isDone(); entry.next()) {
        if (entry.user() == 0 || entry.user() == holder) continue;
        elements.push_back(entry.dbele());
        holders.push_back(entry.user());
    }
}

void DB_DB::claimsFrom(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const {
    claimsFrom(elements, holders, own_slot());
}

void DB_DB::claimsOther(std::vector<DB_Element>& elements, std::vector<int32_t>& holders, int32_t holder) const {
    if (access() != kMultiwriteAccess) return;
    claimsFrom(elements, holders, holder);
    // The parent holds this extract's own claims under minus its number.
    if (parentExtract() != nullptr && !variant()) parentExtract()->claimsOther(elements, holders, -extractNumber());
}

void DB_DB::claimsOther(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const {
    claimsOther(elements, holders, own_slot());
}

int32_t DB_DB::getClaimedSession(const DB_Element& element) const {
    if ((!isExtract() && !controled()) || variant() || element.isNull()) return 0;
    const DB_StackGuard guard;
    int32_t claimed = 0;
    int32_t session = latestSession();
    while (session > 0) {
        if (!switchToOldSession(0, session)) break;
        const DB_ClaimTableIterator entry(this, element);
        const bool held = !entry.isDone() && entry.dbele() == element;
        switchBackSession();
        if (!held) break;
        claimed = session;
        int32_t previous = 0;
        if (!previousSession(session, previous) || previous >= session) break;
        session = previous;
    }
    return claimed;
}
