// The registration of a module with the command interpreter.
#include "module/krvmain/module_registration.h"
#include "module/krvmain/registration_steps.h"

#include <algorithm>
#include <array>
#include <string>

#include "database/project/muvo_mrb/first_entry.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "module/krvmain/entry_greeting.h"
#include "module/library_start.h"
#include "module/logical_words.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/input_processor.h"
#include "module/version_plugs.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/banner.h"
#include "system/text/fixed_text.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/immessage/output_drivers.h"
#include "ui/forms/interaction_manager.h"
#include "ui/gadgets/forms_objects.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace krv {
namespace {

// The number and the name below are passed together to FSEVAP, so they change as a pair.
constexpr int32_t kEventApplication = 4;
constexpr std::string_view kEventApplicationName = "MUVO";
constexpr std::string_view kGraphicsKernelOptions = "ESC 38";

void store_version_plug(int32_t plug, VersionPlugRoutine routine) { STPLUG(plug, plug_value(routine)); }

}  // namespace

// The length reported by UQPRNM is held between 0 and the buffer's 256 characters before the
// string is built. A report of 300 gives 256 characters and a negative one an empty name, where
// the bare cast would ask for a huge size.
std::string product_line_name() {
    std::array<char, kProductNameLength> text{};
    int32_t length = 0;
    UQPRNM(text, length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kProductNameLength)));
}

void start_interaction_manager(int32_t graphics, int32_t manager_logical, int32_t start_screen, int32_t& status) {
    UNINIT(product_line_name(), graphics, manager_logical, start_screen, kExecutableDirectory, status);
}

// The interaction manager is started here with graphics 0 whatever form was asked for. The
// graphics form comes later, from MODREG on a first start and from COMINI after a module switch.
void register_module_services(std::string_view name, int32_t length, int32_t module, int32_t manager_logical,
                              CiSyntaxEntry syntax, CiActionEntry action) {
    BASINI(name, length, module);
    DBLINI();
    FSEVAP(kEventApplication, kEventApplicationName);
    mf_install_request_drivers();
    int32_t manager_status = 0;
    // Its status is not examined: the terminal form is the fallback of every
    // later failure.
    start_interaction_manager(0, manager_logical, logical_word(UQFENT()), manager_status);
    CLINI();
    CISCIN();
    CISMOD(syntax, action);
    FVSINI();
    LIBINI();
    GKINIT(kGraphicsKernelOptions, GKERRS);
}

// MODREG calls this last, outside its failure branches, so the versions can be asked for even when
// the graphics start failed.
void store_version_plugs() {
    OCSEL("RQUEST");
    store_version_plug(kFormsVersionPlug, forms_library_version);
    store_version_plug(kPlotVersionPlug, plot_library_version);
    store_version_plug(kToolkitVersionPlug, kandor::UIVRSN);
}

// Reads the first-entry flag through UQFENT, so the caller must have set it with USFENT
// beforehand, as both start routines do. A failed graphics start is reported in status and does
// not cut the routine short.
void MODREG(std::string_view name, int32_t length, int32_t module, int32_t manager_logical,
            CiSyntaxEntry syntax, CiActionEntry action, int32_t graphics, StatusPair& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/MODREG");
    status = {};
    register_module_services(name, length, module, manager_logical, syntax, action);
    if (UQFENT()) {
        log_module_entry();
        print_message_of_the_day();
    }
    // Just the lowest bit counts, so both -1 and 1 mean graphics, while 0 means terminal.
    const bool graphics_mode = (graphics & 1) != 0;
    SETDEV(graphics_mode ? kGraphicsDeviceType : kTerminalDeviceType);
    // A terminal start has already started the manager in its only form; a
    // failure can only be one of the graphics start.
    if (UQFENT() && graphics_mode) {
        // A module switch skips this block because its mode is known only after COMINI has read
        // the communications file.
        int32_t manager_status = 0;
        start_interaction_manager(graphics, manager_logical, logical_word(true), manager_status);
        if (manager_status == kManagerFormsFailed) {
            MRSNCH(1, "VOSKSYS", -1);
            status = {kStartModule, kFormsLayerFailed};
        } else if (manager_status != 0) {
            status = {kStartModule, kWorkstationFailed};
        }
    }
    store_version_plugs();
}

}  // namespace krv
