// The phrase actions: each step appends an item of the element identifier
// being built, or keeps the failure met while reading its value.
#include <algorithm>
#include <array>

#include "database/dictionary/attribute_operand.h"
#include "database/dictionary/nounactlib/noun_operand_actions.h"
#include "language/expressions/compiled_results.h"
#include "model/catalogue/ppoint_results.h"
#include "module/current_element.h"
#include "module/idact/identification_actions.h"
#include "module/idact/identification_list.h"
#include "module/logical_words.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Turns the steps of the identifier phrases into words of the identification list. MOVID, GID and
// STID open and close an identifier, and the other actions add their items between those two
// steps. A value that cannot be read or used sets the identifier's error word instead of
// abandoning the command, so the failure comes out as the status at IDDFIN. Two layouts occur:
// append_item writes operands before the code, while code_then_words and the type in NEARID come
// after it.
constexpr int32_t kWrongPositionKind = 561;
constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;
constexpr std::size_t kLineNameCharacters = 20;
// The attribute that names the element connected to the current one.
constexpr int32_t kConnectionAttribute = name_code("CREF");
// Twice the length of the list, so a result too long for the list can still be received and is
// then refused by IDBSTK with 101.
constexpr std::size_t kCompiledWords = 1'000;

void code(int32_t word) { IDBST1(word); }

void element_type_item() {
    int32_t type = 0;
    int32_t flag = 0;
    NOCGET(type, flag);
    append_item(std::array{type}, kItemType);
}

void attribute_item() {
    int32_t key = 0;
    int32_t kind = 0;
    int32_t first = 0;
    int32_t last = 0;
    int32_t qualifier = 0;
    int32_t status = 0;
    ATCATT(key, kind, first, last, qualifier, status);
    if (status != 0) return set_identifier_error(status);
    // With qualifier 0 and first 0 the item is 0, 34, key, 1, 5: a first below 1 is raised to 1.
    append_item(std::array{qualifier, kQualifierMarker, key, std::max(first, 1)}, kItemAttribute);
}

void null_checked_reference(const std::array<int32_t, 2>& reference) {
    // A reference is null only when both words are 0, so 0 and 7 pass. The permission was set when
    // the identifier was opened: MOVID withholds it, GID and STID grant it.
    if (reference[0] == 0 && reference[1] == 0 && (identification_list().null_allowed & 1) == 0) {
        return set_identifier_error(kNullNotAllowed);
    }
    append_item(reference, kItemReference);
}

// The compiled code's words (its first word its length) after the code word.
void code_then_words(int32_t word, std::span<const int32_t> compiled) {
    const auto length = std::clamp<int32_t>(compiled.empty() ? 0 : compiled[0], 0,
                                            static_cast<int32_t>(compiled.size()));
    // The length word is copied along with the rest: a compiled length of 3 adds four words, the
    // code, the 3 and the two words after it.
    code(word);
    IDBSTK(compiled, length);
}

void expression_item(int32_t word) {
    std::array<int32_t, kCompiledWords> compiled{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(compiled, type, status);
    // Nothing is appended on failure, not even the code, so the list holds no half item beside the
    // error.
    if (status != 0) return set_identifier_error(status);
    code_then_words(word, compiled);
}

void position_or_direction_item(int32_t wanted_kind, int32_t word) {
    std::array<int32_t, kCompiledWords> compiled{};
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(compiled, kind, status);
    if (status != 0) return set_identifier_error(status);
    // Positions and directions both arrive through DOGTST, and kind alone tells them apart. A
    // direction (2) where a position (1) is wanted gives 561 and appends nothing.
    if (kind != wanted_kind) return set_identifier_error(kWrongPositionKind);
    code_then_words(word, compiled);
}

void ppoint_item(int32_t word) {
    std::array<int32_t, kIdentificationListWords> block{};
    int32_t kind = 0;
    int32_t status = 0;
    PPGTST(block, kind, status);
    if (status != 0) return set_identifier_error(status);
    const auto length = std::clamp<int32_t>(block[0], 0, static_cast<int32_t>(block.size()));
    // The words go first, then their count and the code: a block of 3, b, c becomes 3, b, c, 3, 35
    // for the first p-point item.
    IDBSTK(block, length);
    append_item(std::array{length}, word);
}

// Steps 1 to 4, common to the three identifier graphs.
bool common_identifier_step(int32_t step, int32_t first, int32_t null_allowed) {
    // False hands the step back to the caller, whose own steps start at 5.
    switch (step) {
        case 1: IDDINI(first, null_allowed); return true;
        case 2: IDDFIN(); return true;
        case 3: element_type_item(); return true;
        case 4: attribute_item(); return true;
        default: return false;
    }
}

}  // namespace

void MOVID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/MOVID");
    // True makes this identifier kind 1, and 0 bars the null reference; GID and STID pass the
    // opposite of both.
    if (common_identifier_step(step, kRoutineTrue, 0)) return;
    if (step == 5) return code(kItemOf);
    unknown_identification_step();
}

