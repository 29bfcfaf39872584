// The area error routines of the save file's temporary areas: a plain line
// while routines are not traced, the memory-area layer's own text framed
// when they are; either way the transfer is marked failed.
#include <string>

#include "runtime/console/console.h"
#include "runtime/trace/trace_flags.h"
#include "ui/gadgets/fmsave/save_file_state.h"
#include "ui/gadgets/forms_save_file.h"

namespace krv {
namespace {

// The last framed record is the routines' own: " detected while saving
// binary file" and " while restoring binary file".
void report(std::string_view message, std::string_view doing, std::string_view detected) {
    if (trace_flag<kFormsFlag>() == 0) {
        save_file_record(std::string("Forms and Menus: Error while ") + std::string(doing) + " binary file");
    } else {
        save_file_record(" ------------------ ");
        save_file_record(" Forms and Menus: ERROR:      ");
        save_file_record(std::string("   ") + std::string(message));
        save_file_record(detected);
        save_file_record(" ------------------ ");
    }
    save_file_transfer().ok = false;
}

}  // namespace

SaveFileTransferRecord& save_file_transfer() {
    static SaveFileTransferRecord record;
    return record;
}

void save_file_record(std::string_view text) { console_output_line(text); }

void VURER1(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    report(message, "saving", " detected while saving binary file");
}

void VURER2(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    report(message, "restoring", " while restoring binary file");
}

}  // namespace krv
