// The comparison session reads each element once in either state: the
// databases are switched to the old session and back around the read, and
// every query gives each database back the switch state it found.
#include "database/objects/db_comparison_session.h"

#include <algorithm>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/database_types.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_comparison_entries.h"
#include "database/objects/db_switch_guard.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int kComparisonTrace = krv::kDatabaseAccessFlag;
constexpr int kComparisonModule = 43;
constexpr int kComparisonNotListed = 601;
constexpr int kComparisonNoExtract = 388;
constexpr int kComparisonNoSession = 50;
constexpr int kComparisonKernelError = 604;

const DB_SessionSwitch& switches() { return DB_SessionSwitch::entries(); }
const DB_ComparisonEntries& databases() { return DB_ComparisonEntries::entries(); }

DB_DB* compared_database_of(const DB_Element& element) {
    if (element.isNull() || databases().find == nullptr) return nullptr;
    return databases().find(element->dbno());
}

bool switch_old(const DB_DB& database, int extract, int session) {
    return switches().switchTo != nullptr && switches().switchTo(database, extract, session);
}
bool switch_back(const DB_DB& database) { return switches().switchBack != nullptr && switches().switchBack(database); }
bool is_switched(const DB_DB& database) { return databases().isSwitched != nullptr && databases().isSwitched(database); }
int32_t type_of(const DB_DB& database) { return databases().type(database); }

// Reads the attribute in the state shown now; ok tells whether it could.
template <typename Value>
Value read_compared(const DB_Element& element, const DB_Attribute& attribute, int qualifier, bool& ok) {
    Value value{};
    ok = element->getAtt(attribute, qualifier, value);
    return value;
}

// The sizes are compared first because this form of std::equal reads b for as long as a lasts and
// would run past the end of a shorter b.
bool same_compared(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](double x, double y) { return !(x < y || x > y); });
}
// Neither smaller nor larger counts as the same. This differs from == for NaN: NaN against NaN
// gives two false comparisons and so the same value, where == would report an attribute holding
// NaN in both states as modified. There is no tolerance, so 1.0 and 1.0000001 differ.
bool same_compared(double a, double b) { return !(a < b || a > b); }
template <typename Value>
bool same_compared(const Value& a, const Value& b) {
    return a == b;
}

// Asking also records: the first call for an element returns false and adds it, a later one
// returns true. The vector must be shared through one walk and start empty for the next.
bool compared_before(std::vector<DB_Element>& visited, const DB_Element& element) {
    if (std::find(visited.begin(), visited.end(), element) != visited.end()) return true;
    visited.push_back(element);
    return false;
}

// The references of the attribute list that lead to what the element
// depends on: not OWNER, no user-defined attribute, only references.
std::vector<DB_Element> comparison_dependees(const DB_Element& element) {
    std::vector<DB_Element> references;
    std::vector<const DB_Attribute*> attributes;
    if (!element->getAtt(*ATT_ATTLIS, attributes)) return references;
    for (const DB_Attribute* attribute : attributes) {
        // Type 5 is the one that isModified reads as DB_Element, so each attribute left after this
        // line can be read as a reference or a list of them. OWNER has to go because it leads
        // upwards: following it would draw the owner and then its other members into the walk.
        if (attribute == nullptr || attribute == ATT_OWNER || attribute->isUDA() || attribute->type() != 5) continue;
        if (attribute->size() == 1) {
            DB_Element reference;
            if (element->getAtt(*attribute, reference) && !reference.isNull()) references.push_back(reference);
        } else {
            std::vector<DB_Element> list;
            if (!element->getAtt(*attribute, list)) continue;
            for (const DB_Element& reference : list)
                if (!reference.isNull()) references.push_back(reference);
        }
    }
    return references;
}

std::vector<int> comparison_depended_types(const DB_Attribute* attribute) {
    std::vector<int> types;
    if (attribute != nullptr) attribute->depend(types);
    return types;
}

}  // namespace


DB_ComparisonSession* DB_ComparisonSession::instance() {
    static DB_ComparisonSession session;
    return &session;
}

// ---- the list

