// Claims for the user and claims between extracts: an element of a shared
// file is changed only by the user who holds it, and an element of an extract
// only once the extract holds it from its owning extract, and that one from
// its own owner, up the tree. Where the owner's primary copy is at another
// location, the request is sent there and granted later.
#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "database/changes/claims.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/value_errors.h"
#include "database/objects/current_element_memo.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_tree_definition.h"
#include "database/objects/db_utils.h"
#include "database/objects/kernel_error.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_latest_session.h"
#include "database/project/files/db_table_iterators.h"
#include "database/project/muvo_mrb/command_history.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_communication.h"
#include "database/project/transactions/db_transaction.h"
#include "database/project/transactions/transaction_names.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/log_file.h"

namespace {

constexpr int32_t kClaimRefusals = 576;
constexpr int32_t kClaimHeldByOther = 558;
constexpr int32_t kClaimNotInOwner = 599;
// The link to the other location answered with an error it reported itself.
constexpr int32_t kRemoteReported = 501;
constexpr int32_t kExtractClaimCommand = 41;
constexpr int32_t kExtractClaimOperation = 21;
constexpr int32_t kAccessExtractClaim = 5;
// An element recorded in the extract without a parent session to stamp it.
constexpr int32_t kLocalStamp = 1;
constexpr std::size_t kCheckClaimGroup = 100;

struct ClaimError {
    DB_Element element;
    int32_t code = 0;
    int32_t holder = 0;
};

// The kernel's list of per-element refusals, read whole before any element
// is looked at (looking is a kernel call of its own).
std::vector<ClaimError> claim_errors() {
    int32_t count = 0;
    krv::db_get_number_of_errors(count);
    std::vector<ClaimError> errors;
    for (int32_t i = 0; i < count; ++i) {
        std::array<int32_t, 2> reference{};
        ClaimError error;
        krv::db_get_next_claim_error(reference, error.code, error.holder);
        if (error.code == -1) break;
        error.element = DB_Element(DB_Ref(reference[0], reference[1]));
        errors.push_back(error);
    }
    return errors;
}

std::span<const int32_t, 2> words(const DB_Element& element) {
    return std::span<const int32_t, 2>(element->ref().asPointer(), 2);
}

std::string first_name(const std::vector<DB_Element>& elements) {
    return elements.empty() ? std::string() : elements.front()->getString(*ATT_FLNM);
}

void store_extract_claim(const DB_DB* database, bool failed, const MR_Message& outcome, const std::string* comment) {
    const auto* command = krv::DB_TransCommands::instance().findByCode(kExtractClaimCommand);
    const auto* operation = krv::DB_TransOperations::instance().findByCode(kExtractClaimOperation);
    // The claim's outcome is the user's; a transaction database that cannot
    // be written reports itself through its own object.
    if (comment == nullptr) {
        DB_Transaction::instance().store(database, command, operation, failed, outcome);
    } else {
        DB_Transaction::instance().store(database, command, operation, failed, outcome, *comment);
    }
}

// Whether the kernel refused the claim element by element (its error list
// then says why); any other refusal is the whole claim's, 43/365.
bool refused_element_by_element(const DB_DB& database, int32_t code, MR_Message& error) {
    if (code == kClaimRefusals) return true;
    MR_Message message(43, 365);
    message.Int(1, code);
    message.Name(1, database.printName());
    error.EmbedMessage(message);
    return false;
}

}  // namespace

