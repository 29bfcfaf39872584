// The name map being recorded (CCMAP), the schematic sheet (SHID) and
// element (PID) a command identifies, the element made the current item
// (PGOTO), and the current sheet for the forms layer (SHGET).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mgact/command_frame.h"
#include "checks/compare/mgact/comparison_commands.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/reference_readers.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using namespace comparison_commands;

namespace {

// A message number has meaning only together with its module: 6 and 70 are refused under
// kKernelModule, 15 and 16 under kComparisonModule.
constexpr int32_t kNoSuchName = 6;
constexpr int32_t kUnreachable = 70;
constexpr int32_t kNotASheet = 15;
constexpr int32_t kNoSheetThere = 16;
// With the count word in front, 119 characters fill 120 of an Identifier's 122 words, so the last
// two stay zero.
constexpr int32_t kIdentifierCharacters = 119;

using Identifier = std::array<int32_t, 122>;

// The three identifiers arrive in separate SHID steps, so they are kept between calls. A slot that
// is not set again holds its earlier text.
std::array<Identifier, 3>& identifiers() {
    static std::array<Identifier, 3> kept{};
    return kept;
}

// Clearing first keeps the tail of a longer earlier text from surviving behind a shorter one. "AB"
// is stored as 2, 65, 66 and then zeros. The cast through unsigned char keeps character codes
// above 127 positive.
void set_identifier(int32_t which, std::string_view text) {
    Identifier& id = identifiers()[static_cast<std::size_t>(which)];
    id.fill(0);
    const auto n = std::min<std::size_t>(text.size(), kIdentifierCharacters);
    for (std::size_t i = 0; i < n; ++i) id[i + 1] = static_cast<unsigned char>(text[i]);
    id[0] = static_cast<int32_t>(n);
}

void identifier_from_value(int32_t which) { set_identifier(which, value_digits()); }

// The token comes one character per word. Its count is clamped to the 256-word buffer here, and
// set_identifier then cuts the text to 119.
void identifier_as_typed(int32_t which) {
    std::array<int32_t, 256> words{};
    const int32_t n = std::clamp(TKNUMA(words), 0, static_cast<int32_t>(words.size()));
    std::string text;
    for (int32_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    set_identifier(which, text);
}

void refuse_name(int32_t module, int32_t number, const std::string& name) {
    // The name is put in as the message's first text before the command is refused, so that the
    // message can show it.
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    refuse_command(module, number);
}

// The element the name token names in the reference database; false, the
// command refused with (41, 6), when there is none.
bool named_element(std::array<int32_t, 2>& element) {
    if (resolved_in_reference(counted_name_token(), element)) return true;
    refuse_name(kKernelModule, kNoSuchName, name_without_slash());
    return false;
}

bool is_sheet(std::span<const int32_t, 2> element) {
    // The type is read only after the move succeeded, otherwise it would be that of whatever
    // element was current before. A successful move changes the current element, which is why
    // callers hold a KeptCurrent.
    return go_to_reference(element) && current_element_type() == reference_kind::kSheet;
}

void sheet_by_name() {
    // Declared first so that it outlives every return below and spans the move made by is_sheet.
    const KeptCurrent kept;
    std::array<int32_t, 2> element{};
    if (!named_element(element)) return;
    if (!is_sheet(element)) return refuse_name(kComparisonModule, kNotASheet, name_without_slash());
    // Stored only after both checks, so a refused name leaves the earlier sheet in place.
    MGWORK().current_sheet = element;
}

void sheet_by_reference() {
    const KeptCurrent kept;
    std::array<int32_t, 2> element{};
    TKREFN(element);
    // An unreachable reference and an element that is no sheet get the same refusal here, while
    // sheet_by_name tells the two cases apart.
    if (!is_sheet(element)) {
        take_pending_error();
        MRSINT(1, element[0]);
        MRSINT(2, element[1]);
        return refuse_command(kComparisonModule, kNoSheetThere);
    }
    MGWORK().current_sheet = element;
}

void element_by_reference() {
    const KeptCurrent kept;
    std::array<int32_t, 2> element{};
    TKREFN(element);
    // Unlike the sheet routines this accepts an element of any type; it only has to be reachable.
    if (!go_to_reference(element)) {
        take_pending_error();
        MRSREF(1, element);
        return refuse_command(kKernelModule, kUnreachable);
    }
    MGWORK().identified = element;
}

void put_word_text(std::span<int32_t> counted) {
    std::array<char, kTextCharacters> field{};
    // The clamp keeps the view inside the field whatever count comes back; a negative count gives
    // an empty text.
    const int32_t n = std::clamp(TKWRDT(field), 0, static_cast<int32_t>(field.size()));
    put_map_text(counted, std::string_view(field.data(), static_cast<std::size_t>(n)));
}

}  // namespace

// Each step records one part of a name map in MGWORK: 2 the From text, 3 the edit string, 4 an
// empty edit string, and any other step the Name.
void CCMAP(int32_t& step) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mgact/CCMAP");
    ComparisonWork& work = MGWORK();
    switch (step) {
        case 2: return put_word_text(work.map_from);
        case 3: {
            std::array<char, kTextCharacters> field{};
            field.fill(' ');
            const int32_t n = std::clamp(TKNUMT(field), 0, static_cast<int32_t>(field.size()));
            return put_map_text(work.edit_string, std::string_view(field.data(), static_cast<std::size_t>(n)));
        }
        // A map without an edit must overwrite the string, or the edit recorded for an earlier map
        // would still be there.
        case 4: return put_map_text(work.edit_string, "");
        default: return put_word_text(work.map_name);
    }
}

void SHID(int32_t& step) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mgact/SHID");
    switch (step) {
        case 2: return sheet_by_name();
        case 3:
        case 4:
        // Steps 3, 4 and 5 fill slots 0, 1 and 2 from the token's value, and steps 7, 8 and 9 fill
        // the same slots from its typed characters. Step 8 therefore sets slot 1, as step 4 does.
        case 5: return identifier_from_value(step - 3);
        case 6: return sheet_by_reference();
        case 7:
        case 8:
        case 9: return identifier_as_typed(step - 7);
        case 10: {
            // The identifiers are used only here, so the steps that fill the slots must come
            // before step 10.
            const std::array<Identifier, 3>& id = identifiers();
            RFGTRT(id[0], id[1], id[2], MGWORK().current_sheet);
            return;
        }
        default: reference_selected(); return;
    }
}

void PID(int32_t& step) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mgact/PID");
    switch (step) {
        case 2: {
            const KeptCurrent kept;
            std::array<int32_t, 2> element{};
            if (named_element(element)) MGWORK().identified = element;
            return;
        }
        case 3: return element_by_reference();
        default:
            // The opening step drops the sheet of an earlier command but leaves the identified
            // element as it was until step 2 or 3 replaces it.
            MGWORK().current_sheet = {0, 0};
            reference_selected();
            return;
    }
}

// Step 2 only makes the enabled check. Any other step copies the element PID stored in MGWORK, so
// PID must have run first, and then passes the new item to the view.
void PGOTO(int32_t& step) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mgact/PGOTO");
    if (step == 2) {
        comparison_enabled();
        return;
    }
    ComparisonWork& work = MGWORK();
    work.current_item = work.identified;
    CVCURR(work.current_item);
}

void SHGET(std::span<int32_t, 2> sheet) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mgact/SHGET");
    // Both words are zero after PID's opening step, until SHID stores a sheet again.
    sheet[0] = MGWORK().current_sheet[0];
    sheet[1] = MGWORK().current_sheet[1];
}

}  // namespace krv
