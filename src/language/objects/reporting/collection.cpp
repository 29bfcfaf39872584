/*
 * Gathers database elements by walking from each scope element, narrowed by types and filter, and
 * hands them to macros as arrays of DBREFs. The callbacks change scope, types and filter, but the
 * results stay as they were until initialise runs again. That call rebuilds the results and sets
 * index to 0, from where getNext hands out portions. Sorting reorders the results in place, so it
 * belongs after the gathering, which replaces them. firstElement and nextElement walk the same
 * results by a separate cursor, so they do not disturb a reading by index.
 */
#include "language/objects/reporting/collection.h"

#include <algorithm>
#include <array>
#include <string>

#include "database/dictionary/element_types.h"
#include "database/objects/db_expression.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_iterator_creator.h"
#include "database/objects/db_utils.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "language/macro/calls/code_starts.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "language/objects/reporting/element_sort.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

ZEKVariable* collection_scope_of(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    // SCOPE replaces and ADDSCOPE adds. The old scope goes before the argument is looked at, so a
    // null element raises the error of addScope and also leaves the scope empty.
    collection->scope.clear();
    collection->addScope(zek_dbref_argument(arguments, 1));
    return nullptr;
}

ZEKVariable* collection_scope_array(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    collection->scope.clear();
    // Without an array the scope stays empty, unlike APPENDSCOPE, which then leaves it unchanged.
    if (const ZEKVariable* array = zek_array_argument(arguments, 1)) collection->appendScope(*array);
    return nullptr;
}

ZEKVariable* collection_scope_collection(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    collection->scope.clear();
    ZEKCollection* other = argument_object<ZEKCollection>(arguments, 1);
    if (other == nullptr) return nullptr;
    // The other collection is gathered afresh, which also sets its index to 0: a macro halfway
    // through reading it with NEXT starts over. Its results are copied in as roots, so later
    // changes to it do not reach this scope.
    other->evaluate();
    collection->scope.insert(collection->scope.end(), other->results.begin(), other->results.end());
    return nullptr;
}

ZEKVariable* collection_add_scope(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    if (ZEKCollection* collection = class_object<ZEKCollection>(self)) {
        collection->addScope(zek_dbref_argument(arguments, 1));
    }
    return nullptr;
}

ZEKVariable* collection_append_scope(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    const ZEKVariable* array = zek_array_argument(arguments, 1);
    if (collection != nullptr && array != nullptr) collection->appendScope(*array);
    return nullptr;
}

ZEKVariable* collection_set_scan_scope(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr || arguments.size() < 2 || arguments[1] == nullptr) return nullptr;
    const ZEKVariable* flag = arguments[1]->resolve();
    // Anything but a set BOOLEAN leaves the earlier flag in place.
    if (flag->typeCode() == zek_type::boolean && flag->isSet()) collection->scanScope = flag->boolValue();
    return nullptr;
}

ZEKVariable* collection_clear_scope(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKCollection* collection = class_object<ZEKCollection>(self)) collection->scope.clear();
    return nullptr;
}

ZEKVariable* collection_set_filter(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    if (ZEKCollection* collection = class_object<ZEKCollection>(self)) {
        // argument_object gives null when the argument holds no expression, and setFilter takes
        // null as removal, so such an argument clears the filter.
        collection->setFilter(argument_object<ZEKExpression>(arguments, 1));
    }
    return nullptr;
}

ZEKVariable* collection_clear_filter(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKCollection* collection = class_object<ZEKCollection>(self)) collection->setFilter(nullptr);
    return nullptr;
}

ZEKVariable* collection_type(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    // The list is emptied first, so a missing string or a name that names no type leaves the
    // collection without types.
    collection->types.clear();
    std::string name;
    if (zek_string_argument(arguments, 1, name)) collection->addType(zek_upper_case(name));
    return nullptr;
}

ZEKVariable* collection_add_type(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    std::string name;
    if (collection != nullptr && zek_string_argument(arguments, 1, name)) collection->addType(zek_upper_case(name));
    return nullptr;
}

// Each STRING entry's text as it stands; other and missing entries skipped.
void append_types(ZEKCollection& collection, const ZEKVariable& array) {
    // Macro arrays count from 1 and may have gaps, so the loop runs up to and including the
    // highest index and tests each entry for null.
    const int32_t last = array.highestIndex();
    for (int32_t i = 1; i <= last; ++i) {
        const ZEKVariable* entry = array.element(i);
        if (entry == nullptr) continue;
        entry = entry->resolve();
        if (entry->typeCode() == zek_type::string && entry->isSet()) collection.addType(entry->stringValue());
    }
}

