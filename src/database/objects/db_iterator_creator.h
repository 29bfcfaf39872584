#pragma once
// DB_IteratorCreator: gathers what a selection asks for (root, types, member
// types, an expression, exclusions) and composes from it the select and
// descend predicates of one DB_Iterator over the logical tree, so that the
// walk never enters a hierarchy that cannot hold a selected element.
// Implemented in db_iterator_creator.cpp.
#include <vector>

#include "database/objects/db_element.h"
#include "database/objects/db_expression.h"
#include "database/objects/db_iterator.h"

class DB_Noun;

class DB_IteratorCreator {
public:
    DB_IteratorCreator() = default;
    explicit DB_IteratorCreator(const DB_Element& root) : root_(root) {}

    void setEle(const DB_Element& root) { root_ = root; }
    void setTypes(const std::vector<const DB_Noun*>& types) { types_ = types; }
    void setMemberTypes(const std::vector<const DB_Noun*>& types) { member_types_ = types; }
    void setExclusions(const std::vector<DB_Element>& exclusions) { exclusions_ = exclusions; }
    void setExpression(const DB_Expression& expression) {
        expression_ = expression;
        has_expression_ = true;
    }

    DB_Iterator getIterator() const;

private:
    DB_Element root_;
    std::vector<const DB_Noun*> types_;
    std::vector<const DB_Noun*> member_types_;
    bool has_expression_ = false;
    DB_Expression expression_;
    std::vector<DB_Element> exclusions_;
};
