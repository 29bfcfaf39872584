/*
 * Appends lines to a log file through one process-wide record, which holds the handle and whether
 * opening has been tried.
 */
#include "language/macro/engine/engine_log.h"

#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "platform/os/files.h"
#include "support/lasting_record.h"

namespace krv {
namespace {

struct EngineLog {
    bool tried = false;
    os::Handle file = os::invalid_handle;
};

EngineLog& engine_log() {
    static LastingRecord<EngineLog> record;
    return record.get();
}

}  // namespace

void zek_log_line(std::string_view text) {
    EngineLog& log = engine_log();
    if (!log.tried) {
        // Set before the open, so that a failed open is neither tried nor reported again for later
        // lines.
        log.tried = true;
        log.file = os::open_file("ZEKLOGFILE.LOG", os::Access::write, os::Existence::open_always);
        if (log.file == os::invalid_handle) {
            zek_error_stream("ZEK engine log ZEKLOGFILE.LOG cannot be opened: its lines are not kept");
        } else {
            // An existing file is opened with its contents; without this seek the first write
            // would land on its beginning.
            os::seek(log.file, 0, os::Whence::end);
        }
    }
    if (log.file == os::invalid_handle) return;
    const std::string line = std::string(text) + "\n";
    os::write_file(log.file, line.data(), line.size());
}

}  // namespace krv