ZEKVariable* collection_types(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    collection->types.clear();
    if (const ZEKVariable* array = zek_array_argument(arguments, 1)) append_types(*collection, *array);
    return nullptr;
}

ZEKVariable* collection_append_types(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    const ZEKVariable* array = zek_array_argument(arguments, 1);
    if (collection != nullptr && array != nullptr) append_types(*collection, *array);
    return nullptr;
}

ZEKVariable* collection_clear_types(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKCollection* collection = class_object<ZEKCollection>(self)) collection->types.clear();
    return nullptr;
}

ZEKVariable* collection_initialise(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKCollection* collection = class_object<ZEKCollection>(self)) collection->initialise();
    return nullptr;
}

ZEKVariable* collection_filter(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    ZEKVariable* result = zek_new_variable("EXPRESSION");
    if (result != nullptr && collection->filter != nullptr) {
        // The result gets its own copy, because a variable owns the object it holds; handing out
        // the collection's filter would have it deleted twice. Without a filter the EXPRESSION is
        // returned holding no object.
        zek_store_object(*result, std::make_unique<ZEKExpression>(*collection->filter));
    }
    return result;
}

ZEKVariable* collection_scope(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    ZEKVariable* array = zek_new_variable("ARRAY");
    if (array == nullptr) return nullptr;
    for (const DB_Element& element : collection->scope) {
        if (ZEKVariable* dbref = zek_dbref_result(element)) array->append(dbref);
    }
    return array;
}

ZEKVariable* collection_type_names(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    ZEKVariable* array = zek_new_variable("ARRAY");
    if (array == nullptr) return nullptr;
    for (const DB_Noun* type : collection->types) zek_append_string(*array, type->hashName());
    return array;
}

ZEKVariable* collection_results(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    if (collection == nullptr) return nullptr;
    // RESULTS always gathers anew. With index back at 0, asking for as many as there are gives the
    // whole list and leaves index at its end: after 7 results index is 7, and a following NEXT
    // gives an empty array.
    collection->initialise();
    return collection->getNext(static_cast<int32_t>(collection->results.size()));
}

ZEKVariable* collection_next(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKCollection* collection = class_object<ZEKCollection>(self);
    int32_t n = 0;
    // Without a set REAL there is no result at all, rather than an empty array, and index does not
    // move.
    if (collection == nullptr || !zek_integer_argument(arguments, 1, n)) return nullptr;
    return collection->getNext(n);
}

ZEKVariable* collection_index(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKCollection* collection = class_object<ZEKCollection>(self);
    // The position counted from 0 of the next result to hand out: 3 after a first NEXT of 3 from a
    // longer list.
    return collection != nullptr ? zek_real_result(collection->index) : nullptr;
}

ZEKVariable* collection_size(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKCollection* collection = class_object<ZEKCollection>(self);
    // Counts what the last gathering left and does not gather itself, so a new collection answers
    // 0 whatever its scope.
    return collection != nullptr ? zek_real_result(static_cast<double>(collection->results.size())) : nullptr;
}

ZEKVariable* collection_scan_scope(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKCollection* collection = class_object<ZEKCollection>(self);
    return collection != nullptr ? zek_boolean_result(collection->scanScope) : nullptr;
}

}  // namespace

ZEKCollection::ZEKCollection() { const MTR_Entry trace(kActionsFlag, "ZEKCollection::null constructor"); }

// The filter is copied in depth, since each collection deletes its own. The results and index come
// along, so NEXT on the copy continues where the source stood without a new gathering.
ZEKCollection::ZEKCollection(const ZEKCollection& other)
    : ZEKBaseObject(), filter(other.filter != nullptr ? std::make_unique<ZEKExpression>(*other.filter) : nullptr),
      results(other.results), scope(other.scope), types(other.types), index(other.index),
      scanScope(other.scanScope) {
    const MTR_Entry trace(kActionsFlag, "ZEKCollection::copy constructor\n");
}

ZEKCollection::~ZEKCollection() { const MTR_Entry trace(kActionsFlag, "ZEKCollection::destructor"); }

// A scope or a type alone is enough; the filter is asked only when both lists are empty. isValid
// differs just in the question it puts to the filter.
bool ZEKCollection::isSet() const {
    return !scope.empty() || !types.empty() || (filter != nullptr && filter->isSet());
}

bool ZEKCollection::isValid() const {
    return !scope.empty() || !types.empty() || (filter != nullptr && filter->isValid());
}

