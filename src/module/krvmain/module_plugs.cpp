// The module's forms plugs and database-event plugs, installed over the
// defaults at module start-up: the change vetoes under plugs 1 to 21 (those
// of the moves of the current element and of deleting members stay empty,
// so those are never refused here); the plugs not listed here keep doing
// nothing.
#include <algorithm>
#include <span>
#include <string>

#include "checks/clash/spatial_map_lists.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/dbscroutines/work_notifications.h"
#include "geometry/modeller/gm_forms_output.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "graphics/drawlist/view_events.h"
#include "model/catalogue/component_choice.h"
#include "model/modelling/pins/pin_table.h"
#include "module/finish_plug.h"
#include "module/krvcases/change_vetoes.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/krvmain/cursor_identification.h"
#include "module/module_plugs.h"
#include "module/scmechanism/plug_table.h"
#include "module/version_plugs.h"
#include "platform/pelvane/pelvane.h"
#include "query/selection_plugs.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmdevice/database_selector.h"
#include "ui/forms/fmplug/forms_plugs.h"

namespace krv {
namespace {

using FinishRoutine = void(int32_t finishing);

// This number and the next are set here, while the other plug constants used below come from
// included headers. Each must equal the number its caller runs, since STPLUG is handed just a
// number and a value to pair them by.
inline constexpr int32_t kFinalFinishPlug = 32;
inline constexpr int32_t kWorldReachedPlug = 37;

// The routine, of the form its caller calls, under the plug.
template <typename Routine>
void install(int32_t plug, Routine* routine) {
    // The routine's type ends at this call, because the table is keyed by number alone. The form
    // named at the install call must therefore be the very one the plug's caller uses; a number
    // paired with the wrong form still compiles.
    STPLUG(plug, plug_value(routine));
}

// The administration databases (numbered from 8188 on) are refreshed on
// their own while the session runs; they bring no model work.
constexpr int32_t kFirstAdministrationDatabase = 8188;

// Getting work tells the database it came into (0: all of them).
void work_got(int32_t dbno) {
    // The 0 that stands for all databases is below the limit, so it passes. For example 0 and 8187
    // reach VKRVGT, while 8188 and above are dropped.
    if (dbno < kFirstAdministrationDatabase) VKRVGT(false);
}

// The first width characters of the text (at most all of it).
std::span<char> version_field(std::span<char> text, int32_t width) {
    // A negative width has to become 0 before the cast: as an unsigned size it would turn huge and
    // min would then pick the whole text. With 80 characters of text, width 100 gives 80, width 20
    // gives 20 and width -1 gives an empty field.
    return text.first(std::min(text.size(), static_cast<std::size_t>(std::max(width, int32_t{0}))));
}

void graphics_kernel_version(std::span<char> text, int32_t width) { GKVERS(version_field(text, width)); }

// Brings a version held in a growing string into the fixed field that the version plugs share. The
// field ends up blank-padded with no closing null, and a version longer than the field is cut.
void segment_library_version(std::span<char> text, int32_t width) {
    std::string version;
    pelvane::GLVRSN(version);
    const std::span<char> field = version_field(text, width);
    // The blanks go in before the copy, so no old characters stay behind a short version: "4.2" in
    // a field of 6 becomes "4.2" and three blanks.
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(version.begin(), std::min(version.size(), field.size()), field.begin());
}

}  // namespace

// KRVSTA runs this before DEMPGI. Each cast names the form the forms layer expects, so a routine
// whose parameters drift away from it stops compiling here.
void KRVPLG() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/KRVPLG");
    FSTPLG(static_cast<CursorPlug>(&KRVCUR), forms_plug::kCursor);
    FSTPLG(static_cast<ViewEventPlug>(&KRVEVG), forms_plug::kViewEvent);
    FSTPLG(static_cast<InputModePlug>(&KRVINM), forms_plug::kInputMode);
    FSTPLG(static_cast<ActionPlug>(&UPDATD), forms_plug::kUpdate);
    install_database_selector();
}

