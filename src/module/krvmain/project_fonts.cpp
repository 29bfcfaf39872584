// The project's fonts: FONINI reads them from the system database, FNTINX
// opens their files and defines them in the graphics kernel, CLFNTF closes
// the files again.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/attribute_reads.h"
#include "database/project/sysdblib/font_set.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/navigation.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/font_index.h"
#include "module/font_setup.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/text/charset/character_set.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kCharacterSet = name_code("CHAR");
constexpr int32_t kTextMode = name_code("CHMODE");
constexpr int32_t kFontWorld = name_code("FTWL");
constexpr int32_t kFontDirectory = name_code("FNTDIR");

constexpr int32_t kLatin2 = 885'902;
constexpr int32_t kCyrillic = 885'905;
// The lowest type that FNTINX accepts for the last font number, kProjectFonts.
constexpr int32_t kSixthFontType = 2;
constexpr std::size_t kKeywordListLength = 40;
constexpr std::string_view kFontFileExtension = ".gfb";

// The set and the mode are passed on in every case, but the extra switches need mode 1: Latin 2
// with mode 1 calls USFSBH, and with mode 0 neither switch is called.
void apply_character_set(int32_t character_set, int32_t text_mode) {
    USCSET(character_set);
    USSBYT(text_mode);
    if (text_mode != 1) return;
    if (character_set == kLatin2) USFSBH(true);
    if (character_set == kCyrillic) USFSBR(true);
}

// Without a font world the record stays as FONINI cleared it: no directory and a count of 0.
// DRETUR belongs to the successful descent, so the early return does without it.
void read_fonts(ProjectFontRecord& record) {
    if (!down_to_first(kFontWorld)) return;
    record.directory = read_text_attribute(kFontDirectory, kFontDirectoryLength);
    const std::vector<ProjectFont> fonts = read_font_set();
    std::copy(fonts.begin(), fonts.end(), record.fonts.begin());
    record.count = static_cast<int32_t>(fonts.size());
    DRETUR();
}

// The file layer's name of a font file: the font directory (an internal name,
// "/%MUVOEXE%" for instance) and the file's name with its extension.
std::string font_file_path(std::string_view directory, std::string_view name) {
    // Directory "/%MUVOEXE%" and name "abc" give "/%MUVOEXE%/abc.gfb". A directory that already
    // ends in a slash gets no second one, and an empty one gives "/abc.gfb".
    std::string path(directory);
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    path += kFontFileExtension;
    return path;
}

// The length comes first, then one word per byte: "AB" becomes 2, 65, 66. The cast through
// unsigned char keeps bytes above 127 from turning negative.
std::vector<int32_t> counted_name(std::string_view name) {
    std::vector<int32_t> words{static_cast<int32_t>(name.size())};
    for (const char c : name) words.push_back(static_cast<unsigned char>(c));
    return words;
}

// One of a font's two files opened and defined as the kernel's font number
// (keyword "NAMF") or its extended font ("EXTF"); false when the file or its
// definition failed.
bool define_font_file(ProjectFontRecord& record, int32_t number, bool extended, std::string_view name,
                      std::string_view attributes) {
    int32_t token = 0;
    GETFIL(token, counted_name(font_file_path(record.directory, name)));
    if (token == 0) return false;
    // The token is recorded before the definition is tried, so CLFNTF also closes a file whose
    // definition failed.
    record.open_files.push_back(token);
    // Font 3 as an extended font starts the list with "EXTF 3". The attributes follow with no
    // separator added, so any blank between them must come from the attribute text itself.
    std::string keywords = (extended ? "EXTF " : "NAMF ") + std::to_string(number) + std::string(trim_right(attributes));
    // Pads the list with blanks to exactly 40 characters, and would cut a longer one.
    keywords.resize(kKeywordListLength, ' ');
    return GKDFFN(token, keywords, static_cast<int32_t>(keywords.size()));
}

}  // namespace

ProjectFontRecord& project_fonts() {
    static ProjectFontRecord record;
    return record;
}

// The directory and the open file tokens stay, so the files can still be closed afterwards.
void clear_font_count() {
    ProjectFontRecord& record = project_fonts();
    record.count = 0;
    record.fonts = {};
}

