/*
 * Passes puts from the routine layer, given as plain integers, to a pair of replaceable check
 * functions. Each entry converts its arguments to an element and a bool or string, then calls the
 * installed check. A refusal is copied to the shared routine message and returned as false; an
 * allowed put leaves that message alone.
 */
#include "database/objects/transaction_checks.h"

#include <algorithm>
#include <string>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

namespace {

bool any_state(const DB_Element& /*element*/, int32_t /*attribute*/, std::string_view /*text*/,
               MR_Message& /*error*/) {
    return true;
}

bool any_setting(const DB_Element& /*element*/, int32_t /*attribute*/, bool /*value*/, MR_Message& /*error*/) {
    return true;
}

DB_TransactionCheckEntries& installed_checks() {
    // A function-local static is built on first use, so install() also works from another file's
    // static initialiser, whatever the initialisation order.
    static DB_TransactionCheckEntries entries{&any_state, &any_setting};
    return entries;
}

DB_Element checked_element(std::span<const int32_t, 2> element) { return DB_Element(DB_Ref(element[0], element[1])); }

// The routine layer shows the refusal from its shared message.
bool refused(const MR_Message& error) {
    *mr_routine_message() = error;
    return false;
}

}  // namespace

const DB_TransactionCheckEntries& DB_TransactionCheckEntries::entries() { return installed_checks(); }

// Replaces both functions together. They are called without a null test, so an installer must fill
// in both.
void DB_TransactionCheckEntries::install(const DB_TransactionCheckEntries& entries) { installed_checks() = entries; }

namespace krv {

bool LGTRL(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t attribute, int32_t value) {
    MR_Message error;
    // Logical values of the routine layer: only the lowest bit counts.
    if (DB_TransactionCheckEntries::entries().settingChange(checked_element(element), attribute, (value & 1) != 0, error)) {
        return true;
    }
    return refused(error);
}

bool LGTRTX(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t attribute, std::span<const int32_t> text,
            int32_t length) {
    // Limits the length to the span: with 10 words, a length of -1 gives 0 characters and 25 gives
    // 10.
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size())));
    std::string characters;
    characters.reserve(count);
    // Only the low byte of each word is kept as its character.
    for (std::size_t i = 0; i < count; ++i) characters.push_back(static_cast<char>(text[i] & 0xFF));
    MR_Message error;
    if (DB_TransactionCheckEntries::entries().stateChange(checked_element(element), attribute, characters, error)) {
        return true;
    }
    return refused(error);
}

}  // namespace krv
