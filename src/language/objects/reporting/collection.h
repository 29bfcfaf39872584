#pragma once
// COLLECTION of the macro language: the elements below a scope that are of
// one of a list of types and pass a filter expression, gathered in walk
// order, each once, and read all at once or in portions. A TABLE keeps a
// copy as its primary key, sorts its results and walks them by its cursor.
// Implemented in collection.cpp.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "database/objects/db_element.h"
#include "language/macro/variable/base_object.h"
#include "language/objects/reporting/expression.h"

class DB_Noun;

namespace krv {

class ZEKCollection : public ZEKBaseObject {
public:
    using Before = std::function<bool(const DB_Element&, const DB_Element&)>;

    ZEKCollection();
    // The cursor is not copied: a copy's walk starts at its first element.
    ZEKCollection(const ZEKCollection& other);
    ZEKCollection& operator=(const ZEKCollection&) = delete;
    ~ZEKCollection() override;

    bool isSet() const override;
    bool isValid() const override;

    void assign(const ZEKCollection& source);
    // Gathers the results afresh; (2, 556) without scope, types or filter.
    void initialise();
    // initialise, for a collection that is the scope of another.
    void evaluate();
    // The next n results as a new ARRAY of DBREFs; index moves past them.
    ZEKVariable* getNext(int32_t n);
    void fastSort(const Before& before);
    void stableSort(const Before& before);

    // The walk of the table's keys: the null element past the last.
    DB_Element firstElement();
    DB_Element nextElement();

    void setFilter(const ZEKExpression* expression);
    // Appends the type when the name names one.
    void addType(const std::string& name);
    // (2, 849) for the null element, which is not appended.
    void addScope(const DB_Element& element);
    // The DBREF entries' elements; (2, 843) after a missing or other entry.
    void appendScope(const ZEKVariable& array);

    // Diagnostics on the standard error: the settings and sizes, then one
    // line per result.
    void dump() const;
    void dumpElements() const;

    std::unique_ptr<ZEKExpression> filter;
    std::vector<DB_Element> results;
    std::deque<DB_Element> scope;
    std::vector<const DB_Noun*> types;
    int32_t index = 0;
    bool scanScope = true;
    std::size_t cursor = 0;
};

}  // namespace krv
