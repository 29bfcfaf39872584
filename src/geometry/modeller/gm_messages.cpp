/*
 * Passes each message to the callback held in the settings, which a null argument sets back to the
 * default sink.
 */
#include "geometry/modeller/gm_messages.h"

#include <string>

#include "geometry/modeller/gm_settings.h"
#include "runtime/console/console.h"

void gm_message(int32_t code, std::string_view text) {
    // A string_view need not end in a zero byte, so the callback gets a copy that lives until it
    // returns.
    const std::string owned(text);
    gm_settings().message_callback(code / 1000, "GM", code, owned.c_str());
}

void gm_set_message_callback(GM_MessageCallback callback) {
    gm_settings().message_callback = callback != nullptr ? callback : gm_default_message_sink;
}

void gm_default_message_sink(int32_t severity, const char* source, int32_t code, const char* text) {
    std::string line = source != nullptr ? source : "";
    // Code 2100 arrives as severity 2, an error; 1500 as 1, a warning.
    if (severity >= 2) {
        line += " ERROR: ";
    } else if (severity <= 0) {
        line += " INFORMATION: ";
    } else {
        line += " WARNING: ";
    }
    line += std::to_string(code);
    line += ' ';
    line += text != nullptr ? text : "";
    krv::console_error_line(line);
}

void gm_internal_fault(std::string_view source, int32_t line) {
    GM_Settings& settings = gm_settings();
    if (settings.internal_fault_budget < 1) return;
    // Spent before sending, so a callback that itself reports a fault cannot recurse without end.
    --settings.internal_fault_budget;
    std::string text = "Internal fault detected, please report: ";
    text += source;
    text += ':';
    text += std::to_string(line);
    gm_message(2999, text);
}
