#pragma once
// The observer through which a client library hears that the draw list or
// the selection changed. The client derives from it, supplies refresh and
// registers one object with setCallBack; the routine layer's change notices
// reach change through the module's proxy observer, and the next notify of
// the module observable hands the stored kind to refresh.
// Implemented in krv_draw_list_refresh.cpp.
#include "graphics/drawlist/krv_observable.h"

class KRV_DrawListRefresh : public KRV_Observer {
public:
    enum KRV_DrawListChange {
        KRV_NoChange = 0,
        KRV_DisplayChanged = 1,
        KRV_MembersChanged = 2,
        KRV_SelectionChanged = 3,
    };

    // Attaches to the module observable; the destructor detaches.
    KRV_DrawListRefresh();
    KRV_DrawListRefresh(const KRV_DrawListRefresh&) = delete;
    KRV_DrawListRefresh& operator=(const KRV_DrawListRefresh&) = delete;

    // ---- virtual operations, in slot order
    ~KRV_DrawListRefresh() override;
    // Calls update.
    void Update(KRV_Observable* observable, KRV_Observer* source) override;
    virtual void refresh(KRV_DrawListChange change) = 0;

    // The object update calls (null: none).
    static void setCallBack(KRV_DrawListRefresh* callback);
    // Stores the kind of the last change until update hands it over.
    static void change(int kind);
    // Hands the stored kind, then a selection change, to the registered
    // object's refresh, and clears both.
    static void update();
};
