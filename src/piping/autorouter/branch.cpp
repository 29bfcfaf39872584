/*
 * Builds and owns the router's in-memory form of one branch. The constructor runs initialise,
 * which creates the head and tail connections, loads the members and lets orderWorkPoints merge
 * the user constraints into the member order as a list of names. Problems found on the way are
 * reported and clear ok_, but construction goes on, so ok_ must be checked afterwards. Routing
 * constraints form a separate list, reached through a head and a tail pointer and taken down from
 * the tail.
 */
#include "piping/autorouter/branch.h"

#include <algorithm>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/connected_planes.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/end_constraints.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/services/database_services.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kBranchNoun = krv::name_code("BRAN");
constexpr int kBranchesNotHeadToTail = 834;
constexpr int kConstraintListInconsistent = 727;
// Success is this value and not zero, so results of orderWorkPoints must be compared with it.
constexpr int kListBuilt = 11;
constexpr int kListInconsistent = 5;
constexpr int kOutOfMemory = 8;
constexpr int kNoMemoryStatus = 17;
constexpr int kTailBeforeHead = 802;
constexpr int kBeforeHead = 803;
constexpr int kAfterTail = 804;

}  // namespace

// Bores are matched by exact equality, and an unknown bore gives 0.0, which looks the same as a
// stored length of zero.
double RR_BendLengthTable::getLength(double bore) const {
    const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == bore; });
    return at == entries_.end() ? 0.0 : at->second;
}

void RR_BendLengthTable::setLength(double bore, double length) {
    const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == bore; });
    if (at == entries_.end()) {
        // A bore that differs in the last bit from a stored one gets an entry of its own.
        entries_.emplace_back(bore, length);
    } else {
        at->second = length;
    }
}

RR_Branch::RR_Branch(const DB_Element& element) : RR_MUVOComponent(element) { initialise(); }

RR_Branch::~RR_Branch() {
    // A list left by a failed routing goes without touching the database;
    // a member another branch end keeps is left locked on nothing. Groups
    // of its planes go first: they let go of the planes they hold.
    connected_planes_.clear();
    while (tail_constraint_ptr_ != nullptr) discardConstraint(tail_constraint_ptr_);
    delete head_component_ptr_;
    delete tail_component_ptr_;
    for (RR_BendOrElbow* bend : bend_pool_) delete bend;
    RR_Branch::deleteMembers();
}

void RR_Branch::deleteMembers() {
    // The first member is fetched afresh each time, so both paths must take it off the list:
    // removeMember for a kept one, its destructor for a deleted one.
    while (DB_RouterObject* member = firstMemberObject()) {
        const auto* piping = member->isPipingComponent() ? static_cast<RR_PipingComponent*>(member) : nullptr;
        // A positive count means a branch end still uses the component, so it is only unlinked and
        // not deleted.
        if (piping != nullptr && piping->branchEndCount > 0) {
            removeMember(member);
            continue;
        }
        member->deleteMembers();
        delete member;
    }
}

void RR_Branch::initialise() {
    ok_ = 1;
    head_tail_clear_ = 1;
    bends_used_ = 0;
    const DB_Element head = getHeadReference();
    if (head.isOK() && head->isValid()) {
        // A head reference may lead to another branch, which needs a connection object of its own
        // kind; anything else goes through the component factory.
        if (head->hashValue() == kBranchNoun) {
            auto* connection = new RR_BranchBranchConnection(head, element());
            DB_Element others_tail;
            // The other branch's tail must refer back to this one. If it does not, ok_ is cleared,
            // yet the connection is still set.
            if (!head->getAtt(*ATT_TREF, others_tail) || others_tail.isNull() || others_tail->ref() != ref()) {
                krv::rr_reportMessage(kBranchesNotHeadToTail, "branches not connected head-to-tail", element());
                ok_ = 0;
            }
            setHeadPtr(connection);
        } else {
            setHeadPtr(RRconstructForRouter(head));
        }
    }
    const DB_Element tail = getTailReference();
    if (tail.isOK() && tail->isValid()) {
        if (tail->hashValue() == kBranchNoun) {
            setTailPtr(new RR_BranchBranchConnection(tail, element()));
        } else {
            setTailPtr(RRconstructForRouter(tail));
        }
    }
    // Members must be loaded before orderWorkPoints, which walks them to place the constraints.
    if (!loadMembers()) {
        krv::rr_reportMessage(kConstraintListInconsistent, "the constraint list is inconsistent", element());
        ok_ = 0;
    }
    if (orderWorkPoints() != kListBuilt) {
        krv::rr_reportMessage(kConstraintListInconsistent, "the constraint list is inconsistent", element());
        ok_ = 0;
    }
}

