// The display-recreation command and its file: the macro goes to a
// temporary file beside the named one and takes the name only when it is
// written whole, so a failed write leaves the user's earlier macro in place.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "checks/clash/clash_display.h"
#include "drawings/isometric/options/command_tokens.h"
#include "graphics/drawlist/build/setting_lines.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "graphics/drawlist/recreate/display_recreation.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/modelling/position/posit_command.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_names.h"
#include "system/files/file_tokens.h"
#include "system/files/file_records.h"
#include "system/text/charset/local_text.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

using RecreateTrace = RoutineTrace<kGeneralCommandsFlag>;

// The longest name the command takes; a longer one is refused, never cut
// to the name of another file.
constexpr std::size_t kRecreateDisplayNameChars = 121;
constexpr int32_t kRecreateDisplayModule = 61;
constexpr int32_t kRecreateDisplayCannotOpen = 129;
constexpr int32_t kRecreateDisplayPlainNumbers = 2;
// Lines are taken whole: a marker's or a text aid's expression alone may
// be 1,000 characters.
constexpr int32_t kRecreateDisplayLineChars = 8'192;
constexpr std::string_view kRecreateDisplayLineWords = "ST, VAR 8192";
constexpr std::string_view kRecreateDisplayTwinSuffix = ".krvnew";
// The two unit kinds written at full precision while the macro is made.
constexpr std::array<int32_t, 2> kRecreateDisplayUnits{kUnitMillimetres, kUnitInches};
constexpr int32_t kRecreateDisplayPrecision = 6;

struct RecreateDisplayFile {
    std::string name;   // as typed, for the message
    std::string local;  // the named file
};
RecreateDisplayFile& recreate_display_file() {
    static RecreateDisplayFile file;
    return file;
}

void refuse_recreate_file(std::string_view name) {
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    ERROR(kRecreateDisplayModule, kRecreateDisplayCannotOpen, true);
}

// The line in the project's local form, or the internal codes as they stand
// when the module's debug level is above 3.
std::string recreate_display_line(std::span<const int32_t> line) {
    std::string text;
    if (trace_flag<kActionsFlag>() > 3) {
        for (const int32_t c : line) text.push_back(static_cast<char>(c & 0xff));
        return text;
    }
    // A multibyte character takes at most two bytes.
    text.assign(line.size() * 2, ' ');
    const int32_t written = local_text_of(line, text);
    text.resize(static_cast<std::size_t>(std::clamp(written, 0, static_cast<int32_t>(text.size()))));
    return text;
}

}  // namespace

bool DERCBG(std::string_view name, int32_t& file) {
    const RecreateTrace trace("recrekrv/DERCBG");
    RecreateDisplayFile& record = recreate_display_file();
    file = 0;
    record.name.assign(name.substr(0, kRecreateDisplayNameChars));
    record.local.clear();
    std::vector<int32_t> counted{static_cast<int32_t>(name.size())};
    for (const char c : name) counted.push_back(static_cast<unsigned char>(c));
    if (name.size() > kRecreateDisplayNameChars || !counted_local_name(counted, kLongestFileName, record.local) ||
        record.local.empty() ||
        !FHFIND(record.local + std::string(kRecreateDisplayTwinSuffix), "UNKNOWN, WRITE", kRecreateDisplayLineWords,
                file)) {
        file = 0;
        refuse_recreate_file(record.name);
        return false;
    }
    QUINI();
    QUMODE(kRecreateDisplayPlainNumbers);
    CCSYS();
    return true;
}

bool DERCND(int32_t& file) {
    const RecreateTrace trace("recrekrv/DERCND");
    const RecreateDisplayFile& record = recreate_display_file();
    std::vector<int32_t> line(static_cast<std::size_t>(kRecreateDisplayLineChars));
    bool written = true;
    int32_t position = 0;
    for (;;) {
        int32_t count = 0;
        QUGTLN(kRecreateDisplayLineChars, line, count, position);
        if (count <= 0) break;
        std::string text = recreate_display_line(std::span<const int32_t>(line).first(static_cast<std::size_t>(count)));
        text.erase(text.find_last_not_of(' ') + 1);
        if (!FHWLIN(file, text)) {
            written = false;
            break;
        }
        if (position == 0) break;
    }
    written = written && FHWLIN(file, "$.");
    QUFIN();
    // Closing writes the last lines out before the rename puts the file in
    // the old one's place.
    if (written && FHSWIT(file, "CLOSED") && rename_token_replacing(file, record.local) && FHLOSE(file, "KEEP")) {
        return true;
    }
    if (file != 0) FHLOSE(file, "DELETE");
    refuse_recreate_file(record.name);
    return false;
}

void DERCDI(std::string_view name) {
    const RecreateTrace trace("recrekrv/DERCDI");
    int32_t file = 0;
    if (!DERCBG(name, file)) return;
    std::array<int32_t, 4> saved{};
    for (std::size_t k = 0; k < kRecreateDisplayUnits.size(); ++k) {
        for (int32_t column = 1; column <= 2; ++column) {
            saved[2 * k + static_cast<std::size_t>(column - 1)] = UQPREC(kRecreateDisplayUnits[k], column);
            USPREC(kRecreateDisplayUnits[k], column, kRecreateDisplayPrecision);
        }
    }
    QADCHS("Onerror continue");
    QADNL();
    QPTUNI();
    DERCST();
    RECCOL();
    RECDSC();
    RECAUT();
    RECCHO();
    RECCLP();
    RECAID();
    RECDMG();
    QPTDP(12);
    RECAXE();
    DERCAD();
    // Only drawn elements take a marker: the markers follow the draw list.
    RECTAG();
    RECCL2();
    RECENH();
    DERCND(file);
    for (std::size_t k = 0; k < kRecreateDisplayUnits.size(); ++k) {
        for (int32_t column = 1; column <= 2; ++column) {
            USPREC(kRecreateDisplayUnits[k], column, saved[2 * k + static_cast<std::size_t>(column - 1)]);
        }
    }
}

void DERCMD(int32_t& step) {
    const RecreateTrace trace("recrekrv/DERCMD");
    if (step != 2) return;
    DERCDI(name_token_text(kRecreateDisplayNameChars + 1));
}

}  // namespace krv
