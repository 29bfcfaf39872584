/*
 * Gathers change reports from the routine layer and turns them into a notification of the module
 * observable. storeChange passes on each changed element and marks a change pending;
 * notifyWhenPending must follow those calls, as it does the notifying. In the other direction, a
 * change notified by another observer arrives in Update, which brings forms and views up to date.
 */
#include "graphics/drawlist/krv_draw_list_refresh.h"
#include "graphics/drawlist/krv_observable.h"
#include "platform/pelvane/pelvane.h"
#include "ui/forms/forms_update.h"

KRV_KorvalProxy::KRV_KorvalProxy() { KRV_Observable::instance()->attach(this); }

KRV_KorvalProxy::~KRV_KorvalProxy() { KRV_Observable::instance()->detach(this); }

// The constructor calls KRV_Observable::instance(), so the observable is complete before the proxy
// is. Static objects are destroyed in reverse order, so the proxy can still detach at exit.
KRV_KorvalProxy* KRV_KorvalProxy::instance() {
    // Lives to the end of the process, attached to the module observable.
    static KRV_KorvalProxy proxy;
    return &proxy;
}

void KRV_KorvalProxy::Update(KRV_Observable* /*observable*/, KRV_Observer* source) {
    // The module observable calls the source's own Update last, so the proxy's notifications come
    // back to it here.
    if (source == this) return;
    krv::FZXUPD();
    pelvane::VRG_update(0);
}

void KRV_KorvalProxy::change(int32_t kind) {
    KRV_DrawListRefresh::change(kind);
    instance()->draw_list_changed_ = true;
}

void KRV_KorvalProxy::storeChange(int32_t type, std::span<const int32_t, 2> reference) {
    change_pending_ = true;
    KRV_Observable::instance()->asKorvalObservable()->StoreChangeRef(this, type, reference);
}

void KRV_KorvalProxy::notifyWhenPending() {
    // Once the draw list changed, every later update notifies.
    if (change_pending_ || draw_list_changed_) KRV_Observable::instance()->Notify(this);
    change_pending_ = false;
}
