// Identified elements: lists of (reference, element type) entries that the
// object layer's plugs or the pseudo families compute.
#include <array>

#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/objects/attribute_plugs.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kEntryWords = 3;

// The first entry of the identified elements into a scratch list of its own.
void first_identified(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                      std::span<int32_t, 2> reference, int32_t& element_type, int32_t& status) {
    bool list = false;
    status = attribute_logical(attribute, getter_property::list, list);
    if (status != 0) return;
    if (!list) {
        std::array<int32_t, 2> first{};
        int32_t count = 0;
        GATREF(element, type, attribute, 1, 1, qualifier, first, count, status);
        if (status != 0) return;
        reference[0] = first[0];
        reference[1] = first[1];
        element_type = CGETTY(first);
        return;
    }
    PCRTAR();
    int32_t scratch = 0;
    PCRTEL(0, 0, scratch);
    int32_t count = 0;
    GATIDR(element, type, attribute, qualifier, scratch, count, status);
    if (status == 0 && count <= 0) {
        status = getter_status::no_value;
        getter_inserts(element, attribute);
    }
    if (status == 0) {
        std::array<int32_t, kEntryWords> entry{};
        HGETIA(scratch, 1, entry, kEntryWords);
        reference[0] = entry[0];
        reference[1] = entry[1];
        element_type = entry[2];
    }
    if (scratch != 0) HDLTEL(scratch);
}

}  // namespace

void GATIDR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATIDR");
    count = 0;
    const GetterFrame frame;
    GATBEG(element, type, attribute, 1, 1, status);
    if (status == 0 && !HQEXST(list)) status = getter_status::not_answered;
    if (status != 0) {
        getter_inserts(element, attribute);
        return;
    }
    int32_t resolved = attribute;
    bool stored = false;
    bool pseudo = false;
    if (attribute <= kLastSystemAttribute) GATTYP(attribute, ValueKind::reference, resolved, stored, pseudo, status);
    if (attribute > kLastSystemAttribute || (status == 0 && stored)) {
        status = getter_status::wrong_kind;
        return;
    }
    if (status == 0 && !pseudo) status = getter_status::not_answered;
    if (status == 0) {
        int32_t plug = 0;
        bool answered = false;
        if (attribute_integer(resolved, getter_property::object_layer, plug) == 0 && plug == 1) {
            answered = OLPELS(element, type, resolved, qualifier, list, count, status);
        }
        if (!answered && status == 0) {
            bool found = false;
            GATPID(element, type, resolved, qualifier, list, count, found, status);
            if (status == 0 && !found) status = getter_status::not_answered;
        }
    }
    if (status != 0) {
        count = 0;
        getter_inserts(element, attribute);
    }
}

void GATID1(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t, 2> reference,
            int32_t& element_type, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATID1");
    first_identified(element, type, attribute, 0, reference, element_type, status);
}

void GATIDQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
            std::span<int32_t, 2> reference, int32_t& element_type, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATIDQ");
    first_identified(element, type, attribute, qualifier, reference, element_type, status);
}

}  // namespace krv
