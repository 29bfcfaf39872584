// The base services and the library initialisers that a registration brings
// up. Their order matters: every memory area must be made after the manager's
// start, with the module's fatal handler as the default, and the channels
// before anything prints.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/weight_readers.h"
#include "database/changes/connection_checks.h"
#include "database/changes/element_history.h"
#include "database/project/adminact/administration_start.h"
#include "database/project/files/db_module_table.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/drawlist/krv_observable.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/variable_sorting.h"
#include "language/objects/geometry_objects.h"
#include "language/objects/reporting/class_types.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/ppoint_results.h"
#include "model/catalogue/unit_settings.h"
#include "model/elements/wrappers/wrapper_plugs.h"
#include "model/modelling/structures/structural_references.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "module/fatal_handler.h"
#include "module/font_setup.h"
#include "module/library_start.h"
#include "module/sp/input_directives.h"
#include "query/queryact/trace_flag_query.h"
#include "query/selection_results.h"
#include "query/selection_start.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/routing.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_environment.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_types.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/process/banner.h"
#include "ui/forms/fmdebug/forms_debugging.h"
#include "ui/forms/fmgadget/gadget_values.h"
#include "ui/forms/input_modes.h"
#include "system/process/error_exit.h"
#include "system/process/terminal_input.h"
#include "system/text/charset/character_set.h"
#include "system/text/terminal_writer.h"
#include "ui/forms/forms_update.h"

namespace krv {

void install_plant_value_services() {
    PlantValueServices& services = plant_value_services();
    services.distance_unit = [] { return QDISUN(); };
    services.exchange_distance_unit = [](int32_t unit) { return XDISUN(unit); };
    services.bore_unit = [] { return QBORUN(); };
    services.nominal_bore = CNOMB2;
    services.identified_element = [](std::span<int32_t, 2> reference, int32_t& type, int32_t& status) {
        std::array<int32_t, 2> found{};
        IDGTEV(found, type, status);
        reference[0] = found[0];
        reference[1] = found[1];
    };
    services.make_current = NEWCE2;
    services.device_type = QRYDEV;
    services.implied_tube = [] { return CETUBI() != 0; };
    services.finished_phrase = PPGTST;
    services.register_class_types = zek_register_class_types;
}

void install_wrapper_plugs() {
    WrapperPlugs& plugs = wrapper_plugs();
    plugs.show_current_element = [] {
        KRV_Observable::instance()->Notify(nullptr);
        FZXUPD();
    };
    plugs.error_alert = krv_error_alert_text;
}

void BASINI(std::string_view name, int32_t length, int32_t module) {
    // Before anything reads MUVO_TRACE, so that its flags act as $T's do.
    set_trace_flag_change(CIFLAG);
    SYEXON();
    FILINI();
    FITINI();
    HINIT(FATSPL);
    PCRTAR();
    RIOSET();
    TTYSWD(kTerminalDefaultWidth);
    QUSETU();
    const auto used = static_cast<std::size_t>(length < 0 ? 0 : length);
    UQBANI(name.substr(0, std::min(used, name.size())));
    set_current_module(module);
}

void LIBINI() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/LIBINI");
    clear_font_count();
    USCSET(0);
    initSortingArea();
    TXFINI();
    DTOINI();
    FOINI();
    PXINIT();
    install_plant_value_services();
    install_wrapper_plugs();
    install_var_form_services();
    install_var_query_services();
    // A back reference the connection check cannot write goes to the
    // structures' work file, to be written when the partner can be.
    set_back_reference_recorder([](std::span<const int32_t, 2> partner, std::span<const int32_t, 2> value,
                                   int32_t back) { return record_reference_change(partner, value, back, kNoSideMode); });
    install_weight_readers();
    set_pseudo_reference_reader([](std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                   std::span<int32_t> references, int32_t& count, int32_t& status) {
        GATREF(element, type, attribute, 0, 0, 0, references, count, status);
    });
    // The forms DEBUG command reports a trace flag through the query layer.
    debug_services().trace_flag_report = QTRACE;
    // The geometry objects' callbacks are filed before CXINI binds them.
    register_geometry_methods();
    CXINI();
    SELINI();
    SACINI();
    MLAINI();
    ADLINI();
}

}  // namespace krv
