/*
 * Backs the macro language's TABLE class: small functions unpack script arguments and forward to a
 * ZEKTable, and zek_register_table binds them to their script names. A table takes its keys either
 * from its own copy of a collection or from keyList, and a non-null primaryKey decides which.
 * evaluate gathers the collection's results and then sorts the keys in place through sort_keys,
 * which tries plain numbers, then values, then ranks. Cells are worked out on request by
 * zek_cell_value. Walks over the keys share one cursor, so each starts with firstKeyElement and
 * must not be interleaved with another.
 */
#include "language/objects/reporting/table.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// The entries from index 1 to the number of entries present: an index
// without an entry is skipped, and entries past that number are not seen.
template <class Visit>
void for_each_entry(const ZEKVariable& array, Visit visit) {
    const int32_t count = array.numberOfElements();
    // With entries at 1, 2 and 5 the count is three: index 3 is tried and skipped, and the entry
    // at 5 is not reached.
    for (int32_t i = 1; i <= count; ++i) {
        if (const ZEKVariable* entry = array.element(i)) visit(*entry->resolve());
    }
}

// A null value adds no placeholder, so later values close up and an entry's index need not match
// its row or column.
void append_value(ZEKVariable& array, ZEKVariable* value) {
    if (value != nullptr) array.append(value);
}

ZEKVariable* new_array() { return zek_new_variable("ARRAY"); }

// The new object goes into argument 0, which is also the result; the script's own arguments start
// at index 1.
ZEKVariable* construct_table(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t /*count*/) {
    zek_store_object(*arguments[0], std::make_unique<ZEKTable>());
    return arguments[0];
}

// Mode is fixed at registration, one instance for each constructor signature. When an argument is
// lacking, the null return comes before anything is stored in argument 0.
template <int32_t Mode>
ZEKVariable* construct_table_from(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t /*count*/) {
    const ZEKVariable* columns = zek_array_argument(arguments, 2);
    if (arguments.size() < 3 || arguments[1] == nullptr || columns == nullptr) return nullptr;
    zek_store_object(*arguments[0], std::make_unique<ZEKTable>(Mode, *arguments[1]->resolve(), *columns));
    return arguments[0];
}

// When either object cannot be had, the table keeps the keys it had before.
ZEKVariable* set_primary_key(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    const ZEKCollection* collection = argument_object<ZEKCollection>(arguments, 1);
    if (table != nullptr && collection != nullptr) table->setPrimaryKey(*collection);
    return nullptr;
}

ZEKVariable* set_primary_key_array(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    const ZEKVariable* array = zek_array_argument(arguments, 1);
    if (table != nullptr && array != nullptr) table->setPrimaryKeyArray(*array);
    return nullptr;
}

// Error (2, 848) is raised only when replaceColumn reports an index past the last column; a failed
// argument conversion ends the call without it.
ZEKVariable* replace_column(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    const ZEKColumn* column = argument_object<ZEKColumn>(arguments, 2);
    int32_t index = 0;
    if (table != nullptr && column != nullptr && zek_integer_argument(arguments, 1, index) &&
        !table->replaceColumn(index, *column)) {
        zek_raise_error(2, 848, 1);
    }
    return nullptr;
}

ZEKVariable* add_column(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    const ZEKColumn* column = argument_object<ZEKColumn>(arguments, 1);
    if (table != nullptr && column != nullptr) table->appendColumn(*column);
    return nullptr;
}

ZEKVariable* set_columns(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    const ZEKVariable* array = zek_array_argument(arguments, 1);
    if (table != nullptr && array != nullptr) table->setColumns(*array);
    return nullptr;
}

ZEKVariable* evaluate_table(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKTable* table = class_object<ZEKTable>(self)) table->evaluate();
    return nullptr;
}

ZEKVariable* evaluate_primary_key(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKTable* table = class_object<ZEKTable>(self)) table->evaluatePrimaryKey();
    return nullptr;
}

ZEKVariable* get_primary_key(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    return table != nullptr ? table->getPrimaryKey() : nullptr;
}

ZEKVariable* get_columns(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKTable* table = class_object<ZEKTable>(self);
    return table != nullptr ? table->getColumns() : nullptr;
}

