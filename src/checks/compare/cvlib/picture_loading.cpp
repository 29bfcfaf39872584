// A sheet's picture loaded on first demand from the picture file that the
// schematic names for it, with the fonts the picture uses found in the
// module's fonts folder.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/cvlib/font_names.h"
#include "checks/compare/reference_readers.h"
#include "graphics/kernel/graphics_kernel.h"
#include "graphics/kernel/interface/forms_kernel_calls.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "module/font_setup.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/memory/memory_areas.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;


constexpr std::size_t kFileNameRoom = 256;
constexpr std::size_t kFontSpecificationLength = 120;
constexpr int32_t kMostFonts = 2;
constexpr std::string_view kIdentifierKeyword = "IDFONT";
constexpr std::size_t kIdentifierOffset = 7;
constexpr std::size_t kIdentifierLength = 10;

enum LoadStatus : int32_t { kLoaded = 0, kNotRetrieved = 1, kNoFreePicture = 2, kNoReference = 4, kNoFile = 5 };

void system_error(std::string_view what) { console_output_line("SYSTEM ERROR - " + std::string(what)); }

bool listed(std::span<const int32_t, 2> sheet, int32_t& picture) {
    const ComparisonViewRecord& view = comparison_view_record();
    if (view.pictures == 0 || !HQEXST(view.pictures)) return false;
    const std::span<const int32_t> words = HQIXIR(view.pictures);
    for (std::size_t at = 0; at + kPictureEntryWords <= words.size(); at += kPictureEntryWords) {
        if (words[at] == sheet[0] && words[at + 1] == sheet[1]) {
            picture = words[at + 2];
            return true;
        }
    }
    return false;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::vector<int32_t> counted_name(std::string_view name) {
    std::vector<int32_t> words{static_cast<int32_t>(name.size())};
    for (const char c : name) words.push_back(static_cast<unsigned char>(c));
    return words;
}

// The font file of the name among those the module keeps open, else kept
// with them; 0 when it cannot be found. The name is opened to learn the file
// it stands for, since the tables hold the files' full names.
int32_t font_file(const std::string& name) {
    int32_t token = 0;
    GETFIL(token, counted_name(name));
    if (token == 0) return 0;
    const std::string wanted = upper(token_full_name(token));
    ProjectFontRecord& fonts = project_fonts();
    for (const int32_t kept : fonts.open_files) {
        if (upper(token_full_name(kept)) != wanted) continue;
        FHLOSE(token, "KEEP");
        return kept;
    }
    fonts.open_files.push_back(token);
    return token;
}

// Defines the fonts the open picture file's picture uses; false (the line
// written) when one cannot be retrieved or the fonts folder is not known.
bool define_fonts(int32_t file) {
    std::array<char, kFontLineLength> line{};
    int32_t total = 0;
    // A picture without texts uses no font.
    if (!GRTPF0(file, 1, 0, line, total) || (total > 0 && !GRTPF0(file, 1, 1, line, total))) {
        system_error("Unable to retrieve the 1st font");
        return false;
    }
    const int32_t count = std::min(total, kMostFonts);
    std::vector<std::string> specifications;
    if (count >= 1) specifications.emplace_back(line.data(), line.size());
    if (count == kMostFonts) {
        if (!GRTPF0(file, 2, 1, line, total)) {
            system_error("Unable to retrieve the 2nd font");
            return false;
        }
        specifications.emplace_back(line.data(), line.size());
    }
    for (const std::string& specification : specifications) {
        std::array<char, kFileNameRoom> folder{};
        if (SYGENV("MUVOEXE", folder) == 0) {
            system_error("Can not find Fonts directory");
            return false;
        }
        const std::optional<std::string> name = comparison_font_file(specification);
        const int32_t token = name ? font_file(*name) : 0;
        if (token == 0) {
            system_error("Can not find font name");
            continue;
        }
        std::string padded = specification;
        padded.resize(kFontSpecificationLength, ' ');
        GKDFFN(token, padded, static_cast<int32_t>(padded.size()));
    }
    return true;
}

void answer_extent(int32_t picture, std::array<float, 4>& extent) {
    std::array<float, 4> bounds{};
    GQUPIB(picture, bounds);
    extent = bounds;
}

}  // namespace

std::optional<std::string> comparison_font_file(std::string_view specification) {
    const std::string text = upper(specification);
    const std::size_t at = text.find(kIdentifierKeyword);
    if (at == std::string::npos || at + kIdentifierOffset >= specification.size()) return std::nullopt;
    std::string identifier(specification.substr(at + kIdentifierOffset, kIdentifierLength));
    identifier = std::string(trim_right(identifier));
    // The kernel writes the number right-aligned in its field; the file
    // names carry the leading zeros.
    for (char& c : identifier) {
        if (c != ' ') break;
        c = '0';
    }
    const bool sound = !identifier.empty() && std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
    if (!sound) return std::nullopt;
    return "/%MUVOEXE%/f" + identifier + ".gfb";
}

void CVGTPC(std::span<const int32_t, 2> sheet, int32_t& picture, std::array<float, 4>& extent, int32_t& status) {
    const Trace trace("cvlib/CVGTPC");
    status = kLoaded;
    // A picture loaded without a list to keep it in would never be deleted.
    if (comparison_view_record().area == 0) CVINIT();
    if (listed(sheet, picture)) return answer_extent(picture, extent);
    picture = 0;
    std::array<char, kFileNameRoom> name{};
    int32_t length = 0;
    int32_t number = 0;
    int32_t found = 0;
    RFGTPC(sheet, name, length, number, found);
    if (found != 0) {
        status = kNoReference;
        return;
    }
    const std::string_view file_name(name.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kFileNameRoom)));
    int32_t file = 0;
    if (!FHFIND(file_name, "OL,RE", "DB,BL 32", file)) {
        MRSNCH(1, file_name, static_cast<int32_t>(file_name.size()));
        status = kNoFile;
        return;
    }
    const int32_t free_picture = IFREPC();
    if (free_picture <= 0) {
        status = kNoFreePicture;
    } else if (!GKPCFL(file, number, free_picture)) {
        system_error("Unable to retrieve the picture");
        status = kNotRetrieved;
    } else {
        GSTPIC(free_picture);
        if (!define_fonts(file)) {
            // A picture left behind unlisted would never be deleted.
            GKDLPC(free_picture);
            status = kNotRetrieved;
        }
    }
    FHLOSE(file, "KEEP");
    if (status != kLoaded) return;
    picture = free_picture;
    answer_extent(picture, extent);
    ComparisonViewRecord& view = comparison_view_record();
    if (view.pictures != 0 && HQEXST(view.pictures)) {
        const std::array<int32_t, 3> entry{sheet[0], sheet[1], picture};
        HADDIA(view.pictures, HQLNIR(view.pictures) + 1, entry, 3);
    }
    if (view.current[0] != 0 || view.current[1] != 0) CVCURW(picture, view.current);
}

}  // namespace krv
