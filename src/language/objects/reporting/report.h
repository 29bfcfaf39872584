#pragma once
// REPORT of the macro language: a copy of a TABLE laid out as text, one
// entry of display lines per row, its report columns each showing a table
// column by key in a COLUMNFORMAT's field, with one reference text per
// display line naming the row's element. The lines are handed out all at
// once, page by page by entries or by lines, and restricted to entries that
// contain a text.
// The object and its layout are implemented in report.cpp, the reading in
// report_reading.cpp.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "language/macro/variable/base_object.h"
#include "language/objects/reporting/column_format.h"
#include "language/objects/reporting/table.h"

namespace krv {

class ZEKVariable;

struct ZEKReportColumn {
    // The column of the report's own table with the key; null for none.
    ZEKColumn* column = nullptr;
    std::unique_ptr<ZEKColumnFormat> format;
    std::string key;
    std::string heading;
    // Field lines built and not yet delivered, one per display line.
    std::deque<std::string> lines;
    int32_t lineCount = 0;
    int32_t widest = 0;
};

class ZEKReport : public ZEKBaseObject {
public:
    ZEKReport();
    explicit ZEKReport(const ZEKTable& table);
    // A copy over a collection-keyed table cannot continue the source's
    // reading (a collection copy has no cursor): its reading restarts from
    // the first key. Over a key list it continues where the source stands.
    ZEKReport(const ZEKReport& other);
    ZEKReport& operator=(const ZEKReport&) = delete;
    ~ZEKReport() override;

    bool isSet() const override { return table != nullptr && !columnEntries.empty(); }
    bool isValid() const override { return table != nullptr && table->isValid(); }

    void assign(const ZEKReport& source);
    void setTable(const ZEKTable& source);
    void addColumn(std::string key, const ZEKColumnFormat& format, std::string heading);
    void clearColumns();
    void initialise();
    void evaluateTable();
    // The report column of the lowest number with the key; null for none.
    const ZEKReportColumn* findReportColumn(std::string_view key) const;

    void preScan();
    // Appends the element's field lines and reference texts; answers the
    // entry's height, 0 only when no report column is bound.
    int32_t buildEntry(const DB_Element& element);
    void discardPending();
    // Display lines 0 to count - 1 of the queues, which keep them.
    void appendLines(ZEKVariable& dtext, int32_t count) const;
    // The first count reference texts, taken off the queue; dropped
    // without an array.
    void takeReferences(ZEKVariable* rtext, int32_t count);

    // The reading; rtext is null in the one-array forms.
    bool getResults(ZEKVariable& dtext, ZEKVariable* rtext);
    bool getResultsMatch(std::string_view text, ZEKVariable& dtext, ZEKVariable* rtext);
    bool getNextEntries(int32_t count, ZEKVariable& dtext, ZEKVariable* rtext);
    bool getNextEntriesMatch(int32_t count, std::string_view text, ZEKVariable& dtext, ZEKVariable* rtext);
    bool getNextLines(int32_t count, ZEKVariable& dtext, ZEKVariable* rtext);
    void setEntryIndex(int32_t index);
    void setEntryMatchIndex(int32_t index, std::string_view text);

    std::unique_ptr<ZEKTable> table;
    std::map<int32_t, std::unique_ptr<ZEKReportColumn>> columnEntries;
    int32_t linePosition = 0;
    int32_t entryPosition = 0;
    int32_t columnCount = 0;
    int32_t pendingLines = 0;
    std::deque<std::string> referenceTexts;
    bool caseMatch = true;
    int32_t matchLines = 0;
    int32_t matchEntries = 0;

private:
    // The bound columns' caches, gathered for each entry's row read.
    std::vector<ZEKCache*> rowCaches_;

    // The bound columns' caches, for a reading's row read scope.
    std::vector<ZEKCache*> boundCaches() const;

    void copyFrom(const ZEKReport& source);
    // The column of the own table with the key, switched to dates for a
    // date format.
    void bind(ZEKReportColumn& entry);
    bool firstKey(DB_Element& element);
    bool nextKey(DB_Element& element);
    // Whether a field line of the entry at the front of the queues, height
    // lines high, contains the text.
    bool entryMatches(int32_t height, std::string_view text) const;
    // Builds and passes the key's entry, counting it as a match when it
    // contains the text (delivered when dtext is given), then discards it;
    // answers whether it matched.
    bool examineEntry(const DB_Element& key, std::string_view text, ZEKVariable* dtext, ZEKVariable* rtext);
};

}  // namespace krv
