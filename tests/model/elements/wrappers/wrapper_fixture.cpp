/*
 * Answers the computed world positions, orientations and volumes that wrappers ask for from maps
 * that the tests fill. SetUp() registers the family routines in the pseudo routine table, and a
 * read that reaches one of them looks up the element's two reference words in computed_values().
 * The values, the table, the plugs and the current factory are shared by the whole process, so
 * TearDown() undoes the steps of SetUp() in reverse order to keep them from the next test.
 */
#include "wrapper_fixture.h"

#include <algorithm>

#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/wrapper_plugs.h"
#include "module/library_start.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/dbswilib/dbswilib_resets.h"

namespace krv::testing {
namespace {

constexpr int32_t kDesignType = 1;
constexpr int32_t kNotServed = 201;

ElementWords words_of(GetterElement element) { return {element[0], element[1]}; }

// Sets found and status together: 0 with an entry, kNotServed without one. The pointer returned
// leads into the map itself, and on null the callers leave the output values as they were.
template <typename Map>
const typename Map::mapped_type* answer(const Map& values, GetterElement element, bool& found, int32_t& status) {
    const auto at = values.find(words_of(element));
    found = at != values.end();
    status = found ? 0 : kNotServed;
    return found ? &at->second : nullptr;
}

void family_three(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                  GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> value, bool& found,
                  int32_t& status) {
    // One routine serves both the position and the orientation slot. Other attributes must be
    // turned away first, because the choice below takes whatever is not WORPOS for an orientation.
    if (attribute != name_code("WORPOS") && attribute != name_code("WORI")) {
        found = false;
        status = kNotServed;
        return;
    }
    const auto& values = attribute == name_code("WORPOS") ? computed_values().world_positions
                                                          : computed_values().world_orientations;
    if (const auto* three = answer(values, element, found, status)) {
        std::copy(three->begin(), three->end(), value.begin());
    }
}

void family_reals(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                  GetterElement /*wrt*/, int32_t /*companion*/, std::span<float> values, int32_t& count, bool& found,
                  int32_t& status) {
    // Set before the early return, so that a refused attribute or an element without an entry
    // reports no values.
    count = 0;
    if (attribute != name_code("WVOL")) {
        found = false;
        status = kNotServed;
        return;
    }
    if (const auto* box = answer(computed_values().world_volumes, element, found, status)) {
        std::copy(box->begin(), box->end(), values.begin());
        count = static_cast<int32_t>(box->size());
    }
}

template <typename Routine>
void store(int32_t slot, Routine* routine) {
    int32_t status = 0;
    STDPLU(slot, kDesignType, plug_value(routine), status);
}

}  // namespace

ComputedValues& computed_values() {
    // One instance for the process, made on first use; tests write to it and the family routines
    // read from it.
    static ComputedValues values;
    return values;
}

void register_wrapper_families() {
    // Starts from an empty table, so no routine stored earlier stays beside these three.
    reset_pseudo_routine_table();
    store(kPseudoPositionSlot, &family_three);
    store(kPseudoOrientationSlot, &family_three);
    store(kPseudoRealSlot, &family_reals);
}

void WrapperDatabase::SetUp() {
    DesignDatabase::SetUp();
    computed_values() = ComputedValues{};
    register_wrapper_families();
    install_wrapper_plugs();
    MUVO_Element::setFactory(&factory);
}

void WrapperDatabase::TearDown() {
    // The factory is a member of the fixture, so the static pointer to it must be cleared before
    // the fixture goes.
    MUVO_Element::setFactory(nullptr);
    wrapper_plugs() = WrapperPlugs{};
    reset_pseudo_routine_table();
    computed_values() = ComputedValues{};
    DesignDatabase::TearDown();
}

std::unique_ptr<MUVO_Element> WrapperDatabase::wrap(const DB_Element& element) {
    return std::make_unique<MUVO_Element>(element);
}

DB_Element WrapperDatabase::make_member(const DB_Element& owner, const DB_Noun* type) {
    DB_Element made = DB_Element(owner)->mrbCreate(1000, type);
    // Creation may leave an error in the kernel, which would otherwise still be there for the
    // test's next call. Callers learn of a failure from isOK() on the result.
    db_clear_error();
    return made;
}

}  // namespace krv::testing