void ZEKCollection::assign(const ZEKCollection& source) {
    const MTR_Entry trace(kActionsFlag, "ZEKCollection::assign");
    if (&source == this) return;
    filter = source.filter != nullptr ? std::make_unique<ZEKExpression>(*source.filter) : nullptr;
    // index is taken over but cursor is not: it keeps its old position until firstElement sets it
    // back.
    index = source.index;
    scope = source.scope;
    results = source.results;
    types = source.types;
    scanScope = source.scanScope;
}

void ZEKCollection::setFilter(const ZEKExpression* expression) {
    // The copy is made before the old filter is released, so passing the collection's own filter
    // works too.
    filter = expression != nullptr ? std::make_unique<ZEKExpression>(*expression) : nullptr;
}

void ZEKCollection::addType(const std::string& name) {
    const DB_Noun* type = nullptr;
    // An unknown name is dropped without an error. If no name in a list is known, types stays
    // empty and the walk is not narrowed by type.
    if (DB_Noun::findNoun(name, type) && type != nullptr) types.push_back(type);
}

void ZEKCollection::addScope(const DB_Element& element) {
    if (element.isNull()) {
        zek_raise_error(2, 849, 1);
        return;
    }
    // The same element may be added twice; the repeated finds are removed when the results are
    // gathered.
    scope.push_back(element);
}

void ZEKCollection::appendScope(const ZEKVariable& array) {
    // Bad entries are only noted and the loop goes on, so the good ones are still added and the
    // error comes once. With a DBREF, a gap, a STRING and a DBREF, entries 1 and 4 are taken and
    // one error is raised.
    bool bad = false;
    const int32_t last = array.highestIndex();
    for (int32_t i = 1; i <= last; ++i) {
        const ZEKVariable* entry = array.element(i);
        if (entry == nullptr) {
            bad = true;
            continue;
        }
        entry = entry->resolve();
        if (zek_upper_case(entry->typeName()) != "DBREF") {
            bad = true;
            continue;
        }
        // A DBREF that leads to no element is skipped without counting as bad, so it raises no
        // error here, unlike in addScope.
        if (DB_Element element = zek_element_of_dbref(*entry); !element.isNull()) scope.push_back(element);
    }
    if (bad) zek_raise_error(2, 843, 1);
}

void ZEKCollection::initialise() {
    const MTR_Entry trace(kActionsFlag, "ZEKCollection::initialise");
    // Set back before the checks, so a reading starts over even when the gathering ends early.
    index = 0;
    if (scope.empty()) {
        // The filter's mere presence is tested, not whether it is set. On this error the earlier
        // results are kept.
        if (types.empty() && filter == nullptr) {
            zek_raise_error(2, 556, 1);
            return;
        }
        // With no database of the default type there is no world: the scope
        // stays empty and nothing is gathered.
        DB_MDB* mdb = DB_MDB::instance();
        const DB_DB* database = mdb != nullptr ? mdb->first(mdb->defaultType()) : nullptr;
        if (database == nullptr) {
            results.clear();
            return;
        }
        // The world stays in the scope after the gathering: SCOPE then reports it, later
        // gatherings start from it, and an ADDSCOPE adds to it. Only clearing or replacing the
        // scope takes it out.
        scope.push_back(database->getWorld());
    }
    // The scope has at least one element here, so front is valid. The first element only serves to
    // set up the creator; the loop below resets the iterator to each root in turn.
    DB_IteratorCreator creator(scope.front());
    if (!types.empty()) creator.setTypes(types);
    // A filter that gives no database expression, or one with fewer than two entries, is not
    // passed on, and the walk is then narrowed by types alone.
    if (DB_Expression expression; filter != nullptr && filter->dbExpression(expression)) {
        if (expression.asVector().size() > 1) creator.setExpression(expression);
    }
    DB_Iterator iterator = creator.getIterator();
    std::vector<DB_Element> walked;
    for (const DB_Element& root : scope) {
        iterator.reset(root);
        // The root itself is a candidate too, not just the elements below it.
        for (iterator.firstIncludeRoot(); !iterator.isDone(); iterator.next()) walked.push_back(*iterator);
    }
    results.clear();
    // Scope elements can overlap. If one root lies below another, its elements are walked twice,
    // so all walks are collected first and the repeats removed across the whole list.
    DB_Utils::removeDuplicates(walked, results);
}

void ZEKCollection::evaluate() {
    const MTR_Entry trace(kActionsFlag, "ZEKCollection::evaluate");
    initialise();
}

