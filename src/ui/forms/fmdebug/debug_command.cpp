// The DEBUG command of the forms syntax, step by step. Its settings stay from
// one command to the next, except the export file name, which every command
// starts without.
#include <algorithm>
#include <array>
#include <string>

#include "database/project/command_abort.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "module/sp/trace_flag_hook.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/memory/usage_report.h"
#include "ui/forms/fmdebug/debug_output.h"
#include "ui/forms/fmdebug/form_export.h"
#include "ui/forms/fmdebug/forms_debugging.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/immessage/message_boxes.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/recreate_command.h"

namespace krv {
namespace {

constexpr int32_t kMenuNotFound = 125;
constexpr int32_t kMostToolkitType = 31;
constexpr int32_t kMostFlagBit = 32;
constexpr int32_t kTokenListingFlag = 40;
constexpr int32_t kExportNameCharacters = 256;

// The element-name token's text, its slash dropped when without_slash.
std::string name_token(bool without_slash, int32_t most) {
    std::array<char, kNameCharacters> field{};
    const int32_t n = std::clamp(TKNAMT(field), 0, std::min<int32_t>(most, kNameCharacters));
    std::string name(field.data(), static_cast<std::size_t>(n));
    if (without_slash && !name.empty() && name.front() == '/') name.erase(0, 1);
    return name;
}

std::string number_token() {
    std::array<char, kNumberCharacters> field{};
    const int32_t n = std::clamp(TKNUMT(field), 0, kNumberCharacters);
    return std::string(field.data(), static_cast<std::size_t>(n));
}

std::string variable_token() {
    std::array<char, kShortNameCharacters> field{};
    const int32_t n = std::clamp(TKVNMT(field), 0, kShortNameCharacters);
    return std::string(field.data(), static_cast<std::size_t>(n));
}

void start(FormsDebugRecord& record) {
    if (forms_debug_level() == 0) {
        ERROR(41, 75, true);
        LABORT();
        return;
    }
    OCSEL("DEBUG");
    record.widget_details = false;
    record.export_file.clear();
}

void dump_all_forms() {
    const FormsRecord& forms = forms_record();
    if (!HQEXST(forms.forms_root)) return;
    for (int32_t n = 1; n <= HQLNIR(forms.forms_root); ++n) dump_form(HGETI1(forms.forms_root, n));
}

void switch_toolkit(FormsDebugRecord& record, int32_t type, bool on) {
    record.toolkit_type = type;
    record.toolkit_on = on;
    kandor::UISTT(type, on);
}

// Bit b (1 to 32) of the chosen flag set or cleared; any other b changes no
// bit, and the flag goes to MTRSFL all the same.
void change_flag_bit(const FormsDebugRecord& record, int32_t bit, bool set) {
    if (record.trace_flag < 1 || record.trace_flag > kTraceFlagCount) return;
    auto value = static_cast<uint32_t>(trace_flag(record.trace_flag));
    if (bit >= 1 && bit <= kMostFlagBit) {
        const uint32_t mask = 1U << (bit - 1);
        value = set ? value | mask : value & ~mask;
    }
    MTRSFL(record.trace_flag, static_cast<int32_t>(value));
}

// The form of the forms command record's form name; 0 after (61, 123), which
// abandons the command.
int32_t named_form(std::string_view name) {
    int32_t form = 0;
    if (VUFRNM(name, form)) return form;
    forms_command_error(forms_command_message::kFormNotDefined, name, true);
    return 0;
}

void choose_menu(FormsDebugRecord& record) {
    const FormsCommandRecord& names = forms_command_record();
    const int32_t form = named_form(names.form_name);
    if (form == 0) return;
    bool found = false;
    int32_t menu = 0;
    FSHMNU(form, names.gadget_name, found, menu);
    record.chosen = found ? menu : 0;
    if (!found) forms_command_error(kMenuNotFound, names.gadget_name, true);
}

void report_restores() {
    int32_t count = 0;
    RECQUS(count);
    const debug_output::DebugChannel channel;
    OCMES("$/");
    OCMEST(" $S successful binary restores made$/", std::to_string(count));
}

}  // namespace

FormsDebugRecord& forms_debug_record() {
    static FormsDebugRecord record;
    return record;
}

DebugServices& debug_services() {
    static DebugServices services;
    return services;
}

void DEBUGU(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("fmdebug/DEBUGU");
    FormsDebugRecord& record = forms_debug_record();
    switch (step) {
        case 1: start(record); break;
        case 2: dump_forms_in_use(); break;
        case 3: FWSDMP(); break;
        case 4:
            if (const int32_t element = TKVALI(); element != 0) {
                dump_form(element);
            } else {
                dump_all_forms();
            }
            break;
        case 5: switch_toolkit(record, record.toolkit_type, !record.toolkit_on); break;
        case 6: {
            int32_t form = 0;
            record.chosen = VUFRNM(name_token(true, kNameCharacters), form) ? form : 0;
            dump_form(record.chosen);
            break;
        }
        case 7:
            record.kernel_word = ~record.kernel_word;
            GSTTRC(record.kernel_word);
            break;
        case 8: dump_defined_forms(); break;
        case 9: {
            int32_t value = record.token_listing == 0 ? 1 : 0;
            MTRHOK(kTokenListingFlag, record.token_listing, value);
            record.token_listing = value;
            break;
        }
        case 17: SYSUSE(0, 0); break;
        case 18: dump_stack(forms_record().context_stack); break;
        case 20: GKERR(2, 4, "FE"); break;
        case 21: ERROR3("MUVO WARNING: Swap Space Monitoring Test"); break;
        case 22: dump_widget_names(true, false, record.widget_details); break;
        case 23: dump_widget_names(false, true, record.widget_details); break;
        case 24: dump_widget_names(true, true, record.widget_details); break;
        case 25: dump_versions(); break;
        case 26: record.widget_details = true; break;
        case 27: dump_tracked_attributes(); break;
        case 28: dump_element(TKVALI()); break;
        case 29:
            if (const int32_t flag = TKVALI(); flag >= 1 && flag <= kTraceFlagCount) {
                record.trace_flag = flag;
            } else {
                LABORT();
            }
            break;
        case 30:
            if (debug_services().trace_flag_report != nullptr) debug_services().trace_flag_report(record.trace_flag);
            break;
        case 31: change_flag_bit(record, TKVALI(), true); break;
        case 32: change_flag_bit(record, TKVALI(), false); break;
        case 33: kandor::UIDEST(-9999); break;
        case 34: switch_toolkit(record, 3, true); break;
        case 35: switch_toolkit(record, 2, true); break;
        case 36: dump_form_list_entry(TKVALI()); break;
        case 37: find_in_form_list(TKVALI()); break;
        case 38: check_form_list(number_token(), true); break;
        case 39: check_form_list("Debug", false); break;
        case 40: switch_toolkit(record, record.toolkit_type, false); break;
        case 41: {
            int32_t form = 0;
            const std::string& name = forms_command_record().form_name;
            record.chosen = VUFRNM(name, form) ? form : 0;
            if (record.chosen == 0) forms_command_error(forms_command_message::kFormNotDefined, name, true);
            break;
        }
        case 42: choose_menu(record); break;
        case 43: record.export_mode = export_mode::FORM_TEXT; break;
        case 44: record.export_mode = export_mode::EDITOR_FILE; break;
        case 45: record.export_mode = export_mode::TAG_LISTING; break;
        case 46:
            record.export_file = name_token(false, kExportNameCharacters);
            export_form_text(record.chosen, record.export_mode, record.export_file);
            break;
        case 47: export_form_text(record.chosen, record.export_mode, record.export_file); break;
        case 48: record.export_global = false; break;
        case 49: record.export_global = true; break;
        case 50: export_form_variable(record.chosen, record.export_global, record.export_mode, variable_token()); break;
        case 51: report_restores(); break;
        case 52:
            record.toolkit_on = true;
            record.toolkit_type = TKVALI();
            if (record.toolkit_type >= 1 && record.toolkit_type <= kMostToolkitType) {
                kandor::UISTT(record.toolkit_type, true);
            } else {
                record.toolkit_type = 0;
            }
            break;
        default: break;
    }
}

}  // namespace krv
