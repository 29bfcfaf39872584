// The junk file and the second work file of the start-up. Their tokens live
// for the process: the kernel pages into the one and the paged lookup table
// swaps into the other until the fatal exit or the module switch deletes them.
#include "module/startup_files.h"

#include <array>
#include <string>

#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_tokens.h"
#include "system/files/work_files.h"
#include "system/files/search_paths.h"
#include "system/process/error_exit.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kScratchMode = 3;
constexpr int32_t kWorkFileId = 0;
constexpr int32_t kJunkFileType = 12;
constexpr int32_t kSecondWorkFileType = 14;

struct StartupFilesRecord {
    int32_t junk = 0;
    int32_t second = 0;
};

StartupFilesRecord& startup_files() {
    static StartupFilesRecord record;
    return record;
}

// The work file's name with the work directory's variable resolved, for the
// failure text.
std::string work_file_name(int32_t type) {
    std::array<char, 64> text{};
    int32_t length = 0;
    FWNAME(kWorkFileId, type, text, length);
    return expanded_file_name(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

void delete_work_file(int32_t& token) {
    if (token == 0) return;
    int32_t status = 0;
    FWDEL(token, status);
    token = 0;
}

}  // namespace

void JNKOPN() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/JNKOPN");
    int32_t status = 0;
    int32_t token = 0;
    FWOPEN(kScratchMode, kWorkFileId, token, kJunkFileType, status);
    if (status != 0) {
        SYFATL("Unable to open junkfile - " + FLSTXT() + " for file " + work_file_name(kJunkFileType));
        return;
    }
    startup_files().junk = token;
}

void JNKDEL() { delete_work_file(startup_files().junk); }

int32_t junk_file_token() { return startup_files().junk; }

void WK2OPN() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/WK2OPN");
    int32_t status = 0;
    int32_t token = 0;
    FWOPEN(kScratchMode, kWorkFileId, token, kSecondWorkFileType, status);
    if (status != 0) {
        FLERRM(status);
        return;
    }
    startup_files().second = token;
}

void WK2DEL() { delete_work_file(startup_files().second); }

int32_t second_work_file_token() { return startup_files().second; }

}  // namespace krv
