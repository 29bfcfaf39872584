/*
 * Makes and deletes the sub-module's work areas, whose handles sit in the shared record, and
 * connects its routines to the host's plugs. ISSARE creates the tagged areas and ISSEXI deletes
 * them; both use clear_index_words, so no list word outlives the area it points into. The
 * remaining routines answer events: UDATIS passes the current element on, and TQVRRP applies a new
 * representation level.
 */
#include "drawings/isometric/options/submode_lifecycle.h"

#include <array>

#include "database/access/masprp/mass_level.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/work_notifications.h"
#include "drawings/isometric/extraction/event_plugs.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/iso_util/mdb_plugs.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/modeller/gm_forms_output.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "model/catalogue/bolting.h"
#include "module/current_element.h"
#include "module/dll_dbce.h"
#include "module/finish_plug.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/token_accessors.h"
#include "module/version_plugs.h"
#include "system/files/work_files.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// The order must match the IsoArea values, because ISSARE uses one index for the tag, the handle
// in shared.areas and the case in clear_index_words.
constexpr std::array<std::string_view, kIsoTaggedAreas> kAreaTags = {
    "Output Comps", "Bolt report", "User-pos. t+b", "User-def matlist", "Detail elements", "Transfer file",
};
constexpr std::string_view kBoltsQueryTag = "Bolts query";
constexpr int32_t kFinalFinishPlug = ' ';
constexpr int32_t kRepresentationStep = 27;

// The words that index a tagged area, cleared when it is made.
void clear_index_words(IsoSharedRecord& shared, std::size_t area) {
    switch (static_cast<IsoArea>(area)) {
    case IsoArea::OutputComps: shared.outputComponentLists.fill(0); break;
    case IsoArea::BoltReport: shared.boltReportLists.fill(0); break;
    case IsoArea::UserPositions:
        shared.userPosList = 0;
        shared.boxColumnList.fill(0);
        break;
    case IsoArea::UserMaterialList: shared.userMatColumnLists.fill(0); break;
    case IsoArea::DetailElements: shared.detailList.fill(0); break;
    case IsoArea::TransferFile:
        shared.transferSections.fill(0);
        shared.detailPlotNames = 0;
        break;
    }
}

// Callers name the signature explicitly, so a routine of another shape fails to compile before
// plug_value turns it into a plain plug value.
template <typename Routine>
void install(int32_t plug, Routine* routine) {
    STPLUG(plug, plug_value(routine));
}

void graphics_kernel_version(std::span<char> text, int32_t width) {
    // The width is held between 0 and the buffer size: for 80 characters, a width of 100 gives 80
    // and -5 gives 0.
    GKVERS(text.first(std::min(text.size(), static_cast<std::size_t>(std::max(width, int32_t{0})))));
}

}  // namespace

// Overwrites the handles in shared.areas without deleting what they named, so ISSEXI belongs
// between two calls.
void ISSARE() {
    IsoSharedRecord& shared = iso_shared();
    for (std::size_t a = 0; a < kAreaTags.size(); ++a) {
        int32_t area = 0;
        HCRTAR(" ", area);
        // An area that could not be made keeps handle 0, and the later steps here test for that
        // before using it.
        if (area != 0) HTAGAR(area, kAreaTags[a]);
        shared.areas[a] = area;
        clear_index_words(shared, a);
    }
    shared.returnFileArea = 0;
    shared.returnFileRoot = 0;
    shared.cutBackRules = 0;
    int32_t symbols = 0;
    INISYM(symbols);
    shared.dynamicDetail.fill(0);

    int32_t bolts = 0;
    HCRTAR(" ", bolts);
    if (bolts != 0) HTAGAR(bolts, kBoltsQueryTag);
    shared.boltsQueryArea = bolts;
    USLTSP(bolts);
    USTTOT(0);
    int32_t list = 0;
    if (bolts != 0) HCRTEL(bolts, 0, 0, list);
    USTLST(list);
    USPTOT(0);
    // Reset so that, without a bolts area, USPLST gets 0 and not the list already given to USTLST.
    list = 0;
    if (bolts != 0) HCRTEL(bolts, 0, 0, list);
    USPLST(list);
    BLTINI();

    shared.userTextRules = 0;
    shared.itemTree = 0;
    shared.highlightRules.fill(0);
    for (int32_t area : shared.areas) {
        if (area != 0) HPLGER(area, &KESTROE);
    }
    // The symbol and bolts areas are not in shared.areas, so the loop above does not reach them
    // and each gets the handler separately.
    if (symbols != 0) HPLGER(symbols, &KESTROE);
    if (bolts != 0) HPLGER(bolts, &KESTROE);
}

void ISSEXI() {
    IsoSharedRecord& shared = iso_shared();
    // The elements die with their areas, so the words that name them are cleared too.
    for (std::size_t a = 0; a < shared.areas.size(); ++a) {
        if (shared.areas[a] != 0) HDLTAR(shared.areas[a]);
        shared.areas[a] = 0;
        clear_index_words(shared, a);
    }
    close_run_files();
}

void IDBINI(int32_t token) { iso_shared().macroWorkToken = token; }

void ISMPGI() {
    install<void(int32_t)>(kFinalFinishPlug, &VISSFF);
    install<void(int32_t, int32_t&)>(kFinishPlug, &VISSFI);
    install<WorkNoticeRoutine>(kAbandonedActionPlug, &VISSLA);
    install<ElementNoticeRoutine>(kCurrentElementPlug, &VISSMV);
    install<WorkNoticeRoutine>(kSaveWorkPlug, &VISSCM);
    install<WorkNoticeRoutine>(kMdbEnteredPlug, &ISMDBI);
    install<WorkNoticeRoutine>(kMdbLeftPlug, &ISMDBX);
    install<void(std::span<char>, int32_t)>(kModellerVersionPlug, &GMQVTX);
    install<void(std::span<char>, int32_t)>(kGraphicsKernelVersionPlug, &graphics_kernel_version);
    install<WorkNoticeRoutine>(kProjectEnteredPlug, &VISSPR);
}

void UDATIS() {
    if (!in_graphics_mode()) return;
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    // IDGTCE fills in the reference that is passed on; the type it also returns is not used here.
    IDGTCE(reference, type);
    DLL_DBce::invokeNewCe(DB_Element(DB_Ref(reference[0], reference[1])));
}

void TQVRRP(int32_t& step) {
    // Other steps pass through untouched, and step itself is left unchanged.
    if (step != kRepresentationStep) return;
    MASLEV(TKVALI());
    // Cleared after the level is set, so that p-lines cached at the old level are not used again.
    pline_cache_clear();
}

}  // namespace krv
