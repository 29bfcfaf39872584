#pragma once
// COLUMN of the macro language: one column of a TABLE, a key naming it, the
// expression whose value for a row's element is the cell, and whether and
// which way the table sorts by it. Values go through the column's cache.
// Implemented in column.cpp.
#include <memory>
#include <string>
#include <vector>

#include "language/macro/variable/base_object.h"
#include "language/objects/reporting/value_cache.h"

namespace krv {

class ZEKColumn : public ZEKBaseObject {
public:
    ZEKColumn();
    ZEKColumn(const ZEKExpression* expression, bool sort, bool ascending, std::string key);
    ZEKColumn(const ZEKColumn& other);
    ZEKColumn& operator=(const ZEKColumn&) = delete;
    ~ZEKColumn() override;

    bool isSet() const override { return !key.empty() && cache != nullptr && cache->expression->isSet(); }
    bool isValid() const override { return !key.empty() && cache != nullptr && cache->expression->isValid(); }

    void assign(const ZEKColumn& source);
    // A cache of the expression's value kind; none without an evaluator.
    void setExpression(const ZEKExpression* expression);
    // Whether a goes before b in the column's direction.
    bool compare(const DB_Element& a, const DB_Element& b) const;
    // The values become dates read from the expression's text.
    void useDateCache();
    // The keys' ranks in ascending order of the cached values; all 0
    // without a cache.
    void ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) const;
    bool format(const DB_Element& element, std::string& text) const;
    void clearCache();
    void setFormat(const ZEKVariable* formatVariable);
    void setDateFormat(const ZEKDateFormat* dateFormat);

    std::string key;
    bool sort = false;
    bool ascending = true;
    std::unique_ptr<ZEKCache> cache;
    bool dateColumn = false;
};

}  // namespace krv
