// The routine layer's entries to the comparison session. Each names the
// database by number or the element by its words, asks the session once and
// keeps the session's reason when it fails.
#include <algorithm>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/change_query_errors.h"
#include "database/objects/db_comparison_entries.h"
#include "database/objects/db_comparison_session.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_constants.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_tree_definition.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kEntriesModule = 43;
constexpr int32_t kNoSuchDatabase = 62;
constexpr int32_t kNoComparisonPoint = 32;
constexpr std::size_t kMostDatabases = 300;

DB_ComparisonSession& session() { return *DB_ComparisonSession::instance(); }
const DB_ComparisonEntries& listed_databases() { return DB_ComparisonEntries::entries(); }

// The answer of the session, its reason kept when it could not give one.
bool answered(bool ok) {
    // Only a failure writes the record. After a success it still holds the previous reason, so
    // CHGERR means something only once an entry has failed.
    if (!ok) change_query_error() = session().returnError();
    return ok;
}

DB_DB* database_numbered(int32_t number) {
    // The finder is a slot that may be empty, so it is tested before the call. An empty slot and
    // an unknown number both end as message 62 of module 43, with the number asked for as integer
    // 1.
    DB_DB* database = listed_databases().find == nullptr ? nullptr : listed_databases().find(number);
    if (database == nullptr) {
        change_query_error().Reset(kEntriesModule, kNoSuchDatabase);
        change_query_error().Int(1, number);
    }
    return database;
}

DB_Element compared_element(std::span<const int32_t, 2> words, int32_t type) {
    return DB_Element(DB_Ref(words[0], words[1], type));
}

const DB_Attribute* attribute_of(int32_t key) {
    const DB_Attribute* attribute = nullptr;
    return DB_Attribute::findAttribute(key, attribute) ? attribute : nullptr;
}

void write_keys(const std::vector<const DB_Attribute*>& attributes, std::span<int32_t> keys, int32_t& count) {
    // Cuts silently to the caller's room: five changed attributes with room for three keys write
    // three and give a count of 3, so a full array may mean there were more.
    const std::size_t n = std::min(attributes.size(), keys.size());
    for (std::size_t i = 0; i < n; ++i) keys[i] = attributes[i]->hashValue();
    count = static_cast<int32_t>(n);
}

// The listed databases the switch state of which differs now from before.
std::vector<const DB_DB*> switched_since(const std::vector<DB_DB*>& listed, const std::vector<bool>& before) {
    std::vector<const DB_DB*> changed;
    // The two vectors are matched by position, so before must have been filled from this same list
    // in this order. A database that was already old before the call compares equal and stays out
    // of the result.
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (session().isDBswitched(listed[i]) != before[i]) changed.push_back(listed[i]);
    return changed;
}

// The reason as a message of the output, not an error: the caller goes on
// and tells its own caller that the comparison failed.
void put_out_reason() {
    const MR_Message& reason = change_query_error();
    reason.CopyToRoutineLayer();
    MSSAGE(reason.ModuleNumber(), reason.MessageNumber(), true);
}

}  // namespace

// ---- the comparison point

bool CSEADD(int32_t database, int32_t extract, int32_t number) {
    DB_DB* found = database_numbered(database);
    return found != nullptr && answered(session().addDB(found, extract, number));
}

bool CSEDAT(std::span<const int32_t, 4> date) {
    session().setFromDate(date[0], date[1], date[2], date[3]);
    return true;
}

bool CSEREM(int32_t database) {
    DB_DB* found = database_numbered(database);
    // False comes only from the number lookup. Removing a database that exists but is not listed
    // still gives true, since removeDB is called without asking.
    if (found == nullptr) return false;
    session().removeDB(found);
    return true;
}

bool CSECLR() {
    session().clear();
    return true;
}

void CSEINL(int32_t database, int32_t& extract, int32_t& number) {
    extract = 0;
    number = 0;
    const DB_DB* found = database_numbered(database);
    // The session writes straight into the caller's two words, so they are zeroed again when it
    // says the database is not listed. An unknown number also leaves both at 0, but records
    // message 62 on the way.
    if (found != nullptr && !session().isDBInList(found, extract, number)) {
        extract = 0;
        number = 0;
    }
}

