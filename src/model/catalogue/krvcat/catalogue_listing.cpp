// The catalogue query: the given values, the formula store's words and the
// formulas written back token by token.
#include <algorithm>

#include "database/project/command_abort.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Answers queries from the shared definition record. Steps 4 and 5 store which listing is current,
// and steps 2 and 6 then write one entry or all entries of that listing, so the choice lasts
// between commands. Steps 7 and 8 ignore it and write formulas: each is found by its header word
// in the store, cut into tokens, and turned into text by QFORMU.
constexpr int32_t kListModule = 62;
constexpr int32_t kGivenLabel = 473;
constexpr int32_t kStoreLabel = 474;
constexpr int32_t kNoFormulas = 218;
// This number and the next two belong to catalogue_messages::kModule, while the three above are
// looked up in kListModule.
constexpr int32_t kFormulaHeading = 237;
constexpr int32_t kNotInList = 206;
constexpr int32_t kNotDefined = 201;
constexpr int32_t kGivenListing = 1;


bool in_mode_one() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode == 1;
}

int32_t list_size(const CatalogueDefinitionRecord& record) {
    // The word at next counts as part of the store listing, so an emptied store, with next at 1,
    // still lists one word: its end mark.
    return record.listing == kGivenListing ? record.given_count : std::clamp(record.next, 0, kFormulaStoreWords);
}

void add_entry(const CatalogueDefinitionRecord& record, int32_t n) {
    if (record.listing == kGivenListing) {
        // Entries are numbered from 1 in both listings; the given values start at index 0, but the
        // store's first used word is index 1.
        QADR1(record.given[static_cast<std::size_t>(n - 1)]);
    } else {
        QADI1(record.store[static_cast<std::size_t>(n)]);
    }
}

int32_t label(const CatalogueDefinitionRecord& record) {
    return record.listing == kGivenListing ? kGivenLabel : kStoreLabel;
}

// The tokens of the record at index, the words after its number.
std::span<const int32_t> record_tokens(const CatalogueDefinitionRecord& record, int32_t index, int32_t& length) {
    // A header holds minus the token count minus one: -4 means 3 tokens, at index + 2 to index +
    // 4. The clamp keeps a bad header from reaching beyond the store.
    length = std::clamp(-record.store[static_cast<std::size_t>(index)] - 1, 0, kFormulaStoreWords - index - 1);
    return {record.store.data() + index + 2, static_cast<std::size_t>(length)};
}

void list_formula(const CatalogueDefinitionRecord& record, int32_t index) {
    int32_t length = 0;
    const std::span<const int32_t> tokens = record_tokens(record, index, length);
    QFORMU(record.store[static_cast<std::size_t>(index + 1)], tokens, length, record.constants);
    QADNL();
}

void list_every_formula(const CatalogueDefinitionRecord& record) {
    bool any = false;
    int32_t at = 1;
    while (record.next >= 1 && at < record.next && at < kFormulaStoreWords) {
        const int32_t header = record.store[static_cast<std::size_t>(at)];
        // A header must be negative for the walk to advance: 5, for example, would move it back by
        // 4.
        if (header >= 0 || header == kFormulaEnd) break;
        list_formula(record, at);
        any = true;
        // Steps over header, number and tokens: a header of -4 at word 1 puts the next header at
        // word 6.
        at += -header + 1;
    }
    if (!any) QADMSG(kNoFormulas, kListModule);
}

}  // namespace

void QCAT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/QCAT");
    CatalogueDefinitionRecord& record = catalogue_definitions();
    switch (step) {
        case 2: {
            const int32_t n = TKVALI();
            // This check is what keeps add_entry inside its array, since add_entry tests nothing
            // itself.
            if (n < 1 || n > list_size(record)) {
                MRSINT(1, n);
                return refuse_command(catalogue_messages::kModule, kNotInList);
            }
            QADMSQ(label(record), kListModule);
            if (in_mode_one()) {
                QADI1(n);
                catalogue_messages::query_blank();
            }
            add_entry(record, n);
            break;
        }
        case 4: record.listing = kGivenListing; break;
        // Any value other than kGivenListing selects the store.
        case 5: record.listing = 2; break;
        case 6:
            QADMSG(label(record), kListModule);
            for (int32_t n = 1; n <= list_size(record); ++n) {
                if (n > 1) catalogue_messages::query_blank();
                add_entry(record, n);
            }
            break;
        case 7: {
            const int32_t n = TKVALI();
            int32_t index = 0;
            // On success index is the place of the formula's header, which list_formula needs, not
            // of its number.
            if (!LGTFOR(n, index, record.store, record.next)) {
                MRSINT(1, n);
                return refuse_command(catalogue_messages::kModule, kNotDefined);
            }
            QADMSQ(kFormulaHeading, catalogue_messages::kModule);
            list_formula(record, index);
            break;
        }
        case 8: list_every_formula(record); break;
        default: break;
    }
}

void QFORMU(int32_t number, std::span<const int32_t> tokens, int32_t length, std::span<const float> constants) {
    const RoutineTrace<kLibrariesFlag> trace("krvcat/QFORMU");
    QADI1(number);
    catalogue_messages::query_blank();
    // The smaller of length and the span's size rules, and a negative length writes no tokens.
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(tokens.size())));
    for (std::size_t at = 0; at < n; ++at) {
        const int32_t token = tokens[at];
        // A negative token ends the formula at once; the text already written stays in the output.
        if (token < 0) return ERROR(catalogue_messages::kModule, 205, true);
        if (token >= 1 && token <= 3) {
            // Tokens 1 to 3 take the next word as their operand, and moving at past it keeps it
            // from being read as a token. A formula that ends too early gets operand 0.
            const int32_t i = at + 1 < n ? tokens[++at] : 0;
            if (token == 3) {
                // Constants are numbered from 1, so operand 2 reads constants[1]; a number out of
                // range is written as 0.0.
                const bool known = i >= 1 && i <= static_cast<int32_t>(constants.size());
                QADR1(known ? constants[static_cast<std::size_t>(i - 1)] : 0.0F);
                catalogue_messages::query_blank();
            } else {
                QADMSG(token == 1 ? 223 : 224, catalogue_messages::kModule);
                QADI1(i);
                catalogue_messages::query_blank();
            }
            continue;
        }
        // Indexed by token minus 4, with some labels shared: tokens 13 and 14 both give 234, and
        // 16 and 17 both give 236.
        constexpr std::array<int32_t, 14> kLabels = {225, 226, 227, 228, 229, 230, 231,
                                                     232, 233, 234, 234, 235, 236, 236};
        if (token >= 4 && token <= 17) {
            QADMSG(kLabels[static_cast<std::size_t>(token - 4)], catalogue_messages::kModule);
        } else {
            // Unlike a negative token, an unknown one does not leave the loop.
            ERROR(catalogue_messages::kModule, 10, true);
        }
    }
}

}  // namespace krv