DB_ComparisonSession::Entry* DB_ComparisonSession::entry(const DB_DB* database) {
    // Null is never in the list, since addDB refuses it, so callers may dereference the database
    // once an entry is found. The returned pointer leads into list_ and can go stale as soon as an
    // entry is added or removed.
    for (Entry& candidate : list_)
        if (candidate.database == database) return &candidate;
    // Even a plain question such as isDBInList overwrites the last error when the database is not
    // listed.
    error_.Reset(kComparisonModule, kComparisonNotListed);
    if (database != nullptr) error_.Name(1, switches().printName(*database));
    return nullptr;
}

void DB_ComparisonSession::forgetHowFilled() {
    byDate_ = false;
    stamp_ = DB_Element();
}

bool DB_ComparisonSession::addDB(DB_DB* database, int extract, int session) {
    if (database == nullptr) return false;
    if (extract == 0) extract = switches().extractNumber(*database);
    int32_t previous = 0;
    // The previous session's number itself is not used. The call serves to find out whether the
    // kernel accepts this extract and session; on a result of 0 the list stays as it was.
    if (krv::db_get_session_integer(databases().number(*database), extract, session, krv::kDbPreviousSessionItem, previous) ==
        0) {
        // The code has to be taken before the error is cleared. Clearing keeps a failure that is
        // already reported through error_ from lingering in the kernel.
        const int32_t code = krv::db_last_error();
        krv::db_clear_error();
        if (code == 501 || code == 41) {
            error_.Reset(kComparisonModule, kComparisonNoExtract);
            error_.Name(1, switches().printName(*database));
            error_.Int(1, extract);
        } else if (code == 510 || code == 516) {
            error_.Reset(kComparisonModule, kComparisonNoSession);
            const DB_DB* named = databases().findInExtract(databases().number(*database), extract);
            error_.Name(1, switches().printName(named != nullptr ? *named : static_cast<const DB_DB&>(*database)));
            error_.Int(1, session);
        } else {
            error_.Reset(kComparisonModule, kComparisonKernelError);
            error_.Int(1, code);
        }
        return false;
    }
    // One entry for each database: entry() returns the first match, so a second one for the same
    // database would never be found, while the walks over list_ would handle it twice.
    auto listed = std::find_if(list_.begin(), list_.end(), [&](const Entry& e) { return e.database == database; });
    if (listed != list_.end()) {
        listed->extract = extract;
        listed->session = session;
    } else {
        list_.push_back({database, extract, session});
    }
    // After a single addition the list no longer stands for a stamp or a date. The two methods
    // that fill by stamp or date come through here too, so they must set stamp_ and byDate_ after
    // their last addDB.
    forgetHowFilled();
    return true;
}

bool DB_ComparisonSession::setFromStamp(const DB_Element& stamp) {
    // Clearing first means that a null stamp, or one whose members cannot be read, leaves an empty
    // list and still returns true.
    clear();
    std::vector<DB_Element> members;
    if (!stamp.isNull() && !stamp->getAtt(*ATT_MEMB, members)) members.clear();
    for (const DB_Element& member : members) {
        DB_Element file;
        // A member is skipped when its file reference, its session or the open database behind it
        // cannot be had; only a database that addDB refuses ends the filling. The databases added
        // until then stay listed, but stamp_ stays empty.
        if (!member->getAtt(*ATT_STLSF, file) || file.isNull() || !file->isValid()) continue;
        int session = 0, number = 0, extract = 0;
        if (!member->getAtt(*ATT_STSESS, session) || !file->getAtt(*ATT_DBNO, number) ||
            !file->getAtt(*ATT_EXTNO, extract))
            continue;
        DB_DB* database = databases().findInExtract(number, extract);
        if (database == nullptr) continue;
        if (!addDB(database, extract, session)) return false;
    }
    byDate_ = false;
    stamp_ = stamp;
    return true;
}