void CSEALL(std::span<int32_t> numbers, int32_t& count) {
    std::vector<DB_DB*> listed;
    session().allDBsInlist(listed);
    const std::size_t n = std::min({listed.size(), numbers.size(), kMostDatabases});
    for (std::size_t i = 0; i < n; ++i) numbers[i] = listed_databases().number(*listed[i]);
    count = static_cast<int32_t>(n);
}

bool CSEGDT(std::span<int32_t, 4> date) { return session().date(date[0], date[1], date[2], date[3]); }

bool CSESTP(std::span<int32_t, 2> stamp) {
    const DB_Ref& reference = session().stamp()->ref();
    stamp[0] = reference[0];
    stamp[1] = reference[1];
    // The words are written before the test, so on false the caller's stamp has been overwritten
    // with those of the null reference.
    return !reference.isNull();
}

bool CSESTM(std::span<const int32_t, 2> stamp) { return answered(session().setFromStamp(compared_element(stamp, 0))); }

// ---- switching

bool CSEOLD(int32_t database) {
    const DB_DB* found = database_numbered(database);
    return found != nullptr && answered(session().switchOld(found));
}

bool CSEOLT(int32_t type) { return answered(session().switchold(type)); }

bool CSEOLA() {
    MTR_Entry trace(kDatabaseAccessFlag, "CSEOLA");
    std::vector<DB_DB*> listed;
    session().allDBsInlist(listed);
    std::vector<bool> before;
    // Taken before anything is switched, because after a failure the session can tell only the
    // present state, not which databases this call moved.
    for (const DB_DB* database : listed) before.push_back(session().isDBswitched(database));
    if (session().switchold()) return true;
    // Half a comparison point is worse than none: what this call switched
    // goes back before the reason is given.
    change_query_error() = session().returnError();
    // With A already old, B switched by this call and C refusing, before is true, false, false and
    // the state now is true, true, false, so B alone is toggled. The reason was copied beforehand,
    // and the result of toggle is not looked at, so a failure while going back cannot replace it.
    for (const DB_DB* database : switched_since(listed, before)) session().toggle(database);
    return false;
}

bool CSESWT() {
    std::vector<DB_DB*> listed;
    session().allDBsInlist(listed);
    // Tested ahead of the switch so that having no comparison point gets a message of its own,
    // distinct from a database that refuses to switch.
    if (listed.empty()) {
        change_query_error().Reset(kEntriesModule, kNoComparisonPoint);
        put_out_reason();
        return false;
    }
    if (CSEOLA()) return true;
    put_out_reason();
    return false;
}

bool CSEBCK() { return answered(session().switchBack()); }

bool CSETGL(int32_t database) {
    const DB_DB* found = database_numbered(database);
    return found != nullptr && answered(session().toggle(found));
}

bool CSETGT(int32_t type) { return answered(session().toggle(type)); }

// ---- what changed

bool CSEMOD(std::span<const int32_t, 2> element, int32_t type) {
    bool modified = false;
    // The flag is read only after the session has answered. False therefore covers both an
    // unmodified element and a question that failed, and in the first case the record may still
    // hold an older reason.
    return answered(session().isModified(compared_element(element, type), modified)) && modified;
}

bool CSECRE(std::span<const int32_t, 2> element, int32_t type) {
    bool created = false;
    return answered(session().isCreated(compared_element(element, type), created)) && created;
}

bool CSEDEL(std::span<const int32_t, 2> element, int32_t type) {
    bool deleted = false;
    return answered(session().isDeleted(compared_element(element, type), deleted)) && deleted;
}

bool CSEATM(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier) {
    bool modified = false;
    return answered(session().isModified(compared_element(element, type), attribute_of(attribute), qualifier, modified)) &&
           modified;
}

// The qualifier is accepted to match CSEATM but plays no part: calls that differ only in it get
// the same answer.
bool CSERUL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t /*qualifier*/) {
    bool modified = false;
    return answered(session().isRuleModified(compared_element(element, type), attribute_of(attribute), modified)) &&
           modified;
}

void CSEATL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> keys, int32_t& count) {
    std::vector<const DB_Attribute*> changed;
    // No reason is recorded on this path; when the session adds nothing to the list the count is
    // simply 0.
    session().attributesChanged(compared_element(element, type), changed);
    write_keys(changed, keys, count);
}

