// Form definition files as outside input: the bytes are written as a form
// file in a private macro library and read by FLDFRM on a headless
// workstation in graphics mode, every form command running through the main
// grammar and the module's actions. Afterwards every defined form and each
// of its gadgets is walked, and the forms are killed so that runs stay
// independent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/headless_forms.h"
#include "fuzz/scratch_directory.h"
#include "database/dictionary/attlib.h"
#include "graphics/kernel/graphics_kernel.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_errors.h"
#include "language/macro/sources/file_manager.h"
#include "language/objects/system_objects.h"
#include "module/fatal_handler.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "platform/kandor/widgets.h"
#include "runtime/messages/message_routines.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/forms_objects.h"

namespace {

using krv::fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const krv::fuzzing::ScratchDirectory library;
    static const bool ready = krv::fuzzing::start_headless_forms(library.file(""));
    require(ready, "the engine has a scope");
    library.write("fz.zekfrm", std::string_view(reinterpret_cast<const char*>(data), size));
    std::filesystem::remove(library.file("zek.index"));
    krv::zek_file_manager().reloadIndex();
    krv::FLDFRM("FZ");
    krv::zek_report_pending_error();
    require(!krv::FQST52(), "no definition is left open");
    int32_t index = 0;
    bool more = false;
    int32_t form = 0;
    for (krv::FZNXFM(index, more, form); more && form != 0; krv::FZNXFM(index, more, form)) {
        (void)krv::FQFTTL(form);
        int32_t gadget = 0;
        while (krv::FZNXGD(form, 0, gadget) != 0) (void)krv::FQUNAM(gadget);
    }
    krv::FZKILL(true);
    return 0;
}