// A failed read gives a default element, so callers have to test the result; getReferenceAttribute
// reports the failure as a bool instead.
DB_Element RR_Branch::getReference(const DB_Attribute& attribute) const {
    DB_Element referenced;
    if (!element()->getAtt(attribute, referenced)) return DB_Element();
    return referenced;
}

// A missing attribute gives a default point with no sign of failure; the tail position and both
// directions behave alike.
D3_Point RR_Branch::getHeadPosition() const {
    D3_Point position;
    return getAtt(*ATT_HPOS, position) ? position : D3_Point();
}

D3_Point RR_Branch::getTailPosition() const {
    D3_Point position;
    return getAtt(*ATT_TPOS, position) ? position : D3_Point();
}

D3_Vector RR_Branch::getHeadDirection() const {
    D3_Vector direction;
    return getAtt(*ATT_HDIR, direction) ? direction : D3_Vector();
}

D3_Vector RR_Branch::getTailDirection() const {
    D3_Vector direction;
    return getAtt(*ATT_TDIR, direction) ? direction : D3_Vector();
}

int RR_Branch::getBranchLocks() const {
    int locks = 0;
    return getAtt(*ATT_BRLO, locks) ? locks : 0;
}

bool RR_Branch::hasSpecification() const {
    DB_Element specification;
    // A specification attribute that is present but holds a null reference counts as none.
    return element()->getAtt(*ATT_PSPE, specification) && !specification.isNull();
}

bool RR_Branch::getReferenceAttribute(const DB_Attribute& attribute, DB_Element& referenced) const {
    return element()->getAtt(attribute, referenced);
}

RR_PipingComponent* RR_Branch::lastMemberComponent() const {
    DB_RouterObject* last = lastMemberObject();
    // Only the very last member is looked at: if it is not a piping component the result is null,
    // even when one stands before it.
    return last != nullptr && last->isPipingComponent() ? static_cast<RR_PipingComponent*>(last) : nullptr;
}

RR_PipingComponent* RR_Branch::neighbourComponent(const RR_PipingComponent* component, int direction) {
    if (component == nullptr) return nullptr;
    // Direction 1 means the previous member, any other value the next one.
    DB_RouterObject* neighbour = direction == 1 ? component->previousObject() : component->nextObject();
    return neighbour != nullptr && neighbour->isPipingComponent() ? static_cast<RR_PipingComponent*>(neighbour)
                                                                   : nullptr;
}

// The search includes start itself, or begins at the end of the list that suits the direction when
// start is null. It stops at the first member that is not a piping component, so matches beyond
// that are not found.
RR_PipingComponent* RR_Branch::findMemberComponent(const DB_Element& wanted, const RR_PipingComponent* start,
                                                   bool backwards) const {
    if (wanted.isNull()) return nullptr;
    const DB_RouterObject* from = start;
    if (from == nullptr) from = backwards ? lastMemberObject() : firstMemberObject();
    auto* component = from != nullptr && from->isPipingComponent() ? static_cast<const RR_PipingComponent*>(from)
                                                                    : nullptr;
    for (; component != nullptr; component = neighbourComponent(component, backwards ? 1 : 0))
        if (component->ref() == wanted->ref()) return const_cast<RR_PipingComponent*>(component);
    return nullptr;
}

bool RR_Branch::getWorkPointName(int index, std::string& text) const {
    if (index < 0 || static_cast<std::size_t>(index) >= work_point_names_.size()) {
        text.clear();
        return false;
    }
    text = work_point_names_[static_cast<std::size_t>(index)];
    return true;
}

RR_RouteConstraint* RR_Branch::getHeadConstraintPtr() const {
    // The message is only a diagnostic: null is still returned, and callers must be ready for it.
    if (head_constraint_ptr_ == nullptr)
        krv::rr_reportMessage(krv::kFirstDebugMessage, "RR_Branch::getHeadConstraintPtr (): first constraint is NULL");
    return head_constraint_ptr_;
}

RR_RouteConstraint* RR_Branch::getTailConstraintPtr() const {
    if (tail_constraint_ptr_ == nullptr)
        krv::rr_reportMessage(krv::kFirstDebugMessage, "RR_Branch::getTailConstraintPtr (): last constraint is NULL");
    return tail_constraint_ptr_;
}

// Both end pointers are null together or set together: null empties both, and the first constraint
// of an empty list becomes its head and tail at once.
void RR_Branch::setHeadConstraintPtr(RR_RouteConstraint* constraint) {
    head_constraint_ptr_ = constraint;
    if (constraint == nullptr) {
        tail_constraint_ptr_ = nullptr;
    } else if (tail_constraint_ptr_ == nullptr) {
        tail_constraint_ptr_ = constraint;
    }
}