bool DB_DB::claim(const std::vector<DB_Element>& elements, bool implicit) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::claim");
    // The permission checks remember the last element that passed.
    krv::BTSINI();
    const DB_CurrentElementKept kept;
    if (!checkClaimsUsed()) return false;
    std::vector<DB_Element> list;
    if (!prepareList(elements, 0, list)) return false;
    DB_Utils::filter(list, DB_PredicateAttEqual<bool>(ATT_LCLM, true));
    if (access_ == kUpdateAccess && !edmsClaim(list)) return false;

    std::vector<DB_Element> needExtract;
    if (!userClaim(list, implicit, needExtract)) return false;
    if (needExtract.empty()) return true;
    if (!checkAccessControl(needExtract, kAccessExtractClaim)) return false;

    std::vector<DB_Element> granted;
    bool sent = false;
    bool result = extractClaimUp(needExtract, implicit, granted, false, sent);
    if (!sent) {
        const std::string comment = "Implicit Extract Claim " + first_name(elements);
        store_extract_claim(this, !result, error_, &comment);
    }
    std::vector<DB_Element> stillNeeded;
    if (!userClaim(granted, false, stillNeeded)) result = false;
    return result;
}

bool DB_DB::extractClaim(const std::vector<DB_Element>& elements, bool implicit) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::extractClaim");
    if (!checkExtractWrite()) return false;
    clearErrors();
    if (variant_) {
        error_.Reset(43, 411);
        error_.Name(1, printName());
        return false;
    }
    std::vector<DB_Element> list;
    if (!prepareList(elements, kAccessExtractClaim, list)) return false;
    DB_Utils::filter(list, DB_PredicateAttEqual<bool>(ATT_EXCLTO, true));
    if (list.empty()) return true;
    std::vector<DB_Element> granted;
    bool sent = false;
    const bool result = extractClaimUp(list, implicit, granted, false, sent);
    if (!sent) store_extract_claim(this, !result, error_, nullptr);
    return result;
}

bool DB_DB::claimRectify(const std::vector<DB_Element>& elements) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::claimRectify");
    if (!checkWrite()) return false;
    std::vector<DB_Element> granted;
    bool sent = false;
    return extractClaimUp(elements, false, granted, true, sent);
}

bool DB_DB::userClaim(const std::vector<DB_Element>& elements, bool implicit,
                      std::vector<DB_Element>& needExtract) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::userClaim");
    if (elements.empty()) return true;
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, 0);
    const int32_t count = static_cast<int32_t>(elements.size());
    std::vector<DB_Element> failed;
    bool result = true;
    if (krv::db_claim_element(number_, pairs, count) == 0) {
        if (!refused_element_by_element(*this, take_kernel_error(), error_)) return false;
        const int32_t ownSlot = DB_Communication::instance()->slot();
        for (const ClaimError& error : claim_errors()) {
            failed.push_back(error.element);
            if (error.code == kClaimNotInOwner && (implicit || parentExtract_ == nullptr)) {
                needExtract.push_back(error.element);
            } else if (error.code == kClaimHeldByOther && error.holder == ownSlot) {
                // Already this user's.
            } else {
                addClaimError(error.element, error.code, error.holder);
                result = false;
                DB_Element partner;
                if (type_ == kTellanType && error.element->getAtt(*ATT_SPSF, partner) && !partner.isNull()) {
                    // The partner was claimed alongside by the list's preparation.
                    const std::vector<int32_t> partnerPair = DB_Utils::vectorToInt({partner}, 0);
                    krv::db_release_element(number_, partnerPair, 1);
                    krv::db_clear_error();
                }
            }
        }
        krv::db_clear_error();
    }
    std::vector<DB_Element> claimed;
    DB_Utils::difference(elements, failed, claimed);
    const bool logged = krv::SYLOGQ("Claim");
    for (const DB_Element& element : claimed) {
        if (logged) krv::CLMLOG(words(element), "Claim", 5, 0);
        DB_DBPlugger::instance().claimed(element);
    }
    return result;
}

