/*
 * Backs the macro class COLUMN: handler functions turn macro calls into changes to or answers from
 * a ZEKColumn, and zek_register_column ties them to their macro names. The column holds its
 * expression inside the cache, so replacing the cache replaces the expression, and comparing,
 * ranking and formatting all go through it. Formats are passed on to the current cache and not
 * kept in the column, so they have to be given again after the cache is replaced. A column without
 * a cache is a legal state: comparing and formatting answer false, ranks are 0 and format setters
 * do nothing.
 */
#include "language/objects/reporting/column.h"

#include <array>

#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// An unset or missing BOOLEAN counts as false.
bool boolean_argument(ClassArguments arguments, std::size_t index) {
    if (index >= arguments.size() || arguments[index] == nullptr) return false;
    const ZEKVariable* flag = arguments[index]->resolve();
    return flag->typeCode() == zek_type::boolean && flag->isSet() && flag->boolValue();
}

// arguments[0] is the result slot, so the form with expression, two BOOLEANs and key has a count
// of 5. Below that the later entries are not touched and an empty column is stored.
ZEKVariable* construct_column(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t count) {
    if (count < 5) {
        zek_store_object(*arguments[0], std::make_unique<ZEKColumn>());
        return arguments[0];
    }
    std::string key;
    zek_string_argument(arguments, 4, key);
    zek_store_object(*arguments[0],
                     std::make_unique<ZEKColumn>(argument_object<ZEKExpression>(arguments, 1),
                                                 boolean_argument(arguments, 2), boolean_argument(arguments, 3),
                                                 std::move(key)));
    return arguments[0];
}

ZEKVariable* set_key(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKColumn* column = class_object<ZEKColumn>(self);
    // Read into a local first, so an argument that cannot be read as text leaves the old key in
    // place.
    std::string key;
    if (column != nullptr && zek_string_argument(arguments, 1, key)) column->key = std::move(key);
    return nullptr;
}

ZEKVariable* set_expression(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    if (ZEKColumn* column = class_object<ZEKColumn>(self)) {
        column->setExpression(argument_object<ZEKExpression>(arguments, 1));
    }
    return nullptr;
}

// SORT, NOSORT, ASCENDING and DESCENDING: the sort flag, and the direction
// for the last two only.
template <bool Sort, int Direction>
ZEKVariable* set_sorting(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    ZEKColumn* column = class_object<ZEKColumn>(self);
    if (column == nullptr) return nullptr;
    column->sort = Sort;
    // Direction 0 keeps the direction set earlier: DESCENDING, then NOSORT, then SORT sorts
    // descending again.
    if constexpr (Direction != 0) column->ascending = Direction > 0;
    return nullptr;
}

ZEKVariable* get_key(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumn* column = class_object<ZEKColumn>(self);
    return column != nullptr ? zek_string_result(column->key) : nullptr;
}

ZEKVariable* get_expression(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumn* column = class_object<ZEKColumn>(self);
    if (column == nullptr) return nullptr;
    ZEKVariable* result = zek_new_variable("EXPRESSION");
    // The macro gets a new expression object copied from the cache's. Without a cache the variable
    // comes back with no expression stored in it.
    if (result != nullptr && column->cache != nullptr) {
        zek_store_object(*result, std::make_unique<ZEKExpression>(*column->cache->expression));
    }
    return result;
}

ZEKVariable* is_sorted(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumn* column = class_object<ZEKColumn>(self);
    return column != nullptr ? zek_boolean_result(column->sort) : nullptr;
}

ZEKVariable* sort_type(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKColumn* column = class_object<ZEKColumn>(self);
    if (column == nullptr) return nullptr;
    // The direction is kept while sorting is off, so the flag has to be tested first; otherwise a
    // NOSORT column would still report a direction.
    if (!column->sort) return zek_string_result("OFF");
    return zek_string_result(column->ascending ? "ASCENDING" : "DESCENDING");
}

}  // namespace

ZEKColumn::ZEKColumn() { const MTR_Entry trace(kActionsFlag, "ZEKCOLUMN::null constructor"); }

ZEKColumn::ZEKColumn(const ZEKExpression* expression, bool sorted, bool up, std::string name)
    : key(std::move(name)), sort(sorted), ascending(up) {
    const MTR_Entry trace(kActionsFlag, "ZEKCOLUMN::constructor");
    setExpression(expression);
}

