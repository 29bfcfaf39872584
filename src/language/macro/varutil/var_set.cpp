// ---- VAR: setting a variable from text, time, the terminal, a query, a split ------
// The steps of one command build the target and the value text and then set
// it through the engine's name entries, so the engine's rules for names,
// arrays and types hold. A status of those entries becomes an error of
// module 41 naming the variable, and the command is abandoned.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_texts.h"
#include "language/macro/engine/error_alerts.h"
#include "module/scmechanism/plug_table.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/var_command.h"
#include "language/macro/variable_names.h"
#include "language/macro/variable_sorting.h"
#include "language/macro/varutil/var_state.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/process/system_queries.h"
#include "system/text/dates/dates.h"

namespace krv {
namespace {

using var_command::Descriptor;

// The plug a module installs to give a VAR a value for a text, and the
// length of the text it is given.
constexpr int32_t kVarValuePlug = 'H';
constexpr std::size_t kPlugArgumentLength = 160;

struct SortKeyState {
    Descriptor array;
    int32_t kind = sort_key::text;
    bool ascending = true;
    bool has_column_a = false;
    bool has_column_b = false;
    Descriptor column_a;
    Descriptor column_b;
};

struct VarSetState {
    Descriptor target;
    std::vector<int32_t> value;
    int32_t separator = -1;  // none
    bool raw = false;
    bool unique = false;
    bool skip_empty = false;
    bool skip_missing = false;
    float step = 0.0F;
    SortKeyState key;
    Descriptor values;
    Descriptor indices;
    Descriptor groups;
    bool sum_at_group_start = false;
    std::string form;    // step 11: the current form and gadget
    std::string gadget;
    std::vector<int32_t> plug_argument;  // step 21: the token's text for the plug of step 42
};

VarSetState& state() {
    static VarSetState record;
    return record;
}

// The name entries' and the sort's statuses, as the command reports them.
int32_t status_message(int32_t status) {
    switch (status) {
        case 2: return 312;
        case 3: return 311;
        case 5: return 314;
        case 6: return 313;
        case 8: return 337;
        case 9: return 357;
        case 10: return 358;
        default: return 0;
    }
}

// Abandons the command for a status, naming the variable where it has a message.
void fail(int32_t status, const Descriptor& named) {
    const std::string name = var_command::descriptor_name(named);
    const int32_t message = status_message(status);
    var_command::finish_query_buffer();
    if (message == 0) return LABORT();
    // The messages' texts take the name set off by a blank either side.
    const std::string insert = " " + name + " ";
    MRSNCH(1, insert, static_cast<int32_t>(insert.size()));
    refuse_command(41, message);
}

void set_value_text(std::string_view text) {
    state().value.assign(text.begin(), text.end());
}

std::vector<int32_t> current_token_codes() {
    std::array<int32_t, var_command::kShortValue> codes{};
    const int32_t n = std::clamp<int32_t>(TKNUMA(codes), 0, var_command::kShortValue);
    return {codes.begin(), codes.begin() + n};
}

void numbered_global() {
    std::array<char, 32> digits{};
    const int32_t n = std::clamp<int32_t>(TKNUMT(digits), 0, static_cast<int32_t>(digits.size()));
    std::string number(digits.data(), static_cast<std::size_t>(n));
    while (!number.empty() && number.back() == ' ') number.pop_back();
    state().target = var_command::named("!!V" + number, 1, 0);
}

// Step 7 and 61: the query buffer as the value, cut where the step says.
void value_from_query(int32_t limit, bool drop_new_line) {
    bool cut = false;
    std::vector<int32_t> codes = var_command::take_query_buffer(limit, state().raw || drop_new_line, cut);
    if (cut) MSSAGE(41, 149, true);
    if (drop_new_line && !codes.empty() && codes.back() == '\n') codes.pop_back();
    state().value = std::move(codes);
}

void typed_value() {
    std::array<int32_t, 121> counted{};
    VQNVRD(counted);
    state().value.assign(counted.begin() + 1, counted.begin() + 1 + std::clamp(counted[0], 0, 120));
}

void set_target() {
    int32_t status = 0;
    ZEKSNV(state().target, var_command::counted(state().value), status);
    if (status != 0) fail(status, state().target);
}

void delete_target() {
    const Descriptor& target = state().target;
    const std::string name = var_command::descriptor_name(target);
    const bool global = name.rfind("!!", 0) == 0;
    const std::string bare = name.substr(global ? 2 : 1);
    const int32_t token = ZEKGTK(bare, static_cast<int32_t>(bare.size()), global);
    if (token == 0) return;
    int32_t victim = token;
    if (target[0] == kArrayElement) {
        std::array<char, 32> type{};
        ZEKGTY(token, type);
        if (std::string_view(type.data(), 5) != "ARRAY") return;
        victim = ZEKGET(token, target[1]);
        if (victim == 0) return;
    }
    int32_t result = 0;
    const std::array<int32_t, 1> arguments{victim};
    if (ZEKMIN("KILL", arguments, 1, result) == 0 && result != 0) {
        ZEKSER(result);
        return LABORT();
    }
    if (result != 0) return;
    int32_t status = 0;
    ZEKKNV(target, status);
    if (status != 0) {
        ZEKSER(ZEKCEO(2, 768, true));
        LABORT();
    }
}

// Step 19: the target becomes the element after the array's highest index.
void append_position() {
    VarSetState& record = state();
    const Descriptor whole = var_command::whole_variable(record.target);
    int32_t slots = 0;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(whole, slots, highest, status);
    if (status == 6) return fail(6, whole);
    record.target = whole;
    record.target[0] = kArrayElement;
    record.target[1] = status == 0 ? highest + 1 : 1;
    TKVARS(record.target);
}

bool is_separator(int32_t c, int32_t separator) {
    if (separator >= 0) return c == separator;
    return c == ' ' || c == '\t' || c == '\n';
}

void split_value() {
    VarSetState& record = state();
    if (record.value.empty()) return;
    const Descriptor first = var_command::as_element(record.target);
    std::vector<std::vector<int32_t>> words(1);
    for (const int32_t c : record.value) {
        if (is_separator(c, record.separator)) {
            words.emplace_back();
        } else {
            words.back().push_back(c);
        }
    }
    // Without a separator a run of blanks is one break; with one, every
    // separator ends a word, so empty fields keep their places.
    if (record.separator < 0) std::erase_if(words, [](const std::vector<int32_t>& w) { return w.empty(); });
    Descriptor element = first;
    for (std::size_t n = 0; n < words.size(); ++n) {
        element[1] = first[1] + static_cast<int32_t>(n);
        int32_t status = 0;
        ZEKSNV(element, var_command::counted(words[n]), status);
        if (status != 0) return fail(status, record.target);
    }
}

// Step 40: a plain name is replaced by a new empty array.
void make_array() {
    VarSetState& record = state();
    const Descriptor whole = var_command::whole_variable(record.target);
    if (record.target[0] != kArrayElement) {
        int32_t status = 0;
        ZEKKNV(whole, status);
        if (status != 0 && status != 2) return fail(status, whole);
    }
    record.target = var_command::as_element(record.target);
    int32_t slots = 0;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(whole, slots, highest, status);
    if (status == 0) return;
    if (status != 2) return fail(status, whole);
    Descriptor element = record.target;
    ZEKSNV(element, var_command::counted({}), status);
    if (status != 0) return fail(status, whole);
    ZEKKNV(element, status);
}


// Step 11: the current form and gadget, which a value is put into at 14.
void remember_gadget() {
    VarSetState& record = state();
    const VarFormServices& services = var_form_services();
    if (!zek_graphics_mode() || services.current_names == nullptr) return refuse_command(61, 116);
    services.current_names(record.form, record.gadget);
}

void put_into_gadget() {
    int32_t status = 0;
    VQUGDT(state().form, state().gadget, status);
    if (status == 0) return;
    const std::string& gadget = state().gadget;
    MRSNCH(1, gadget, static_cast<int32_t>(gadget.size()));
    refuse_command(61, 122);
}

// Step 42: the value the module's plug "H" gives for the token's text.
void value_from_plug() {
    state().value.clear();
    bool found = false;
    PlugValue plug{};
    GTPLUG(kVarValuePlug, found, plug);
    if (!found) return;
    const auto routine = plug_routine<int32_t(std::span<const int32_t>, std::span<int32_t>)>(plug);
    if (routine == nullptr) return;
    std::vector<int32_t> argument = state().plug_argument;
    argument.resize(kPlugArgumentLength, ' ');
    std::vector<int32_t> text(static_cast<std::size_t>(var_command::kLongestValue) + 1, 0);
    const int32_t length = std::clamp(routine(argument, text), 0, var_command::kLongestValue + 1);
    state().value.assign(text.begin(), text.begin() + length);
}

// Step 43: the composer's lines into the target array, one element a line.
void compose_into_target() {
    const std::string name = var_command::descriptor_name(state().target);
    std::vector<int32_t> codes(name.begin(), name.end());
    TXDEST(kToVariable, 0, codes);
}

// Step 60: the date text of the current MDB.
void mdb_date() {
    std::array<char, kMdbDateLength> date{};
    MQDATE(date);
    set_value_text(std::string_view(date.data(), date.size()));
}

void begin_key() {
    SortKeyState& key = state().key;
    key = SortKeyState{};
    key.array = var_command::as_element(var_command::kept_identification());
}

void add_key() {
    const SortKeyState& key = state().key;
    int32_t status = 0;
    addSortKey(key.array, key.kind, key.ascending, key.has_column_a, key.column_a, key.has_column_b, key.column_b,
               state().step, status);
    if (status != 0) fail(status, key.array);
}

void run_sort() {
    VarSetState& record = state();
    int32_t status = 0;
    runSort(record.unique, record.skip_empty, record.skip_missing, record.target, status);
    if (status != 0) fail(status, record.target);
}

// The token of the array a descriptor names (its element 1 for a plain
// name); 0 after the error naming it.
int32_t summed_array(Descriptor& descriptor) {
    descriptor = var_command::as_element(descriptor);
    const Descriptor whole = var_command::whole_variable(descriptor);
    int32_t slots = 0;
    int32_t highest = 0;
    int32_t status = 0;
    ZEKANV(whole, slots, highest, status);
    if (status != 0) {
        fail(status, whole);
        return 0;
    }
    const std::string name = var_command::descriptor_name(descriptor);
    const bool global = name.rfind("!!", 0) == 0;
    const std::string bare = name.substr(global ? 2 : 1);
    return ZEKGTK(bare, static_cast<int32_t>(bare.size()), global);
}

// A number an element holds: a REAL, or a STRING that is one number.
bool element_number(int32_t element, double& value) {
    if (element == 0) return false;
    std::array<char, 32> type{};
    ZEKGTY(element, type);
    const std::string_view type_name(type.data(), 6);
    if (type_name.substr(0, 4) == "REAL" && type_name[4] == ' ') return ZEKGRV(element, value);
    if (type_name != "STRING") return false;
    std::array<int32_t, var_command::kShortValue> words{};
    int32_t count = 0;
    if (!ZEKGSV(element, words, var_command::kShortValue, count)) return false;
    std::string text(words.begin(), words.begin() + std::clamp<int32_t>(count, 0, var_command::kShortValue));
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::string_view(end).find_first_not_of(' ') == std::string_view::npos;
}

std::vector<int32_t> distance_text(double sum) {
    var_command::start_query_buffer(false);
    QADDST(static_cast<float>(sum));
    bool cut = false;
    return var_command::take_query_buffer(var_command::kShortValue, true, cut);
}

// The values the index array points at, summed over each run of indices
// that ends where the group array has an element; the sum goes into the
// target at that index, or at the run's first with the group-start flag.
void run_summing() {
    VarSetState& record = state();
    const int32_t values = summed_array(record.values);
    const int32_t indices = values == 0 ? 0 : summed_array(record.indices);
    const int32_t groups = indices == 0 ? 0 : summed_array(record.groups);
    if (groups == 0) return;
    Descriptor target = var_command::as_element(record.target);
    double sum = 0.0;
    int32_t group_start = 0;
    int32_t index = 0;
    int32_t element = 0;
    for (bool restart = true; ZEKNAI(indices, restart, false, index, element); restart = false) {
        double pointer = 0.0;
        if (element_number(element, pointer)) {
            double value = 0.0;
            if (element_number(ZEKGET(values, static_cast<int32_t>(pointer)), value)) sum += value;
        }
        if (ZEKGET(groups, index) == 0) {
            if (group_start == 0) group_start = index;
            continue;
        }
        target[1] = record.sum_at_group_start && group_start != 0 ? group_start : index;
        int32_t status = 0;
        ZEKSNV(target, var_command::counted(distance_text(sum)), status);
        if (status != 0) return fail(status, record.indices);
        sum = 0.0;
        group_start = 0;
    }
}

std::string clock_now() {
    std::array<char, 8> text{};
    SYCLCK(text);
    return std::string(text.data(), text.size());
}

std::string date_now(int32_t size, void (*routine)(std::span<char>, int32_t&)) {
    std::string text(static_cast<std::size_t>(size), ' ');
    int32_t length = 0;
    routine(text, length);
    return text;
}

}  // namespace

void VARSET(int32_t& step) {
    VarSetState& record = state();
    // Every value starts capturing (18, at the start of the value's graph),
    // so that a query or an expression in brackets is taken; the forms that
    // take no answer close the capture before they act.
    if (step == 10 || step == 23 || step == 35 || step == 43 || step == 57) var_command::finish_query_buffer();
    switch (step) {
        case 1: return numbered_global();
        case 4: {
            // The element index a VAR target is given after its name.
            int32_t index = 4;
            VARID(index);
            index = 5;
            VARID(index);
            return;
        }
        case 6: record.target = var_command::kept_identification(); return;
        case 7: return value_from_query(var_command::kShortValue, false);
        case 8: return typed_value();
        case 9: return set_value_text(" ");
        case 10: return delete_target();
        case 11: return remember_gadget();
        case 14: return put_into_gadget();
        case 15: return set_value_text(clock_now());
        case 17: record.value = current_token_codes(); return;
        case 18:
            var_command::start_query_buffer(true);
            record.raw = false;
            record.sum_at_group_start = false;
            return;
        case 19: return append_position();
        case 20: record.separator = -1; return;
        case 21: {
            const std::vector<int32_t> codes = current_token_codes();
            record.separator = codes.empty() ? -1 : codes.front();
            record.plug_argument.assign(codes.begin(), codes.begin() + std::min<std::size_t>(codes.size(), kPlugArgumentLength));
            return;
        }
        case 22: return split_value();
        case 23: return set_target();
        case 24: record.raw = true; return;
        case 28: return set_value_text(date_now(11, DTMNOW));
        case 29: return set_value_text(date_now(5, TIMNOW));
        case 30: return set_value_text(date_now(11, DTMNOW) + " " + date_now(5, TIMNOW));
        case 31:
            VARSIN();
            record.unique = false;
            record.skip_empty = false;
            record.skip_missing = false;
            record.step = 0.0F;
            return;
        case 32: record.unique = true; return;
        case 33: record.skip_empty = true; return;
        case 34: return begin_key();
        case 35: return run_sort();
        case 36: record.key.kind = sort_key::text_without_case; return;
        case 37: record.key.kind = sort_key::number; return;
        case 38: record.key.ascending = false; return;
        case 39: return add_key();
        case 40: return make_array();
        case 41: record.skip_missing = true; return;
        case 42: return value_from_plug();
        case 43: return compose_into_target();
        case 53:
            record.key.has_column_a = true;
            record.key.column_a = var_command::kept_identification();
            return;
        case 54:
            record.key.has_column_b = true;
            record.key.column_b = var_command::kept_identification();
            return;
        case 55: record.values = var_command::kept_identification(); return;
        case 56: record.indices = var_command::kept_identification(); return;
        case 57:
            record.groups = var_command::kept_identification();
            return run_summing();
        case 60: return mdb_date();
        case 61: return value_from_query(var_command::kLongestValue, true);
        case 62: record.step = TKVALR(); return;
        case 63: record.sum_at_group_start = true; return;
        default: return;
    }
}

}  // namespace krv
