// The communications file of a module switch: WRCOMF writes it, RDCOMF
// reads and deletes it. Its content is the dump of the memory area "Comm
// File Area", whose one channel holds records 1 to 17, followed by the
// macro engine's section. The file carries the session but never a
// password; it is made exclusive and kept to its owner.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "language/macro/engine_switch.h"
#include "module/krvmain/comms_channel.h"
#include "module/krvmain/comms_records.h"
#include "module/module_switch.h"
#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "runtime/console/console.h"
#include "system/text/terminal_writer.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_tokens.h"
#include "system/files/work_files.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"
#include "system/process/banner.h"
#include "system/process/error_exit.h"

namespace krv {
namespace {

constexpr int32_t kCommsFileType = 19;
constexpr std::string_view kAreaTag = "Comm File Area";
constexpr std::string_view kCommsFilePrefix = "comms";

struct CommsFileState {
    std::string written;
    bool read = false;
    bool area_failed = false;  // the area reported a failure while the file was read
};
CommsFileState& comms_file_state() {
    static CommsFileState state;
    return state;
}

// A damaged dump must not end the process through the default handler: the
// failure is noted and the read refused.
void note_area_failure(int32_t /*routine*/, int32_t /*error*/, std::string_view /*message*/) {
    comms_file_state().area_failed = true;
}

int32_t make_area() {
    int32_t area = 0;
    HCRTAR(" ", area);
    if (area != 0) HTAGAR(area, kAreaTag);
    return area;
}

// The name of the new file: the work file of type 19 under this process's
// unique text, made now so that nobody else's file is ever written.
std::optional<std::string> create_file(int32_t& token) {
    int32_t status = 0;
    FWOPEN(2, 0, token, kCommsFileType, status);
    if (status != 0 || token == 0) return std::nullopt;
    if (!keep_file_to_owner(token)) return std::nullopt;
    return token_full_name(token);
}

void write_failed(std::string_view text) {
    CFERRM(1);
    TTYLIN(FLSTXT());
    SYFATL(text);
}

// Only a file a switch can have made is read, and so deleted: one of the
// work folder whose name is the communications file's.
bool switch_made(const std::string& name) {
    const std::optional<std::string> work = os::get_environment("MUVOWK");
    if (!work) return false;
    const std::size_t slash = name.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : name.substr(0, slash);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return base.starts_with(kCommsFilePrefix) && os::same_file(folder, *work);
}

void report_refusal(const CommsRefusal& refusal) {
    CFERRM(2);
    if (!refusal.engine) {
        TTYLIN((refusal.version ? "Incorrect ZEK version number " : "SP error number ") + std::to_string(refusal.error));
    }
    TTYLIN("Error reading communications file in " + refusal.routine);
}

}  // namespace

bool read_comms_area(int32_t token, CommsRecords& records, CommsRefusal& refusal) {
    CommsFileState& state = comms_file_state();
    state.area_failed = false;
    const int32_t area = make_area();
    if (area == 0) {
        refusal = {2, "RDSPAR", false};
        return false;
    }
    HPLGER(area, note_area_failure);
    HRTVAR(area, token);
    CommsChannel channel(area);
    int32_t selected = 0;
    if (!state.area_failed) channel.select_read(kCommsChannel, selected);
    refusal = {};
    const bool read = !state.area_failed && selected == 0 && read_comms_records(channel, records, refusal);
    if (!read && refusal.routine.empty()) refusal = {selected == 0 ? 2 : selected, "RDSPAR", false};
    channel.remove();
    HDLTAR(area);
    return read;
}

SwitchStart& switch_start() {
    static SwitchStart start;
    return start;
}

const std::string& written_comms_file() { return comms_file_state().written; }

bool comms_file_read() { return comms_file_state().read; }

void WRCOMF(int32_t target) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/WRCOMF");
    int32_t token = 0;
    const std::optional<std::string> name = create_file(token);
    if (!name) {
        if (token != 0) FHLOSE(token, "DELETE");
        write_failed("Unable to open communications file to write");
        return;
    }
    comms_file_state().written = *name;
    CommsRecords records;
    CommsRefusal refusal;
    if (!gather_comms_records(target, records, refusal)) {
        FHLOSE(token, "DELETE");
        CFERRM(1);
        TTYLIN("SP error number " + std::to_string(refusal.error));
        SYFATL("Error writing communications file in " + refusal.routine);
        return;
    }
    close_gathered_alpha_log(records);
    const int32_t area = make_area();
    CommsChannel channel(area);
    int32_t status = 0;
    channel.select_write(kCommsChannel, status);
    if (status <= 1) write_comms_records(channel, records, status);
    if (status != 0) {
        CFERRM(status);
        FHLOSE(token, "DELETE");
        SYFATL("Error writing communications file in WRSPAR");
        return;
    }
    HDMPAR(area, token);
    HDLTAR(area);
    const bool engine_saved = ZEKSAV(token);
    if (!engine_saved || !FHLOSE(token, "KEEP")) {
        if (token != 0) FHLOSE(token, "DELETE");
        write_failed("Unable to write communications file");
    }
}

void RDCOMF(int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/RDCOMF");
    SwitchStart& start = switch_start();
    status = 1;
    if (start.comms_file.empty()) return;
    const std::string name = start.comms_file;
    start.comms_file.clear();

    int32_t token = 0;
    const bool made_here = switch_made(name);
    const std::optional<os::FileInfo> info = os::file_info(name);
    // A file others could have read (or written) is not the one a switch made.
    if (!made_here || !info || info->others_may_read || info->others_may_write ||
        !FHFIND(name, "OLD,READ", "SB", token)) {
        status = 2;
        CFERRM(2);
        TTYLIN("Filing error number " + std::to_string(FHSTNO()) + ": " + FLSTXT());
        TTYLIN("Unable to open communications file to read");
        if (made_here) os::delete_file(name);
        return;
    }
    CommsRecords records;
    CommsRefusal refusal;
    bool read = read_comms_area(token, records, refusal);

    // The previous module waits for this before it ends.
    if (start.signal_descriptor >= 0) {
        os::write_file(start.signal_descriptor, kSwitchStarted.data(), kSwitchStarted.size());
        os::close_file(start.signal_descriptor);
        start.signal_descriptor = -1;
    }

    if (read) read = restore_comms_records(records, refusal);
    if (read && zek_restore_engine(token) != engine_restore::done) {
        refusal = {0, "RDZEK", false, true};
        read = false;
    }
    FHLOSE(token, "DELETE");
    os::delete_file(name);
    if (!read) {
        report_refusal(refusal);
        status = 2;
        return;
    }
    comms_file_state().read = true;
    status = 0;
}

}  // namespace krv