void GID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/GID");
    if (common_identifier_step(step, 0, kRoutineTrue)) return;
    if (step == 5) return code(kItemOf);
    // GID opens its identifier with null allowed, so the null reference is written directly,
    // without null_checked_reference.
    if (step == 6) return append_item(std::array{0, 0}, kItemReference);
    unknown_identification_step();
}

void STID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/STID");
    if (common_identifier_step(step, 0, kRoutineTrue)) return;
    // The count takes step 5 here and moves the code for "of" to step 6, so step numbers cannot be
    // carried over from GID.
    if (step == 5) return append_item(std::array{TKVALI()}, kItemCount);
    if (step == 6) return code(kItemOf);
    unknown_identification_step();
}

void ID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/ID");
    if (step == 1) {
        std::array<int32_t, 2> reference{};
        TKREFN(reference);
        return null_checked_reference(reference);
    }
    if (step == 2) {
        std::array<int32_t, kIdentificationListWords> name{};
        const int32_t length = TKNAMA(name);
        // IDBSTK would cut the count down to the buffer and keep only part of the name, so a
        // longer name is refused first.
        if (length > static_cast<int32_t>(name.size())) return set_identifier_error(kListFull);
        // A name of 5 words takes 7 in the list: the 5 words, then the count 5, then code 4.
        IDBSTK(name, length);
        return append_item(std::array{length}, kItemName);
    }
    unknown_identification_step();
}

void NEXT(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/NEXT");
    // The order of the table is the order of the steps: step 1 gives 8 and step 4 gives 11.
    static constexpr std::array<int32_t, 4> kWords{kItemLast, kItemFirst, kItemPrevious, kItemNext};
    if (step >= 1 && step <= 4) return code(kWords[static_cast<std::size_t>(step - 1)]);
    if (step == 5) return append_item(std::array{TKVALI()}, kItemCount);
    if (step == 6) return code(kItemMember);
    unknown_identification_step();
}

void NEXID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/NEXID");
    switch (step) {
        case 1: return code(kItemTail);
        case 2: return code(kItemHead);
        case 3: return element_type_item();
        // The same five-word layout as attribute_item, with the attribute fixed and both qualifier
        // and index given as constants.
        case 4: return append_item(std::array{0, kQualifierMarker, kConnectionAttribute, 1}, kItemAttribute);
        case 5: return code(kItemEnd);
        case 6: return code(kItemLeave);
        case 7: return code(kItemArrive);
        default: unknown_identification_step();
    }
}

void OTHID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/OTHID");
    switch (step) {
        case 1: return code(kItemCurrentElement);
        case 2: {
            std::array<int32_t, 2> previous{};
            // IDCINI leaves the previous element null. Until a change records one, this step gives
            // 102 in an identifier that does not allow null.
            IDPREV(previous);
            return null_checked_reference(previous);
        }
        case 3: return ppoint_item(kItemPpointFirst);
        case 4: return ppoint_item(kItemPpointSecond);
        default: unknown_identification_step();
    }
}

void TUBID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/TUBID");
    if (step == 1) return code(kItemTube);
    unknown_identification_step();
}

void NEARID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/NEARID");
    switch (step) {
        case 1: return;
        // The code comes before its operand here: step 2 writes 6 and step 3 writes the type, so
        // the two have to run in that order.
        case 2: return code(kItemType);
        case 3: {
            int32_t type = 0;
            int32_t flag = 0;
            NOCGET(type, flag);
            return code(type);
        }
        case 4: return code(23);
        case 5: return expression_item(24);
        case 6: return position_or_direction_item(kDirectionKind, 24);
        case 7: return expression_item(26);
        case 8: return code(kItemNearest);
        case 9: return expression_item(27);
        case 10: return position_or_direction_item(kPositionKind, 28);
        // These steps map to consecutive codes by a fixed offset, so step 12 writes 29;
        // renumbering the steps would change the words written.
        case 11: case 12: case 13: case 14: case 15: case 16: return code(17 + step);
        default: unknown_identification_step();
    }
}

void LNID(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/LNID");
    IdentificationListRecord& list = identification_list();
    switch (step) {
        // Step 3 chooses its item code from this field, which IDAINI does not reset, so step 1 or
        // 2 has to come before step 3 in each line phrase.
        case 1: list.line_variant = 0; return;
        case 2: list.line_variant = kRoutineTrue; return;
        case 3: {
            std::array<int32_t, kLineNameCharacters + 1> name{};
            const int32_t length = TKNAMA(name);
            // The leading "/" is not part of the line's name.
            const auto kept = static_cast<int32_t>(std::clamp<int64_t>(length - 1, 0, kLineNameCharacters));
            // For /A100 the length is 5 and kept is 4: the copy starts at entry 1, then come the
            // count 4 and code 37 or 38. An empty name keeps 0 entries, and one of 30 is cut to
            // 20.
            IDBSTK(std::span<const int32_t>(name).subspan(1), kept);
            return append_item(std::array{kept}, (list.line_variant & 1) != 0 ? kItemLineVariant : kItemLine);
        }
        default: unknown_identification_step();
    }
}

}  // namespace krv
