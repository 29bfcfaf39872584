// The methods of REPORT. Each reading method has a form with one result
// array (display texts) and one with two (display and reference texts),
// bound to one callback that tells them apart by the number of arguments.
#include <array>
#include <string>

#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "language/objects/reporting/report.h"

namespace krv {
namespace {

// The result arrays from the argument at first on: display texts, then
// reference texts when the form has them.
struct ResultArrays {
    ZEKVariable* dtext = nullptr;
    // Null in the one-array forms, which tells the reading methods to drop the reference texts.
    ZEKVariable* rtext = nullptr;
};

// Reads the arrays from position first on. With first = 1, arguments of size 2 give only dtext and
// size 3 demands rtext as well. False means the call is to be rejected; dtext may have been filled
// in even then.
bool result_arrays(ClassArguments arguments, std::size_t first, ResultArrays& arrays) {
    const auto array_at = [&](std::size_t index) -> ZEKVariable* {
        if (index >= arguments.size() || arguments[index] == nullptr) return nullptr;
        ZEKVariable* array = arguments[index]->resolve();
        return array->typeCode() == zek_type::array ? array : nullptr;
    };
    arrays.dtext = array_at(first);
    if (arguments.size() > first + 1) {
        arrays.rtext = array_at(first + 1);
        // A second argument that is no array fails the whole call; it is not treated as the
        // one-array form.
        if (arrays.rtext == nullptr) return false;
    }
    return arrays.dtext != nullptr;
}

// Argument 0 is the variable that receives the new object, and the parameters start at 1. Without
// a usable table the report is still made, as an empty one.
ZEKVariable* construct_report_on(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t /*count*/) {
    const ZEKTable* table = argument_object<ZEKTable>(arguments, 1);
    zek_store_object(*arguments[0], table != nullptr ? std::make_unique<ZEKReport>(*table)
                                                     : std::make_unique<ZEKReport>());
    return arguments[0];
}

ZEKVariable* set_table(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    const ZEKTable* table = argument_object<ZEKTable>(arguments, 1);
    if (report != nullptr && table != nullptr) report->setTable(*table);
    return nullptr;
}

ZEKVariable* add_report_column(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    const ZEKColumnFormat* format = argument_object<ZEKColumnFormat>(arguments, 2);
    std::string key;
    std::string heading;
    // The parameters are key, format and heading at 1, 2 and 3. They are read before addColumn
    // runs, so a bad one adds no half-filled column.
    if (report != nullptr && format != nullptr && zek_string_argument(arguments, 1, key) &&
        zek_string_argument(arguments, 3, heading)) {
        report->addColumn(std::move(key), *format, std::move(heading));
    }
    return nullptr;
}

// Takes the member function as a template argument, so a parameterless step becomes a plain
// function with the callback's signature. Such steps have no value to answer, hence null.
template <void (ZEKReport::*Step)()>
ZEKVariable* report_step(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (ZEKReport* report = class_object<ZEKReport>(self)) (report->*Step)();
    return nullptr;
}

ZEKVariable* get_keys(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKReport* report = class_object<ZEKReport>(self);
    if (report == nullptr) return nullptr;
    ZEKVariable* array = zek_new_variable("ARRAY");
    if (array == nullptr) return nullptr;
    // In order of column number, with repeated keys and unbound columns included, since the
    // report's columns are walked and not the table's.
    for (const auto& [number, entry] : report->columnEntries) zek_append_string(*array, entry->key);
    return array;
}

// A null answer can mean no report or no key text; an unknown key instead gives a COLUMNFORMAT
// variable in which no object has been stored.
ZEKVariable* get_column_format(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKReport* report = class_object<ZEKReport>(self);
    std::string key;
    if (report == nullptr || !zek_string_argument(arguments, 1, key)) return nullptr;
    ZEKVariable* result = zek_new_variable("COLUMNFORMAT");
    const ZEKReportColumn* entry = report->findReportColumn(key);
    if (result != nullptr && entry != nullptr) {
        // The macro gets its own copy, so changes to it do not reach the report's column.
        zek_store_object(*result, std::make_unique<ZEKColumnFormat>(*entry->format));
    }
    return result;
}

ZEKVariable* get_column_heading(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKReport* report = class_object<ZEKReport>(self);
    std::string key;
    if (report == nullptr || !zek_string_argument(arguments, 1, key)) return nullptr;
    const ZEKReportColumn* entry = report->findReportColumn(key);
    // An unknown key answers a new STRING variable, not null, in line with get_column_format.
    return entry != nullptr ? zek_string_result(entry->heading) : zek_new_variable("STRING");
}

ZEKVariable* get_table(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKReport* report = class_object<ZEKReport>(self);
    if (report == nullptr) return nullptr;
    ZEKVariable* result = zek_new_variable("TABLE");
    if (result != nullptr && report->table != nullptr) {
        // Copied like a column's format: the report's columns point into its table, so the macro
        // must not get hold of that one.
        zek_store_object(*result, std::make_unique<ZEKTable>(*report->table));
    }
    return result;
}

// The arguments are checked before the report is touched, so a rejected call answers null and
// neither empties the arrays nor moves the reading. A BOOLEAN false comes only from a reading that
// ran.
ZEKVariable* results(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    ResultArrays arrays;
    if (report == nullptr || !result_arrays(arguments, 1, arrays)) return nullptr;
    return zek_boolean_result(report->getResults(*arrays.dtext, arrays.rtext));
}

ZEKVariable* results_match(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    ResultArrays arrays;
    std::string text;
    if (report == nullptr || !zek_string_argument(arguments, 1, text) || !result_arrays(arguments, 2, arrays)) {
        return nullptr;
    }
    return zek_boolean_result(report->getResultsMatch(text, *arrays.dtext, arrays.rtext));
}

ZEKVariable* next_entries(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    ResultArrays arrays;
    int32_t count = 0;
    // Count at 1, arrays from 2: with both arrays given the size is 4, which exceeds first + 1 = 3
    // and makes rtext required.
    if (report == nullptr || !zek_integer_argument(arguments, 1, count) || !result_arrays(arguments, 2, arrays)) {
        return nullptr;
    }
    return zek_boolean_result(report->getNextEntries(count, *arrays.dtext, arrays.rtext));
}

ZEKVariable* next_entries_match(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    ResultArrays arrays;
    int32_t count = 0;
    std::string text;
    // Count at 1 and text at 2 push the arrays to 3, so first differs from next_entries; starting
    // at 2 would take the text for dtext and reject the call.
    if (report == nullptr || !zek_integer_argument(arguments, 1, count) || !zek_string_argument(arguments, 2, text) ||
        !result_arrays(arguments, 3, arrays)) {
        return nullptr;
    }
    return zek_boolean_result(report->getNextEntriesMatch(count, text, *arrays.dtext, arrays.rtext));
}

ZEKVariable* next_lines(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    ResultArrays arrays;
    int32_t count = 0;
    // A negative count is passed on as it is; getNextLines raises it to 0.
    if (report == nullptr || !zek_integer_argument(arguments, 1, count) || !result_arrays(arguments, 2, arrays)) {
        return nullptr;
    }
    return zek_boolean_result(report->getNextLines(count, *arrays.dtext, arrays.rtext));
}

// Line paging with matching is not defined: the arrays are emptied and
// nothing is read.
ZEKVariable* next_lines_match(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ResultArrays arrays;
    // The count and text are not read, though the arrays still start at 3 behind them. The
    // report's positions stay unchanged.
    if (class_object<ZEKReport>(self) == nullptr || !result_arrays(arguments, 3, arrays)) return nullptr;
    arrays.dtext->clearAllArrayElements();
    if (arrays.rtext != nullptr) arrays.rtext->clearAllArrayElements();
    return zek_boolean_result(false);
}

// Answers the 1-based number of the next entry or line: after 4 entries it is 5. The STRING forms
// use the match counters and leave the text itself unread, since the counters hold whatever the
// matching methods last counted.
template <int32_t ZEKReport::*Position>
ZEKVariable* next_index(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKReport* report = class_object<ZEKReport>(self);
    // Widened before the addition, so the largest int32_t cannot overflow.
    return report != nullptr ? zek_real_result(static_cast<double>(report->*Position) + 1.0) : nullptr;
}

ZEKVariable* set_entry_index(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    int32_t index = 0;
    // The index is 1-based, as next_index answers it, so a macro can save one and return to it
    // later.
    if (report != nullptr && zek_integer_argument(arguments, 1, index)) report->setEntryIndex(index);
    return nullptr;
}

ZEKVariable* set_entry_match_index(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    int32_t index = 0;
    std::string text;
    if (report != nullptr && zek_integer_argument(arguments, 1, index) && zek_string_argument(arguments, 2, text)) {
        report->setEntryMatchIndex(index, text);
    }
    return nullptr;
}

ZEKVariable* get_case_match(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKReport* report = class_object<ZEKReport>(self);
    return report != nullptr ? zek_boolean_result(report->caseMatch) : nullptr;
}

ZEKVariable* set_case_match(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKReport* report = class_object<ZEKReport>(self);
    // The size is checked by hand because the argument is indexed directly here, without a helper.
    if (report == nullptr || arguments.size() < 2 || arguments[1] == nullptr) return nullptr;
    const ZEKVariable* flag = arguments[1]->resolve();
    // An unset or non-BOOLEAN argument keeps the present setting. A change takes effect with the
    // next entry examined, as entryMatches reads the flag afresh.
    if (flag->typeCode() == zek_type::boolean && flag->isSet()) report->caseMatch = flag->boolValue();
    return nullptr;
}

}  // namespace

void zek_register_report() {
    // Rows sharing a name differ in their parameters: TABLE with a TABLE replaces the report's
    // table, TABLE without one answers a copy. The count is written by hand; more rows than 33 do
    // not compile, and fewer leave empty entries at the end.
    const std::array<ClassMethod, 33> methods{{
        {"REPORT", construct_class_object<ZEKReport>, {}},
        {"REPORT", construct_report_on, {"TABLE"}},
        {"ASSIGN", assign_class_object<ZEKReport>, {"REPORT"}},
        {"VALID", class_object_valid, {}},
        {"TABLE", set_table, {"TABLE"}},
        {"ADDCOLUMN", add_report_column, {"STRING", "COLUMNFORMAT", "STRING"}},
        {"INITIALISE", report_step<&ZEKReport::initialise>, {}},
        {"EVALUATETABLE", report_step<&ZEKReport::evaluateTable>, {}},
        {"CLEARCOLUMNS", report_step<&ZEKReport::clearColumns>, {}},
        {"KEYS", get_keys, {}},
        {"COLUMNFORMAT", get_column_format, {"STRING"}},
        {"COLUMNHEADING", get_column_heading, {"STRING"}},
        {"TABLE", get_table, {}},
        {"RESULTS", results, {"ARRAY"}},
        {"RESULTS", results, {"ARRAY", "ARRAY"}},
        {"RESULTSMATCH", results_match, {"STRING", "ARRAY"}},
        {"RESULTSMATCH", results_match, {"STRING", "ARRAY", "ARRAY"}},
        {"NEXTENTRIES", next_entries, {"REAL", "ARRAY"}},
        {"NEXTENTRIES", next_entries, {"REAL", "ARRAY", "ARRAY"}},
        {"NEXTENTRIESMATCH", next_entries_match, {"REAL", "STRING", "ARRAY"}},
        {"NEXTENTRIESMATCH", next_entries_match, {"REAL", "STRING", "ARRAY", "ARRAY"}},
        {"NEXTLINES", next_lines, {"REAL", "ARRAY"}},
        {"NEXTLINES", next_lines, {"REAL", "ARRAY", "ARRAY"}},
        {"NEXTLINESMATCH", next_lines_match, {"REAL", "STRING", "ARRAY"}},
        {"NEXTLINESMATCH", next_lines_match, {"REAL", "STRING", "ARRAY", "ARRAY"}},
        {"NEXTENTRIESINDEX", next_index<&ZEKReport::entryPosition>, {}},
        {"NEXTLINESINDEX", next_index<&ZEKReport::linePosition>, {}},
        {"NEXTENTRIESINDEX", next_index<&ZEKReport::matchEntries>, {"STRING"}},
        {"NEXTLINESINDEX", next_index<&ZEKReport::matchLines>, {"STRING"}},
        {"NEXTENTRIESINDEX", set_entry_index, {"REAL"}},
        {"NEXTENTRIESINDEX", set_entry_match_index, {"REAL", "STRING"}},
        {"CASEMATCH", get_case_match, {}},
        {"CASEMATCH", set_case_match, {"BOOLEAN"}},
    }};
    zek_register_class("REPORT", destroy_class_object, methods);
}

}  // namespace krv
