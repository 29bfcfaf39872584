// QFON: the project's fonts as the system database holds them, printed on
// the terminal line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/font_set.h"
#include "database/project/sysdblib/navigation.h"
#include "module/font_setup.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/project_id.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

// Step 1 saves the current position and moves to the font world, step 3 lists the fonts, and step
// 2 goes back to where the command began. Steps 5 and 6 choose between every font and one number,
// and must come before the listing. The static record carries the position and the choice between
// steps, with found telling whether a position is still to be restored.
constexpr int32_t kFontMessages = 1;
constexpr int32_t kNoProject = 251;
constexpr int32_t kNoProjectModule = 43;
constexpr int32_t kNoFontSet = 87;
constexpr int32_t kFontOutOfRange = 82;
constexpr int32_t kFontWord = 85;
constexpr int32_t kFamilyWord = 88;
constexpr int32_t kStyleWord = 89;
constexpr int32_t kFileWord = 98;
constexpr int32_t kStyleNumberWord = 99;
constexpr int32_t kSecondFileWord = 258;
constexpr int32_t kDirectoryWord = 84;
constexpr int32_t kNoDirectory = 107;
constexpr int32_t kFontWorld = name_code("FTWL");
// Fonts 5 and 6 are listed only while the memory-area flag is up.
constexpr int32_t kListedFonts = 4;
constexpr int32_t kMemoryAreaFlag = 8;

struct FontQuery {
    int32_t stack = 0;
    // True only while the font world is current and stack holds a position to go back to; listing
    // and restoring both depend on it.
    bool found = false;
    int32_t requested = 0;  // 0: every font
};

FontQuery& font_query() {
    static FontQuery record;
    return record;
}

// The message without ending the terminal line.
void put_message(int32_t number) {
    std::array<char, 256> text{};
    const int32_t length = MRMESS(kFontMessages, number, text);
    // A length of 0 or less writes nothing, and also keeps a negative number from becoming a huge
    // size.
    if (length > 0) TTYTXT(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

void find_font_set() {
    FontQuery& q = font_query();
    // Lowered first, so that a failure on either path below makes the listing step do nothing.
    q.found = false;
    if (!UQSETP()) {
        ERROR(kNoProjectModule, kNoProject, true);
        return LABORT();
    }
    // Saved before GOSTAT moves the position; the failure branch below restores it itself, since
    // step 2 will not when found is false.
    DSAVE(q.stack);
    GOSTAT();
    // The search is made only if the move gave no error, and one test below then catches a failure
    // of either.
    if (db_last_error() == 0) DFINDI(kDbDirectionFromStart, kTypeAttribute, kFontWorld, kFontWorld);
    if (db_last_error() != 0) {
        db_clear_error();
        DRESTO(q.stack);
        PRMESN(kFontMessages, kNoFontSet);
        CISKIP();
        return;
    }
    q.found = true;
}

void list_font(int32_t number, const ProjectFont& font) {
    put_message(kFontWord);
    TTYINT(number, 4);
    // A font with a first file is listed by its files, and one without by family and style. The
    // second file is looked at only when there is a first.
    if (!font.files[0].empty()) {
        put_message(kFileWord);
        TTYTXT(font.files[0]);
        if (!font.files[1].empty()) {
            put_message(kSecondFileWord);
            TTYTXT(font.files[1]);
        }
    } else {
        put_message(kFamilyWord);
        TTYINT(font.family, 6);
        put_message(kStyleWord);
        TTYINT(font.style, 4);
    }
    put_message(kStyleNumberWord);
    TTYINT(font.style_word, 4);
    TTYEOL();
}

void list_fonts() {
    const FontQuery& q = font_query();
    if (!q.found) return;
    const int32_t limit = trace_flag(kMemoryAreaFlag) != 0 ? kProjectFonts : kListedFonts;
    // Zero passes, as it means every font. With the flag down the limit is 4, so a request for 5
    // gets the message and no list.
    if (q.requested < 0 || q.requested > limit) return PRMESN(kFontMessages, kFontOutOfRange);
    const std::vector<ProjectFont> fonts = read_font_set();
    for (int32_t number = 1; number <= limit; ++number) {
        if (q.requested != 0 && number != q.requested) continue;
        const auto index = static_cast<std::size_t>(number - 1);
        // Numbers count from 1 and the vector from 0. If the set holds 3 fonts and the limit is 4,
        // number 4 is still listed, from a default font.
        list_font(number, index < fonts.size() ? fonts[index] : ProjectFont{});
    }
}

void show_directory() {
    put_message(kDirectoryWord);
    // This step does not look at found, so it works without the font world.
    const std::string_view directory = trim_right(font_file_directory());
    if (directory.empty()) {
        put_message(kNoDirectory);
    } else {
        TTYTXT(directory);
    }
    TTYEOL();
}

}  // namespace

void QFON(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QFON");
    FontQuery& q = font_query();
    switch (step) {
        case 1: return find_font_set();
        case 2:
            if (q.found) DRESTO(q.stack);
            // Lowered after the restore, so a repeated step 2 does not restore the same position
            // twice.
            q.found = false;
            return;
        case 3: return list_fonts();
        case 4: return show_directory();
        case 5: q.requested = 0; return;
        // Taken unchecked; the range is tested when the fonts are listed, where the limit is
        // known.
        case 6: q.requested = TKVALI(); return;
        default: return;
    }
}

}  // namespace krv