void DB_ComparisonSession::setFromDate(int year, int month, int day, int time) {
    const std::array<int32_t, 4> when{year, month, day, time};
    std::vector<DB_DB*> open;
    databases().openDatabases(open);
    for (DB_DB* database : open) {
        int32_t session = 0;
        if (!databases().sessionBeforeDate(*database, when, session)) continue;
        // A refusal by addDB does not stop the other databases; it shows only in returnError().
        addDB(database, switches().extractNumber(*database), session);
    }
    byDate_ = true;
    stamp_ = DB_Element();
    date_ = when;
}

void DB_ComparisonSession::removeDB(DB_DB* database) {
    std::erase_if(list_, [&](const Entry& e) { return e.database == database; });
    forgetHowFilled();
}

void DB_ComparisonSession::clear() {
    list_.clear();
    forgetHowFilled();
}

bool DB_ComparisonSession::isDBInList(const DB_DB* database) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isDBInList");
    return entry(database) != nullptr;
}

bool DB_ComparisonSession::isDBInList(const DB_DB* database, int& extract, int& session) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isDBInList");
    const Entry* found = entry(database);
    if (found == nullptr) return false;
    extract = found->extract;
    session = found->session;
    return true;
}

bool DB_ComparisonSession::isDBInList(const DB_Element& element, int& extract, int& session) {
    DB_DB* database = compared_database_of(element);
    if (database == nullptr) {
        error_.Reset(2, 205);
        error_.Refno(1, element);
        return false;
    }
    return isDBInList(database, extract, session);
}

void DB_ComparisonSession::allDBsInlist(std::vector<DB_DB*>& databases) const {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::allDBsInlist");
    for (const Entry& listed : list_) databases.push_back(listed.database);
}

bool DB_ComparisonSession::isDBswitched(const DB_DB* database) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isDBswitched");
    // A database that is switched but not listed answers false. The list test must come first, as
    // it also rules out null.
    return entry(database) != nullptr && is_switched(*database);
}

bool DB_ComparisonSession::date(int& year, int& month, int& day, int& time) const {
    if (!byDate_) return false;
    year = date_[0];
    month = date_[1];
    day = date_[2];
    time = date_[3];
    return true;
}

// ---- switching

void DB_ComparisonSession::collect(const DB_DB& database, bool& ok) {
    // ok says whether the walk has been free of failures so far. If the second and third of three
    // databases fail, the second's error replaces error_, the third's is embedded in that message,
    // and the walk returns false.
    if (ok)
        error_ = switches().error(database);
    else
        error_.EmbedMessage(switches().error(database));
    ok = false;
}

bool DB_ComparisonSession::switchOld(const DB_DB* database) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::switchOld");
    const Entry* found = entry(database);
    if (found == nullptr) return false;
    if (switch_old(*database, found->extract, found->session)) return true;
    error_ = switches().error(*database);
    return false;
}

bool DB_ComparisonSession::switchold(int type) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::switchold");
    bool ok = true;
    // The walk goes on after a failure, so on false some databases may already show the old state;
    // nothing is rolled back here.
    for (const Entry& listed : list_) {
        if (type != 0 && type_of(*listed.database) != type) continue;
        if (!switch_old(*listed.database, listed.extract, listed.session)) collect(*listed.database, ok);
    }
    return ok;
}

bool DB_ComparisonSession::switchold(const DB_Element& element, const DB_Attribute* attribute) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::switchold");
    const bool result = switchOld(compared_database_of(element));
    for (const int type : comparison_depended_types(attribute)) switchold(type);
    return result;
}

bool DB_ComparisonSession::toggleEntry(const Entry& found) {
    const DB_DB& database = *found.database;
    // The direction comes from the state the database is in at this moment, not from a remembered
    // one, so two successful toggles in a row bring back the state before them.
    return is_switched(database) ? switch_back(database) : switch_old(database, found.extract, found.session);
}

bool DB_ComparisonSession::toggle(const DB_DB* database) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::toggle");
    const Entry* found = entry(database);
    if (found == nullptr) return false;
    if (toggleEntry(*found)) return true;
    error_ = switches().error(*database);
    return false;
}

