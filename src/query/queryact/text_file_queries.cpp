// Q OPENFILES and Q OPENFILE n: the text files a macro holds open.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "language/objects/text_files.h"
#include "module/sp/token_accessors.h"
#include "query/file_query_headings.h"
#include "query/text_file_queries.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

constexpr int32_t kOpenFileHeadings = 41;
constexpr int32_t kModeHeading = 330;
constexpr int32_t kAreaHeading = 331;
constexpr int32_t kFirstModeWord = 332;
constexpr int32_t kLockedHeading = 349;
constexpr int32_t kLockedWord = 350;

// The words Read, Write new, Write and Append follow each other; the area's
// modes are write, new, append and read.
void add_mode(int32_t mode) {
    constexpr std::array<int32_t, 4> kWordOfMode = {2, 1, 3, 0};
    QADMSG(kFirstModeWord + (mode >= 1 && mode <= 4 ? kWordOfMode[static_cast<std::size_t>(mode - 1)] : 0),
           kOpenFileHeadings);
}

// An open slot as the query lists it.
struct OpenTextFile {
    int32_t area = 0;
    std::string name;
    int32_t mode = 0;
    bool locked = false;
    int32_t token = 0;
};

std::vector<OpenTextFile> open_files() {
    std::vector<OpenTextFile> files;
    OpenTextFile file;
    int32_t cursor = 0;
    while (TXFQOP(cursor, file.name, file.mode, file.locked, file.area)) {
        std::string name;
        bool flag = false;
        TXFQOX(file.area, "FHTOKEN", name, file.token, flag);
        files.push_back(file);
    }
    return files;
}

void add_lock() {
    QADMSQ(kLockedHeading, kOpenFileHeadings);
    QADMSG(kLockedWord, kOpenFileHeadings);
}

void list_open_files() {
    bool first = true;
    for (const OpenTextFile& file : open_files()) {
        if (!first) QADNL();
        first = false;
        QADMSG(kFileNameHeading, kOpenFileHeadings);
        QADCHS(file.name);
        QADCHS("   ");
        QADMSG(kModeHeading, kOpenFileHeadings);
        add_mode(file.mode);
        if (file.locked) {
            QADCHS("   ");
            add_lock();
        }
        QADCHS("   ");
        QADMSG(kAreaHeading, kOpenFileHeadings);
        QADCHS(std::to_string(file.area));
    }
}

std::optional<OpenTextFile> file_of_command() {
    const int32_t area = TKVALI();
    for (const OpenTextFile& file : open_files()) {
        if (file.area == area) return file;
    }
    return std::nullopt;
}

void add_key(const OpenTextFile& file, int32_t heading, std::string_view keyword) {
    QADMSQ(heading, kOpenFileHeadings);
    std::array<char, 256> answer{};
    if (!FHFKEY(file.token, keyword, answer)) return;
    const std::string_view text(answer.data(), std::find(answer.begin(), answer.end(), '\0') - answer.begin());
    QADCHS(text.substr(0, text.find_last_not_of(' ') + 1));
}

}  // namespace

void QTXFI(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QTXFI");
    if (step == 1) return list_open_files();
    if (step < 2 || step > 10) return;
    const std::optional<OpenTextFile> file = file_of_command();
    // An area with no file answers nothing.
    if (!file) return;
    switch (step) {
        case 2:
            QADMSG(kFileNameHeading, kOpenFileHeadings);
            QADCHS(file->name);
            QADCHS("   ");
            QADMSG(kModeHeading, kOpenFileHeadings);
            add_mode(file->mode);
            break;
        case 3:
        case 6:
            QADMSQ(kFileNameHeading, kOpenFileHeadings);
            QADCHS(file->name);
            break;
        case 4:
            QADMSQ(kModeHeading, kOpenFileHeadings);
            add_mode(file->mode);
            break;
        case 5:
            QADMSQ(kFileFullNameHeading, kOpenFileHeadings);
            QADCHS(token_full_name(file->token));
            break;
        case 7: add_key(*file, kFileSizeHeading, "SIZE"); break;
        case 8: add_key(*file, kFileChangedHeading, "DTM"); break;
        case 9: add_key(*file, kFileOwnerHeading, "OWNER"); break;
        case 10:
            if (file->locked) add_lock();
            break;
        default: break;
    }
}

}  // namespace krv
