// The formula store: records of (minus the length, number, tokens) one after
// the other from word 1, ended by -1000. FORMU writes them token by token;
// a record that would not fit with its end marker is dropped whole.
#include <algorithm>
#include <initializer_list>

#include "database/project/command_abort.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Builds, finds and removes formula records in one array of words. In FORMU, step 2 opens a
// record, steps 4 to 20 append its tokens and step 3 closes it. next is the word holding the end
// marker, and fill is the next free word of the open record, below 1 when none is open. The header
// is written at closing, so LGTFOR does not see a half-built formula.
constexpr int32_t kStoreFull = 7;
constexpr int32_t kTooManyConstants = 8;
constexpr int32_t kBadHeader = 9;
constexpr int32_t kNotThatFormula = 204;
constexpr int32_t kFirstOperatorStep = 7;
constexpr int32_t kLastOperatorStep = 20;
constexpr int32_t kOperatorOffset = 3;

// Appends the words to the open record when they fit with the end marker
// after them; otherwise the record is dropped, the store ends where it began
// and the command is abandoned.
bool append(CatalogueDefinitionRecord& record, std::initializer_list<int32_t> words) {
    // Tokens that follow a dropped record, or come with no record open, are passed over without an
    // error.
    if (record.fill < 1) return false;
    const int32_t n = static_cast<int32_t>(words.size());
    if (record.fill + n > kFormulaStoreWords) {
        record.store[static_cast<std::size_t>(record.next)] = kFormulaEnd;
        record.fill = 0;
        refuse_command(catalogue_messages::kModule, kStoreFull);
        return false;
    }
    for (const int32_t word : words) record.store[static_cast<std::size_t>(record.fill++)] = word;
    return true;
}

void start_formula(CatalogueDefinitionRecord& record, int32_t number) {
    if (record.next < 1) empty_formula_store();
    record.highest = std::max(record.highest, number);
    int32_t index = 0;
    // The old record goes first, so a number has one record at most and a redefined formula moves
    // to the end of the store.
    if (LGTFOR(number, index, record.store, record.next)) LFOREM(number, index, record.store, record.next);
    record.fill = record.next + 1;
    append(record, {number});
}

void end_formula(CatalogueDefinitionRecord& record) {
    if (record.fill < 1) return;
    const auto header = static_cast<std::size_t>(record.next);
    // With the header at word 1, the number at 2 and five tokens at 3 to 7, fill is 8 and the
    // header becomes -6; the walk in LGTFOR then adds 7 and lands on word 8.
    record.store[header] = -(record.fill - record.next - 1);
    record.store[static_cast<std::size_t>(record.fill)] = kFormulaEnd;
    record.next = record.fill;
    record.fill = 0;
}

}  // namespace

void FORMU(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/FORMU");
    CatalogueDefinitionRecord& record = catalogue_definitions();
    switch (step) {
        case 1: empty_formula_store(); break;
        case 2: start_formula(record, TKVALI()); break;
        case 3: end_formula(record); break;
        case 4: append(record, {1, TKVALI()}); break;
        case 5: append(record, {2, TKVALI()}); break;
        case 6:
            if (record.fill < 1) return;
            if (record.constant_count >= kFormulaConstants) {
                ERROR(catalogue_messages::kModule, kTooManyConstants, true);
                return;
            }
            // The token carries the constant's position counted from 1. The value is stored after
            // the token has gone in, so a refused append uses up no place in constants.
            if (append(record, {3, record.constant_count + 1})) {
                record.constants[static_cast<std::size_t>(record.constant_count++)] = TKVALR();
            }
            break;
        default:
            // Steps 7 to 20 become tokens 4 to 17: step 8 is stored as 5, which adds.
            if (step >= kFirstOperatorStep && step <= kLastOperatorStep) append(record, {step - kOperatorOffset});
            break;
    }
}

bool LGTFOR(int32_t number, int32_t& index, FormulaStore& store, int32_t& next) {
    if (next < 1) {
        next = 1;
        store[1] = kFormulaEnd;
        return false;
    }
    int32_t at = 1;
    while (at < next && at < kFormulaStoreWords) {
        const int32_t header = store[static_cast<std::size_t>(at)];
        if (header == kFormulaEnd) return false;
        // A header of 1 would move the walk on by 0 words and loop for ever, so a header that is
        // not negative ends the search.
        if (header >= 0) {
            ERROR(catalogue_messages::kModule, kBadHeader, true);
            return false;
        }
        if (store[static_cast<std::size_t>(at + 1)] == number) {
            index = at;
            return true;
        }
        at += -header + 1;
    }
    return false;
}

bool LFOREM(int32_t number, int32_t index, FormulaStore& store, int32_t& next) {
    const bool inside = index >= 1 && index < next && next <= kFormulaStoreWords;
    const int32_t size = inside ? -store[static_cast<std::size_t>(index)] + 1 : 0;
    if (!inside || size < 2 || index + size > next || store[static_cast<std::size_t>(index + 1)] != number) {
        MRSINT(1, number);
        ERROR(catalogue_messages::kModule, kNotThatFormula, true);
        return false;
    }
    const int32_t end = std::min(next, kFormulaStoreWords);
    // The copy takes in the end marker and closes the gap. Removing a 7-word record at word 1 with
    // next at 20 moves words 8 to 20 down to 1 to 13, and next becomes 13.
    std::copy(store.begin() + index + size, store.begin() + end + 1, store.begin() + index);
    next -= size;
    store[static_cast<std::size_t>(next)] = kFormulaEnd;
    return true;
}

}  // namespace krv