// The table is not const here because finding a row by number may move the shared cursor;
// row_by_element needs no walk and takes a const table.
ZEKVariable* row_by_number(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    int32_t index = 0;
    if (table == nullptr || !zek_integer_argument(arguments, 1, index)) return nullptr;
    return table->getRow(index);
}

ZEKVariable* row_by_element(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKTable* table = class_object<ZEKTable>(self);
    return table != nullptr ? table->getRow(zek_dbref_argument(arguments, 1)) : nullptr;
}

// The column comes before the row: CELL(2, 5) is the cell in column 2 of row 5.
ZEKVariable* cell_by_numbers(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    int32_t column = 0;
    int32_t row = 0;
    if (table == nullptr || !zek_integer_argument(arguments, 1, column) || !zek_integer_argument(arguments, 2, row)) {
        return nullptr;
    }
    return table->getCell(column, row);
}

ZEKVariable* cell_by_key(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKTable* table = class_object<ZEKTable>(self);
    std::string key;
    if (table == nullptr || !zek_string_argument(arguments, 1, key)) return nullptr;
    return table->getCell(key, zek_dbref_argument(arguments, 2));
}

ZEKVariable* column_by_number(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    int32_t index = 0;
    if (table == nullptr || !zek_integer_argument(arguments, 1, index)) return nullptr;
    return table->getColumn(index);
}

ZEKVariable* column_by_key(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTable* table = class_object<ZEKTable>(self);
    std::string key;
    if (table == nullptr || !zek_string_argument(arguments, 1, key)) return nullptr;
    return table->getColumn(key);
}

}  // namespace

// Evaluates the expression on each call and does not use cached values. A column without a cache
// counts as having no expression; where there is a cache, the code relies on its expression being
// set.
ZEKVariable* zek_cell_value(const ZEKColumn& column, const DB_Element& element) {
    if (column.cache == nullptr || !element.isOK()) return nullptr;
    const ZEKEvaluator* evaluator = column.cache->expression->evaluator();
    return evaluator != nullptr ? evaluator->evaluate(element) : nullptr;
}

// The trace is a named local so that it lasts until the end of the body; an unnamed temporary
// would be destroyed at once.
ZEKTable::ZEKTable() { const MTR_Entry trace(kActionsFlag, "ZEKTable::null constructor"); }

// Keys that do not fit the mode are passed over, which leaves both key sources empty and makes
// isSet false. A collection is copied, so the table owns the one it gathers and sorts.
ZEKTable::ZEKTable(int32_t mode, const ZEKVariable& keys, const ZEKVariable& columnArray) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::constructor");
    setColumns(columnArray);
    if (mode == kKeyArray && keys.typeCode() == zek_type::array) appendKeys(keys);
    if (mode == kCollection) {
        if (const auto* collection = dynamic_cast<const ZEKCollection*>(keys.getObject())) {
            primaryKey = std::make_unique<ZEKCollection>(*collection);
        }
    }
}

// The columns sit behind unique_ptr, so each is cloned by hand. The cursor position is copied too,
// so a walk over a key list can go on in the copy from the same place.
ZEKTable::ZEKTable(const ZEKTable& other)
    : ZEKBaseObject(),
      primaryKey(other.primaryKey != nullptr ? std::make_unique<ZEKCollection>(*other.primaryKey) : nullptr),
      keyList(other.keyList), nextKey(other.nextKey) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::copy constructor");
    for (const auto& column : other.columns) columns.push_back(std::make_unique<ZEKColumn>(*column));
}

ZEKTable::~ZEKTable() { const MTR_Entry trace(kActionsFlag, "ZEKTable::destructor"); }

// A table needs at least one column and a source of keys. With a collection the answer is the
// collection's own; a key list only has to be non-empty.
bool ZEKTable::isSet() const {
    if (columns.empty()) return false;
    return primaryKey != nullptr ? primaryKey->isSet() : !keyList.empty();
}

bool ZEKTable::isValid() const {
    if (columns.empty()) return false;
    return primaryKey != nullptr ? primaryKey->isValid() : !keyList.empty();
}

