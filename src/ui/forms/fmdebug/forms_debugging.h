#pragma once
// The forms layer's own diagnostics: the DEBUG command (DEBUGU), which lists,
// dumps and checks the forms store, switches the toolkit, kernel and routine
// traces, chooses a form to export and reports the restore count; the trace
// of widget actions; and the pause that lets a debugger be attached.
// Everything is written on the channel "DEBUG" unless said otherwise.
// Implemented in debug_command.cpp, forms_dumps.cpp, form_list_checks.cpp and
// widget_action_trace.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// What the DEBUG command keeps from one command to the next.
struct FormsDebugRecord {
    bool widget_details = false;
    int32_t chosen = 0;            // the form or menu an export works on
    int32_t export_mode = 1;
    std::string export_file;       // empty: the request channel
    bool export_global = false;
    int32_t trace_flag = 0;
    int32_t toolkit_type = 3;
    bool toolkit_on = false;
    int32_t kernel_word = 0;
    int32_t token_listing = 0;     // the switch of trace flag 40
};
FormsDebugRecord& forms_debug_record();

// Services of layers above the forms, installed at start-up: the report of
// one trace flag (null: the step writes nothing).
struct DebugServices {
    void (*trace_flag_report)(int32_t flag) = nullptr;
};
DebugServices& debug_services();

void DEBUGU(int32_t& step);

// ---- Dumps (each on "DEBUG", the versions on "RQUEST") ------------------------------------
void dump_forms_in_use();
void dump_defined_forms();
void dump_form(int32_t form);
void dump_tracked_attributes();
void dump_element(int32_t element);
void dump_stack(int32_t stack);
void dump_widget_names(bool forms, bool gadgets, bool details);
void dump_versions();
void dump_form_list_entry(int32_t index);
void find_in_form_list(int32_t element);
// The list of defined forms checked: every entry a live form.
void check_form_list(std::string_view label, bool verbose);

// The line of an event on a widget: its code and name, with the button or
// key (the event packet's subtype) for pointer and key events.
std::string event_trace_text(int32_t widget, int32_t code, int32_t subtype);
// At forms debug level 3, every event but pointer motion traced with the
// current event packet's subtype.
void trace_widget_event(int32_t widget, int32_t code);
// A widget action of a canvas (action 0: the event itself) traced at forms
// debug level 3.
void FZDBWA(int32_t action, int32_t widget, int32_t event);

// "Press CR when MSDEV is going " and one key from the console.
void debugger_pause();

}  // namespace krv
