// Flush and issue: the saved work of an extract that its parent extract does
// not hold yet becomes a new session of the parent. Where the parent is
// primary at another location, the extract's half is done here and the
// parent's half is asked of that location; a refused parent half here undoes
// the extract's half, so that the extract keeps its work as before.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/flush_calls.h"
#include "database/objects/current_element_memo.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_utils.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_packed_comment.h"
#include "database/project/plurionlib/remote_link.h"
#include "database/project/plurionlib/remote_operations.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/transactions/db_transaction.h"
#include "database/project/transactions/transaction_names.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int32_t kAccessFlush = 6;
// The session page's primary flag of the sessions a flush writes.
constexpr int32_t kFlushPrimaryFlag = 1;
// The type whose mark element stays out of a whole-extract flush.
constexpr int32_t kDesignType = 1;
// Room the remote flush of a list keeps behind the references.
constexpr int kFlushSpareWords = 4;

// The mark element's reference as the kernel's one-element list, and
// whether there is one.
struct MarkList {
    // A null or invalid mark leaves the count at 0, so the whole-extract kernel calls get an empty
    // list of exceptions.
    std::array<int32_t, 2> words{};
    int32_t count = 0;
    explicit MarkList(const DB_Element& mark) {
        if (mark.isNull() || !mark->isValid()) return;
        words = {mark->ref().asPointer()[0], mark->ref().asPointer()[1]};
        count = 1;
    }
};

// A null element gives two zeros, which is also what remoteRecordWords returns when no remote
// record is waiting.
std::array<int32_t, 2> reference_words(const DB_Element& element) {
    if (element.isNull()) return {0, 0};
    return {element->ref().asPointer()[0], element->ref().asPointer()[1]};
}

}  // namespace

// Chooses between doing the parent's half with a local kernel call and asking another location for
// it. The null test comes first because the next one reads the parent.
bool DB_DB::parentPrimaryHere() const {
    // Outside a multi-location project every file is primary here.
    return parentExtract_ == nullptr || parentExtract_->plurionPrimary() || !krv::ISPLZN();
}

// Callers run this before settleRemoteRecord, which passes error_ on with the record; in the other
// order the refusal would be absent from it.
void DB_DB::embedRemoteRefusal(int32_t status) const {
    MR_Message message;
    message.CopyFromRoutineLayer(1, status);
    error_.EmbedMessage(message);
}

// The one name is looked up both as a command and as an operation. Callers add " DB" to it when
// the whole extract is meant rather than a list of elements.
void DB_DB::storeTransaction(std::string_view name, bool failed) const {
    const auto* command = krv::DB_TransCommands::instance().findByName(name);
    const auto* operation = krv::DB_TransOperations::instance().findByName(name);
    // A transaction database that cannot be written reports itself through
    // its own object; the operation's outcome stands.
    DB_Transaction::instance().store(this, command, operation, failed, error_);
}

// At most one record waits at a time, and a second call while one is waiting changes nothing. In
// an issue the flush opens the record and the release settles it, so both halves share a single
// record.
void DB_DB::beginRemoteRecord(std::string_view name) const {
    if (!remoteRecord_.isNull()) return;
    remoteRecord_ = DB_Transaction::instance().storeWaiting(this, krv::DB_TransCommands::instance().findByName(name),
                                                            krv::DB_TransOperations::instance().findByName(name));
}

// With no record waiting, the outcome is stored as a new transaction instead. Either a non-zero
// status or the failed flag marks the operation as failed, and a cancelled request is passed on
// separately.
void DB_DB::settleRemoteRecord(std::string_view name, int32_t status, bool failed) const {
    if (remoteRecord_.isNull()) {
        storeTransaction(name, status != 0 || failed);
        return;
    }
    const DB_Element record = remoteRecord_;
    // The field is emptied before the settling, so the same record cannot be settled twice and the
    // next remote operation can open its own.
    remoteRecord_ = DB_Element();
    DB_Transaction::instance().settle(record, status != 0 || failed, status == krv::plurion::kRequestCancelled, error_);
}

std::array<int32_t, 2> DB_DB::remoteRecordWords() const { return reference_words(remoteRecord_); }

// An extract with nothing to flush returns true before access control is asked. With the parent
// primary here, internalFlush does both halves in one kernel call; otherwise the extract's half is
// done here and the parent's half is requested remotely.
bool DB_DB::flush(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::flush");
    clearErrors();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite() || !checkNotModified()) return false;
    if (!isExtractModified()) return true;
    if (!checkAccessControl(kAccessFlush)) return false;
    return parentPrimaryHere() ? internalFlush(comment, false) : internalFlushWithoutRefresh(comment, false);
}

bool DB_DB::flush(const std::vector<DB_Element>& elements, const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::flush");
    clearErrors();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite() || !checkNotModified()) return false;
    if (!isExtractModified()) return true;
    std::vector<DB_Element> list;
    // The list form hands kAccessFlush to prepareList, where the whole-extract form calls
    // checkAccessControl itself.
    if (!prepareList(elements, kAccessFlush, list)) return false;
    return parentPrimaryHere() ? internalFlush(list, comment, false)
                               : internalFlushWithoutRefresh(list, comment, false);
}