bool DB_ComparisonSession::toggle(int type) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::toggle");
    bool ok = true;
    for (const Entry& listed : list_) {
        if (type != 0 && type_of(*listed.database) != type) continue;
        if (!toggleEntry(listed)) collect(*listed.database, ok);
    }
    return ok;
}

bool DB_ComparisonSession::toggle(const DB_Element& element, const DB_Attribute* attribute) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::toggle");
    const DB_DB* own = compared_database_of(element);
    bool ownToggled = false;
    // The element's own database must turn exactly once. Say it is listed and of type 1, and the
    // attribute depends on types 1 and 2: toggle(1) already turns it, ownToggled becomes true and
    // toggle(own) is skipped. Turning it again would restore its first state, and compared_states
    // would read the same state twice.
    for (const int type : comparison_depended_types(attribute)) {
        toggle(type);
        if (own != nullptr && type_of(*own) == type) ownToggled = true;
    }
    return ownToggled || toggle(own);
}

bool DB_ComparisonSession::switchBack() {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::switchBack");
    bool ok = true;
    for (const Entry& listed : list_)
        if (!switch_back(*listed.database)) collect(*listed.database, ok);
    return ok;
}

// ---- the queries

bool DB_ComparisonSession::validThenAndNow(const DB_Element& element, bool& then, bool& now) {
    DB_StackGuard stack;
    const DB_DB* database = compared_database_of(element);
    if (database == nullptr) {
        error_.Reset(2, 205);
        error_.Refno(1, element);
        return false;
    }
    DB_SwitchGuard guard(database);
    // This is switchOld rather than toggle, so that the first read sees the old state whichever
    // state the database was found in; the toggle after it leads to the present. For a database
    // that is not listed neither call switches, both reads see the same state, and the element
    // counts as neither created nor deleted.
    switchOld(database);
    then = element->isValid();
    toggle(database);
    now = element->isValid();
    return true;
}

bool DB_ComparisonSession::isCreated(const DB_Element& element, bool& created) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isCreated");
    bool then = false, now = false;
    if (!validThenAndNow(element, then, now)) return false;
    created = !then && now;
    return true;
}

bool DB_ComparisonSession::isDeleted(const DB_Element& element, bool& deleted) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isDeleted");
    bool then = false, now = false;
    if (!validThenAndNow(element, then, now)) return false;
    deleted = then && !now;
    return true;
}

bool DB_ComparisonSession::isModified(const DB_Element& element, bool& modified) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isModified");
    int extract = 0, session = 0;
    if (!isDBInList(element, extract, session)) return false;
    if (!element->hasElementChangedSince(extract, session, modified)) {
        error_ = DB_ElementActual::returnError();
        return false;
    }
    // hasElementChangedSince is taken at its word only when it says no. A yes is confirmed by
    // looking for a changed attribute and then for a changed rule; if both lists stay empty,
    // modified goes back to false.
    if (!modified) return true;
    std::vector<const DB_Attribute*> changed;
    attributesChanged(element, changed);
    if (!changed.empty()) return true;
    rulesChanged(element, changed);
    modified = !changed.empty();
    return true;
}

namespace {

// Reads the value in the state shown now, switches the databases the
// attribute depends on, reads it again and switches them back.
template <typename Value>
bool compared_states(DB_ComparisonSession& session, const DB_Element& element, const DB_Attribute* attribute,
              int qualifier) {
    bool before = false, after = false;
    const Value first = read_compared<Value>(element, *attribute, qualifier, before);
    session.toggle(element, attribute);
    const Value second = read_compared<Value>(element, *attribute, qualifier, after);
    // The second toggle undoes the first and must run even when a read has failed; otherwise the
    // databases would stay in the other state.
    session.toggle(element, attribute);
    if (before && after) return !same_compared(first, second);
    // An attribute readable in one state only counts as modified. Readable in neither, it does
    // not: before and after are then both false.
    return before != after;
}

}  // namespace