void ZEKTable::assign(const ZEKTable& source) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::assign");
    // Without this check, assigning a table to itself would clear the columns before the loop
    // below could copy them.
    if (&source == this) return;
    primaryKey = source.primaryKey != nullptr ? std::make_unique<ZEKCollection>(*source.primaryKey) : nullptr;
    columns.clear();
    for (const auto& column : source.columns) columns.push_back(std::make_unique<ZEKColumn>(*column));
    keyList = source.keyList;
    nextKey = source.nextKey;
}

// Adds to the keys already there, so a caller that wants to replace them clears keyList first.
void ZEKTable::appendKeys(const ZEKVariable& array) {
    for_each_entry(array, [&](const ZEKVariable& entry) { keyList.push_back(zek_element_of_dbref(entry)); });
}

// Dropping the key list keeps a single source of keys at a time, which every branch on primaryKey
// relies on.
void ZEKTable::setPrimaryKey(const ZEKCollection& collection) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::setPrimaryKey");
    keyList.clear();
    primaryKey = std::make_unique<ZEKCollection>(collection);
}

void ZEKTable::setPrimaryKeyArray(const ZEKVariable& array) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::setPrimaryKeyArray");
    // The collection has to go, since a non-null primaryKey would win over the list filled below.
    primaryKey.reset();
    keyList.clear();
    appendKeys(array);
    nextKey = 0;
}

bool ZEKTable::replaceColumn(int32_t index, const ZEKColumn& column) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::replaceColumn");
    // With three columns, index 4 fails, index 3 replaces columns[2], and index 0 returns true
    // with nothing changed. The column replaced is destroyed, so a pointer to it from findColumn
    // must not be kept across this call.
    if (index > static_cast<int32_t>(columns.size())) return false;
    if (index >= 1) columns[static_cast<std::size_t>(index - 1)] = std::make_unique<ZEKColumn>(column);
    return true;
}

void ZEKTable::appendColumn(const ZEKColumn& column) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::appendColumn");
    columns.push_back(std::make_unique<ZEKColumn>(column));
}

// Replaces the whole set. Entries that hold no ZEKColumn are skipped, so an array without a single
// column leaves the table empty and isSet false.
void ZEKTable::setColumns(const ZEKVariable& array) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::setColumns");
    columns.clear();
    for_each_entry(array, [&](const ZEKVariable& entry) {
        if (const auto* column = dynamic_cast<const ZEKColumn*>(entry.getObject())) appendColumn(*column);
    });
}

// Gathering has to come before sorting, because the sort reorders the collection's results in
// place. A key list needs no gathering and is only sorted.
void ZEKTable::evaluate() {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::evaluate");
    if (primaryKey != nullptr) primaryKey->initialise();
    sortTable();
}

void ZEKTable::evaluatePrimaryKey() {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::evaluatePrimaryKey");
    if (primaryKey != nullptr) primaryKey->initialise();
}

// Returns true on every path, also when there are no columns and so nothing to sort by.
bool ZEKTable::sortTable() {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::sortTable");
    if (columns.empty()) return true;
    if (primaryKey != nullptr) {
        sortCollection();
    } else {
        sortArray();
    }
    return true;
}