// Takes the two-step path even when the parent is primary here, so specialCaseGetwork and the
// clearing of the plugger's cache, which internalFlush does at its end, are left out.
bool DB_DB::flushWithoutRefresh(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::flushWithoutRefresh");
    clearErrors();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite() || !checkNotModified()) return false;
    if (!isExtractModified()) return true;
    return internalFlushWithoutRefresh(comment, false);
}

bool DB_DB::flushWithoutRefresh(const std::vector<DB_Element>& elements, const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::flushWithoutRefresh");
    clearErrors();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite() || !checkNotModified()) return false;
    if (!isExtractModified()) return true;
    std::vector<DB_Element> list;
    if (!prepareList(elements, kAccessFlush, list)) return false;
    return internalFlushWithoutRefresh(list, comment, false);
}

// A flush followed by a release of the claims. Unlike flush, it does not stop at an unmodified
// extract, so claims can still be released when there is no new work.
bool DB_DB::issue(const std::string& comment) {
    // A variant's issue flushes and keeps the claims.
    if (variant_) return flush(comment);
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::issue");
    clearErrors();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite() || !checkAccessControl(kAccessFlush)) return false;
    const bool flushed =
        parentPrimaryHere() ? internalFlush(comment, true) : internalFlushWithoutRefresh(comment, true);
    // A failed flush keeps the claims, so that the work can be flushed again.
    const bool issued = flushed && internalExtractRelease(true);
    // A release that stopped before its parent's half fails the issue asked
    // of the other location.
    if (remoteRecordWaiting()) settleRemoteRecord("Extract Issue DB", 0, true);
    return issued;
}

bool DB_DB::issue(const std::vector<DB_Element>& elements, const std::string& comment) {
    if (variant_) return flush(elements, comment);
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::issue");
    clearErrors();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite()) return false;
    std::vector<DB_Element> list;
    if (!prepareList(elements, kAccessFlush, list)) return false;
    std::vector<DB_Element> released;
    // The release works on its own list, chosen by ATT_EXCLTO before the flush runs, while the
    // flush takes the whole prepared list.
    DB_Utils::filter(list, DB_PredicateAttEqual<bool>(ATT_EXCLTO, true), released);
    const bool flushed = parentPrimaryHere() ? internalFlush(list, comment, true)
                                             : internalFlushWithoutRefresh(list, comment, true);
    const bool issued = flushed && internalExtractRelease(released, true);
    if (remoteRecordWaiting()) settleRemoteRecord("Extract Issue", 0, true);
    return issued;
}

// Flushes everything but the mark element, which is looked up only for the design type; for other
// types the list of exceptions is empty.
bool DB_DB::internalFlush(const std::string& comment, bool fromIssue) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalFlush");
    const MarkList mark(type_ == kDesignType ? getMark() : DB_Element());
    const DB_PackedComment text(comment);
    const bool flushed =
        krv::db_flush_all_but(number_, text.used(), kFlushPrimaryFlag, mark.words, mark.count) != 0;
    if (!flushed) {
        error_.Reset(43, 386);
        addErrors();
        error_.Name(1, printName());
    }
    // Inside an issue a successful flush is not stored here, because releaseInParent stores the
    // whole operation as "Extract Issue DB". A failed one is stored at once, since the release
    // will then not run.
    if (!fromIssue || !flushed) storeTransaction("Extract Flush DB", !flushed);
    if (!flushed) return false;
    specialCaseGetwork();
    DB_DBPlugger::instance().clearCache();
    return true;
}

// The references go to the kernel as pairs of words, while the count is of elements: three
// elements give six words and a count of 3.
bool DB_DB::internalFlush(const std::vector<DB_Element>& elements, const std::string& comment, bool fromIssue) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalFlush");
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, 0);
    const DB_PackedComment text(comment);
    const bool flushed = krv::db_flush(number_, text.used(), kFlushPrimaryFlag, pairs,
                                       static_cast<int32_t>(elements.size())) != 0;
    if (flushed) {
        // The plugger hears of each flushed element before its cache is cleared, and only on
        // success; a failed flush leaves both the cache and the session view alone.
        for (const DB_Element& element : elements) DB_DBPlugger::instance().flushed(element);
        specialCaseGetwork();
        DB_DBPlugger::instance().clearCache();
    } else {
        error_.Reset(43, 386);
        addErrors();
        error_.Name(1, printName());
    }
    if (!fromIssue || !flushed) storeTransaction("Extract Flush", !flushed);
    return flushed;
}

