#pragma once
// TABLE of the macro language: rows keyed by elements, from a COLLECTION or
// an explicit list of DBREFs, and COLUMNs whose expressions give the cells.
// EVALUATE gathers the keys and sorts them by the sorting columns; a REPORT
// walks a copy's keys through the key cursor.
// Implemented in table.cpp.
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "language/macro/variable/base_object.h"
#include "language/objects/reporting/collection.h"
#include "language/objects/reporting/column.h"

namespace krv {

class ZEKVariable;

class ZEKTable : public ZEKBaseObject {
public:
    static constexpr int32_t kKeyArray = 1;
    static constexpr int32_t kCollection = 2;

    ZEKTable();
    // mode kKeyArray: keys is an ARRAY of DBREFs; kCollection: a COLLECTION.
    ZEKTable(int32_t mode, const ZEKVariable& keys, const ZEKVariable& columnArray);
    ZEKTable(const ZEKTable& other);
    ZEKTable& operator=(const ZEKTable&) = delete;
    ~ZEKTable() override;

    bool isSet() const override;
    bool isValid() const override;

    void assign(const ZEKTable& source);
    void setPrimaryKey(const ZEKCollection& collection);
    void setPrimaryKeyArray(const ZEKVariable& array);
    // False, changing nothing, for an index past the last column; an index
    // below 1 changes nothing either.
    bool replaceColumn(int32_t index, const ZEKColumn& column);
    void appendColumn(const ZEKColumn& column);
    void setColumns(const ZEKVariable& array);
    void evaluate();
    void evaluatePrimaryKey();
    bool sortTable();

    // New ARRAYs; a cell without a value is left out.
    ZEKVariable* getPrimaryKey();
    ZEKVariable* getColumns() const;
    ZEKVariable* getRow(int32_t index);
    ZEKVariable* getRow(const DB_Element& element) const;
    ZEKVariable* getColumn(int32_t index);
    ZEKVariable* getColumn(std::string_view key);
    // (2, 847) for a position outside the table; null for no value.
    ZEKVariable* getCell(int32_t column, int32_t row);
    ZEKVariable* getCell(std::string_view key, const DB_Element& element) const;

    ZEKColumn* findColumn(std::string_view key) const;
    // The key cursor, shared by every walk of this table's keys.
    bool firstKeyElement(DB_Element& element);
    bool nextKeyElement(DB_Element& element);
    void dump() const;

    std::vector<std::unique_ptr<ZEKColumn>> columns;
    std::unique_ptr<ZEKCollection> primaryKey;
    std::deque<DB_Element> keyList;
    int32_t nextKey = 0;

private:
    void appendKeys(const ZEKVariable& array);
    void sortCollection();
    void sortArray();
    // The key at the 1-based row; false outside the keys.
    bool keyAt(int32_t row, DB_Element& element);
    ZEKVariable* columnValues(const ZEKColumn* column);
    std::size_t keyCount() const;
};

// A cell: the column's expression evaluated for the element, as a new
// variable; null without an expression, for an invalid element, or when the
// expression gives nothing.
ZEKVariable* zek_cell_value(const ZEKColumn& column, const DB_Element& element);

}  // namespace krv
