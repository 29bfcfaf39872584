// The routine layer's extract operations: on one file, on a named extract
// of one, on every database of the MDB, and on a list of elements split by
// file. The operation is named by the name code of its command word.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_changed_connections.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_utils.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// The bool result of the operation of the code, or nothing for a code it
// does not take.
template <typename Target>
std::optional<bool> run_whole(Target& target, int32_t code, const std::string& comment) {
    // The file object and the MDB offer these operations under the same names, so one switch
    // serves both EXTGO and MDEXGO. The two releases take no comment, and the text is ignored for
    // them. Codes without a case, such as kUserClaim, yield no value, which the callers turn into
    // false.
    switch (code) {
        case kExtractDrop: return target.drop(comment);
        case kExtractFlush: return target.flush(comment);
        case kExtractFlushWithoutRefresh: return target.flushWithoutRefresh(comment);
        case kExtractRefresh: return target.refresh(comment);
        case kExtractFullRefresh: return target.fullRefresh(comment);
        case kExtractReleaseCode: return target.extractRelease();
        case kExtractIssue: return target.issue(comment);
        case kClaimRelease: return target.release();
        default: return std::nullopt;
    }
}

std::optional<bool> run_on_list(DB_DB& file, int32_t code, std::vector<DB_Element> list, const std::string& comment) {
    // User claims and releases exchange an element whose ATT_PRIMTY is false for the one its
    // ATT_PRMOWN names. The list is a copy, so the caller's stays as it was.
    if (code == kClaimRelease || code == kUserClaim) {
        DB_Utils::replace(list, DB_PredicateAttEqual<bool>(ATT_PRIMTY, false), *ATT_PRMOWN);
    }
    switch (code) {
        case kExtractDrop: return file.drop(list, comment);
        case kExtractFlush: return file.flush(list, comment);
        case kExtractFlushWithoutRefresh: return file.flushWithoutRefresh(list, comment);
        case kExtractReleaseCode: return file.extractRelease(list);
        case kExtractIssue: return file.issue(list, comment);
        case kClaimRelease: return file.release(list);
        case kExtractClaimCode: return file.extractClaim(list, false);
        case kUserClaim: return file.claim(list, false);
        // Refresh and full refresh have no form for a list, so they end here and EXELGO counts
        // them as failed.
        default: return std::nullopt;
    }
}

// The list widened as the operation needs: the hierarchy's elements of the
// claim state it works on, or the modified elements below.
bool widen(int32_t code, std::vector<DB_Element>& list) {
    // The attribute stays null for codes other than the four claim and release codes, and that
    // sends them to the modified elements further down.
    const DB_Attribute* attribute = nullptr;
    if (code == kExtractClaimCode) attribute = ATT_EXNCLH;
    if (code == kUserClaim) attribute = ATT_USNCLH;
    if (code == kExtractReleaseCode) attribute = ATT_EXCLHI;
    if (code == kClaimRelease) attribute = ATT_USCLHI;
    if (attribute != nullptr) {
        std::vector<DB_Element> widened;
        const bool read = DB_Utils::expandList(list, *attribute, widened);
        // After a failed read the list still becomes whatever was widened. EXELGO goes on with it,
        // and the false makes its final answer 0.
        if (!read) bridges::bridge_message() = DB_Utils::getErrors();
        list = std::move(widened);
        return read;
    }
    std::vector<DB_Element> modified;
    DB_Utils::extractModified(list, modified, true);
    // An issue takes in the claimed elements as well as the modified ones. An element can be both,
    // so the joined list is reduced: modified {A, B} and claimed {B, C} leave A, B and C once
    // each.
    if (code == kExtractIssue) {
        std::vector<DB_Element> claimed;
        DB_Utils::expandList(list, *ATT_EXCLHI, claimed);
        modified.insert(modified.end(), claimed.begin(), claimed.end());
        std::vector<DB_Element> once;
        DB_Utils::removeDuplicates(modified, once);
        modified = std::move(once);
    }
    list = std::move(modified);
    return true;
}

}  // namespace

