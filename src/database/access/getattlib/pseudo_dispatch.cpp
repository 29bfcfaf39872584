// The dispatch of a pseudo attribute to the families of the database types
// that the dictionary lists for it.
#include "database/access/getattlib/pseudo_dispatch.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "database/dictionary/attlib.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

// The marker that stands, as the first entry, for every database type.
constexpr int32_t kAllTypes = name_code("ALL");

// Entry i of the attribute's list of database types and how many entries
// there are from i on; false when the list cannot be read.
bool listed_type(int32_t attribute, int32_t i, int32_t& entry, int32_t& remaining) {
    std::array<int32_t, 1> value{};
    int32_t status = 0;
    ATAAHA(attribute, getter_property::database_types, i, 1, value, remaining, status);
    entry = value[0];
    return status == 0 && remaining >= 1;
}

// The loop that every dispatcher runs: call(routine) for the routine of the
// slot of each listed type until one answers with status 0 or the list ends.
template <typename Routine, typename Call>
void dispatch(int32_t slot, int32_t attribute, Routine all_types, bool& found, int32_t& status, Call call) {
    found = true;
    int32_t i = 1;
    int32_t entry = 0;
    int32_t remaining = 0;
    if (!listed_type(attribute, i, entry, remaining)) {
        found = false;
        status = getter_status::not_answered;
        return;
    }
    if (entry == kAllTypes) {
        call(all_types);
        return;
    }
    for (;;) {
        PlugValue cell{};
        int32_t fetched = 0;
        GTDPLU(slot, DTYPNO(entry), cell, fetched);
        Routine routine = fetched == 0 ? plug_routine<std::remove_pointer_t<Routine>>(cell) : nullptr;
        if (routine == nullptr) {
            found = false;
            status = getter_status::not_answered;
        } else {
            found = true;
            status = 0;
            call(routine);
        }
        if (status == 0 || remaining < 2) return;
        ++i;
        if (!listed_type(attribute, i, entry, remaining)) {
            found = false;
            status = getter_status::not_answered;
            return;
        }
    }
}

}  // namespace

void GATPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPRF");
    dispatch(kPseudoReferenceSlot, attribute, &GALPRF, found, status, [&](PseudoValuesRoutine routine) {
        routine(element, type, attribute, qualifier, values, count, found, status);
    });
}

void GATPLG(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPLG");
    dispatch(kPseudoLogicalSlot, attribute, &GALPLO, found, status, [&](PseudoValuesRoutine routine) {
        routine(element, type, attribute, qualifier, values, count, found, status);
    });
}

void GATPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPRE");
    dispatch(kPseudoRealSlot, attribute, &GALPRE, found, status, [&](PseudoRealsRoutine routine) {
        routine(element, type, attribute, qualifier, wrt, companion, values, count, found, status);
    });
}

void GATPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPIN");
    dispatch(kPseudoIntegerSlot, attribute, &GALPIN, found, status, [&](PseudoValuesRoutine routine) {
        routine(element, type, attribute, qualifier, values, count, found, status);
    });
}

void GATPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPWD");
    dispatch(kPseudoWordSlot, attribute, &GALPWD, found, status, [&](PseudoValuesRoutine routine) {
        routine(element, type, attribute, qualifier, values, count, found, status);
    });
}

void GATPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPTX");
    dispatch(kPseudoTextSlot, attribute, &GALPTX, found, status, [&](PseudoTextRoutine routine) {
        routine(element, type, attribute, qualifier, text, length, found, status);
    });
}

void GATPDI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPDI");
    dispatch(kPseudoDirectionSlot, attribute, &GALPDI, found, status, [&](PseudoThreeRoutine routine) {
        routine(element, type, attribute, qualifier, wrt, companion, value, found, status);
    });
}

void GATPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPPO");
    // A position that no registered family answers reads as the zero vector.
    std::fill(value.begin(), value.end(), 0.0F);
    dispatch(kPseudoPositionSlot, attribute, &GALPPO, found, status, [&](PseudoThreeRoutine routine) {
        routine(element, type, attribute, qualifier, wrt, companion, value, found, status);
    });
}

void GATPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPID");
    dispatch(kPseudoIdentifierSlot, attribute, &GALPID, found, status, [&](PseudoListRoutine routine) {
        routine(element, type, attribute, qualifier, list, count, found, status);
    });
}

void GATPOR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPOR");
    dispatch(kPseudoOrientationSlot, attribute, &GALPOR, found, status, [&](PseudoThreeRoutine routine) {
        routine(element, type, attribute, qualifier, wrt, companion, value, found, status);
    });
}

}  // namespace krv