void CSERLL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> keys, int32_t& count) {
    std::vector<const DB_Attribute*> changed;
    session().rulesChanged(compared_element(element, type), changed);
    write_keys(changed, keys, count);
}

namespace {

// The question CSEBLW asks of each element: the element itself, or one of
// its attributes.
bool modified_here(const DB_Element& element, const DB_Attribute* attribute, int32_t qualifier, bool& modified) {
    // Cleared for each element, so that the answer for one never carries over to the next during
    // the walk in CSEBLW.
    modified = false;
    const bool ok = attribute == nullptr ? session().isModified(element, modified)
                                         : session().isModified(element, attribute, qualifier, modified);
    return answered(ok);
}

bool logical_true(const DB_Element& element, const DB_Attribute* attribute) {
    bool value = false;
    // An attribute that cannot be read counts as false, and no reason is kept for it.
    return element->getAtt(*attribute, 0, value) && value;
}

}  // namespace

bool CSEBLW(std::span<const int32_t, 2> words, int32_t type, int32_t key, int32_t qualifier, int32_t mode) {
    MTR_Entry trace(kDatabaseAccessFlag, "CSEBLW");
    const DB_StackGuard stack;
    const DB_Element element = compared_element(words, type);
    // Modes 2 and 4 need a start that is itself primary or significant. Any other start gives
    // false before the modification question is asked, even if the element did change.
    if (mode == 2 && !logical_true(element, ATT_PRIMTY)) return false;
    if (mode == 4 && !logical_true(element, ATT_SIGNIF)) return false;
    const DB_Attribute* attribute = key == 0 ? nullptr : attribute_of(key);
    bool modified = false;
    if (!modified_here(element, attribute, qualifier, modified)) return false;
    // The start settles most cheaply: the tree is walked only when it is unmodified and a mode
    // other than 0 was asked for.
    if (mode == 0 || modified) return modified;

    DB_Iterator below(element, db_logicalTreeDefinition);
    switch (mode) {
        case 1: break;
        case 2:
            // The first predicate picks the elements to visit, the second those to descend
            // through. Requiring non-primary in both leaves out a primary member together with
            // everything below it.
            below.resetPred1(DB_PredicateAttEqual<bool>(ATT_PRIMTY, false));
            below.resetPred2(DB_PredicateAttEqual<bool>(ATT_PRIMTY, false));
            break;
        case 3:
            // Every member is visited but none is descended through, which limits the walk to one
            // level.
            below.resetPred1(DB_PredicateTrue());
            below.resetPred2(DB_PredicateFalse());
            break;
        case 4:
            below.resetPred1(DB_PredicateAttEqual<bool>(ATT_SIGNIF, false));
            below.resetPred2(DB_PredicateAttEqual<bool>(ATT_SIGNIF, false));
            break;
        // An unknown mode, such as 5 or a negative one, gets the start's own answer, which can
        // only be false by now.
        default: return modified;
    }
    // In modes 2 and 4 the start itself fails the descent predicate, so the walk has to begin
    // below it regardless.
    for (below.firstAlwaysScanBelow(); !below.isDone(); below.next()) {
        // The first failure ends the walk with its reason kept, and the first modified element
        // ends it with true, so elements after either are not asked about.
        if (!modified_here(*below, attribute, qualifier, modified)) return false;
        if (modified) return true;
    }
    return false;
}

void CSEDBS(std::span<const int32_t, 2> element, int32_t type, int32_t mode, int32_t& count,
            std::span<int32_t> numbers, std::span<int32_t> sessions) {
    count = 0;
    std::vector<DB_DB*> found;
    std::vector<int> latest;
    if (!answered(session().dbSesModified(compared_element(element, type), mode, false, found, latest))) return;
    // The two arrays are filled in step, so the smaller room decides: four databases with room for
    // ten numbers and three sessions give three pairs.
    const std::size_t n = std::min({found.size(), latest.size(), numbers.size(), sessions.size(), kMostDatabases});
    for (std::size_t i = 0; i < n; ++i) {
        numbers[i] = listed_databases().number(*found[i]);
        sessions[i] = latest[i];
    }
    count = static_cast<int32_t>(n);
}

}  // namespace krv