bool DB_ComparisonSession::isModified(const DB_Element& element, const DB_Attribute* attribute, int qualifier,
                                      bool& modified) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isModified");
    DB_StackGuard stack;
    modified = false;
    if (attribute == nullptr) return true;
    if (attribute == ATT_CATMOD) return isCatmodModified(element, modified);
    if (attribute == ATT_GEOM) {
        std::array<int32_t, 2> words{};
        element->mrbRefno(words);
        const DB_Noun* noun = element->type();
        int32_t different = 0, failed = 0;
        // Until a geometry difference is installed the default one sets failed, so this branch
        // returns false with modified still false: not answered, as opposed to unchanged.
        db_geometry_difference()(words, noun == nullptr ? 0 : noun->hashValue(), different, failed);
        if (failed != 0) return false;
        modified = different != 0;
        return true;
    }
    // Size 1 is read as one value, any other size as a vector. Types 4, 7, 8 and 9 are read in one
    // form whatever the size.
    const bool single = attribute->size() == 1;
    switch (attribute->type()) {
        case 1:
        case 6:
            modified = single ? compared_states<int>(*this, element, attribute, qualifier)
                              : compared_states<std::vector<int>>(*this, element, attribute, qualifier);
            break;
        case 2:
            modified = single ? compared_states<double>(*this, element, attribute, qualifier)
                              : compared_states<std::vector<double>>(*this, element, attribute, qualifier);
            break;
        case 3:
            modified = single ? compared_states<bool>(*this, element, attribute, qualifier)
                              : compared_states<std::vector<double>>(*this, element, attribute, qualifier);
            break;
        case 5:
            modified = single ? compared_states<DB_Element>(*this, element, attribute, qualifier)
                              : compared_states<std::vector<DB_Element>>(*this, element, attribute, qualifier);
            break;
        case 4: modified = compared_states<std::string>(*this, element, attribute, qualifier); break;
        case 7: modified = compared_states<D3_Vector>(*this, element, attribute, qualifier); break;
        case 8: modified = compared_states<D3_Point>(*this, element, attribute, qualifier); break;
        case 9: modified = compared_states<D3_Matrix>(*this, element, attribute, qualifier); break;
        // A type not handled above is answered as unmodified, with success.
        default: break;
    }
    return true;
}

bool DB_ComparisonSession::isRuleModified(const DB_Element& element, const DB_Attribute* attribute, bool& modified) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isRuleModified");
    int extract = 0, session = 0;
    if (!isDBInList(element, extract, session) || attribute == nullptr) return false;
    if (element->hasRuleChangedSince(extract, session, *attribute, modified)) return true;
    error_ = DB_ElementActual::returnError();
    return false;
}

void DB_ComparisonSession::attributesChanged(const DB_Element& element, std::vector<const DB_Attribute*>& attributes) {
    int extract = 0, session = 0;
    // For an unlisted database the vector is left as it was, so an empty one does not by itself
    // prove that nothing changed; returnError() then holds the reason.
    if (isDBInList(element, extract, session)) element->attributesChangedSince(extract, session, attributes);
}

void DB_ComparisonSession::rulesChanged(const DB_Element& element, std::vector<const DB_Attribute*>& attributes) {
    int extract = 0, session = 0;
    if (isDBInList(element, extract, session)) element->rulesChangedSince(extract, session, attributes);
}

bool DB_ComparisonSession::isCatmodModified(const DB_Element& element, bool& modified) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isCatmodModified");
    modified = false;
    DB_Element reference;
    // SPRE takes precedence: CATR is looked at only if SPRE cannot be read, and an element with
    // neither is unmodified. A readable but null SPRE does not fall back to CATR.
    if (element->getAtt(*ATT_SPRE, reference)) {
        const bool result = isModified(element, ATT_SPRE, 0, modified);
        if (modified) return result;
    } else {
        if (!element->getAtt(*ATT_CATR, reference)) return true;
        const bool result = isModified(element, ATT_CATR, 0, modified);
        if (modified) return result;
    }
    if (reference.isNull()) return true;
    return isDependeeModified(reference, modified);
}

bool DB_ComparisonSession::isDependeeModified(const DB_Element& element, bool& modified) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::isDependeeModified");
    std::vector<DB_Element> visited;
    return dependeeModified(element, modified, visited);
}