// Flushes in two halves. The first, in the extract, fills first and previous; these are then
// handed to the parent's half, either through the local kernel or inside the remote request. If
// the first half fails, the parent is not touched and no remote record is opened.
bool DB_DB::internalFlushWithoutRefresh(const std::string& comment, bool fromIssue) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalFlushWithout");
    const MarkList mark(getMark());
    const DB_PackedComment text(comment);
    int32_t first = 0;
    int32_t previous = 0;
    if (krv::db_flush_all_but_from_local_ext(number_, text.used(), kFlushPrimaryFlag, mark.words, mark.count, first,
                                              previous) == 0) {
        error_.Reset(43, 386);
        addErrors();
        error_.Name(1, printName());
        return false;
    }
    if (parentPrimaryHere()) {
        const bool flushed = krv::db_flush_all_but_to_owning_ext(number_, text.used(), kFlushPrimaryFlag, mark.words,
                                                                 mark.count, extractNumber_, first, previous) != 0;
        if (!flushed) {
            // The kernel's errors are collected before the undo, which is a kernel call of its
            // own. The undo takes the first value that the extract's half returned, so the extract
            // keeps its work for another try.
            error_.Reset(43, 386);
            addErrors();
            error_.Name(1, printName());
            krv::db_undo_failed_flush(number_, first);
        }
        if (!fromIssue || !flushed) storeTransaction("Extract Flush DB", !flushed);
        return flushed;
    }
    const std::array<int32_t, 2> database = reference_words(dbele());
    const std::string_view name = fromIssue ? "Extract Issue DB" : "Extract Flush DB";
    int32_t status = 0;
    // The record is opened before the request goes out, so that the request can carry its
    // reference and the outcome can be settled on it afterwards.
    beginRemoteRecord(name);
    {
        // The inner block limits this object to the one request; it is gone before the outcome is
        // embedded and settled.
        const krv::RemoteRequestRecord record(remoteRecordWords());
        if (fromIssue) {
            // An issue also names the parent extract, a flush does not. With extract 5, parent 1,
            // first 12 and previous 11, an issue sends 5, 1, 12, 11 and a flush sends 5, 12, 11.
            // The number after the array in each call must match its length.
            const std::array<int32_t, 4> integers{extractNumber_, parentExtract_->extractNumber(), first, previous};
            krv::GXISDB(database, mark.words, mark.count, integers, 4, comment, status);
        } else {
            const std::array<int32_t, 3> integers{extractNumber_, first, previous};
            krv::GXFLDB(database, mark.words, mark.count, integers, 3, comment, status);
        }
    }
    if (status != 0) embedRemoteRefusal(status);
    // An issue that got through is settled with its release.
    if (!fromIssue || status != 0) settleRemoteRecord(name, status, false);
    return status == 0;
}

// The list form of the two-step flush: the same pairs and count serve the extract's half, the
// parent's half and the remote request, so all three cover the same elements.
bool DB_DB::internalFlushWithoutRefresh(const std::vector<DB_Element>& elements, const std::string& comment,
                                        bool fromIssue) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::internalFlushWithout");
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(elements, kFlushSpareWords);
    // Counts elements, not words, so the spare room behind the references is not part of it.
    const int32_t count = static_cast<int32_t>(elements.size());
    const DB_PackedComment text(comment);
    int32_t first = 0;
    int32_t previous = 0;
    if (krv::db_flush_from_local_ext(number_, text.used(), kFlushPrimaryFlag, pairs, count, first, previous) == 0) {
        error_.Reset(43, 386);
        addErrors();
        error_.Name(1, printName());
        return false;
    }
    bool flushed = true;
    if (parentPrimaryHere()) {
        flushed = krv::db_flush_to_owning_ext(number_, text.used(), kFlushPrimaryFlag, pairs, count, extractNumber_,
                                              first, previous) != 0;
        if (!flushed) {
            error_.Reset(43, 386);
            addErrors();
            error_.Name(1, printName());
            // Reached only after the extract's half has succeeded, so first holds the value to
            // undo; the errors are already in error_ by now.
            krv::db_undo_failed_flush(number_, first);
        }
        // As in the whole-extract form, a successful flush within an issue leaves the storing to
        // the release, so the issue is not stored twice.
        if (!fromIssue || !flushed) storeTransaction("Extract Flush", !flushed);
    } else {
        const std::array<int32_t, 2> database = reference_words(dbele());
        const std::string_view name = fromIssue ? "Extract Issue" : "Extract Flush";
        int32_t status = 0;
        beginRemoteRecord(name);
        {
            const krv::RemoteRequestRecord record(remoteRecordWords());
            if (fromIssue) {
                const std::array<int32_t, 4> integers{extractNumber_, parentExtract_->extractNumber(), first,
                                                      previous};
                krv::GXISEL(database, pairs, count, integers, 4, comment, status);
            } else {
                const std::array<int32_t, 3> integers{extractNumber_, first, previous};
                krv::GXFLEL(database, pairs, count, integers, 3, comment, status);
            }
        }
        if (status != 0) {
            embedRemoteRefusal(status);
            flushed = false;
        }
        // For an issue that got through, the record is left waiting on purpose: releaseInParent
        // settles it under the same name. A refusal settles it here, because issue then skips the
        // release.
        if (!fromIssue || !flushed) settleRemoteRecord(name, status, false);
    }
    // Both paths meet here, so the plugger is told of the elements whether the parent's half was
    // done locally or remotely, but not after a failure or a refusal.
    if (flushed) {
        for (const DB_Element& element : elements) DB_DBPlugger::instance().flushed(element);
    }
    return flushed;
}