namespace {

// The positions ordered by their ranks, equal ranks keeping their order:
// what a stable sort gives, counted in one pass as ranks run from 0 to the
// number of distinct values.
void order_by_counting(std::vector<std::size_t>& order, const std::vector<int32_t>& ranks, bool ascending) {
    // max_element on an empty range returns the end, which must not be dereferenced.
    if (order.empty()) return;
    const int32_t top = *std::max_element(ranks.begin(), ranks.end());
    // Descending order mirrors the ranks: with a top rank of 2, ranks 0, 1 and 2 take slots 2, 1
    // and 0. Equal ranks still share a slot, so ties keep their order in both directions.
    const auto slot = [&](std::size_t at) {
        return static_cast<std::size_t>(ascending ? ranks[at] : top - ranks[at]);
    };
    // Two more than the top rank, because each count is stored one place after its slot; after the
    // running sum, starts[s] is the first free place of slot s.
    std::vector<std::size_t> starts(static_cast<std::size_t>(top) + 2, 0);
    for (const std::size_t at : order) ++starts[slot(at) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::size_t> ordered(order.size());
    // For ranks {1, 0, 1} and order {0, 1, 2}, ascending, the starts are {0, 1, 3}: position 0
    // goes to place 1, position 1 to place 0 and position 2 to place 2, giving {1, 0, 2}.
    for (const std::size_t at : order) ordered[starts[slot(at)]++] = at;
    order.swap(ordered);
}

// One pass per sorting column from the last to the first, so that the
// first sorting column decides and the later ones break its ties; the last
// column's pass need not keep equal keys in order, the others do. Each
// column first ranks the keys by its cached values, read once: the passes
// then reorder positions by those ranks and never look a value up.
void order_by_ranks(const std::vector<std::unique_ptr<ZEKColumn>>& columns, const std::vector<DB_Element>& given,
                    std::vector<std::size_t>& order, bool counting) {
    std::vector<int32_t> ranks;
    // Counts down with an unsigned index: the test comes before the decrement, so three columns
    // are visited as 2, 1, 0 and an empty set is not entered.
    for (std::size_t at = columns.size(); at-- > 0;) {
        const ZEKColumn& column = *columns[at];
        if (!column.sort) continue;
        column.ranks(given, ranks);
        const auto before = [&](std::size_t a, std::size_t b) {
            // Ranks are looked up by a key's position in given, not by its current place in order,
            // so they stay right while order is shuffled. Descending swaps the operands instead of
            // negating the result, which keeps the comparison strict.
            return column.ascending ? ranks[a] < ranks[b] : ranks[b] < ranks[a];
        };
        // This pass runs before the others, so there is no earlier order for it to keep. Later
        // passes must be stable, or they would undo what the previous ones settled.
        if (at + 1 == columns.size()) {
            std::sort(order.begin(), order.end(), before);
        } else if (counting) {
            order_by_counting(order, ranks, column.ascending);
        } else {
            std::stable_sort(order.begin(), order.end(), before);
        }
    }
}

// The keys' places in one sort by every sorting column at once, the first
// deciding, as numbers; their positions breaking ties keep equal keys in
// the given order, which the passes give too while the last column does
// not sort. Where it does, its unstable pass leaves keys equal in every
// sorting column in an order of its own: false then, as where a column's
// values are not numbers; the values read stay in the caches.
template <std::size_t Count>
bool order_at_once(const std::vector<std::vector<double>>& numbers, bool lastSorts, std::vector<std::size_t>& order) {
    // One key's values side by side with its position, so that comparing two keys touches only
    // their two rows.
    struct Row {
        std::array<double, Count> values;
        std::size_t at;
    };
    std::vector<Row> rows(order.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        for (std::size_t c = 0; c < Count; ++c) rows[at].values[c] = numbers[c][at];
        rows[at].at = at;
    }
    // Values (1, 5), (1, 3) and (0, 9) at positions 0, 1 and 2 come out as positions 2, 1, 0. The
    // position as last criterion makes the order total, so the unstable std::sort gives one
    // definite result.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        for (std::size_t c = 0; c < Count; ++c) {
            if (a.values[c] != b.values[c]) return a.values[c] < b.values[c];
        }
        return a.at < b.at;
    });
    if (lastSorts) {
        // Rows equal in every value are neighbours after the sort, so comparing each with the one
        // before finds any tie. order has not been written yet, so a false result leaves it as it
        // came.
        for (std::size_t at = 1; at < rows.size(); ++at) {
            if (rows[at - 1].values == rows[at].values) return false;
        }
    }
    for (std::size_t at = 0; at < rows.size(); ++at) order[at] = rows[at].at;
    return true;
}

// The sorting columns' values as numbers, read column by column from the
// last as the passes read them, turned so that each column ascends: a
// descending column's numbers negated. False where one is not a number.
bool sort_numbers(const std::vector<std::unique_ptr<ZEKColumn>>& columns, const std::vector<DB_Element>& given,
                  std::vector<std::vector<double>>& numbers) {
    for (std::size_t at = columns.size(); at-- > 0;) {
        const ZEKColumn& column = *columns[at];
        if (!column.sort) continue;
        std::vector<double> made;
        if (column.cache == nullptr || !column.cache->numbers(given, made)) return false;
        if (!column.ascending) {
            // Values 4 and 7 in a descending column become -4 and -7, so the ascending comparison
            // puts 7 first.
            for (double& number : made) number = -number;
        }
        // Columns are read from the last, so inserting at the front leaves numbers[0] as the first
        // sorting column, the one that decides.
        numbers.insert(numbers.begin(), std::move(made));
    }
    return true;
}

