// ---- Draw-list start-up ------------------------------------------------------------
// The draw list is not built: its lists have no reader yet, the
// geometry callback wants every piece unlabelled, and the modelling library's
// messages go to the channel "ERROR".
#include <string>

#include "graphics/drawlist/drawlist_start.h"
#include "runtime/messages/message_routines.h"

namespace krv {

void ADDINI() {}
void CHAINI() {}
void MRKINI() {}
void CLPINI() {}
void AIDINI() {}
void COLINI() {}
void set_automatic_colouring(bool /*on*/) {}
void CSSINI() {}
void set_device_widget(int32_t /*widget*/) {}
void DECLMD() {}
void krv_create_graphics_mngr() {}
void krv_create_write_mngr() {}

bool DEWANT(std::span<int32_t, 2> /*levels*/, int32_t& /*clash_class*/, int32_t& /*logical1*/,
            int32_t& /*logical2*/, int32_t& /*logical3*/, int32_t& /*logical4*/, int32_t& /*logical5*/,
            std::span<int32_t, 2> /*reference*/, int32_t& /*type*/, int32_t& /*kind*/, int32_t& label) {
    label = 0;
    return true;
}

void EROVX4(int32_t& /*severity*/, std::string_view module, int32_t module_length, int32_t& code,
            std::string_view text, int32_t text_length) {
    const auto cut = [](std::string_view piece, int32_t length) {
        return piece.substr(0, length < 0 ? 0 : static_cast<std::size_t>(length));
    };
    ERROR2(std::string(cut(module, module_length)) + " " + std::to_string(code) + ": " +
           std::string(cut(text, text_length)));
}

}  // namespace krv

// ---- The module observable ---------------------------------------------------------
// Until the draw list is built, the observable is a plain list of observers;
// nothing of the module attaches yet.
#include <algorithm>

#include "graphics/drawlist/krv_observable.h"
#include "runtime/trace/mtr_entry.h"

KRV_Observable* KRV_Observable::instance() {
    static KRV_Observable observable;
    return &observable;
}

void KRV_Observable::attach(KRV_Observer* observer) {
    detach(observer);
    if (observer != nullptr) observers_.push_back(observer);
}

void KRV_Observable::detach(KRV_Observer* observer) { std::erase(observers_, observer); }

void KRV_Observable::Notify(KRV_Observer* source) {
    const MTR_Entry trace(19, "KRV_Observable::Notify");
    // An observer may detach itself or another while it is told.
    const std::vector<KRV_Observer*> told = observers_;
    for (KRV_Observer* observer : told) {
        if (observer == source || std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
            continue;
        }
        observer->Update(this, source);
    }
}

// ---- Error alerts ------------------------------------------------------------------
// No window system is up before the graphics layer is: the alert's text goes
// to the channel "ERROR", as the forms layer's alerts do in terminal form.
#include "graphics/drawlist/error_alerts.h"
#include "ui/forms/immessage/message_boxes.h"

namespace krv {

void krv_error_alert_text(std::string_view text) { ERROR3(text); }

}  // namespace krv

// ---- Draw list -------------------------------------------------------------------
// Until the draw list is built, its calls are recorded and nothing is drawn.
#include "graphics/drawlist/draw_list.h"

namespace krv {

DrawListCalls& draw_list_calls() {
    static DrawListCalls calls;
    return calls;
}

void ADDELE(std::span<const int32_t, 2> element, std::span<const int32_t, 3> /*display*/) {
    draw_list_calls().added.push_back({element[0], element[1]});
}

void REMALL() { ++draw_list_calls().emptied; }

void REPALL() { ++draw_list_calls().rebuilt; }

}  // namespace krv
