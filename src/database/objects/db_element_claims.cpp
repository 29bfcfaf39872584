// Claims of elements and their hierarchies, and the questions asked before a
// change: the database objects claim (through the entries they install), the
// modification checks of the model-change routines answer.
#include <algorithm>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_claim_entries.h"
#include "database/objects/db_element.h"
#include "database/objects/db_utils.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"

namespace {
namespace claims {

constexpr int kClaimChannel = krv::kDatabaseAccessFlag;
constexpr int kClaimPseudoKind = 4;

// The elements of the hierarchy that the list attribute gives.
std::vector<DB_Element> hierarchy(const DB_Element& element, const DB_Attribute& attribute) {
    std::vector<DB_Element> out;
    DB_Utils::expandList({element}, attribute, out);
    return out;
}

bool in_list(const DB_ElementActual& owner, const DB_Noun* type) {
    std::vector<const DB_Noun*> allowed;
    if (!owner.getAtt(*ATT_LIST, allowed)) return false;
    return std::find(allowed.begin(), allowed.end(), type) != allowed.end();
}

// The routine layer's legality test of a creation, its refusal kept as the
// last error instead of being written out.
bool legal(int32_t ownerKey, int32_t typeKey) {
    MR_Message::ResetErrorOccurred();
    MR_Message::SaveLastError(true);
    const bool allowed = krv::LELCRE(ownerKey, typeKey);
    MR_Message::SaveLastError(false);
    return allowed;
}

}  // namespace claims
}  // namespace

struct DB_ElementClaims {
    // The database's answer; its error becomes the element's.
    static bool ask(const DB_ElementActual& element, const std::vector<DB_Element>& list, bool claim) {
        const DB_ClaimEntries& entries = DB_ClaimEntries::entries();
        MR_Message& error = DB_ElementActual::returnError();
        return claim ? entries.claim(element.dbno(), list, error) : entries.release(element.dbno(), list, error);
    }

    // The modification check's kept number as the element's error.
    static bool refused(const DB_ElementActual& element) {
        int32_t number = 0;
        krv::BPGETE(number);
        element.setErrorFromRoutineLayer(2, number);
        return false;
    }
};

bool DB_ElementActual::claim(bool /*flag*/) {
    const MTR_Entry trace(claims::kClaimChannel, "DB_ElementActual::claim()");
    return DB_ElementClaims::ask(*this, {DB_Element(this)}, true);
}

bool DB_ElementActual::release() {
    const MTR_Entry trace(claims::kClaimChannel, "DB_ElementActual::release()");
    return DB_ElementClaims::ask(*this, {DB_Element(this)}, false);
}

bool DB_ElementActual::claimAll(bool /*flag*/) {
    const MTR_Entry trace(claims::kClaimChannel, "DB_ElementActual::claimAll()");
    const std::vector<DB_Element> unclaimed = claims::hierarchy(DB_Element(this), *ATT_USNCLH);
    if (DB_ElementClaims::ask(*this, unclaimed, true)) return true;
    // The kernel claims what it can of a list: give back those of the list
    // that are claimed now, which this call claimed, keeping the refusal.
    const MR_Message refusal = returnError();
    std::vector<DB_Element> claimedNow = claims::hierarchy(DB_Element(this), *ATT_USCLHI);
    std::erase_if(claimedNow, [&](const DB_Element& e) {
        return std::find(unclaimed.begin(), unclaimed.end(), e) == unclaimed.end();
    });
    DB_ElementClaims::ask(*this, claimedNow, false);
    returnError() = refusal;
    return false;
}

bool DB_ElementActual::releaseAll() {
    const MTR_Entry trace(claims::kClaimChannel, "DB_ElementActual::releaseAll()");
    return DB_ElementClaims::ask(*this, claims::hierarchy(DB_Element(this), *ATT_USCLHI), false);
}

bool DB_ElementActual::updateAllowed(int code) const {
    const MTR_Entry trace(claims::kClaimChannel, "DB_ElementActual::updateAllowed()");
    if (type()->defined() == claims::kClaimPseudoKind) return false;
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    return krv::BTMOD(code) || DB_ElementClaims::refused(*this);
}

bool DB_ElementActual::updateAllowedOnAll(int code) const {
    const MTR_Entry trace(claims::kClaimChannel, "DB_ElementActual::updateAllowedOnAll()");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    krv::BTSAL2(code, false, false);
    int32_t number = 0;
    krv::BPGETE(number);
    if (number == 0) return true;
    setErrorFromRoutineLayer(2, number);
    return false;
}

bool DB_ElementActual::isCreatable(const DB_Noun* type) const {
    if (type == nullptr || !updateAllowed(ATT_MEMB->hashValue()) || !claims::in_list(*this, type)) return false;
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    return claims::legal(hashValue(), type->hashValue());
}

bool DB_ElementActual::isInsertable(const DB_Element& owner) const {
    if (owner->dbno() != dbno()) return false;
    if (!updateAllowed(ATT_OWNER->hashValue()) || !owner->updateAllowed(ATT_MEMB->hashValue())) return false;
    if (!claims::in_list(*owner.operator->(), type())) return false;
    const DB_StackGuard guard;
    if (!owner->elGoto()) return false;
    return claims::legal(owner->hashValue(), type()->hashValue());
}
