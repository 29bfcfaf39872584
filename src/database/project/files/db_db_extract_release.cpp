// Extract release: the extract gives its claims on elements back to its
// parent extract, the extract's half first. Elements the kernel keeps in the
// extract stay claimed in the parent too; where the parent is primary at
// another location, its half is asked of that location.
#include <array>
#include <span>
#include <vector>

#include "database/changes/claims.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/current_element_memo.h"
#include "database/objects/db_predicate_constants.h"
#include "database/objects/db_utils.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_kernel_error_list.h"
#include "database/project/plurionlib/remote_operations.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int32_t kPartialRelease = 576;
// The entry's own code when the element was not claimed in the extract.
constexpr int32_t kNotClaimedHere = 571;
constexpr int kReleaseSpareWords = 2;
// The stamp of an element recorded again in the extract.
constexpr int32_t kKeptStamp = 1;

std::array<int32_t, 2> dbele_words(const DB_Element& element) {
    if (element.isNull()) return {0, 0};
    return {element->ref().asPointer()[0], element->ref().asPointer()[1]};
}

// Lets the document-management tool go of the reservations of the elements.
void unreserve_claims(const std::vector<DB_Element>& elements) {
    if (elements.empty()) return;
    int handle = 0;
    DB_Utils::vectorToKestro(elements, handle, true);
    krv::UNCLEA(handle, static_cast<int32_t>(elements.size()));
}

}  // namespace

bool DB_DB::extractRelease() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::extractRelease");
    clearErrors();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite()) return false;
    if (variant_) {
        error_.Reset(43, 412);
        error_.Name(1, printName());
        return false;
    }
    return internalExtractRelease(false);
}

bool DB_DB::extractRelease(const std::vector<DB_Element>& elements) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::extractRelease");
    clearErrors();
    if (!checkExtractWrite()) return false;
    if (variant_) {
        error_.Reset(43, 412);
        error_.Name(1, printName());
        return false;
    }
    std::vector<DB_Element> list;
    if (!prepareList(elements, 0, list)) return false;
    return internalExtractRelease(list, false);
}

// The elements of the kernel's error list of a partial release in the
// extract; a Tellan partner released alongside is recorded in the extract
// again and kept with them, its count not among the kernel's entries.
int32_t DB_DB::keptInExtract(std::vector<DB_Element>& kept) const {
    const std::vector<DB_KernelErrorEntry> entries = kernel_error_entries();
    for (const DB_KernelErrorEntry& entry : entries) kept.push_back(entry.element);
    for (const auto& [element, code] : entries) {
        DB_Element partner;
        if (type_ != kTellanType || code == kNotClaimedHere) continue;
        if (!element->getAtt(*ATT_SPSF, partner) || partner.isNull()) continue;
        const std::vector<int32_t> pair = DB_Utils::vectorToInt({partner}, 0);
        const std::array<int32_t, 1> stamp{kKeptStamp};
        if (krv::db_claim_element_in_local_extract(number_, pair, 1, extractNumber_, stamp) != 0) {
            kept.push_back(partner);
        } else {
            krv::db_clear_error();
        }
    }
    return static_cast<int32_t>(entries.size());
}

