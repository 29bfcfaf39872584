// What the engine's line processing asks of the input processor about the
// line it is about to hand over.
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"

namespace krv {

static_assert(kProtectedRegionOpen == kClassComment);

int32_t CIPRST() { return ci_line_buffer().current_class == kClassComment ? kProtectedRegionOpen : 0; }

void CISUBM() { ci_line_buffer().substituted = true; }

void CIABAN() {
    CIDISC();
    // A command begun on earlier lines goes too.
    ci_interpreter().graph = 0;
}

}  // namespace krv
