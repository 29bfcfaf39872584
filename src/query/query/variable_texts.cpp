// The descriptions of macro-language variables in the query buffer: the type
// in angle brackets, then the value, the elements of an array or the members
// of an object, each described again one level down.
#include <array>
#include <string>
#include <vector>

#include "database/project/command_abort.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_results.h"
#include "language/values/zizoz/value_operands.h"
#include "query/variable_queries.h"
#include "runtime/output/query_routines.h"

namespace krv {
namespace {

constexpr int32_t kDisplayMode = 1;
// Names and types are fields of this fixed length, padded with blanks that are trimmed after
// reading.
constexpr std::size_t kTypeNameLength = 64;
constexpr int32_t kStringLength = 256;
// An object whose DEREFERENCE answers itself would be described for ever.
constexpr int32_t kDeepestDescription = 50;

// The method's result on the variable alone: 1 success, 0 failure with the
// error in result (0 when there is none).
int32_t call_on(std::string_view method, int32_t token, int32_t& result) {
    const std::array<int32_t, 1> arguments{token};
    result = 0;
    return ZEKMIN(method, arguments, 1, result);
}

// An ARRAY holding elements counts as set, whatever its own flag says.
bool has_value(int32_t token) { return ZEKIST(token) || ZEKNSE(token) > 0; }

// An array's element is described when it has a value: a set value, an
// array holding elements, or an object of another type (a DBREF, a gadget)
// whose SET method says it has one; its own flag is not kept for those.
bool element_has_value(int32_t token) {
    if (has_value(token)) return true;
    const std::string type = variable_type_name(token);
    // For these types has_value has the last word. The SET method is asked for other types, and a
    // failing call counts as no value, whereas describe_value gives up on it.
    if (type.empty() || type == "STRING" || type == "REAL" || type == "BOOLEAN" || type == "ARRAY") return false;
    int32_t set = 0;
    bool is_set = false;
    return call_on("SET", token, set) == 1 && ZEKGBV(set, is_set) && is_set;
}

bool abandon_with(int32_t error, std::string_view method, int32_t token) {
    const std::array<int32_t, 1> arguments{token};
    // Without an error from the method, NXERNM makes one from its name and the variable. The
    // constant false lets callers return this call directly; it passes up through describe to
    // QNVAR and ends the listing in QNVARA.
    ZEKSER(error != 0 ? error : NXERNM(method, static_cast<int32_t>(method.size()), arguments, 1));
    LABORT();
    return false;
}

// The QUERYSTRING text; false with the error when the method fails.
bool query_string(int32_t token, std::string& text, int32_t& error) {
    int32_t result = 0;
    error = 0;
    if (call_on("QUERYSTRING", token, result) != 1) {
        error = result;
        return false;
    }
    // A method that succeeds but answers no string counts as success with an empty text.
    if (!nx_string_value(result, text)) text.clear();
    return true;
}

bool describe(bool full, int32_t token, std::string_view type, int32_t depth);

bool describe_array(bool full, int32_t token, int32_t depth) {
    // Elements are described with full off, so an array inside an array shows just its number of
    // elements.
    if (!full) {
        QADCHN(" " + std::to_string(ZEKNDE(token)) + " Elements");
        QADNL();
        return true;
    }
    int32_t index = 0;
    int32_t element = 0;
    bool first = true;
    // Restart is true for the first call alone, which makes ZEKNAI begin at the start and then go
    // on from there.
    for (bool restart = true; ZEKNAI(token, restart, false, index, element); restart = false) {
        // The heading line is finished on the first element, so that an array with none can get
        // the "Unset and Empty" ending below instead.
        if (first) {
            if (!has_value(token)) QADCHN(" - Unset");
            QADNL();
            first = false;
        }
        QADCHN("   [" + std::to_string(index) + "]  ");
        if (element != 0 && element_has_value(element)) {
            if (!describe(false, element, variable_type_name(element), depth + 1)) return false;
        } else {
            QADNL();
        }
    }
    if (first) {
        QADCHN(" - Unset and Empty");
        QADNL();
    }
    return true;
}

bool describe_object(bool full, int32_t token, int32_t members, int32_t depth) {
    std::string text;
    int32_t error = 0;
    // A failing QUERYSTRING only leaves the text out here; the members are still listed.
    if (query_string(token, text, error)) QADCHN(" " + text);
    if (!full) {
        QADNL();
        return true;
    }
    int32_t index = 0;
    int32_t name = 0;
    bool first = true;
    for (bool restart = true; ZEKNAI(members, restart, false, index, name); restart = false) {
        std::string member;
        // Entries that are not strings are passed over before the heading is written, so a list of
        // nothing else ends as " - Unset".
        if (variable_type_name(name) != "STRING" || !nx_string_value(name, member)) continue;
        if (first) {
            if (!ZEKIST(token)) QADCHN(" - Unset");
            QADNL();
            first = false;
        }
        QADCHN("   " + member + " ");
        const std::array<int32_t, 2> arguments{token, nx_new_string(member)};
        int32_t value = 0;
        // A member that cannot be read keeps its name with nothing after it, and the listing goes
        // on. Only a false answer from describe stops it.
        if (ZEKMIN("ATTRIBUTE", arguments, 2, value) != 1 || value == 0) {
            QADNL();
            continue;
        }
        if (!describe(false, value, variable_type_name(value), depth + 1)) return false;
    }
    if (first) {
        QADCHN(" - Unset");
        QADNL();
    }
    return true;
}

bool describe_value(bool full, int32_t token, std::string_view type, int32_t depth) {
    int32_t set = 0;
    if (call_on("SET", token, set) != 1) return abandon_with(set, "SET", token);
    bool is_set = false;
    // An answer that is not a logical is treated as unset.
    if (!ZEKGBV(set, is_set)) is_set = false;
    if (!is_set) {
        QADCHN(" Unset");
        QADNL();
        return true;
    }
    std::string text;
    int32_t error = 0;
    if (type == "STRING" || type == "REAL" || type == "BOOLEAN") {
        // A failed conversion is reported in the text and the description goes on. With the type
        // already written by describe, a string abc reads "<STRING> 'abc'".
        if (!query_string(token, text, error)) {
            QADCHN("Cannot convert value to string");
        } else {
            QADCHN(type == "STRING" ? " '" + text + "'" : " " + text);
        }
        QADNL();
        return true;
    }
    int32_t dereferenced = 0;
    if (call_on("DEREFERENCE", token, dereferenced) == 1 && dereferenced != 0) {
        QADCHN(" -> ");
        return describe(full, dereferenced, variable_type_name(dereferenced), depth + 1);
    }
    // Success with a value has already returned, so anything other than 0 here is the error of a
    // failed call. With 0, the variable's own text is used.
    if (dereferenced != 0) return abandon_with(dereferenced, "DEREFERENCE", token);
    if (query_string(token, text, error)) {
        QADCHN(" " + text);
    } else {
        QADCHN("Cannot convert value to string");
    }
    QADNL();
    return true;
}

bool describe(bool full, int32_t token, std::string_view type, int32_t depth) {
    // Depth starts at 1 in QNVAR, so fifty levels are described and the next shows the dots. That
    // counts as success, and the listing goes on.
    if (depth > kDeepestDescription) {
        QADCHN(" ...");
        QADNL();
        return true;
    }
    // Errors are dealt with before the type is written, so they appear without angle brackets and
    // none of the methods below is tried on them.
    if (type == "ERROR") {
        if (NXUNDF(token)) {
            QADCHN("Undefined");
        } else {
            std::string text;
            int32_t error = 0;
            if (!query_string(token, text, error)) return abandon_with(error, "QUERYSTRING", token);
            QADCHN(" " + text);
        }
        QADNL();
        return true;
    }
    QADCHN("<" + std::string(type) + ">");
    int32_t indices = 0;
    // The kind is found by trying methods: INDICES makes it an array, ATTRIBUTES an object, and
    // the rest are single values. A failure with result 0 means the next kind is tried; another
    // error abandons the description.
    if (call_on("INDICES", token, indices) == 1) return describe_array(full, token, depth);
    if (indices != 0) return abandon_with(indices, "INDICES", token);
    int32_t members = 0;
    if (call_on("ATTRIBUTES", token, members) == 1) return describe_object(full, token, members, depth);
    if (members != 0) {
        std::string module;
        std::string number;
        zek_error_numbers(members, module, number);
        // These two errors from ATTRIBUTES just mean that the variable has no members, so it goes
        // on to describe_value.
        const bool not_an_object = (module == "2" && number == "754") || (module == "61" && number == "615");
        if (!not_an_object) return abandon_with(members, "ATTRIBUTES", token);
    }
    return describe_value(full, token, type, depth);
}

}  // namespace

std::string variable_type_name(int32_t token) {
    std::array<char, kTypeNameLength> type{};
    type.fill(' ');
    ZEKGTY(token, type);
    std::string text(type.data(), type.size());
    // If the field is all blanks, the position found wraps round to 0 when 1 is added, and the
    // text becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool QNVAR(bool full, int32_t token, std::string_view type) { return describe(full, token, type, 1); }

void QVARN(int32_t n) {
    int32_t mode = 0;
    QUXMOD(mode);
    if (mode == kDisplayMode) QADCHN("Var " + std::to_string(n) + " ");
    const std::string name = "!!V" + std::to_string(n);
    // The descriptor is 1, 0, the length, then one character a word: for variable 7 it is 1, 0, 4
    // and the characters of "!!V7".
    std::vector<int32_t> descriptor{1, 0, static_cast<int32_t>(name.size())};
    descriptor.insert(descriptor.end(), name.begin(), name.end());
    std::vector<int32_t> text(kStringLength + 1, 0);
    int32_t status = 0;
    ZEKGNV(descriptor, text, kStringLength, status);
    if (status != 0) {
        QADCHN("unset");
    } else {
        // The first word is the length. Holding it between 0 and 256 keeps the copy inside the 257
        // words.
        const int32_t count = std::clamp(text[0], 0, kStringLength);
        QADCHN(std::string(text.begin() + 1, text.begin() + 1 + count));
    }
    QADNL();
}

void QNVARA(bool global) {
    std::array<char, kTypeNameLength> name{};
    std::array<char, kTypeNameLength> type{};
    int32_t token = 0;
    bool any = false;
    const auto trimmed = [](const std::array<char, kTypeNameLength>& field) {
        std::string text(field.data(), field.size());
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    for (bool restart = true; ZEKNXV(restart, global, name, type, token); restart = false) {
        any = true;
        QADCHN(std::string(global ? "!!" : "!") + trimmed(name) + " ");
        if (!QNVAR(false, token, trimmed(type))) return;
        // Both fields are blanked before the next variable, so the tail of a longer name or type
        // cannot stay behind a shorter one.
        name.fill(' ');
        type.fill(' ');
    }
    if (!any) {
        QADCHN("None");
        QADNL();
    }
}

}  // namespace krv
