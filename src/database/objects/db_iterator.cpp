/*
 * Steps through a tree one element at a time, going down through descend() and sideways or up
 * through nextAtThisLevelOrHigher(), with advance() joining the two until the select predicate
 * accepts an element or the walk runs out. The path is held in three parallel stacks, owners,
 * positions and holds, which enter() and leave() push and pop together. A null current element
 * means the walk is done. One of the first operations has to run before next() or skip(), since it
 * sets the starting element and empties the stacks.
 */
#include "database/objects/db_iterator.h"

#include "database/objects/db_predicate_constants.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {
// An iterator that was moved from has no tree, so copying one must carry the null over.
std::unique_ptr<DB_TreeDefinition> clone_of(const DB_TreeDefinition* tree) {
    return std::unique_ptr<DB_TreeDefinition>(tree != nullptr ? tree->clone() : nullptr);
}
}  // namespace

DB_Iterator::DB_Iterator() : DB_Iterator(DB_Element(), db_logicalTreeDefinition) {}

DB_Iterator::DB_Iterator(const DB_Element& root, const DB_TreeDefinition& tree)
    : DB_Iterator(root, DB_PredicateDum(), DB_PredicateDum(), tree) {}

DB_Iterator::DB_Iterator(const DB_Element& root, const DB_Predicate& select, const DB_TreeDefinition& tree)
    : DB_Iterator(root, select, DB_PredicateDum(), tree) {}

DB_Iterator::DB_Iterator(const DB_Element& root, const DB_Predicate& select, const DB_Predicate& descend,
                         const DB_TreeDefinition& tree)
    : root_(root), select_(select), descend_(descend), tree_(tree.clone()) {}

DB_Iterator::DB_Iterator(const DB_Element& root, DB_Predicate* select, DB_Predicate* descend,
                         const DB_TreeDefinition& tree)
    : root_(root), select_(select), descend_(descend), tree_(tree.clone()) {}

DB_Iterator::DB_Iterator(const DB_Iterator& other)
    : current_(other.current_),
      root_(other.root_),
      owners_(other.owners_),
      positions_(other.positions_),
      holds_(other.holds_),
      select_(other.select_),
      descend_(other.descend_),
      tree_(clone_of(other.tree_.get())) {}

DB_Iterator& DB_Iterator::operator=(const DB_Iterator& other) {
    if (this != &other) {
        // Copying first and then moving leaves this iterator untouched if the copy throws.
        DB_Iterator copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// ---- Walking ----------------------------------------------------------------------------

void DB_Iterator::initialise() {
    current_ = root_;
    owners_.clear();
    positions_.clear();
    holds_.clear();
}

void DB_Iterator::enter(const DB_Element& owner, DB_Element member) {
    // The owner may be current_ itself, as descend() passes it, so it must be stored and held
    // before current_ is overwritten.
    owners_.push_back(owner);
    positions_.push_back(1);
    holds_.push_back(std::make_shared<const DB_MembersListHold>(owner));
    current_ = std::move(member);
}

void DB_Iterator::leave() {
    current_ = std::move(owners_.back());
    owners_.pop_back();
    positions_.pop_back();
    holds_.pop_back();
}

bool DB_Iterator::descend() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::firstMember");
    if (!descend_.test(current_)) return false;
    DB_Element member = tree_->firstMember(current_);
    if (member.isNull()) return false;
    enter(current_, std::move(member));
    return true;
}

void DB_Iterator::nextAtThisLevelOrHigher() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::nextMember");
    while (!owners_.empty()) {
        // enter() stored 1 for the first member, so the second is asked for as position 2. When
        // there is none, leave() makes the owner current and the loop looks for the owner's own
        // next sibling. For members A (holding only A1) and B of the root, stepping on from A1
        // pops back to A and then finds B at position 2.
        const int position = ++positions_.back();
        current_ = tree_->next(current_, owners_.back(), position);
        if (!current_.isNull()) return;
        leave();
    }
    current_ = DB_Element();
}

void DB_Iterator::advance() {
    do {
        // An element the select predicate rejects is still entered, as its members may pass.
        if (!descend()) nextAtThisLevelOrHigher();
        if (current_.isNull()) return;
    } while (!select_.test(current_));
}

void DB_Iterator::first() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::first");
    initialise();
    if (!current_.isNull()) advance();
}

void DB_Iterator::firstIncludeRoot() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::firstIncludeRoot");
    initialise();
    if (!current_.isNull() && !select_.test(current_)) advance();
}

void DB_Iterator::firstAlwaysScanBelow() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::firstAlwaysScanBelow");
    initialise();
    if (root_.isNull()) return;
    DB_Element member = tree_->firstMember(root_);
    if (member.isNull()) {
        current_ = DB_Element();
        return;
    }
    // Only the root is spared the descend test; advance() applies it to what lies below.
    enter(root_, std::move(member));
    if (!select_.test(current_)) advance();
}

void DB_Iterator::next() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::next");
    advance();
}

void DB_Iterator::skip() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Iterator::next");
    nextAtThisLevelOrHigher();
    if (!current_.isNull() && !select_.test(current_)) advance();
}

// ---- Settings -------------------------------------------------------------------------------

void DB_Iterator::reset(const DB_Element& root) {
    root_ = root;
    initialise();
    // initialise() leaves the root current; clearing it makes isDone() true until a first
    // operation runs.
    current_ = DB_Element();
}

void DB_Iterator::resetTree(const DB_TreeDefinition& tree) { tree_.reset(tree.clone()); }
void DB_Iterator::resetPred1(const DB_Predicate& select) { select_ = DB_OwnedPredicate(select); }
void DB_Iterator::resetPred2(const DB_Predicate& descend) { descend_ = DB_OwnedPredicate(descend); }

bool DB_Iterator::operator==(const DB_Iterator& other) const {
    // Trees are compared by value when both exist; if one is missing, the other must be too. The
    // path stacks take no part.
    const bool same_tree = (tree_ == nullptr || other.tree_ == nullptr) ? tree_ == other.tree_
                                                                         : *tree_ == *other.tree_;
    return current_ == other.current_ && root_ == other.root_ && select_ == other.select_ &&
           descend_ == other.descend_ && same_tree;
}