// The routine form is spelled out in each install rather than deduced, which makes the compiler
// compare the routine with it. Plugs that share a form get no such help against a mix-up, so check
// the number and the routine together when changing a line.
void DEMPGI() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/DEMPGI");
    install<HierarchyCopyVetoRoutine>(kHierarchyCopyVetoPlug, &VDELCP);
    install<AttributeCopyVetoRoutine>(kAttributeCopyVetoPlug, &VDELCA);
    install<TypeVetoRoutine>(kCreationVetoPlug, &VDELCR);
    install<TypeVetoRoutine>(kDeletionVetoPlug, &VDELDL);
    install<MemberTypeVetoRoutine>(kMemberTypeVetoPlug, &VDELLT);
    install<ElementVetoRoutine>(kReorderVetoPlug, &VDELOR);
    // A single reference travels as a span of exactly two words, whereas the reference array below
    // uses the same integer array form as the integer, logical and word arrays.
    install<PutVetoRoutine<std::span<const int32_t, 2>>>(kReferencePutVetoPlug, &VDELF);
    install<ArrayPutVetoRoutine<int32_t>>(kReferenceArrayPutVetoPlug, &VDELFA);
    install<PutVetoRoutine<int32_t>>(kIntegerPutVetoPlug, &VDELI);
    install<ArrayPutVetoRoutine<int32_t>>(kIntegerArrayPutVetoPlug, &VDELIA);
    install<ItemPutVetoRoutine>(kItemPutVetoPlug, &VDELIT);
    // Logicals, integers and words all arrive as int32_t, so VDELL, VDELI and VDELW would compile
    // under each other's plugs.
    install<PutVetoRoutine<int32_t>>(kLogicalPutVetoPlug, &VDELL);
    install<ArrayPutVetoRoutine<int32_t>>(kLogicalArrayPutVetoPlug, &VDELLA);
    install<NamePutVetoRoutine>(kNamePutVetoPlug, &VDELNA);
    install<PutVetoRoutine<float>>(kRealPutVetoPlug, &VDELR);
    install<ArrayPutVetoRoutine<float>>(kRealArrayPutVetoPlug, &VDELRA);
    install<TextPutVetoRoutine>(kTextPutVetoPlug, &VDELTX);
    install<PutVetoRoutine<int32_t>>(kWordPutVetoPlug, &VDELW);
    install<ArrayPutVetoRoutine<int32_t>>(kWordArrayPutVetoPlug, &VDELWA);
    install<GeometryNoticeRoutine>(kGeometryNoticePlug, &VDEMPR);
    install<PinQueryRoutine>(kPinDirectionPlug, &VDEPTD);
    install<PinQueryRoutine>(kPinPositionPlug, &VDEPTP);
    install<ParameterQueryRoutine>(kParameterValuePlug, &VDERPL);
    install<CopyNoticeRoutine>(kHierarchyCopiedPlug, &VKRVAC);
    install<WorkNoticeRoutine>(kStepBackPlug, &VKRVBK);
    install<ElementNoticeRoutine>(kCreatedPlug, &VKRVCR);
    install<ElementNoticeRoutine>(kDeletedPlug, &VKRVDL);
    install<FinishRoutine>(kFinalFinishPlug, &VKRVFF);
    // Unlike the final finish routine above, this one also takes an integer by reference, through
    // which it can hand a value back to its caller.
    install<void(int32_t, int32_t&)>(kFinishPlug, &VKRVFI);
    install<WorkNoticeRoutine>(kStepForwardPlug, &VKRVFW);
    // The wrapper goes in here instead of VKRVGT itself, so that the database number is tested
    // first.
    install<GetWorkRoutine>(kGetWorkPlug, &work_got);
    install<WorkNoticeRoutine>(kWorldReachedPlug, &VKRVGW);
    install<IncludeNoticeRoutine>(kIncludePlug, &VKRVI1);
    install<IncludedNoticeRoutine>(kIncludedPlug, &VKRVIR);
    install<WorkNoticeRoutine>(kAbandonedActionPlug, &VKRVLA);
    install<CopyNoticeRoutine>(kMemberCopiedPlug, &VKRVMC);
    install<ElementNoticeRoutine>(kCurrentElementPlug, &VKRVMV);
    install<WorkNoticeRoutine>(kSaveWorkPlug, &VKRVCM);
    install<ReferenceArrayPutNoticeRoutine>(kReferenceArrayPutPlug, &VKRVFA);
    install<ElementNoticeRoutine>(kNamePutPlug, &VKRVNA);
    install<AttributeNoticeRoutine>(kPutPlug, &VKRVPT);
    install<ReferencePutNoticeRoutine>(kReferencePutPlug, &VKRVPF);
    install<ElementNoticeRoutine>(kReorderPlug, &VKRVR1);
    install<ElementNoticeRoutine>(kReorderedPlug, &VKRVRO);
    install<SpecialListEvaluator>(kSpecialListEvaluatePlug, &VKRVLV);
    install<SpecialListPrinter>(kSpecialListTextPlug, &VKRVLT);
    install<WorkNoticeRoutine>(kMdbEnteredPlug, &VKRVMI);
    install<WorkNoticeRoutine>(kMdbLeftPlug, &VKRVME);
    install<SpecialListCompiler>(kSpecialListCompilePlug, &SELMSP);
    install<WorkNoticeRoutine>(kProjectEnteredPlug, &VKRVPR);
    // GMQVTX already has the text and width form; the two routines after it need the adapters
    // above. The forms, plot and toolkit versions are plugged separately by store_version_plugs,
    // during MODREG.
    install<void(std::span<char>, int32_t)>(kModellerVersionPlug, &GMQVTX);
    install<void(std::span<char>, int32_t)>(kGraphicsKernelVersionPlug, &graphics_kernel_version);
    install<void(std::span<char>, int32_t)>(kSegmentLibraryVersionPlug, &segment_library_version);
}

}  // namespace krv
