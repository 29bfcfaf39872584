/*
 * Holds a table copy together with numbered report columns, and turns table rows into display
 * lines. A report column borrows a pointer to a column of the report's own table, found by key, so
 * replacing or copying the table means looking the pointers up again. preScan readies formats and
 * widths; buildEntry then queues one row's field lines in the columns, padded to one height, with
 * its reference texts beside them. appendLines reads those queues without emptying them, while
 * takeReferences and discardPending remove from them. Zero positions mark a reading that has not
 * begun.
 */
#include "language/objects/reporting/report.h"

#include <algorithm>
#include <utility>

#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

ZEKReport::ZEKReport() { const MTR_Entry trace(kActionsFlag, "ZEKReport::null constructor"); }

ZEKReport::ZEKReport(const ZEKTable& source) : table(std::make_unique<ZEKTable>(source)) {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::constructor");
}

ZEKReport::ZEKReport(const ZEKReport& other) : ZEKBaseObject() {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::copy constructor");
    copyFrom(other);
}

ZEKReport::~ZEKReport() {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::destructor");
    // The columns point into the table: they go first.
    columnEntries.clear();
    table.reset();
}

// Assigning a report to itself must do nothing: copyFrom begins by clearing the columns, which
// would then be the source's own.
void ZEKReport::assign(const ZEKReport& source) {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::assign");
    if (&source != this) copyFrom(source);
}

void ZEKReport::copyFrom(const ZEKReport& source) {
    columnEntries.clear();
    table = source.table != nullptr ? std::make_unique<ZEKTable>(*source.table) : nullptr;
    linePosition = source.linePosition;
    entryPosition = source.entryPosition;
    columnCount = source.columnCount;
    pendingLines = source.pendingLines;
    matchLines = source.matchLines;
    matchEntries = source.matchEntries;
    caseMatch = source.caseMatch;
    referenceTexts = source.referenceTexts;
    for (const auto& [number, column] : source.columnEntries) {
        auto copy = std::make_unique<ZEKReportColumn>();
        copy->format = std::make_unique<ZEKColumnFormat>(*column->format);
        copy->key = column->key;
        copy->heading = column->heading;
        copy->lines = column->lines;
        copy->lineCount = column->lineCount;
        copy->widest = column->widest;
        // Looked up again by key: copying the source's pointer would leave this report showing a
        // column of another report's table.
        copy->column = table != nullptr ? table->findColumn(copy->key) : nullptr;
        columnEntries.emplace(number, std::move(copy));
    }
    // The collection's copy starts its walk again: so does the reading, or
    // its counters would count entries it never reads.
    if (table != nullptr && table->primaryKey != nullptr) {
        // Lines queued from the source's reading go too, since the restarted walk delivers their
        // entries again.
        discardPending();
        linePosition = entryPosition = matchLines = matchEntries = 0;
    }
}

// The width measured for the old column no longer applies, so it returns to 0. A key the table
// lacks leaves the report column in place but unbound.
void ZEKReport::bind(ZEKReportColumn& entry) {
    entry.column = table != nullptr ? table->findColumn(entry.key) : nullptr;
    if (entry.column != nullptr && entry.format->isDate()) entry.column->useDateCache();
    entry.lineCount = 0;
    entry.widest = 0;
}

void ZEKReport::setTable(const ZEKTable& source) {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::setTable");
    // Unbound first: no column may point into the table being replaced.
    for (auto& [number, entry] : columnEntries) entry->column = nullptr;
    table = std::make_unique<ZEKTable>(source);
    for (auto& [number, entry] : columnEntries) bind(*entry);
}

void ZEKReport::addColumn(std::string key, const ZEKColumnFormat& format, std::string heading) {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::addColumn");
    auto entry = std::make_unique<ZEKReportColumn>();
    entry->key = std::move(key);
    entry->heading = std::move(heading);
    entry->format = std::make_unique<ZEKColumnFormat>(format);
    bind(*entry);
    // Numbers start at 1 and keep rising, also after clearColumns: with columns 1 and 2 cleared,
    // the next one becomes 3. The map therefore keeps the order of adding, and a repeated key
    // makes a second column.
    columnEntries[++columnCount] = std::move(entry);
}

void ZEKReport::clearColumns() {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::clearColumns");
    columnEntries.clear();
}

const ZEKReportColumn* ZEKReport::findReportColumn(std::string_view key) const {
    for (const auto& [number, entry] : columnEntries) {
        if (entry->key == key) return entry.get();
    }
    return nullptr;
}

