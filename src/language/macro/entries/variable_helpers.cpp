// The object layer's helpers that make and delete variables, and the entry
// that creates an initialised object.
#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/entries/variable_lifetime.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "ui/gadgets/current_form.h"

namespace krv {
namespace {

// The forms layer names its forms and gadgets in at most 64 characters.
constexpr std::size_t kFormNameLength = 64;

// Off only in the tests that compare the release with its earlier form,
// which asked whether the token may go before looking it up again.
bool release_looked_up_once = true;

}  // namespace

int32_t zek_create_variable(std::string_view name, int32_t length, std::string_view type, int32_t type_length,
                            bool global) {
    return zek_create_cut_variable(zek_first(name, length), zek_first(type, type_length), global);
}

int32_t zek_create_cut_variable(std::string_view name, std::string_view type, bool global) {
    return zek_make_variable(name, type, global);
}

bool ZEKCVV(std::string_view name, int32_t length, std::string_view type, int32_t type_length, bool global,
            std::span<const int32_t> arguments, int32_t count, int32_t& token) {
    const std::string_view wanted = zek_blank_as_empty(zek_first(name, length));
    const std::string_view type_name = zek_blank_as_empty(zek_first(type, type_length));
    const std::span<const int32_t> given =
        arguments.first(static_cast<std::size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(arguments.size()))));
    const bool made = zek_create_object(wanted, type_name, global, given, token);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKCVV " + std::to_string(token) + " <= " +
                        (given.empty() ? std::string("No Initial Value") : std::to_string(given.front())) +
                        std::string(zek_marks(global)) + std::string(wanted) + "' " + std::string(type_name) + ")");
    }
    return made;
}

ZEKVariable* zek_new_variable(std::string_view type) { return zek_current_store().CreateVariable("", type, false); }

bool zek_pass_over_copy(const ZEKVariable& value, std::string_view assigned_by_members) {
    if (!zek_run_state().arguments_in_place || zek_tracing()) return false;
    return zek_pass_over_variables(value.plainCopyCount(assigned_by_members));
}

bool zek_pass_over_variables(int32_t count) {
    if (!zek_run_state().arguments_in_place || zek_tracing()) return false;
    ZekEngineData& engine = zek_engine_data();
    // Each variable of the copy would take the next token and serial number.
    if (count <= 0 || engine.tokens_wrapped || engine.token_counter > std::numeric_limits<int32_t>::max() - count) {
        return false;
    }
    engine.token_counter += count;
    engine.serial_counter += static_cast<uint64_t>(count);
    return true;
}

bool zek_delete_variable(int32_t token) {
    ZEKLocalVariableStore& store = zek_current_store();
    if (!release_looked_up_once) {
        if (!store.isTokenDeletable(token)) {
            zek_routine_error(46, 76, true);
            return false;
        }
        store.releaseToken(token);
        return true;
    }
    if (!store.releaseDeletableToken(token)) {
        zek_routine_error(46, 76, true);
        return false;
    }
    return true;
}

void zek_set_release_looked_up_once(bool on) { release_looked_up_once = on; }

void zek_append_string(ZEKVariable& array, std::string_view text) {
    ZEKVariable* element = zek_new_variable("STRING");
    if (element == nullptr) return;
    element->setValue(std::string(text));
    if (!array.append(element)) zek_current_store().releaseToken(element->token());
}

int32_t zek_current_form_token() {
    std::array<char, kFormNameLength> name{};
    int32_t length = 0;
    FRTFNM(name, length);
    if (length <= 0) return 0;
    const std::string_view form(name.data(), std::min(name.size(), static_cast<std::size_t>(length)));
    const ZEKVariable* variable = zek_current_store().variableOfName(form, true);
    return variable == nullptr ? 0 : variable->token();
}

int32_t zek_current_gadget_token() {
    std::array<char, kFormNameLength> name{};
    int32_t length = 0;
    FRTGNM(name, length);
    if (length <= 0) return 0;
    const int32_t token = zek_create_variable({}, 0, "STRING", 6, false);
    ZEKVariable* variable = zek_current_store().variableOfToken(token);
    if (variable != nullptr && variable->typeCode() == zek_type::string) {
        variable->setValue(std::string(name.data(), std::min(name.size(), static_cast<std::size_t>(length))));
    }
    return token;
}

void zek_copy_to_field(std::span<char> field, std::string_view text) {
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

int32_t zek_form_object_token(std::string_view name) { return FSHCFD(name); }

}  // namespace krv