// Needs at least one column for back(), which sort_keys ensures by returning early when none
// sorts. The row width is a template argument, so one to four sorting columns are served; with
// more it returns false and the caller goes on to order_by_values.
bool order_by_numbers(const std::vector<std::unique_ptr<ZEKColumn>>& columns, const std::vector<DB_Element>& given,
                      std::vector<std::size_t>& order) {
    std::vector<std::vector<double>> numbers;
    if (!sort_numbers(columns, given, numbers)) return false;
    const bool lastSorts = columns.back()->sort;
    switch (numbers.size()) {
        case 1: return order_at_once<1>(numbers, lastSorts, order);
        case 2: return order_at_once<2>(numbers, lastSorts, order);
        case 3: return order_at_once<3>(numbers, lastSorts, order);
        case 4: return order_at_once<4>(numbers, lastSorts, order);
        default: return false;
    }
}

// The same passes, each one sort of (value, position) pairs: no sort to
// rank the values first. False where a column's values do not order
// strictly; order is then left part done, for the ranks to start again.
bool order_by_values(const std::vector<std::unique_ptr<ZEKColumn>>& columns, const std::vector<DB_Element>& given,
                     std::vector<std::size_t>& order) {
    for (std::size_t at = columns.size(); at-- > 0;) {
        const ZEKColumn& column = *columns[at];
        if (!column.sort) continue;
        // The last argument is true for every column but the last one, the same split by which
        // order_by_ranks chooses between a stable and an unstable pass.
        if (column.cache == nullptr ||
            !column.cache->orderBy(given, order, column.ascending, at + 1 != columns.size())) {
            return false;
        }
    }
    return true;
}

// Sorts positions rather than keys and moves the keys once at the end. Keys is the collection's
// results or keyList; it must allow indexing, and its size does not change.
template <class Keys>
void sort_keys(const std::vector<std::unique_ptr<ZEKColumn>>& columns, Keys& keys) {
    // The sorting columns' values of each key, read with one move to it.
    std::vector<ZEKCache*> sorting;
    for (const auto& column : columns) {
        if (column->sort) sorting.push_back(column->cache.get());
    }
    // Without a sorting column the keys stay in the order they were gathered.
    if (sorting.empty()) return;
    // A copy in the original order: positions refer to it throughout, and the final loop
    // overwrites keys while still reading from here.
    const std::vector<DB_Element> given(keys.begin(), keys.end());
    {
        // The inner block ends the read scope before any sorting starts.
        const ZEKRowReadScope rows(sorting);
        for (const DB_Element& key : given) zek_read_row(sorting, key);
    }
    std::vector<std::size_t> order(given.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const bool fast = zek_row_reads_on();
    // order_by_numbers leaves order untouched when it fails, so order_by_values can start from it
    // directly. order_by_values may stop after some passes, which is why the positions are reset
    // before ranking.
    if (!fast || (!order_by_numbers(columns, given, order) && !order_by_values(columns, given, order))) {
        std::iota(order.begin(), order.end(), std::size_t{0});
        order_by_ranks(columns, given, order, fast);
    }
    // order[at] names the key that belongs at this place: for keys A, B, C and order {2, 0, 1} the
    // result is C, A, B.
    for (std::size_t at = 0; at < order.size(); ++at) keys[at] = given[order[at]];
}

}  // namespace

// Needs a non-null primaryKey, which sortTable checks before choosing this branch.
void ZEKTable::sortCollection() {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::sortCollection");
    // The collection sorts only more than one result.
    if (primaryKey->results.size() > 1) sort_keys(columns, primaryKey->results);
}

void ZEKTable::sortArray() {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::sortArray");
    sort_keys(columns, keyList);
}