void ZEKReport::preScan() {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::preScan");
    for (auto& [number, entry] : columnEntries) {
        ZEKColumn* column = entry->column;
        if (column == nullptr) continue;
        column->clearCache();
        column->setFormat(entry->format->formatVariable());
        column->setDateFormat(entry->format->dateFormat());
        // Only formats that ask for the widest text pay for a walk over the keys; the others keep
        // the width they have.
        if (!entry->format->widest) continue;
        DB_Element key;
        std::string text;
        for (bool more = firstKey(key); more; more = nextKey(key)) {
            // Widths count bytes of the formatted text: texts of 4, 9 and 6 bytes give 9. A row
            // whose value cannot be formatted adds nothing.
            if (column->format(key, text)) entry->widest = std::max(entry->widest, static_cast<int32_t>(text.size()));
        }
    }
}

std::vector<ZEKCache*> ZEKReport::boundCaches() const {
    std::vector<ZEKCache*> caches;
    for (const auto& [number, entry] : columnEntries) {
        if (entry->column != nullptr) caches.push_back(entry->column->cache.get());
    }
    return caches;
}

// The columns must reach the same height, or later lines would slip against each other: with one
// column of 3 lines and one of 1, the second gets 2 blanks and 3 reference texts are queued.
int32_t ZEKReport::buildEntry(const DB_Element& element) {
    const MTR_Entry trace("ZEKReport::buildEntry");
    int32_t height = 0;
    std::string text;
    rowCaches_.clear();
    for (const auto& [number, entry] : columnEntries) {
        if (entry->column != nullptr) rowCaches_.push_back(entry->column->cache.get());
    }
    zek_read_row(rowCaches_, element);
    for (auto& [number, entry] : columnEntries) {
        entry->lineCount = 0;
        if (entry->column == nullptr) continue;
        if (entry->column->format(element, text)) {
            entry->lineCount = entry->format->position(text, entry->lines, entry->widest);
        } else {
            // A bound column without a text still takes one line, so the row appears even when it
            // has no values at all.
            entry->lines.push_back(entry->format->blankField(entry->widest));
            entry->lineCount = 1;
        }
        height = std::max(height, entry->lineCount);
    }
    for (auto& [number, entry] : columnEntries) {
        // An unbound column has lineCount 0 and so is blank over the full height, which keeps the
        // columns after it in place.
        for (int32_t line = entry->lineCount; line < height; ++line) {
            entry->lines.push_back(entry->format->blankField(entry->widest));
        }
    }
    std::string reference = element.isOK() ? element->ref().asPrintString() : std::string();
    for (int32_t line = 1; line < height; ++line) referenceTexts.push_back(reference);
    if (height > 0) referenceTexts.push_back(std::move(reference));
    return height;
}

void ZEKReport::discardPending() {
    for (auto& [number, entry] : columnEntries) entry->lines.clear();
    referenceTexts.clear();
    pendingLines = 0;
}

void ZEKReport::appendLines(ZEKVariable& dtext, int32_t count) const {
    // One line's room for them all: the STRING takes a copy.
    std::string display;
    for (int32_t line = 0; line < count; ++line) {
        display.clear();
        for (const auto& [number, entry] : columnEntries) {
            // A queue may be shorter than count; such a column adds nothing to the line, not even
            // blanks.
            if (static_cast<std::size_t>(line) < entry->lines.size()) {
                display += entry->lines[static_cast<std::size_t>(line)];
            }
        }
        zek_append_string(dtext, display);
    }
}

void ZEKReport::takeReferences(ZEKVariable* rtext, int32_t count) {
    for (int32_t line = 0; line < count && !referenceTexts.empty(); ++line) {
        if (rtext != nullptr) zek_append_string(*rtext, referenceTexts.front());
        referenceTexts.pop_front();
    }
}

void ZEKReport::initialise() {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::initialise");
    // The scan may move the table's key cursor; the zero positions below make the next page start
    // again from the first key.
    preScan();
    discardPending();
    linePosition = entryPosition = matchLines = matchEntries = 0;
}

void ZEKReport::evaluateTable() {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::evaluateTable");
    if (table == nullptr) return;
    table->evaluatePrimaryKey();
    preScan();
    table->sortTable();
    discardPending();
    linePosition = entryPosition = 0;
}

bool ZEKReport::firstKey(DB_Element& element) { return table != nullptr && table->firstKeyElement(element); }

bool ZEKReport::nextKey(DB_Element& element) { return table != nullptr && table->nextKeyElement(element); }

}  // namespace krv
