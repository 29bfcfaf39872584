// The client observer of the draw list: the last change kind kept until the
// module observable's next notify hands it, and a selection change, over.
#include "graphics/drawlist/krv_draw_list_refresh.h"

#include "graphics/drawlist/krv_draw_list.h"

namespace {

struct DrawListRefreshRecord {
    KRV_DrawListRefresh* callback = nullptr;
    int changed = KRV_DrawListRefresh::KRV_NoChange;
};

DrawListRefreshRecord& refresh_record() {
    static DrawListRefreshRecord record;
    return record;
}

}  // namespace

KRV_DrawListRefresh::KRV_DrawListRefresh() { KRV_Observable::instance()->attach(this); }

KRV_DrawListRefresh::~KRV_DrawListRefresh() {
    KRV_Observable::instance()->detach(this);
    // A registered object that goes is no longer there to be called.
    if (refresh_record().callback == this) refresh_record().callback = nullptr;
}

void KRV_DrawListRefresh::Update(KRV_Observable* /*observable*/, KRV_Observer* /*source*/) { update(); }

void KRV_DrawListRefresh::setCallBack(KRV_DrawListRefresh* callback) { refresh_record().callback = callback; }

void KRV_DrawListRefresh::change(int kind) { refresh_record().changed = kind; }

void KRV_DrawListRefresh::update() {
    DrawListRefreshRecord& record = refresh_record();
    if (record.callback == nullptr) return;
    if (record.changed > KRV_NoChange) {
        // Cleared first: a refresh that changes the list again reports anew.
        const auto kind = static_cast<KRV_DrawListChange>(record.changed);
        record.changed = KRV_NoChange;
        record.callback->refresh(kind);
    }
    KRV_DrawList* list = KRV_DrawList::instance();
    if (list->getSelectionChanged()) {
        list->setSelectionChanged(false);
        record.callback->refresh(KRV_SelectionChanged);
    }
}