// Starts a walk from the collection's own cursor or from nextKey. On false the caller's element is
// unchanged.
bool ZEKTable::firstKeyElement(DB_Element& element) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::firstKeyElement");
    if (primaryKey != nullptr) {
        DB_Element first = primaryKey->firstElement();
        if (first.isNull()) return false;
        element = first;
        return true;
    }
    if (keyList.empty()) return false;
    element = keyList.front();
    nextKey = 0;
    return true;
}

// For a key list, nextKey is the index of the key last handed out, so it is advanced before
// reading. With three keys, firstKeyElement gives index 0, the next two calls give 1 and 2, and
// the third moves to 3 and returns false. Calling this without firstKeyElement on a fresh table
// would miss the first key.
bool ZEKTable::nextKeyElement(DB_Element& element) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::nextKeyElement");
    if (primaryKey != nullptr) {
        DB_Element next = primaryKey->nextElement();
        if (next.isNull()) return false;
        element = next;
        return true;
    }
    // Past the end the cursor stays put, so that it never wraps.
    if (static_cast<std::size_t>(nextKey) >= keyList.size()) return false;
    ++nextKey;
    if (static_cast<std::size_t>(nextKey) >= keyList.size()) return false;
    element = keyList[static_cast<std::size_t>(nextKey)];
    return true;
}

// Counts the same source that the cursor walks, so the bounds in keyAt fit both kinds of key.
std::size_t ZEKTable::keyCount() const {
    return primaryKey != nullptr ? primaryKey->results.size() : keyList.size();
}

bool ZEKTable::keyAt(int32_t row, DB_Element& element) {
    // Row 0 has to be refused here, since it would become index -1 below.
    if (row < 1 || static_cast<std::size_t>(row) > keyCount()) return false;
    if (primaryKey == nullptr) {
        element = keyList[static_cast<std::size_t>(row - 1)];
        return true;
    }
    // The collection's rows are counted along the shared cursor.
    if (!firstKeyElement(element)) return false;
    // Row 3 takes firstKeyElement and then two steps. This restarts the collection's cursor, so it
    // disturbs a walk already under way; the list branch above leaves nextKey alone.
    for (int32_t at = 1; at < row; ++at) {
        if (!nextKeyElement(element)) return false;
    }
    return true;
}

// Walks every key with the shared cursor and evaluates the column for each. Without a column the
// array stays empty. If the second of three rows has no value, entry 2 belongs to row 3.
ZEKVariable* ZEKTable::columnValues(const ZEKColumn* column) {
    ZEKVariable* array = new_array();
    if (array == nullptr || column == nullptr) return array;
    DB_Element key;
    for (bool more = firstKeyElement(key); more; more = nextKeyElement(key)) {
        append_value(*array, zek_cell_value(*column, key));
    }
    return array;
}

// An index outside the columns gives an empty array and raises no error, unlike getCell.
ZEKVariable* ZEKTable::getColumn(int32_t index) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getColumn(index)");
    const bool inside = index >= 1 && static_cast<std::size_t>(index) <= columns.size();
    return columnValues(inside ? columns[static_cast<std::size_t>(index - 1)].get() : nullptr);
}

ZEKVariable* ZEKTable::getColumn(std::string_view key) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getColumn(key)");
    return columnValues(findColumn(key));
}

ZEKVariable* ZEKTable::getRow(int32_t index) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getRow( index)");
    DB_Element key;
    if (!keyAt(index, key)) return new_array();
    return getRow(key);
}

// Reads no key and moves no cursor, so the element need not be one of the table's keys.
ZEKVariable* ZEKTable::getRow(const DB_Element& element) const {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getRow( dbref)");
    ZEKVariable* array = new_array();
    if (array == nullptr || !element.isOK()) return array;
    for (const auto& column : columns) append_value(*array, zek_cell_value(*column, element));
    return array;
}

ZEKVariable* ZEKTable::getCell(int32_t column, int32_t row) {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getCell(column, row)");
    DB_Element key;
    // The column is tested first, so a wrong column number is refused before keyAt can move the
    // cursor.
    if (column < 1 || static_cast<std::size_t>(column) > columns.size() || !keyAt(row, key)) {
        zek_raise_error(2, 847, 1);
        return nullptr;
    }
    return zek_cell_value(*columns[static_cast<std::size_t>(column - 1)], key);
}