int32_t EXTGO(int32_t number, std::string_view comment, int32_t length, int32_t code) {
    const MTR_Entry trace(kDatabaseAccessFlag, "EXTGO");
    DB_DB* file = DB_DB::findDB(number);
    if (file == nullptr) {
        bridges::not_in_use(number);
        return 0;
    }
    const std::optional<bool> done = run_whole(*file, code, bridges::text_of(comment, length));
    return bridges::outcome(*file, done.value_or(false));
}

int32_t EXTGO2(int32_t number, int32_t extract, std::string_view comment, int32_t length, int32_t code) {
    const MTR_Entry trace(kDatabaseAccessFlag, "EXTGO2");
    DB_DB* file = DB_DB::findDB(number, extract);
    if (file == nullptr) {
        bridges::not_in_use(number);
        return 0;
    }
    // The code is tested first, so any operation but a refresh leaves the file untouched and
    // answers 0.
    const bool done = code == kExtractRefresh && file->refresh(bridges::text_of(comment, length));
    return bridges::outcome(*file, done);
}

int32_t MDEXGO(std::string_view comment, int32_t length, int32_t code) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDEXGO");
    DB_MDB& mdb = *DB_MDB::instance();
    const std::optional<bool> done = run_whole(mdb, code, bridges::text_of(comment, length));
    if (done.value_or(false)) return -1;
    // outcome() works on a file object, so the MDB's own error is copied here instead.
    bridges::bridge_message() = mdb.returnError();
    return 0;
}

int32_t EXELGO(int32_t area, int32_t count, bool hierarchy, std::string_view comment, int32_t length, int32_t code,
               int32_t mode) {
    const MTR_Entry trace(kDatabaseAccessFlag, "EXELGO");
    // The message starts afresh because the failures of several files are embedded in it; without
    // this, those of an earlier call would be mixed in.
    bridges::bridge_message() = MR_Message();
    std::vector<DB_Element> list;
    DB_Utils::kestroToVector(area, count, list);
    // The result only ever turns from true to false. A failing file does not stop the ones after
    // it, so an answer of 0 can come back with the work done on other files.
    bool result = true;
    if (hierarchy && !widen(code, list)) result = false;
    // This follows the widening, so connections are searched from the hierarchy's elements too.
    // Mode 1 takes the kind noclaim, mode 2 takes all, and other values leave the list alone.
    if (mode == 1 || mode == 2) {
        std::vector<DB_Element> connected;
        DB_ChangedConnections::extractChangedConnectionsRecursive(
            list, mode == 1 ? DB_ChangedConnections::Kind::noclaim : DB_ChangedConnections::Kind::all, true, connected);
        // The join is built in a vector of its own because list receives the reduced result and is
        // cleared first.
        std::vector<DB_Element> both = list;
        both.insert(both.end(), connected.begin(), connected.end());
        list.clear();
        DB_Utils::removeDuplicates(both, list);
    }
    const std::string text = bridges::text_of(comment, length);
    std::vector<DB_DB*> files;
    DB_DB::findDB(list, files);
    for (DB_DB* file : files) {
        // A file not open for writing is passed over with 43/49 and its name, and the loop carries
        // on.
        if (!file->isWrite()) {
            MR_Message message(43, 49);
            message.Name(1, file->printName());
            bridges::bridge_message().EmbedMessage(message);
            result = false;
            continue;
        }
        std::vector<DB_Element> own;
        // Each file gets its own elements only: with elements of databases 5, 9 and 5, file 5 gets
        // two and file 9 gets one.
        for (const DB_Element& element : list) {
            if (element->dbno() == file->number()) own.push_back(element);
        }
        if (own.empty()) continue;
        const std::optional<bool> done = run_on_list(*file, code, own, text);
        // A code without a list form counts as a failure of this file, just as a refused operation
        // does.
        if (!done.value_or(false)) {
            bridges::bridge_message().EmbedMessage(file->returnError());
            result = false;
        }
    }
    return bridges::logical(result);
}

}  // namespace krv
