/*
 * Keeps the installed callbacks in one function-local static, built on first use and therefore
 * ready whenever start-up code fills it. Each call tests its callback first, since invoking an
 * empty std::function throws.
 */
#include "model/elements/wrappers/wrapper_plugs.h"

#include "runtime/messages/message_routines.h"

namespace krv {

WrapperPlugs& wrapper_plugs() {
    static WrapperPlugs plugs;
    return plugs;
}

void wrapper_show_current_element() {
    if (const WrapperPlugs& plugs = wrapper_plugs(); plugs.show_current_element) plugs.show_current_element();
}

void wrapper_error_alert(std::string_view text) {
    if (const WrapperPlugs& plugs = wrapper_plugs(); plugs.error_alert) {
        plugs.error_alert(text);
    } else {
        ERROR2(text);
    }
}

}  // namespace krv