void FONINI() {
    const Trace trace("krvmain/FONINI");
    ProjectFontRecord& record = project_fonts();
    const KeptPosition kept;
    int32_t limit_attribute = 0;
    GOGSTA(limit_attribute);
    // If the move made by GOGSTA fails, the set and mode become 0 and no fonts are read, but the
    // character set is still applied.
    const bool at_status = take_kernel_error() == 0;
    record.character_set = at_status ? read_integer_attribute(kCharacterSet, 0) : 0;
    record.text_mode = at_status ? read_integer_attribute(kTextMode, 0) : 0;
    apply_character_set(record.character_set, record.text_mode);
    // Cleared before reading, so that nothing from an earlier project remains when this one
    // defines no fonts.
    clear_font_count();
    record.directory.clear();
    if (at_status) read_fonts(record);
    if (in_graphics_mode()) FWSDEF(record.text_mode, record.character_set);
    // Errors left by the attribute reads must not reach the next caller that tests the kernel
    // error.
    db_clear_error();
}

std::string_view font_file_directory() { return project_fonts().directory; }

// Works from the record that FONINI fills, so FONINI runs first, as in MVOPEN. Only a failed file
// or definition makes ok false; a font skipped by one of the continue statements leaves it true,
// and the loop goes on to the remaining numbers in each case.
void FNTINX(bool& ok) {
    const Trace trace("krvmain/FNTINX");
    ok = true;
    // A new index replaces the files of the one before.
    CLFNTF();
    ProjectFontRecord& record = project_fonts();
    for (int32_t number = 1; number <= kProjectFonts; ++number) {
        const ProjectFont& font = record.fonts[static_cast<std::size_t>(number - 1)];
        std::array<std::string, kFontTableNames> names{};
        std::array<std::string, kFontTableNames> attributes{};
        int32_t type = 0;
        // A font with its own first file uses its files, and family and style are not looked up. A
        // missing second file becomes kNoFontFile, which the defining loop skips.
        if (!font.files[0].empty()) {
            names = {font.files[0], font.files[1].empty() ? std::string(kNoFontFile) : font.files[1]};
            // Files named by the project carry no table type, so the last number is given the type
            // that passes the check below.
            type = number == kProjectFonts ? kSixthFontType : 0;
        } else {
            std::array<char, kFontTableNames * kFontTableNameLength> name_fields{};
            std::array<char, kFontTableNames * kFontTableAttributeLength> attribute_fields{};
            if (!LGTFFD(font.family, font.style, type, name_fields, kFontTableNameLength, attribute_fields,
                        kFontTableAttributeLength)) {
                continue;
            }
            // The table fills fixed-width fields, so name i starts at i * kFontTableNameLength.
            // Names lose their padding here because they are compared and built into paths;
            // attributes lose theirs in define_font_file.
            for (std::size_t i = 0; i < kFontTableNames; ++i) {
                names[i] = trim_right(std::string_view(name_fields.data() + i * kFontTableNameLength, kFontTableNameLength));
                attributes[i] = std::string_view(attribute_fields.data() + i * kFontTableAttributeLength,
                                                 kFontTableAttributeLength);
            }
        }
        // The last number with a table type of 0 or 1 gets a message and stays undefined.
        if (number == kProjectFonts && type < kSixthFontType) {
            PRMESS(1, 90);
            continue;
        }
        bool defined = true;
        for (std::size_t i = 0; i < 2; ++i) {
            if (names[i].empty() || names[i] == kNoFontFile) continue;
            // The call stands left of && so that the second file is still tried after the first
            // has failed.
            defined = define_font_file(record, number, i == 1, names[i], attributes[i]) && defined;
        }
        if (!defined) {
            ok = false;
            MRSINT(1, number);
            PRMESS(1, 92);
        }
    }
}

// A file that fails to close is reported and the rest are still closed. The list is emptied either
// way, so a repeated call closes no token twice.
void CLFNTF() {
    const Trace trace("krvmain/CLFNTF");
    ProjectFontRecord& record = project_fonts();
    for (int32_t token : record.open_files) {
        if (!FHLOSE(token, "KEEP")) FLERRM(-1);
    }
    record.open_files.clear();
}

}  // namespace krv
