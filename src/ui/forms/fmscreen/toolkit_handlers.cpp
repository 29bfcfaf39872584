// The toolkit's error and exception handlers and the fatal toolkit error.
#include <cstdio>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/console/console.h"
#include "system/process/error_exit.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

// Reports toolkit errors on the console and hands the fatal ones, as one blank-padded field, to
// the fatal plug; exceptions go to SYFATL instead. fm_set_error_handler installs the error
// handler.
constexpr std::size_t kFatalTextLength = 1951;

// Drops the last character whatever it is; null or empty text gives an empty view, so
// remove_suffix never runs on nothing.
std::string_view without_last(const char* text) {
    std::string_view view = text != nullptr ? std::string_view(text) : std::string_view();
    if (!view.empty()) view.remove_suffix(1);
    return view;
}

}  // namespace

void FMDFPG(std::string_view type, std::string_view text) {
    // The pair is cut to the field: the field never grows past its length.
    std::string field(type.substr(0, kFatalTextLength));
    // A type of 10 characters leaves 1,941 for the text, and one that fills the field leaves 0.
    field += text.substr(0, kFatalTextLength - field.size());
    field.resize(kFatalTextLength, ' ');
    call_fatal_plug(field);
}

extern "C" int fm_error_handler(int32_t /*widget*/, const char* type, const char* /*call*/, const char* text,
                                int severity) {
    // A std::string can't be built from null, so null becomes empty text first.
    const std::string type_text = type != nullptr ? type : "";
    const std::string message = text != nullptr ? text : "";
    CONOUT("F&M: VIRLO error type : " + type_text + ", severity: " + std::to_string(severity));
    CONOUT("   : " + message);
    // Other severities are only reported; the return value is 1 either way.
    if (severity == 1) {
        CONOUT("Fatal VIRLO error handler " + type_text + " " + message);
        FMDFPG(without_last(type), without_last(text));
        CONOUT("Fatal Error, System can not recover from this state ");
    }
    return 1;
}

extern "C" int fm_exception_handler(const char* text) {
    SYFATL(text != nullptr ? std::string_view(text) : std::string_view());
    return 1;
}

void fm_set_error_handler() { kandor::UI_set_error_handler(&fm_error_handler); }

}  // namespace krv
