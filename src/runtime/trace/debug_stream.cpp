// Where ended trace lines go.
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "runtime/trace/mtr_tracer.h"

namespace krv {

// Before the streams are set up, or once the debug stream is gone, a line
// goes where the debug stream sends it in every routing: standard error.
void write_to_debug_stream(std::string_view line) {
    if (RIO_StreamManager* stream = RIO_StreamRegistry::find(kDebugStream)) {
        stream->writeLine(std::string(line));
        return;
    }
    write_to_destination({kStandardError, kEncodingLocal}, line);
}

}  // namespace krv
