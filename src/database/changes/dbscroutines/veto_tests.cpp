#include "database/changes/dbscroutines/veto_tests.h"

#include "database/changes/dbscroutines/plug_calls.h"
#include "database/objects/transaction_checks.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

// Called for every change: traced only from level 2 of the layer's flag.
using VetoTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

using Element = std::span<const int32_t, 2>;

constexpr int32_t kSettlementAttribute = name_code("TRSETL");
constexpr int32_t kOperationStateAttribute = name_code("OPSTAT");
constexpr int32_t kOutgoingStateAttribute = name_code("OUTSTA");

// The transaction layer left its refusal as the shared message: out with it.
void print_refusal() {
    const MR_Message* refusal = mr_routine_message();
    ERROR(refusal->ModuleNumber(), refusal->MessageNumber(), true);
}

}  // namespace

bool LGCOPY(int32_t target_type, Element source, int32_t source_type) {
    const VetoTrace trace("dbscroutines/LGCOPY");
    return module_allows<HierarchyCopyVetoRoutine>(kHierarchyCopyVetoPlug, target_type, source, source_type);
}

bool LGCPAT(int32_t attribute, Element source, int32_t source_type, Element target, int32_t target_type,
            int32_t flags) {
    const VetoTrace trace("dbscroutines/LGCPAT");
    return module_allows<AttributeCopyVetoRoutine>(kAttributeCopyVetoPlug, attribute, source, source_type, target,
                                                   target_type, flags);
}

bool LGCREA(int32_t type) {
    const VetoTrace trace("dbscroutines/LGCREA");
    return module_allows<TypeVetoRoutine>(kCreationVetoPlug, type);
}

bool LGDEL(int32_t type) {
    const VetoTrace trace("dbscroutines/LGDEL");
    return module_allows<TypeVetoRoutine>(kDeletionVetoPlug, type);
}

bool LGLTYP(int32_t owner_type, int32_t type) {
    const VetoTrace trace("dbscroutines/LGLTYP");
    return module_allows<MemberTypeVetoRoutine>(kMemberTypeVetoPlug, owner_type, type);
}

bool LGMDEL(int32_t type) {
    const VetoTrace trace("dbscroutines/LGMDEL");
    return module_allows<TypeVetoRoutine>(kMembersDeletionVetoPlug, type);
}

bool LGMOVE(Element element, int32_t type) {
    const VetoTrace trace("dbscroutines/LGMOVE");
    return module_allows<ElementVetoRoutine>(kCurrentElementVetoPlug, element, type);
}

bool LGORDE(Element element, int32_t type) {
    const VetoTrace trace("dbscroutines/LGORDE");
    return module_allows<ElementVetoRoutine>(kReorderVetoPlug, element, type);
}

bool LGPTF(Element element, int32_t type, int32_t attribute, Element reference) {
    const VetoTrace trace("dbscroutines/LGPTF");
    return module_allows<PutVetoRoutine<Element>>(kReferencePutVetoPlug, element, type, attribute, reference);
}

bool LGPTFA(Element element, int32_t type, int32_t attribute, std::span<const int32_t> references, int32_t count) {
    const VetoTrace trace("dbscroutines/LGPTFA");
    return module_allows<ArrayPutVetoRoutine<int32_t>>(kReferenceArrayPutVetoPlug, element, type, attribute,
                                                       references, count);
}

bool LGPTI(Element element, int32_t type, int32_t attribute, int32_t value) {
    const VetoTrace trace("dbscroutines/LGPTI");
    return module_allows<PutVetoRoutine<int32_t>>(kIntegerPutVetoPlug, element, type, attribute, value);
}

bool LGPTIA(Element element, int32_t type, int32_t attribute, std::span<const int32_t> values, int32_t count) {
    const VetoTrace trace("dbscroutines/LGPTIA");
    return module_allows<ArrayPutVetoRoutine<int32_t>>(kIntegerArrayPutVetoPlug, element, type, attribute, values,
                                                       count);
}

bool LGPTIT(int32_t type, int32_t attribute) {
    const VetoTrace trace("dbscroutines/LGPTIT");
    return module_allows<ItemPutVetoRoutine>(kItemPutVetoPlug, type, attribute);
}

bool LGPTL(Element element, int32_t type, int32_t attribute, int32_t value) {
    const VetoTrace trace("dbscroutines/LGPTL");
    if (attribute == kSettlementAttribute) {
        if (LGTRL(element, type, attribute, value)) return true;
        print_refusal();
        return false;
    }
    return module_allows<PutVetoRoutine<int32_t>>(kLogicalPutVetoPlug, element, type, attribute, value);
}

bool LGPTLA(Element element, int32_t type, int32_t attribute, std::span<const int32_t> values, int32_t count) {
    const VetoTrace trace("dbscroutines/LGPTLA");
    return module_allows<ArrayPutVetoRoutine<int32_t>>(kLogicalArrayPutVetoPlug, element, type, attribute, values,
                                                       count);
}

bool LGPTNA(Element element, int32_t type, std::span<const int32_t> name, int32_t length) {
    const VetoTrace trace("dbscroutines/LGPTNA");
    return module_allows<NamePutVetoRoutine>(kNamePutVetoPlug, element, type, name, length);
}

bool LGPTR(Element element, int32_t type, int32_t attribute, float value) {
    const VetoTrace trace("dbscroutines/LGPTR");
    return module_allows<PutVetoRoutine<float>>(kRealPutVetoPlug, element, type, attribute, value);
}

bool LGPTRA(Element element, int32_t type, int32_t attribute, std::span<const float> values, int32_t count) {
    const VetoTrace trace("dbscroutines/LGPTRA");
    return module_allows<ArrayPutVetoRoutine<float>>(kRealArrayPutVetoPlug, element, type, attribute, values, count);
}

bool LGPTTX(Element element, int32_t type, int32_t attribute, std::span<const int32_t> text, int32_t length) {
    const VetoTrace trace("dbscroutines/LGPTTX");
    if (attribute == kOperationStateAttribute || attribute == kOutgoingStateAttribute) {
        if (LGTRTX(element, type, attribute, text, length)) return true;
        print_refusal();
        return false;
    }
    return module_allows<TextPutVetoRoutine>(kTextPutVetoPlug, element, type, attribute, text, length);
}

bool LGPTW(Element element, int32_t type, int32_t attribute, int32_t word) {
    const VetoTrace trace("dbscroutines/LGPTW");
    return module_allows<PutVetoRoutine<int32_t>>(kWordPutVetoPlug, element, type, attribute, word);
}

bool LGPTWA(Element element, int32_t type, int32_t attribute, std::span<const int32_t> words, int32_t count) {
    const VetoTrace trace("dbscroutines/LGPTWA");
    return module_allows<ArrayPutVetoRoutine<int32_t>>(kWordArrayPutVetoPlug, element, type, attribute, words, count);
}

}  // namespace krv