// The cache is owned through a unique_ptr, so the copy gets a clone of its own; a null cache stays
// null.
ZEKColumn::ZEKColumn(const ZEKColumn& other)
    : ZEKBaseObject(), key(other.key), sort(other.sort), ascending(other.ascending),
      cache(other.cache != nullptr ? other.cache->clone() : nullptr), dateColumn(other.dateColumn) {
    const MTR_Entry trace(kActionsFlag, "ZEKCOLUMN::copy constructor");
}

ZEKColumn::~ZEKColumn() { const MTR_Entry trace(kActionsFlag, "ZEKCOLUMN::destructor"); }

void ZEKColumn::assign(const ZEKColumn& source) {
    const MTR_Entry trace(kActionsFlag, "ZEKCOLUMN::assign");
    // Self-assignment stops here, which spares a needless clone of the cache.
    if (&source == this) return;
    key = source.key;
    sort = source.sort;
    ascending = source.ascending;
    dateColumn = source.dateColumn;
    cache = source.cache != nullptr ? source.cache->clone() : nullptr;
}

// The old cache goes with its computed values, and the new one is built from the expression alone.
// If none can be made the column counts as unset, because isSet needs a cache.
void ZEKColumn::setExpression(const ZEKExpression* expression) { cache = zek_make_cache(expression); }

bool ZEKColumn::compare(const DB_Element& a, const DB_Element& b) const {
    if (cache == nullptr) return false;
    // Descending swaps the arguments instead of negating the answer: negation would put two equal
    // values each before the other, which a sort order must not do. With values 3 and 5
    // descending, compare(5, 3) asks less(3, 5) and is true.
    return ascending ? cache->less(a, b) : cache->less(b, a);
}

// The direction is not applied here, so a caller that needs descending order has to reverse the
// ranks itself.
void ZEKColumn::ranks(const std::vector<DB_Element>& keys, std::vector<int32_t>& ranked) const {
    if (cache == nullptr) {
        ranked.assign(keys.size(), 0);
        return;
    }
    cache->ranks(keys, ranked);
}

void ZEKColumn::useDateCache() {
    dateColumn = true;
    // The new cache is built from the old one's expression before the assignment destroys the old
    // one.
    if (cache != nullptr) cache = std::make_unique<ZEKDateCache>(*cache->expression);
}

bool ZEKColumn::format(const DB_Element& element, std::string& text) const {
    // Without a cache the text is left as it was.
    return cache != nullptr && cache->format(element, text);
}

void ZEKColumn::clearCache() {
    if (cache != nullptr) cache->clear();
}

void ZEKColumn::setFormat(const ZEKVariable* formatVariable) {
    if (cache != nullptr) cache->setFormat(formatVariable);
}

void ZEKColumn::setDateFormat(const ZEKDateFormat* dateFormat) {
    if (cache != nullptr) cache->setDateFormat(dateFormat);
}

void zek_register_column() {
    // KEY and EXPRESSION appear twice: with an argument they set, without one they answer. The
    // array size has to match the entries, since a larger one would hand blank entries to the
    // registration.
    const std::array<ClassMethod, 14> methods{{
        {"COLUMN", construct_column, {}},
        {"COLUMN", construct_column, {"EXPRESSION", "BOOLEAN", "BOOLEAN", "STRING"}},
        {"ASSIGN", assign_class_object<ZEKColumn>, {"COLUMN"}},
        {"VALID", class_object_valid, {}},
        {"KEY", set_key, {"STRING"}},
        {"EXPRESSION", set_expression, {"EXPRESSION"}},
        {"SORT", set_sorting<true, 0>, {}},
        {"NOSORT", set_sorting<false, 0>, {}},
        {"ASCENDING", set_sorting<true, 1>, {}},
        {"DESCENDING", set_sorting<true, -1>, {}},
        {"KEY", get_key, {}},
        {"EXPRESSION", get_expression, {}},
        {"ISSORTED", is_sorted, {}},
        {"SORTTYPE", sort_type, {}},
    }};
    zek_register_class("COLUMN", destroy_class_object, methods);
}

}  // namespace krv
