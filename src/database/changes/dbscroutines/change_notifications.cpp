#include "database/changes/dbscroutines/change_notifications.h"

#include "database/changes/dbscroutines/plug_calls.h"
#include "database/objects/user_change_entries.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using Element = std::span<const int32_t, 2>;

}  // namespace

void MPRCSS(Element element) {
    const Trace trace("dbscroutines/MPRCSS");
    tell_module<GeometryNoticeRoutine>(kGeometryNoticePlug, element);
}

void SCICOP(Element target, int32_t target_type) {
    const Trace trace("dbscroutines/SCICOP");
    tell_module<ElementNoticeRoutine>(kHierarchyCopyPlug, target, target_type);
}

void SCACOP(Element target, int32_t target_type, Element source) {
    const Trace trace("dbscroutines/SCACOP");
    tell_module<CopyNoticeRoutine>(kHierarchyCopiedPlug, target, target_type, source);
}

void SCCREA(Element element, int32_t type) {
    const Trace trace("dbscroutines/SCCREA");
    tell_module<ElementNoticeRoutine>(kCreatedPlug, element, type);
    USCREA(element);
}

void SCDATL(int32_t attribute, std::span<char> text, int32_t& length) {
    const Trace trace("dbscroutines/SCDATL");
    tell_module<ListingNoticeRoutine>(kListingLinePlug, attribute, text, length);
}

void SCDEL(Element element, int32_t type) {
    const Trace trace("dbscroutines/SCDEL");
    USDEL(element);
    tell_module<ElementNoticeRoutine>(kDeletedPlug, element, type);
}

void SCINC1(Element element, int32_t type, Element new_owner) {
    const Trace trace("dbscroutines/SCINC1");
    tell_module<IncludeNoticeRoutine>(kIncludePlug, element, type, new_owner);
}

void SCINCR(Element element, int32_t type, Element old_owner, int32_t old_position, int32_t old_owner_type) {
    const Trace trace("dbscroutines/SCINCR");
    tell_module<IncludedNoticeRoutine>(kIncludedPlug, element, type, old_owner, old_position, old_owner_type);
    USMEMB(element, old_owner);
}

void SCMCOP(Element member, int32_t type, Element source) {
    const Trace trace("dbscroutines/SCMCOP");
    tell_module<CopyNoticeRoutine>(kMemberCopiedPlug, member, type, source);
}

void SCMCRE(Element member, int32_t type) {
    const Trace trace("dbscroutines/SCMCRE");
    tell_module<ElementNoticeRoutine>(kMemberCreatedPlug, member, type);
    USCREA(member);
}

void SCMOVE(Element element, int32_t type) {
    const Trace trace("dbscroutines/SCMOVE");
    tell_module<ElementNoticeRoutine>(kCurrentElementPlug, element, type);
}

void SCPTFA(Element element, int32_t type, int32_t attribute, std::span<const int32_t> references, int32_t count) {
    const Trace trace("dbscroutines/SCPTFA");
    tell_module<ReferenceArrayPutNoticeRoutine>(kReferenceArrayPutPlug, element, type, attribute, references, count);
}

void SCPUTF(Element element, int32_t type, int32_t attribute, Element reference) {
    const Trace trace("dbscroutines/SCPUTF");
    tell_module<ReferencePutNoticeRoutine>(kReferencePutPlug, element, type, attribute, reference);
}

void SCPTNA(Element element, int32_t type) {
    const Trace trace("dbscroutines/SCPTNA");
    tell_module<ElementNoticeRoutine>(kNamePutPlug, element, type);
    USCHNG(element, kElementNameAttribute);
}

void SCPUT(Element element, int32_t type, int32_t attribute) {
    const Trace trace("dbscroutines/SCPUT");
    tell_module<AttributeNoticeRoutine>(kPutPlug, element, type, attribute);
    USCHNG(element, attribute);
}

void SCREO1(Element element, int32_t type) {
    const Trace trace("dbscroutines/SCREO1");
    tell_module<ElementNoticeRoutine>(kReorderPlug, element, type);
}

void SCREOR(Element element, int32_t type) {
    const Trace trace("dbscroutines/SCREOR");
    tell_module<ElementNoticeRoutine>(kReorderedPlug, element, type);
    USMOVE(element);
}

}  // namespace krv
