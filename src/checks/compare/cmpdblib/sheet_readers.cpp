// Sheets of the reference database: their identifying texts, the sheet
// that three texts name, and the font of an element's picture text.
#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/cmpdblib/reader_pairs.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mglib/kept_element.h"
#include "checks/compare/reference_readers.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/misc_conversions.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

// Reads the three texts that identify a sheet, finds the sheet carrying a given three, and reads
// an element's PICF and PICN. A sheet text is an array of 122 words, a count followed by its
// characters, and only the counted part is compared. RFGTRT fills its candidates through RFGTSH,
// so each is limited and zeroed in the same way. RFGTRT and RFGTPC hold a KeptElement while they
// move the current element; RFGTSH reads in place.
constexpr int32_t kSheetCharacters = 121;
constexpr std::array<int32_t, 3> kSheetTexts{name_code("SHIDA"), name_code("SHIDB"), name_code("SHIDC")};

// An attribute that cannot be read leaves the field all zero, which looks the same as an empty
// text.
void read_sheet_text(int32_t attribute, SheetText text) {
    std::ranges::fill(text, 0);
    // Goes in as the room after the count word and is read back as the count.
    int32_t length = kSheetCharacters;
    DGETA(attribute, text.subspan<1>(), length);
    if (db_last_error() != 0) {
        db_clear_error();
        std::ranges::fill(text, 0);
        return;
    }
    // Never a count past the characters the field holds.
    text[0] = std::clamp(length, 0, kSheetCharacters);
}

// The count word is part of the span, so a count of 5 gives 6 words. The clamp matters for the
// caller's texts, which did not come through read_sheet_text here.
std::span<const int32_t> counted(std::span<const int32_t, 122> text) {
    return std::span<const int32_t>(text).first(static_cast<std::size_t>(std::clamp(text[0], 0, kSheetCharacters)) + 1);
}

// The first member of the kind, now current; false, nothing moved, when
// there is none.
bool down_to_first(int32_t kind) {
    DFINDI(kDbDirectionFromStart, kTypeAttribute, kind, kind);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

}  // namespace

// The sheet must already be current. The texts are read independently, so one that fails does not
// stop the others.
void RFGTSH(SheetText first, SheetText second, SheetText third) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFGTSH");
    read_sheet_text(kSheetTexts[0], first);
    read_sheet_text(kSheetTexts[1], second);
    read_sheet_text(kSheetTexts[2], third);
}

// The answer stays (0, 0) unless a sheet matches in all three texts, whether the world cannot be
// reached, there is no folder or the sheets run out. The first match ends the search.
void RFGTRT(std::span<const int32_t, 122> first, std::span<const int32_t, 122> second,
            std::span<const int32_t, 122> third, std::span<int32_t, 2> sheet) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFGTRT");
    sheet[0] = 0;
    sheet[1] = 0;
    const settings_reads::KeptElement kept;
    int32_t status = 0;
    MGWORL(status);
    if (status != 0 || !down_to_first(reference_kind::kSheetFolder)) return;
    bool found = down_to_first(reference_kind::kSheet);
    while (found) {
        std::array<int32_t, 122> a{};
        std::array<int32_t, 122> b{};
        std::array<int32_t, 122> c{};
        RFGTSH(a, b, c);
        if (ASEQUL(counted(a), counted(first)) && ASEQUL(counted(b), counted(second)) &&
            ASEQUL(counted(c), counted(third))) {
            const ElementRef own = current_reference();
            sheet[0] = own[0];
            sheet[1] = own[1];
            return;
        }
        // Steps out of the sheet just tested before the search moves forward. Its error is cleared
        // so that found depends on DFINDI alone.
        DRETUR();
        db_clear_error();
        DFINDI(kDbDirectionForward, kTypeAttribute, reference_kind::kSheet, reference_kind::kSheet);
        found = db_last_error() == 0;
        db_clear_error();
    }
}

// Status starts at 1, so an element that cannot be reached returns with a blank font and number 0.
// Status 0 needs both a font text and a nonzero number; when only one is there, it is still handed
// back, with status 1.
void RFGTPC(std::span<const int32_t, 2> element, std::span<char> font, int32_t& font_length, int32_t& number,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFGTPC");
    std::ranges::fill(font, ' ');
    font_length = 0;
    number = 0;
    status = 1;
    const settings_reads::KeptElement kept;
    if (!go_to_reference(element)) return;
    // The name as the language's element-name token, "/" first, so that it
    // is converted to the local code page as names are.
    std::array<int32_t, reader_pairs::kMostCharacters + 2> token{};
    int32_t length = reader_pairs::kMostCharacters;
    DGETA(name_code("PICF"), std::span<int32_t>(token).subspan(2), length);
    if (db_last_error() == 0) {
        length = std::clamp(length, 0, reader_pairs::kMostCharacters);
        // The count includes the slash: a text of 5 characters gives token[0] = 6, and the span
        // passed on has 7 words.
        token[0] = length + 1;
        token[1] = '/';
        TXTLOC(std::span<const int32_t>(token).first(static_cast<std::size_t>(length) + 2), font, font_length);
    }
    // A missing PICF does not stop PICN from being read, and the check below must see only the
    // error of DGETI.
    db_clear_error();
    DGETI(name_code("PICN"), number);
    if (db_last_error() != 0) number = 0;
    db_clear_error();
    status = font_length > 0 && number != 0 ? 0 : 1;
}

}  // namespace krv