bool DB_DB::releaseInParent(bool whole, const std::vector<int32_t>& pairs, int32_t count, bool fromIssue,
                            bool messageSet) const {
    const int32_t parent = parentExtract_->extractNumber();
    const auto release_in_parent_here = [&] {
        return (whole ? krv::db_release_all_but_in_owning_extract(number_, pairs, count, parent, extractNumber_)
                      : krv::db_release_element_in_owning_extract(number_, pairs, count, parent, extractNumber_)) != 0;
    };
    if (parentPrimaryHere()) {
        const bool released = release_in_parent_here();
        if (!released) {
            if (!messageSet) error_.Reset(43, 385);
            addErrors();
            if (!messageSet) error_.Name(1, printName());
        }
        // A failure already reported here (messageSet) fails the operation too.
        storeTransaction(std::string(fromIssue ? "Extract Issue" : "Extract Release") + (whole ? " DB" : ""),
                         !released || messageSet);
        return released;
    }
    // A remote issue has released there already.
    const std::string name = std::string(fromIssue ? "Extract Issue" : "Extract Release") + (whole ? " DB" : "");
    int32_t status = 0;
    if (!fromIssue) {
        beginRemoteRecord(name);
        const krv::RemoteRequestRecord record(remoteRecordWords());
        const std::array<int32_t, 2> integers{extractNumber_, parent};
        if (whole) {
            krv::GXRLDB(dbele_words(dbele()), pairs, count, integers, 2, status);
        } else {
            krv::GXRLEL(dbele_words(dbele()), pairs, count, integers, 2, status);
        }
    }
    if (status != 0) embedRemoteRefusal(status);
    // Recorded here as the operation that this location asked for (an
    // issue's record, made by its flush, settled now): the parent's half,
    // done at the parent's location, is recorded there.
    settleRemoteRecord(name, status, messageSet);
    if (status != 0) return false;
    // This location's copy of the parent forgets the grants too; what it
    // never recorded is no failure.
    if (!release_in_parent_here()) krv::db_clear_error();
    return true;
}

bool DB_DB::internalExtractRelease(bool fromIssue) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalExtractRelease");
    bool ok = true;
    const bool here = parentPrimaryHere();
    int32_t status = 0;
    if (!here && !krv::PLZPNG(status)) {
        error_.CopyFromRoutineLayer(1, status);
        return false;
    }
    std::vector<DB_Element> kept;
    int32_t count = 0;
    bool messageSet = false;
    if (krv::db_release_all_in_local_extract(number_, extractNumber_) == 0) {
        const int32_t code = krv::db_last_error();
        error_.Reset(43, 385);
        addErrors();
        error_.Name(1, printName());
        messageSet = true;
        ok = false;
        if (code != kPartialRelease) return false;
        count = keptInExtract(kept);
    }
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(kept, kReleaseSpareWords);
    if (!releaseInParent(true, pairs, count, fromIssue, messageSet)) ok = false;
    if (controled_) {
        std::vector<DB_Element> claimed;
        claimsTo(claimed);
        DB_Utils::difference(claimed, kept);
        unreserve_claims(claimed);
    }
    return ok;
}

bool DB_DB::internalExtractRelease(const std::vector<DB_Element>& elements, bool fromIssue) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalExtractRelease");
    std::vector<DB_Element> list = elements;
    DB_Utils::filter(list, DB_PredicateNotValid());
    if (list.empty()) return true;
    bool ok = true;
    const bool here = parentPrimaryHere();
    int32_t status = 0;
    if (!here && !krv::PLZPNG(status)) {
        error_.CopyFromRoutineLayer(1, status);
        return false;
    }
    std::vector<int32_t> pairs = DB_Utils::vectorToInt(list, kReleaseSpareWords);
    std::vector<DB_Element> released;
    bool messageSet = false;
    if (krv::db_release_element_in_local_extract(number_, pairs, static_cast<int32_t>(list.size()),
                                                 extractNumber_) != 0) {
        released = list;
    } else {
        const int32_t code = krv::db_last_error();
        error_.Reset(43, 385);
        addErrors();
        error_.Name(1, printName());
        messageSet = true;
        ok = false;
        if (code == kPartialRelease) {
            std::vector<DB_Element> kept;
            keptInExtract(kept);
            DB_Utils::difference(list, kept, released);
            pairs = DB_Utils::vectorToInt(released, kReleaseSpareWords);
        }
    }
    if (released.empty()) return ok;
    const int32_t count = static_cast<int32_t>(released.size());
    if (!releaseInParent(false, pairs, count, fromIssue, messageSet)) ok = false;
    if (controled_) unreserve_claims(released);
    return ok;
}