bool DB_DB::extractClaimUp(std::vector<DB_Element> elements, bool implicit, std::vector<DB_Element>& granted,
                           bool reserved, bool& sent) const {
    if (controled_ && !reserved) {
        if (!edmsClaim(elements)) return false;
        reserved = true;
    }
    if (parentExtract_ == nullptr || variant_) {
        const std::vector<int32_t> stamps(elements.size(), kLocalStamp);
        const bool claimed = extractClaimLocal(elements, stamps);
        if (claimed) granted = elements;
        return claimed;
    }
    const DB_DB& parent = *parentExtract_;
    if (implicit && parent.claimMode() == 0) {
        MR_Message message(2, 634);
        if (!elements.empty()) message.Refno(1, elements.front());
        error_.EmbedMessage(message);
        return false;
    }
    // Outside a multi-location project every file is primary here. A claim
    // the parent's primary location has granted is in this location's copy
    // of the parent: it completes here without asking again.
    if (parent.plurionPrimary() || !krv::ISPLZN() || parent.heldForChild(elements, extractNumber_)) {
        bool result = true;
        std::vector<int32_t> stamps;
        std::vector<DB_Element> needUp;
        const int32_t session = linkedSession();
        if (!parent.extractClaimFrom(elements, extractNumber_, session, granted, stamps, needUp)) {
            appendParentErrors();
            result = false;
        }
        if (!needUp.empty()) {
            std::vector<DB_Element> upGranted;
            if (!parent.extractClaimUp(needUp, implicit, upGranted, reserved, sent)) {
                appendParentErrors();
                result = false;
            }
            std::vector<DB_Element> stillMissing;
            if (!parent.extractClaimFrom(upGranted, extractNumber_, session, granted, stamps, stillMissing)) {
                appendParentErrors();
                result = false;
            }
            std::vector<DB_Element> missing;
            DB_Utils::difference(needUp, upGranted, missing);
            missing.insert(missing.end(), stillMissing.begin(), stillMissing.end());
            if (!missing.empty()) {
                result = false;
                MR_Message message(2, 633);
                message.Refno(1, missing.front());
                message.Name(1, parent.printName());
                error_.EmbedMessage(message);
            }
        }
        if (!extractClaimLocal(granted, stamps)) result = false;
        return result;
    }

    // The parent's primary copy is at another location: the request goes
    // there, and the elements are claimed once it has been granted.
    const std::string command = "Implicit Extract Claim " + first_name(elements);
    krv::CMDSET(command, static_cast<int32_t>(command.size()));
    const DB_DB* leaf = leafExtract();
    const DB_Element database = (leaf != nullptr ? leaf : this)->dbele();
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, 0);
    const int32_t status = krv::GCLMEL(words(database), pairs, static_cast<int32_t>(elements.size()));
    if (status == 0) {
        // The other location answers once it has granted the claim: its grant
        // is kept in this location's copy of the parent, as the transfer of
        // the parent's claims would bring it, for the claim made again.
        std::vector<DB_Element> mirrored;
        std::vector<int32_t> stamps;
        std::vector<DB_Element> needUp;
        static_cast<void>(parent.extractClaimFrom(elements, extractNumber_, linkedSession(), mirrored, stamps, needUp));
        parent.clearErrors();
        MR_Message message = elements.size() == 1 ? MR_Message(2, 636) : MR_Message(2, 622);
        if (elements.size() == 1) {
            message.Refno(1, elements.front());
            message.Name(1, printName());
        }
        error_.EmbedMessage(message);
    } else if (status != kRemoteReported) {
        error_.EmbedMessage(MR_Message(1, status));
    }
    sent = true;
    return false;
}

