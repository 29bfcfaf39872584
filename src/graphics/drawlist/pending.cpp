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

void ADDISO(std::span<const int32_t, 2> /*element*/, int32_t /*colour*/, int32_t /*translucency*/, bool /*edges*/) {}

}  // namespace krv

// ---- Database plug-ins and the proxy's change notices -------------------------
// Until the update after changes is built: the plug-ins register and let
// undo, redo and getting work pass, and the proxy records the change kinds.
#include "graphics/drawlist/dkrv_managers.h"
#include "graphics/drawlist/krv_observable.h"

DKRV_GraphicsMngr::DKRV_GraphicsMngr() { DB_DBPlugger::instance().addPlug(this); }
void DKRV_GraphicsMngr::preGetWork(DB_DB*, const DB_RawChanges&, int, int) {}
void DKRV_GraphicsMngr::postGetWork(DB_DB*, const DB_RawChanges&, int, int) {}
void DKRV_GraphicsMngr::preUndo(const DB_RawChanges&, int) {}
void DKRV_GraphicsMngr::postUndo(const DB_RawChanges&, int) {}
void DKRV_GraphicsMngr::preRedo(const DB_RawChanges&, int) {}
void DKRV_GraphicsMngr::postRedo(const DB_RawChanges&, int) {}
void DKRV_GraphicsMngr::removeDeleted(const DB_RawChanges&) {}
void DKRV_GraphicsMngr::addCreated(const DB_RawChanges&) {}
void DKRV_GraphicsMngr::updateModified(const DB_RawChanges&) {}
DKRV_WriteMngr::DKRV_WriteMngr() { DB_DBPlugger::instance().addPlug(this); }
void DKRV_WriteMngr::clearPending() {}

void KRV_KorvalProxy::change(int32_t kind) { krv::drawing_service_calls().proxy_changes.push_back(kind); }

namespace krv {

void krv_create_graphics_mngr() { static const DKRV_GraphicsMngr manager; }
void krv_create_write_mngr() { static const DKRV_WriteMngr manager; }

}  // namespace krv
