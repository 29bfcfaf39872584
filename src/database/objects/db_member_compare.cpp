// The member comparison walks the two member lists side by side. Where both
// lists hold the same members in another order, it decides which member
// moved: the one that changed between the states, or, when both changed, the
// one whose displacement is the shorter.
#include "database/objects/db_member_compare.h"

#include <algorithm>
#include <iterator>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_switch_guard.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int kCompareChannel = krv::kDatabaseAccessFlag;

const DB_SessionSwitch& sessions() { return DB_SessionSwitch::entries(); }

const DB_DB* compared_database(const DB_Element& element) {
    return element.isNull() ? nullptr : DB_SessionSwitch::open(element->dbno());
}

// Without a database both states are refused, so both member lists stay empty.
bool shown(const DB_DB* database, int32_t extract, int32_t session) {
    return database != nullptr && sessions().switchTo(*database, extract, session);
}

// The element's members in the state shown now; none when it has none then.
void read_compared_members(const DB_Element& element, std::vector<DB_Element>& members) {
    members.clear();
    if (!element->getAtt(*ATT_MEMB, members)) members.clear();
}

// Gives the list's size for a member that is absent; compare() asks only once both lists are known
// to hold it.
std::ptrdiff_t place_in_list(const std::vector<DB_Element>& list, const DB_Element& member) {
    return std::distance(list.begin(), std::find(list.begin(), list.end(), member));
}

bool list_holds(const std::vector<DB_Element>& list, const DB_Element& member) {
    return std::find(list.begin(), list.end(), member) != list.end();
}

}  // namespace

DB_MemberCompare::DB_MemberCompare(const DB_Element& element) : element_(element) {
    const DB_DB* database = compared_database(element);
    if (database == nullptr || !sessions().extractBase(*database, fromExtract_, fromSession_)) {
        fromExtract_ = 0;
        fromSession_ = 0;
    }
}

DB_MemberCompare::DB_MemberCompare(const DB_Element& element, int session)
    : element_(element), fromSession_(session) {
    const DB_DB* database = compared_database(element);
    // Only a session is given, so the extract number comes from the element's database, or is 0
    // without one.
    fromExtract_ = database == nullptr ? 0 : sessions().extractNumber(*database);
}

DB_MemberCompare::DB_MemberCompare(const DB_Element& element, int extract, int session)
    : element_(element), fromSession_(session), fromExtract_(extract) {}

DB_MemberCompare::DB_MemberCompare(const DB_Element& element, int toExtract, int toSession, int fromExtract,
                                   int fromSession)
    : element_(element),
      fromSession_(fromSession),
      fromExtract_(fromExtract),
      toSession_(toSession),
      toExtract_(toExtract) {}

void DB_MemberCompare::firstDiff() {
    const MTR_Entry trace(kCompareChannel, "DB_MemberCompare::firstDiff");
    const DB_StackGuard guard;
    const DB_DB* database = compared_database(element_);
    {
        // The guard's scope ends before the comparison, so compare() runs with the earlier state
        // restored.
        const DB_SwitchGuard restore(database);
        old_.clear();
        new_.clear();
        // A state that cannot be shown leaves its list empty, so if the old one fails, three new
        // members come out as three additions.
        if (shown(database, fromExtract_, fromSession_)) read_compared_members(element_, old_);
        if (shown(database, toExtract_, toSession_)) read_compared_members(element_, new_);
    }
    oldAt_ = 0;
    newAt_ = 0;
    skipCommonRun();
    compare();
}

void DB_MemberCompare::nextDiff() {
    const MTR_Entry trace(kCompareChannel, "DB_MemberCompare::nextDiff");
    if (isDone()) return;
    // An added or moved member uses up a place in the new list only; the old place of a moved one
    // is passed over later by advanceOld().
    if (kind_ == kAdded || kind_ == kMoved) {
        ++newAt_;
    } else {
        advanceOld();
    }
    if (isDone()) return;
    skipCommonRun();
    compare();
}