bool DB_DB::extractClaimFrom(const std::vector<DB_Element>& elements, int32_t childExtract, int32_t childSession,
                             std::vector<DB_Element>& granted, std::vector<int32_t>& stamps,
                             std::vector<DB_Element>& needUp) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::extractClaimFrom");
    if (elements.empty()) return true;
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, 0);
    const int32_t count = static_cast<int32_t>(elements.size());
    std::vector<int32_t> sessionValues(elements.size(), 0);
    std::set<DB_Element> failed;
    bool result = true;
    if (krv::db_claim_element_in_owning_extract(number_, pairs, count, extractNumber_, childExtract, childSession,
                                                sessionValues) == 0) {
        if (!refused_element_by_element(*this, take_kernel_error(), error_)) return false;
        for (const ClaimError& error : claim_errors()) {
            if (error.code == kClaimNotInOwner) {
                needUp.push_back(error.element);
                failed.insert(error.element);
            } else if (error.code == kClaimHeldByOther && error.holder == -childExtract) {
                // Already the child's.
            } else {
                addExClaimError(error.element, error.code, error.holder);
                result = false;
                failed.insert(error.element);
                DB_Element partner;
                if (type_ == kTellanType && error.element->getAtt(*ATT_SPSF, partner) && !partner.isNull()) {
                    const std::vector<int32_t> partnerPair = DB_Utils::vectorToInt({partner}, 0);
                    if (krv::db_release_element_in_owning_extract(number_, partnerPair, 1, extractNumber_,
                                                                  childExtract) != 0) {
                        failed.insert(partner);
                    } else {
                        krv::db_clear_error();
                    }
                }
            }
        }
        krv::db_clear_error();
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (failed.contains(elements[i])) continue;
        granted.push_back(elements[i]);
        stamps.push_back(sessionValues[i]);
    }
    return result;
}

bool DB_DB::extractClaimLocal(const std::vector<DB_Element>& elements, const std::vector<int32_t>& stamps) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::extractClaimLocal");
    if (elements.empty()) return true;
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, 0);
    if (krv::db_claim_element_in_local_extract(number_, pairs, static_cast<int32_t>(elements.size()),
                                               extractNumber_, stamps) != 0) {
        krv::db_clear_error();
        return true;
    }
    addErrors();
    return false;
}

bool DB_DB::edmsClaim(std::vector<DB_Element>& elements) const {
    if (!controled_) return true;
    bool result = true;
    std::vector<DB_Element> kept;
    for (const DB_Element& element : elements) {
        bool named = false;
        if (!element->getAtt(*ATT_ISNAME, named) || !named) {
            kept.push_back(element);
            continue;
        }
        const std::string name = element->getString(*ATT_NAME);
        int32_t status = 0;
        krv::CLMEDM(words(element), name, static_cast<int32_t>(name.size()), status);
        if (status == 0) {
            kept.push_back(element);
            continue;
        }
        MR_Message message(2, status);
        message.Refno(1, element);
        error_.EmbedMessage(message);
        result = false;
    }
    elements = std::move(kept);
    return result;
}

bool DB_DB::checkClaim() const {
    if (!checkWrite()) return false;
    const DB_StackGuard guard;
    std::vector<DB_Element> collected;
    // Whether the latest session's claim table holds the element already.
    const auto held = [this](const DB_Element& element) {
        const DB_LatestSessionShown latest(*this);
        const DB_ClaimTableIterator entry(this, element);
        return !entry.isDone() && entry.dbele() == element;
    };
    const auto claimCollected = [&] {
        const std::vector<int32_t> stamps(collected.size(), kLocalStamp);
        const bool claimed = extractClaimLocal(collected, stamps);
        collected.clear();
        return claimed;
    };
    const auto visit = [&](const DB_Element& element) {
        if (!held(element)) collected.push_back(element);
        return collected.size() < kCheckClaimGroup || claimCollected();
    };
    const DB_Element world = getWorld();
    if (world.isNull() || !world->isValid()) return true;
    if (!visit(world)) return false;
    DB_Iterator walk(world, DB_PredicateAttEqual<bool>(ATT_PRIMTY, true), db_logicalTreeDefinition);
    for (walk.first(); !walk.isDone(); walk.next()) {
        const DB_Element element = *walk;
        if (!element->isValid() || element->dbno() != number_) break;
        if (!visit(element)) return false;
    }
    return claimCollected();
}
