/*
 * Tests the debug level first, then hands a finished line to debug_line, which does the output for
 * all the functions here.
 */
#include "ui/forms/fmutils/forms_diagnostics.h"

#include <string>

#include "runtime/output/channels.h"

namespace krv {
namespace {

void debug_line(std::string_view text) {
    // The push and pop bracket the selection of "DEBUG", so the caller's own channel selection is
    // back afterwards; the flush comes while "DEBUG" is still selected.
    OCPUSH();
    OCSEL("DEBUG");
    OCMES(text);
    OCFLSH();
    static_cast<void>(OCPOP());
}

}  // namespace

void forms_diagnostic(std::string_view text) {
    if (forms_debug_level() != 0) debug_line(text);
}

void forms_trace_line(std::string_view text) {
    if (forms_debug_level() == kFormsTraceLevel) debug_line(text);
}

void forms_trace(std::string_view word, std::string_view text) {
    if (forms_debug_level() == kFormsTraceLevel) debug_line(std::string(word) + " " + std::string(text));
}

void forms_trace_hidden(std::string_view word, std::size_t length) {
    if (forms_debug_level() == kFormsTraceLevel) {
        debug_line(std::string(word) + " (" + std::to_string(length) + " characters)");
    }
}

}  // namespace krv
