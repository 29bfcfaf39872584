#pragma once
// DB_MrbIterator: a light depth-first walk over the stored member lists
// (no navigation rules) that returns elements of the given types passing an
// optional expression, and enters only elements whose type can stand above
// one of those types.
// Implemented in db_mrb_iterator.cpp.
#include <vector>

#include "database/objects/db_element.h"
#include "database/objects/db_expression.h"

class DB_Noun;

class DB_MrbIterator {
public:
    DB_MrbIterator(const DB_Element& root, const std::vector<const DB_Noun*>& types);
    DB_MrbIterator(const DB_Element& root, const std::vector<const DB_Noun*>& types,
                   const DB_Expression& expression);

    void first();
    // As first, but the root itself is tested before anything below it.
    void firstIncludeRoot();
    void next(bool advance_first = true);
    // A new root; nothing is current until a first operation.
    void reset(const DB_Element& root);
    bool isDone() const { return current_.isNull(); }
    DB_Element operator*() const { return current_; }

    bool operator==(const DB_MrbIterator& other) const;
    bool operator!=(const DB_MrbIterator& other) const { return !(*this == other); }

private:
    void internalNext();
    bool matches() const;
    void restart();

    DB_Element current_;
    DB_Element root_;
    std::vector<DB_Element> owners_;
    std::vector<int> positions_;
    std::vector<const DB_Noun*> types_;
    std::vector<const DB_Noun*> scan_types_;
    DB_Expression expression_;
    bool has_expression_ = false;
};
