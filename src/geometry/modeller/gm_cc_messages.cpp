/*
 * Joins the caller prefix and the message text, then passes the result to gm_message under the
 * given code or 2013.
 */
#include "geometry/modeller/gm_cc_messages.h"

#include <string>

#include "geometry/modeller/gm_messages.h"

void gm_refuse_index(std::string_view prefix, int32_t argument) {
    gm_message(2013, std::string(prefix) + " arg. " + std::to_string(argument) + " - Index out of range");
}

void gm_refuse(int32_t code, std::string_view prefix, std::string_view text) {
    std::string message(prefix);
    message += text;
    gm_message(code, message);
}
