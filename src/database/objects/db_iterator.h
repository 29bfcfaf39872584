#pragma once
// DB_Iterator: a depth-first pre-order walk below a root element, returning
// the elements that pass the select predicate and entering only those that
// pass the descend predicate, stepping as its tree definition says. It keeps
// only the path from the root (owners and positions), so memory grows with
// the depth, not with the elements walked; while it walks the members of an
// owner it keeps that owner's members list in core (a saved kernel stack per
// owner on its path). It takes no notice of changes to the database made
// during the walk.
#include <memory>
#include <vector>

#include "database/objects/db_element.h"
#include "database/objects/members_list_hold.h"
#include "database/objects/db_predicate.h"
#include "database/objects/db_tree_definition.h"

class DB_Iterator {
public:
    // The null root, the logical tree, select and descend always.
    DB_Iterator();
    DB_Iterator(const DB_Element& root, const DB_TreeDefinition& tree);
    DB_Iterator(const DB_Element& root, const DB_Predicate& select, const DB_TreeDefinition& tree);
    DB_Iterator(const DB_Element& root, const DB_Predicate& select, const DB_Predicate& descend,
                const DB_TreeDefinition& tree);
    // Takes over both predicates.
    DB_Iterator(const DB_Element& root, DB_Predicate* select, DB_Predicate* descend, const DB_TreeDefinition& tree);
    DB_Iterator(const DB_Iterator& other);
    DB_Iterator& operator=(const DB_Iterator& other);
    DB_Iterator(DB_Iterator&&) noexcept = default;
    DB_Iterator& operator=(DB_Iterator&&) noexcept = default;
    ~DB_Iterator() = default;

    // Starts below the root; the root itself is never returned.
    void first();
    // Starts at the root, returned first if it passes the select predicate.
    void firstIncludeRoot();
    // Starts below the root without asking the descend predicate about it.
    void firstAlwaysScanBelow();
    void next();
    // Advances without entering the members of the current element.
    void skip();
    bool isDone() const { return current_.isNull(); }
    DB_Element operator*() const { return current_; }

    // A new root; the walk restarts with a first operation.
    void reset(const DB_Element& root);
    void resetTree(const DB_TreeDefinition& tree);
    void resetPred1(const DB_Predicate& select);
    void resetPred2(const DB_Predicate& descend);

    bool operator==(const DB_Iterator& other) const;
    bool operator!=(const DB_Iterator& other) const { return !(*this == other); }

private:
    void initialise();
    bool descend();
    void nextAtThisLevelOrHigher();
    void advance();
    void enter(const DB_Element& owner, DB_Element member);
    void leave();

    DB_Element current_;
    DB_Element root_;
    std::vector<DB_Element> owners_;
    std::vector<int> positions_;
    // Parallel to the owners; shared by copies of the iterator.
    std::vector<std::shared_ptr<const DB_MembersListHold>> holds_;
    DB_OwnedPredicate select_;
    DB_OwnedPredicate descend_;
    std::unique_ptr<DB_TreeDefinition> tree_;
};
