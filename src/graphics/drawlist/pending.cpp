// ---- Draw-list start-up ------------------------------------------------------------
// The draw list's other lists have no reader yet.
#include "graphics/drawlist/drawlist_start.h"

namespace krv {

void CHAINI() {}
void krv_create_graphics_mngr() {}
void krv_create_write_mngr() {}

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
#include "runtime/messages/mr_message.h"
#include "ui/forms/immessage/message_boxes.h"

namespace krv {

void krv_error_alert_text(std::string_view text) { ERROR3(text); }

void krv_error_alert(int32_t module, int32_t number) { krv_error_alert_text(MR_Message(module, number).Format()); }

}  // namespace krv

// ---- P-lines, markers ----------------------------------------------------------
// Until they are built: p-lines draw nothing, the proxy's change kinds are
// recorded, and markers and the spool drawing do nothing.
#include <array>

#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/drawing_services.h"
#include "platform/pelvane/pelvane.h"

namespace krv {

DrawingServiceCalls& drawing_service_calls() {
    static DrawingServiceCalls calls;
    return calls;
}

void SOPNDM(std::span<const int32_t, 2> name, bool& found) {
    const std::array<int32_t, 2> tube_piece{-name[0], name[1]};
    SEGOPN(tube_piece, found);
    if (!found) SEGOPN(name, found);
}

void ADDISO(std::span<const int32_t, 2> /*element*/, int32_t /*colour*/, int32_t /*translucency*/, bool /*edges*/) {}

void KRV_KorvalProxy::change(int32_t kind) { drawing_service_calls().proxy_changes.push_back(kind); }

}  // namespace krv

// ---- Draw-list refresh ---------------------------------------------------------
// Until the draw-list class is built: the observer attaches and keeps the
// last change kind, and update hands it over.
#include "graphics/drawlist/krv_draw_list_refresh.h"

namespace {

struct DrawListRefreshStandIn {
    KRV_DrawListRefresh* callback = nullptr;
    int changed = 0;
};

DrawListRefreshStandIn& refresh_stand_in() {
    static DrawListRefreshStandIn record;
    return record;
}

}  // namespace

KRV_DrawListRefresh::KRV_DrawListRefresh() { KRV_Observable::instance()->attach(this); }
KRV_DrawListRefresh::~KRV_DrawListRefresh() { KRV_Observable::instance()->detach(this); }
void KRV_DrawListRefresh::Update(KRV_Observable* /*observable*/, KRV_Observer* /*source*/) { update(); }
void KRV_DrawListRefresh::setCallBack(KRV_DrawListRefresh* callback) { refresh_stand_in().callback = callback; }
void KRV_DrawListRefresh::change(int kind) { refresh_stand_in().changed = kind; }

void KRV_DrawListRefresh::update() {
    DrawListRefreshStandIn& record = refresh_stand_in();
    if (record.callback == nullptr || record.changed <= 0) return;
    const int kind = record.changed;
    record.changed = 0;
    record.callback->refresh(static_cast<KRV_DrawListChange>(kind));
}
