/*
 * Builds one-line traces of file routines from chained pieces and sends them to the debug output,
 * which also decides which routines are traced. An inactive line passes through the same calls
 * without output.
 */
#include "system/files/file_trace.h"

#include <string>

#include "system/files/debug_output.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

namespace krv {

bool file_tracing(std::string_view routine) { return mn_debug_selected(routine); }

FileTraceLine::~FileTraceLine() {
    if (active_) MNDLIN();
}

FileTraceLine& FileTraceLine::text(std::string_view piece) {
    if (active_) MNDTXT(piece);
    return *this;
}

FileTraceLine& FileTraceLine::trimmed(std::string_view piece) {
    if (active_) MNDTRM(piece);
    return *this;
}

FileTraceLine& FileTraceLine::number(int64_t value) {
    // Lock offsets and tokens fit a 32-bit word; the debug output takes one.
    if (active_) MNDINT(static_cast<int32_t>(value));
    return *this;
}

bool trace_outcome(std::string_view routine, bool ok) {
    if (!file_tracing(routine)) return ok;
    if (ok) {
        // The temporary object goes at the end of this statement, and its destructor then writes
        // the line.
        FileTraceLine(true).text(routine).text(" OK");
    } else {
        std::string status = FLSTXT();
        FileTraceLine(true).text(routine).text(" Failed: ").trimmed(status);
    }
    return ok;
}

}  // namespace krv