void DB_MemberCompare::skipCommonRun() {
    while (oldAt_ < old_.size() && newAt_ < new_.size() && old_[oldAt_] == new_[newAt_]) {
        ++newAt_;
        advanceOld();
    }
}

// A member already reported as moved still stands in the old list and would otherwise be met again
// there.
void DB_MemberCompare::advanceOld() {
    ++oldAt_;
    while (oldAt_ < old_.size() && reportedMoved_.contains(old_[oldAt_])) ++oldAt_;
}

void DB_MemberCompare::reportMoved() {
    reportedMoved_.insert(new_[newAt_]);
    kind_ = kMoved;
    difference_ = new_[newAt_];
}

bool DB_MemberCompare::changedBetween(const DB_Element& member) const {
    bool changed = false;
    member->hasElementChangedBetween(toExtract_, toSession_, fromExtract_, fromSession_, changed);
    return changed;
}

void DB_MemberCompare::compare() {
    const MTR_Entry trace(kCompareChannel, "DB_MemberCompare::compare");
    // Deferring moves on to the next old member; the loop replaces the
    // repeated compare of each deferral.
    while (!isDone()) {
        if (newAt_ >= new_.size()) {
            kind_ = kRemoved;
            difference_ = old_[oldAt_];
            return;
        }
        const DB_Element& added = new_[newAt_];
        // This member was put off when met in the old list; its new place has now come up, so the
        // move is reported here.
        if (deferred_.contains(added)) return reportMoved();
        if (oldAt_ >= old_.size()) {
            kind_ = kAdded;
            difference_ = added;
            return;
        }
        const DB_Element& removed = old_[oldAt_];
        // Membership is settled before moves, so past this test and the next one both members are
        // in both lists.
        if (!list_holds(new_, removed)) {
            kind_ = kRemoved;
            difference_ = removed;
            return;
        }
        if (!list_holds(old_, added)) {
            kind_ = kAdded;
            difference_ = added;
            return;
        }
        // An added member that did not change is not taken as the one that moved. With old A B C
        // and new B C A, an unchanged B puts A off; B and C then match, and A is reported as moved
        // at its new place.
        bool defer = !changedBetween(added);
        if (!defer && changedBetween(removed)) {
            // Both changed, so distances decide. From A B C to B C A, B lies 1 ahead in the old
            // list and A 2 ahead in the new, so A is put off. From A B C to C A B the distances
            // are 2 and 1, and C is reported at once.
            const std::ptrdiff_t fromOld = place_in_list(old_, added) - static_cast<std::ptrdiff_t>(oldAt_);
            const std::ptrdiff_t fromNew = place_in_list(new_, removed) - static_cast<std::ptrdiff_t>(newAt_);
            defer = fromOld < fromNew;
        }
        if (!defer) return reportMoved();
        deferred_.insert(removed);
        advanceOld();
        skipCommonRun();
    }
}

void DB_MemberCompare::deletedPrimaryMembers(std::vector<DB_Element>& result) {
    result.clear();
    firstDiff();
    const DB_DB* database = compared_database(element_);
    for (; !isDone(); nextDiff()) {
        // A removed member that is still valid has only left this list, so it does not count as
        // deleted.
        if (kind_ != kRemoved || difference_->isValid()) continue;
        const DB_Element member = difference_;
        {
            const DB_SwitchGuard restore(database);
            // The type is read in the from state, where the member was still in the list.
            if (shown(database, fromExtract_, fromSession_) && member->type()->primary())
                result.push_back(member);
        }
        DB_MemberCompare below(member, toExtract_, toSession_, fromExtract_, fromSession_);
        // The call clears its result first, so it needs a vector of its own. It is made for
        // non-primary members too, as primary ones may lie below them.
        std::vector<DB_Element> deeper;
        below.deletedPrimaryMembers(deeper);
        result.insert(result.end(), deeper.begin(), deeper.end());
    }
}