// An unknown column key gives null without raising an error, unlike the lookup by numbers.
ZEKVariable* ZEKTable::getCell(std::string_view key, const DB_Element& element) const {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getCell(key, dbref)");
    const ZEKColumn* column = findColumn(key);
    return column != nullptr ? zek_cell_value(*column, element) : nullptr;
}

ZEKVariable* ZEKTable::getColumns() const {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getColumns");
    ZEKVariable* array = new_array();
    if (array == nullptr) return nullptr;
    for (const auto& column : columns) {
        ZEKVariable* value = zek_new_variable("COLUMN");
        if (value == nullptr) continue;
        // The script gets copies, so changing a column from this array does not change the table.
        zek_store_object(*value, std::make_unique<ZEKColumn>(*column));
        array->append(value);
    }
    return array;
}

ZEKVariable* ZEKTable::getPrimaryKey() {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::getPrimaryKey");
    // The collection hands out its results gathered afresh, in its own
    // order: its RESULTS.
    if (primaryKey != nullptr) {
        // The size is read only after gathering, so that getNext is asked for all the fresh
        // results.
        primaryKey->initialise();
        return primaryKey->getNext(static_cast<int32_t>(primaryKey->results.size()));
    }
    ZEKVariable* array = new_array();
    if (array == nullptr) return nullptr;
    for (const DB_Element& key : keyList) append_value(*array, zek_dbref_result(key));
    return array;
}

// Where several columns have the same key, the first wins. The table keeps ownership, so the
// pointer is good only until that column is replaced or the columns are cleared.
ZEKColumn* ZEKTable::findColumn(std::string_view key) const {
    const MTR_Entry trace(kActionsFlag, "ZEKTable::findColumn");
    for (const auto& column : columns) {
        if (column->key == key) return column.get();
    }
    return nullptr;
}

void ZEKTable::dump() const {
    console_error_line("TABLE");
    if (primaryKey != nullptr) {
        console_error_line("primary key set ");
    } else {
        console_error_line("No primaryKey ");
        console_error_line("Key list of size " + std::to_string(keyList.size()));
    }
    console_error_line("next key is " + std::to_string(nextKey));
    console_error_line("No of columns " + std::to_string(columns.size()));
}

// A script name may appear several times with different argument types, each bound to its own
// function. The types listed describe the arguments from index 1 on. The array size must be raised
// with each added row, or the initialiser no longer compiles.
void zek_register_table() {
    const std::array<ClassMethod, 20> methods{{
        {"TABLE", construct_table, {}},
        {"TABLE", construct_table_from<ZEKTable::kKeyArray>, {"ARRAY", "ARRAY"}},
        {"TABLE", construct_table_from<ZEKTable::kCollection>, {"COLLECTION", "ARRAY"}},
        {"ASSIGN", assign_class_object<ZEKTable>, {"TABLE"}},
        {"VALID", class_object_valid, {}},
        {"PRIMARYKEY", set_primary_key, {"COLLECTION"}},
        {"PRIMARYKEY", set_primary_key_array, {"ARRAY"}},
        {"COLUMN", replace_column, {"REAL", "COLUMN"}},
        {"ADDCOLUMN", add_column, {"COLUMN"}},
        {"COLUMNS", set_columns, {"ARRAY"}},
        {"EVALUATE", evaluate_table, {}},
        {"EVALUATEPRIMARYKEY", evaluate_primary_key, {}},
        {"PRIMARYKEY", get_primary_key, {}},
        {"COLUMNS", get_columns, {}},
        {"ROW", row_by_number, {"REAL"}},
        {"CELL", cell_by_numbers, {"REAL", "REAL"}},
        {"COLUMN", column_by_number, {"REAL"}},
        {"COLUMN", column_by_key, {"STRING"}},
        {"ROW", row_by_element, {"DBREF"}},
        {"CELL", cell_by_key, {"STRING", "DBREF"}},
    }};
    zek_register_class("TABLE", destroy_class_object, methods);
}

}  // namespace krv
