// Giving claims back: a list of the user's elements, or every claim the user
// holds in a database. The elements the kernel could not release stay
// claimed; everybody else is told which came free.
#include <array>
#include <span>
#include <vector>

#include "database/changes/claims.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/current_element_memo.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/db_utils.h"
#include "database/objects/kernel_error.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_kernel_error_list.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/log_file.h"

namespace {

constexpr int32_t kReleaseRefusals = 576;
// The entry's own code when the element was not claimed at all.
constexpr int32_t kReleaseNotClaimed = 571;

std::span<const int32_t, 2> release_words(const DB_Element& element) {
    return std::span<const int32_t, 2>(element->ref().asPointer(), 2);
}

// Lets the document-management tool go of the reservations of the elements.
void unreserve(const std::vector<DB_Element>& elements) {
    if (elements.empty()) return;
    int handle = 0;
    DB_Utils::vectorToKestro(elements, handle, true);
    krv::UNCLEA(handle, static_cast<int32_t>(elements.size()));
}

}  // namespace

bool DB_DB::release(const std::vector<DB_Element>& elements) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::release");
    clearErrors();
    krv::BTSINI();
    if (!checkClaimsUsed()) return false;
    std::vector<DB_Element> list;
    if (!prepareList(elements, 0, list)) return false;
    return internalRelease(list);
}

bool DB_DB::release() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::releaseAllElements");
    krv::BTSINI();
    const DB_CurrentElementKept kept;
    if (!checkClaimsUsed()) return false;
    return internalRelease();
}

bool DB_DB::internalRelease(const std::vector<DB_Element>& elements) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalRelease");
    if (elements.empty()) return true;
    bool ok = true;
    int32_t code = 0;
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, 0);
    if (krv::db_release_element(number_, pairs, static_cast<int32_t>(elements.size())) == 0) {
        code = krv::db_last_error();
        addErrors();
        ok = false;
        // The kernel keeps its error list after its error is taken.
        std::vector<DB_Element> failures;
        if (code == kReleaseRefusals) internalReleaseFailures(failures);
        if (code != kReleaseRefusals) {
            if (controled_ && access_ == kUpdateAccess) unreserve(elements);
            return false;
        }
        std::vector<DB_Element> released;
        DB_Utils::difference(elements, failures, released);
        const bool logged = krv::SYLOGQ("Claim");
        for (const DB_Element& element : released) {
            if (logged) krv::CLMLOG(release_words(element), "Release", 7, 0);
            DB_DBPlugger::instance().released(element);
        }
        if (controled_ && access_ == kUpdateAccess) unreserve(released);
        return ok;
    }
    const bool logged = krv::SYLOGQ("Claim");
    for (const DB_Element& element : elements) {
        if (logged) krv::CLMLOG(release_words(element), "Release", 7, 0);
        DB_DBPlugger::instance().released(element);
    }
    if (controled_ && access_ == kUpdateAccess) unreserve(elements);
    return ok;
}

bool DB_DB::internalRelease() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalRelease");
    bool ok = true;
    int32_t code = 0;
    std::vector<DB_Element> failures;
    if (krv::db_release_all(number_) == 0) {
        code = krv::db_last_error();
        addErrors();
        ok = false;
        if (code == kReleaseRefusals) internalReleaseFailures(failures);
    }
    if (!ok && code != kReleaseRefusals) return false;
    // What the table holds after the release is what the release reached.
    std::vector<DB_Element> claims;
    myClaims(claims);
    std::vector<DB_Element> released;
    DB_Utils::difference(claims, failures, released);
    if (krv::SYLOGQ("Claim")) krv::CLMLGS("ReleaseAll", number_, number_, code);
    if (controled_ && access_ == kUpdateAccess) unreserve(released);
    for (const DB_Element& element : released) DB_DBPlugger::instance().released(element);
    return ok;
}

void DB_DB::internalReleaseFailures(std::vector<DB_Element>& failures) const {
    for (const auto& [element, code] : kernel_error_entries()) {
        failures.push_back(element);
        DB_Element partner;
        if (type_ != kTellanType || code == kReleaseNotClaimed) continue;
        if (!element->getAtt(*ATT_SPSF, partner) || partner.isNull()) continue;
        // The partner was released with the element it travels with: it
        // is claimed again, to stay with it.
        const std::vector<int32_t> partnerPair = DB_Utils::vectorToInt({partner}, 0);
        krv::db_claim_element(number_, partnerPair, 1);
        krv::db_clear_error();
    }
}

bool DB_DB::checkClaimsUsed() const {
    if (!checkWrite()) return false;
    clearErrors();
    if (access_ == kUpdateAccess && !controled_) {
        error_.Reset(2, 608);
        return false;
    }
    return true;
}
