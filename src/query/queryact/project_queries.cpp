// QPROJ: the project's texts from its status elements, its code, and the
// language edition and character set its texts are written in.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/attribute_reads.h"
#include "database/project/sysdblib/navigation.h"
#include "module/font_setup.h"
#include "query/query_actions.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/project_id.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kProjectMessages = 39;
constexpr int32_t kUnsetModule = 62;
constexpr int32_t kUnset = 220;
constexpr int32_t kEditionFontMessages = 1;
constexpr int32_t kCodeHeading = 166;
constexpr int32_t kEditionHeading = 167;
constexpr int32_t kCharacterSetHeading = 171;
constexpr int32_t kSystemTextHeading = 161;
// Matched by index with the attributes below: heading 158 goes with DESC, 159 with PURP and 160
// with NAME. A change to one list needs the same change to the other.
constexpr std::array<int32_t, 3> kTextHeadings{158, 159, 160};
// The description, purpose and name of the project's status element.
constexpr std::array<int32_t, 3> kProjectTexts{name_code("DESC"), name_code("PURP"), name_code("NAME")};
constexpr int32_t kOtherValueWord = 88;
constexpr int32_t kEditionFileWord = 98;
constexpr int32_t kEditionSecondFileWord = 258;
// The font listing's word for a font without a file; the message the
// edition would take otherwise says something else in this module.
constexpr int32_t kNoFontText = 107;
constexpr int32_t kFontNumberWord = 99;
constexpr int32_t kLatin2 = 885'902;
constexpr int32_t kLatinCyrillic = 885'905;
constexpr std::size_t kTextRoom = 120;
// The multibyte edition's font is the project's last.
constexpr int32_t kMultibyteFont = kProjectFonts;

// An empty text is answered with the unset wording, so an attribute that is blank and one that
// could not be read look the same in the answer.
void add_text_or_unset(std::string_view text) {
    if (text.empty()) return QADMSG(kUnset, kUnsetModule);
    QADCHS(text);
}

// Reads one text from a status element and comes back. The current element is saved before the
// move and restored before anything is printed, so the query leaves the user where they were.
void add_status_text(bool system_status, int32_t heading, int32_t attribute) {
    int32_t stack = 0;
    DSAVE(stack);
    if (system_status) {
        GOSTAT();
    } else {
        int32_t limit_attribute = 0;
        GOGSTA(limit_attribute);
    }
    std::string text;
    // The text is read only when the move succeeded. Otherwise it stays empty and is shown as
    // unset, instead of being read from whatever element happens to be current.
    if (db_last_error() == 0) text = read_text_attribute(attribute, kTextRoom);
    // The error is cleared once before the restore and once after it, so that neither a failed
    // move or read nor the restore itself leaves an error pending for later calls.
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    QADMSQ(heading, kProjectMessages);
    add_text_or_unset(text);
}

void add_project_code() {
    QADMSQ(kCodeHeading, kProjectMessages);
    std::array<int32_t, 3> code{};
    UQPROJ(code);
    QADASC(code, 3);
}

// The character-set word holds the edition's code in a multibyte edition and
// the single-byte code page otherwise.
bool multibyte_edition() { return UQMBYT() >= 1; }

// Adds the edition's language and then its font. In a single-byte edition the character-set word
// is a code page, so 0 is used in its place and the language reads as unset.
void add_edition() {
    QADMSQ(kEditionHeading, kProjectMessages);
    switch (const int32_t edition = multibyte_edition() ? UQCSET() : 0) {
        case 0: QADMSG(kUnset, kUnsetModule); break;
        case 87: QADCHN("Japanese"); break;
        case 58: QADCHN("Chinese"); break;
        case 149: QADCHN("Korean"); break;
        case 84: QADCHN("TChinese"); break;
        // A code without a name here is shown as its number, so an edition this list does not know
        // can still be told apart.
        default: QADI1(edition); break;
    }
    // Fonts are numbered from 1 and the array from 0, hence the subtraction. The number printed at
    // the end is the font number, not the index.
    const ProjectFont& font = project_fonts().fonts[static_cast<std::size_t>(kMultibyteFont - 1)];
    if (!font.files[0].empty()) {
        QADMSG(kEditionFileWord, kEditionFontMessages);
        QADCHS(font.files[0]);
        // A second file is looked at only when there is a first; without a first the line says
        // that the font has no file.
        if (!font.files[1].empty()) {
            QADMSG(kEditionSecondFileWord, kEditionFontMessages);
            QADCHS(font.files[1]);
        }
    } else {
        QADMSG(kNoFontText, kEditionFontMessages);
    }
    QADMSG(kFontNumberWord, kEditionFontMessages);
    QADI1(kMultibyteFont);
}

void add_character_set() {
    QADMSQ(kCharacterSetHeading, kProjectMessages);
    // The mirror of the test in add_edition, so the same word is never read both ways. With the
    // word at 87 in a multibyte edition, step 6 says Japanese and step 7 unset; with kLatin2 in a
    // single-byte one, step 6 gives unset and step 7 Latin 2.
    const int32_t set = multibyte_edition() ? 0 : UQCSET();
    switch (set) {
        case 0: QADMSG(kUnset, kUnsetModule); break;
        case kLatin2: QADCHN("Latin 2"); break;
        case kLatinCyrillic: QADCHN("Latin Cyrillic"); break;
        default:
            QADMSG(kOtherValueWord, kEditionFontMessages);
            QADI1(set);
            break;
    }
}

}  // namespace

// Each step adds one line, and the line is ended here, not in the helpers. A step outside 2 to 7
// gives the project's description.
void QPROJ(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QPROJ");
    switch (step) {
        case 2:
        case 3:
            // Step 2 takes index 1, heading 159 with PURP, and step 3 takes index 2, heading 160
            // with NAME. Index 0 belongs to the default step.
            add_status_text(false, kTextHeadings[static_cast<std::size_t>(step - 1)],
                            kProjectTexts[static_cast<std::size_t>(step - 1)]);
            break;
        // The description attribute again, but read from the system status element and under a
        // heading of its own.
        case 4: add_status_text(true, kSystemTextHeading, kProjectTexts[0]); break;
        case 5: add_project_code(); break;
        case 6: add_edition(); break;
        case 7: add_character_set(); break;
        default: add_status_text(false, kTextHeadings[0], kProjectTexts[0]); break;
    }
    QADNL();
}

}  // namespace krv