ZEKVariable* ZEKCollection::getNext(int32_t n) {
    const MTR_Entry trace(kActionsFlag, "ZEKCollection::getNext");
    ZEKVariable* array = zek_new_variable("ARRAY");
    // A sum past the results, or below 0, ends at the last result.
    const auto sum = static_cast<uint32_t>(index) + static_cast<uint32_t>(n);
    const auto end = std::min<uint32_t>(sum, static_cast<uint32_t>(results.size()));
    // index is a public member, so a negative value is raised to 0 before it is used as a
    // position.
    for (uint32_t at = static_cast<uint32_t>(std::max(index, 0)); at < end; ++at) {
        ZEKVariable* dbref = zek_dbref_result(results[at]);
        if (array != nullptr && dbref != nullptr) array->append(dbref);
    }
    // Moves on even when no array could be made, so those results are passed over.
    index = static_cast<int32_t>(end);
    return array;
}

// Neither sort touches index or cursor. Sorting halfway through a reading therefore changes which
// elements come next, and some may be given twice or not at all.
void ZEKCollection::fastSort(const Before& before) {
    const MTR_Entry trace(kActionsFlag, "ZEKCollection::fastSort");
    if (results.size() > 1) {
        zek_fast_sort(results, before);
    }
}

void ZEKCollection::stableSort(const Before& before) {
    const MTR_Entry trace(kActionsFlag, "ZEKCollection::stableSort");
    if (results.size() > 1) {
        zek_stable_sort(results, before);
    }
}

DB_Element ZEKCollection::firstElement() {
    cursor = 0;
    return nextElement();
}

DB_Element ZEKCollection::nextElement() {
    // The cursor stays at the end, so further calls keep giving the null element until
    // firstElement starts a new walk. The test also covers results that have become fewer since
    // the last call.
    if (cursor >= results.size()) return DB_Element();
    return results[cursor++];
}

void ZEKCollection::dump() const {
    console_error_line("   COLLECTION");
    console_error_line(filter != nullptr ? "    Has a filter expression" : "    No filter expression");
    console_error_line("    current index = " + std::to_string(index));
    console_error_line("    Size of element list " + std::to_string(results.size()));
    console_error_line("    Size of scope list " + std::to_string(scope.size()));
    console_error_line("    Size of type list " + std::to_string(types.size()));
}

void ZEKCollection::dumpElements() const {
    for (std::size_t i = 0; i < results.size(); ++i) {
        const DB_Ref& reference = results[i]->ref();
        // Numbered from 1, as the macro arrays are, while the vector counts from 0.
        console_error_line(" DB_Element [" + std::to_string(i + 1) + "] = " + std::to_string(reference[0]) + ',' +
                           std::to_string(reference[1]));
    }
}

void zek_register_collection() {
    // A name may appear in several rows that differ in their arguments: SCOPE with one argument
    // sets the scope, and without any returns it. The array size must match the rows, since a
    // larger one would add rows with an empty name and a null callback.
    const std::array<ClassMethod, 26> methods{{
        {"COLLECTION", construct_class_object<ZEKCollection>, {}},
        {"ASSIGN", assign_class_object<ZEKCollection>, {"COLLECTION"}},
        {"VALID", class_object_valid, {}},
        {"SCOPE", collection_scope_of, {"DBREF"}},
        {"SCOPE", collection_scope_array, {"ARRAY"}},
        {"SCOPE", collection_scope_collection, {"COLLECTION"}},
        {"ADDSCOPE", collection_add_scope, {"DBREF"}},
        {"APPENDSCOPE", collection_append_scope, {"ARRAY"}},
        {"SCANSCOPE", collection_set_scan_scope, {"BOOLEAN"}},
        {"CLEARSCOPE", collection_clear_scope, {}},
        {"FILTER", collection_set_filter, {"EXPRESSION"}},
        {"CLEARFILTER", collection_clear_filter, {}},
        {"TYPE", collection_type, {"STRING"}},
        {"ADDTYPE", collection_add_type, {"STRING"}},
        {"TYPES", collection_types, {"ARRAY"}},
        {"APPENDTYPES", collection_append_types, {"ARRAY"}},
        {"CLEARTYPES", collection_clear_types, {}},
        {"INITIALISE", collection_initialise, {}},
        {"FILTER", collection_filter, {}},
        {"SCOPE", collection_scope, {}},
        {"TYPES", collection_type_names, {}},
        {"RESULTS", collection_results, {}},
        {"NEXT", collection_next, {"REAL"}},
        {"INDEX", collection_index, {}},
        {"SIZE", collection_size, {}},
        {"SCANSCOPE", collection_scan_scope, {}},
    }};
    // No members are passed, so the state is reached through the methods alone.
    zek_register_class("COLLECTION", destroy_class_object, methods);
}

}  // namespace krv