// Each element is examined once a top-level call, so a cycle of references
// among unmodified elements ends.
bool DB_ComparisonSession::dependeeModified(const DB_Element& element, bool& modified,
                                            std::vector<DB_Element>& visited) {
    modified = false;
    // The walk stops at the first modified element, so one that was met before is either known to
    // be unmodified or still being examined further up. Answering unmodified is right in both
    // cases, because the outer call completes the answer.
    if (compared_before(visited, element)) return true;
    // This fails if the walk reaches an element whose database is not listed, which ends the whole
    // walk without an answer.
    if (!isModified(element, modified)) return false;
    if (modified) return true;
    std::vector<DB_Element> members;
    if (!element->getAtt(*ATT_MEMB, members)) members.clear();
    for (const DB_Element& member : members) {
        if (!dependeeModified(member, modified, visited)) return false;
        if (modified) return true;
    }
    for (const DB_Element& reference : comparison_dependees(element)) {
        if (!dependeeModified(reference, modified, visited)) return false;
        if (modified) return true;
    }
    modified = false;
    return true;
}

bool DB_ComparisonSession::dbSesModified(const DB_Element& element, int mode, bool nested,
                                         std::vector<DB_DB*>& databases, std::vector<int>& sessions) {
    MTR_Entry trace(kComparisonTrace, "DB_ComparisonSession::dbSesModified");
    // The caller's databases and sessions are added to, not emptied, and entries already in them
    // take part in the merge, so both must have the same length on entry.
    std::vector<DB_Element> visited;
    return sessionsModified(element, mode, nested, databases, sessions, visited);
}

bool DB_ComparisonSession::sessionsModified(const DB_Element& element, int mode, bool nested,
                                            std::vector<DB_DB*>& databases, std::vector<int>& sessions,
                                            std::vector<DB_Element>& visited) {
    if (compared_before(visited, element)) return true;
    // An element whose database is not open records nothing for it.
    DB_DB* database = compared_database_of(element);
    if (database != nullptr) {
        int s = 0;
        // An unreadable session becomes 0, which the merge below never replaces.
        if (!element->getAtt(*ATT_SESSM, s)) s = 0;
        const auto last = std::find(databases.rbegin(), databases.rend(), database);
        if (last == databases.rend()) {
            databases.push_back(database);
            sessions.push_back(s);
        } else {
            int& recorded = sessions[static_cast<std::size_t>(databases.rend() - last - 1)];
            // A recorded 0 stays and otherwise the larger number wins: 12 followed by 15 gives 15,
            // then 9 leaves 15, then 0 gives 0, and a later 20 leaves 0.
            if (recorded != 0 && (s == 0 || s > recorded)) recorded = s;
        }
    }
    int t = 0;
    if (!element->getAtt(*ATT_DBTY, t)) t = 0;
    const krv::DatabaseType* catalogue = krv::database_type(2);
    const bool isCatalogue = catalogue != nullptr && t == catalogue->code;
    // The nested flag matters only for the element of the outer call, since the recursive calls
    // pass true. Starting at a catalogue element with nested false and a mode other than 1 leaves
    // out its members but still follows its references; a catalogue element reached through a
    // reference brings its members along.
    if ((isCatalogue && nested) || mode == 1) {
        std::vector<DB_Element> members;
        if (!element->getAtt(*ATT_MEMB, members)) members.clear();
        for (const DB_Element& member : members)
            if (!sessionsModified(member, mode, true, databases, sessions, visited)) return false;
    }
    if (isCatalogue) {
        for (const DB_Element& reference : comparison_dependees(element))
            if (!sessionsModified(reference, mode, true, databases, sessions, visited)) return false;
        return true;
    }
    // Outside the catalogue only these two references are followed; others the element holds add
    // nothing to the lists.
    for (const DB_Attribute* attribute : {ATT_SPRE, ATT_CATR}) {
        DB_Element reference;
        if (element->getAtt(*attribute, reference) && !reference.isNull())
            if (!sessionsModified(reference, mode, true, databases, sessions, visited)) return false;
    }
    return true;
}