void RR_Branch::setTailConstraintPtr(RR_RouteConstraint* constraint) {
    tail_constraint_ptr_ = constraint;
    if (constraint == nullptr) {
        head_constraint_ptr_ = nullptr;
    } else if (head_constraint_ptr_ == nullptr) {
        head_constraint_ptr_ = constraint;
    }
}

void RR_Branch::clearConstraintList() {
    connected_planes_.clear();
    while (RR_RouteConstraint* last = tail_constraint_ptr_) {
        // Must come before the discard, while the constraint still exists.
        last->removeDummyBend();
        // No member stays locked on a rack or plane that is gone.
        discardConstraint(last);
    }
}

namespace {


// Reference numbers 12 and 345 print as "=12/345".
std::string printed_reference(const DB_RouterObject& member) {
    const DB_Ref ref = member.ref();
    return "=" + std::to_string(ref[0]) + "/" + std::to_string(ref[1]);
}

}  // namespace

int RR_Branch::orderWorkPoints() {
    // Names already built are kept, so a second call changes nothing and does not read the
    // constraints again.
    if (!work_point_names_.empty()) return kListBuilt;
    auto* head = new RR_HeadConstraint(this);
    auto* tail = new RR_TailConstraint(this);
    int status = 0;
    std::vector<RR_UserConstraint*> user = readUserConstraints(status);
    if (status != 0) {
        delete head;
        delete tail;
        // A failed read may still have returned some constraints, and they belong to this method.
        for (RR_UserConstraint* constraint : user) delete constraint;
        return status == kNoMemoryStatus ? kOutOfMemory : kListInconsistent;
    }
    int result = kListBuilt;
    std::string head_text;
    std::string tail_text;
    // Both texts are taken now because settle deletes the head and tail constraints, while the
    // texts are added only at the end.
    head->getDescription(head_text);
    tail->getDescription(tail_text);
    // pending owns its constraints: settle deletes those it takes out, and the rest are deleted
    // before the return.
    std::deque<RR_UserConstraint*> pending(user.begin(), user.end());
    pending.push_front(head);
    pending.push_back(tail);
    bool head_seen = false;
    // Every constraint anchored after the current member (null: before the first), in list order.
    const auto settle = [&](const RR_PipingComponent* current) {
        while (RR_UserConstraint* c = takeConstraintAfter(current, pending)) {
            // When a constraint ends after a later component, others waiting on the current member
            // are moved to that end, so they are named once the walk gets there and not too early.
            if (c->getEndAfterComponent() != current)
                for (RR_UserConstraint* other : pending)
                    if (other->getAfterComponent() == current) other->updateAfterComponent(c->getEndAfterComponent());
            if (c->isHeadConstraint()) {
                head_seen = true;
                work_point_names_.push_back("head work point");
            } else if (c->isTailConstraint()) {
                if (!head_seen) {
                    krv::rr_reportMessage(kTailBeforeHead, "tail work point is before head work point", element());
                    result = kListInconsistent;
                }
                // With the head already seen, whatever is still pending at the tail lies behind
                // it, and each one is reported by its index.
                for (RR_UserConstraint* left : pending) {
                    if (!head_seen) break;
                    krv::rr_reportMessageInt(kAfterTail, "a constraint is after the tail work point", left->getIndex(),
                                             element());
                    result = kListInconsistent;
                }
                work_point_names_.push_back("tail work point");
            } else {
                if (!head_seen) {
                    krv::rr_reportMessageInt(kBeforeHead, "constraint before head work point", c->getIndex(),
                                             element());
                    result = kListInconsistent;
                }
                std::string text;
                work_point_names_.push_back(c->getDescription(text));
            }
            delete c;
        }
    };
    // Constraints anchored before the first member have to be settled ahead of the walk.
    settle(nullptr);
    for (DB_RouterObject* member = firstMemberObject(); member != nullptr; member = member->nextObject()) {
        if (!member->isPipingComponent()) continue;
        work_point_names_.push_back(printed_reference(*member));
        settle(static_cast<RR_PipingComponent*>(member));
    }
    // Index 0 is thus the head's description. With one member =12/345 and no user constraints, a
    // head anchored at the start and a tail after the member give: head text, "head work point",
    // "=12/345", "tail work point", tail text.
    work_point_names_.push_front(head_text);
    work_point_names_.push_back(tail_text);
    // What remains here had an anchor that the walk did not reach.
    for (RR_UserConstraint* left : pending) delete left;
    return result;
}

// The caller takes ownership of the returned constraints and must look at status, which
// rr_getUserConstraints sets, before using them.
std::vector<RR_UserConstraint*> RR_Branch::readUserConstraints(int& status) {
    std::vector<RR_UserConstraint*> user;
    for (RR_RouteConstraint* constraint : rr_getUserConstraints(*this, status)) {
        // Every kind read from the database is a user constraint.
        user.push_back(static_cast<RR_UserConstraint*>(constraint));
    }
    return user;
}
