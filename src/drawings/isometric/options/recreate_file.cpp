// The recreate file: the current options, or the detail lists, written as
// the commands that set them, for a later session to run back as a macro.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/layout_options.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/query_writer.h"
#include "drawings/isometric/symbols/query_message.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_names.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/text/charset/local_text.h"

namespace krv {
namespace {

constexpr std::size_t kRecreateNameChars = 121;
constexpr int32_t kLineChars = 128;
constexpr int32_t kGeneralModule = 61;
constexpr int32_t kCannotOpen = 129;
constexpr int32_t kHeadLabel = 298;
constexpr int32_t kSetEntriesOnly = 1;
constexpr int32_t kPlainNumbers = 2;
constexpr int32_t kMissingFile = 7;
constexpr std::string_view kLineWords = "ST, VAR 256";

struct RecreateFile {
    int32_t token = 0;
    std::string name;
};
RecreateFile& recreate_file() {
    static RecreateFile file;
    return file;
}


// The line in the project's local form (multibyte, or the single-byte code
// page when one is set), unless trace flag 7 is above 3, when the internal
// codes are written as they stand.
std::string file_line_of(std::span<const int32_t> line) {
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

bool ISRCBG(std::string_view name) {
    RecreateFile& file = recreate_file();
    file.name.assign(name.substr(0, kRecreateNameChars));
    std::vector<int32_t> counted{static_cast<int32_t>(file.name.size())};
    for (const char c : file.name) counted.push_back(static_cast<unsigned char>(c));
    std::string local;
    if (!counted_local_name(counted, kLongestFileName, local) || local.empty() ||
        !FHFIND(local, "NEW, WRITE", kLineWords, file.token)) {
        file.token = 0;
        MRSNCH(1, file.name, static_cast<int32_t>(file.name.size()));
        ERROR(kGeneralModule, kCannotOpen, true);
        return false;
    }
    QUINI();
    QUMODE(kPlainNumbers);
    return true;
}

void ISRCND() {
    RecreateFile& file = recreate_file();
    std::array<int32_t, kLineChars> line{};
    int32_t count = 0;
    int32_t position = 0;
    bool written = true;
    for (;;) {
        count = 0;
        QUGTLN(kLineChars, line, count, position);
        if (count <= 0) break;
        std::string text = file_line_of(std::span<const int32_t>(line).first(static_cast<std::size_t>(count)));
        text.erase(text.find_last_not_of(' ') + 1);
        if (!FHWLIN(file.token, text)) {
            written = false;
            break;
        }
        if (position == 0) break;
    }
    written = written && FHWLIN(file.token, "$.");
    QUFIN();
    if (written) {
        FHLOSE(file.token, "KEEP");
        return;
    }
    // A file without its end would run back only half the settings: it goes.
    FLERRM(-1);
    FHLOSE(file.token, "DELETE");
}

void ISRCMD(int32_t& step) {
    const std::string name = name_token_text(kRecreateNameChars);
    switch (step) {
    case 1: {
        std::vector<int32_t> counted{static_cast<int32_t>(name.size())};
        for (const char c : name) counted.push_back(static_cast<unsigned char>(c));
        int32_t status = 0;
        FIDEL(counted, status);
        if (status != 0 && status != kMissingFile) FLERRM(status);
        break;
    }
    case 2:
        if (!ISRCBG(name)) return;
        QMSISG(kHeadLabel, true);
        QOPT(kSetEntriesOnly);
        ISRCND();
        break;
    case 3:
        if (!ISRCBG(name)) return;
        QDETAI(kSetEntriesOnly);
        ISRCND();
        break;
    default: break;
    }
}

}  // namespace krv
