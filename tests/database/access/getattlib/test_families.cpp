// The test families of test_families.h.
#include "test_families.h"

#include <algorithm>
#include <array>

#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The order matters to the tests: for TWOFAM and FIRSTN type 1 is asked before type 2.
constexpr int32_t kKorvType = 1;
constexpr int32_t kCataType = 2;

// The answer has three shapes: found with status 0 gives a value, status 201 passes the question
// to the next listed type, and not found with status 0 ends the search.
void korv_integers(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                   std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    found = true;
    status = 0;
    // Noted before the attribute is looked at, so a refused question records its room too.
    family_rooms().integers = values.size();
    if (attribute == name_code("FIRSTN")) {
        // Status stays 0, which is what keeps the second family from being asked; the getter then
        // reports 201 itself.
        found = false;
    } else if (attribute == name_code("BOTH")) {
        // Seen only where nothing is stored: E1 holds 4 for this attribute and answers 4, the site
        // S1 answers 11.
        values[0] = 11;
        count = 1;
    } else if (attribute == name_code("NOTYPE")) {
        values[0] = 5;
        count = 1;
    } else {
        found = false;
        status = 201;
    }
}

// Once this replaces korv_integers, BOTH and NOTYPE are refused with 201 as well; only TWOFAM has
// an answer.
void second_korv_integers(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                          std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    found = attribute == name_code("TWOFAM");
    status = found ? 0 : 201;
    if (found) {
        values[0] = 1234;
        count = 1;
    }
}

void cata_integers(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                   std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    found = true;
    status = 0;
    if (attribute == name_code("TWOFAM") || attribute == name_code("FIRSTN")) {
        // The 99 for FIRSTN is a marker: a test that saw it would know the search went on after
        // the first family had ended it.
        values[0] = attribute == name_code("TWOFAM") ? 77 : 99;
        count = 1;
        return;
    }
    found = false;
    status = 201;
}

void korv_reals(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                GetterElement /*wrt*/, int32_t /*companion*/, std::span<float> values, int32_t& count, bool& found,
                int32_t& status) {
    found = true;
    status = 0;
    family_rooms().reals = values.size();
    // In a room below 150 the question falls through to the PARAM test and is refused with 201.
    // Value n of the list is n, so index 120 has to read 120.
    if (attribute == name_code("LONGPA") && values.size() >= 150) {
        for (int32_t i = 0; i < 150; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
        count = 150;
        return;
    }
    if (attribute != name_code("PARAM")) {
        found = false;
        status = 201;
        return;
    }
    // Gives 0.5, 1.5, 2.5, 3.5. A caller with room for two gets the first two and still the count
    // 4.
    for (int32_t i = 0; i < 4; ++i) values[static_cast<std::size_t>(i)] = 0.5F + static_cast<float>(i);
    count = 4;
}

void korv_text(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
               std::span<int32_t> text, int32_t& length, bool& found, int32_t& status) {
    found = true;
    status = 0;
    family_rooms().text = text.size();
    if (attribute != name_code("PSTEXT")) {
        found = false;
        status = 201;
        return;
    }
    // A text one character longer than the room refuses.
    length = 0;
    // No text is built: the refusal is the same whatever the size of the room, which has been
    // recorded above.
    found = false;
    status = 154;
}

void korv_position(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                   GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> value, bool& found,
                   int32_t& status) {
    found = attribute == name_code("PSPOS");
    status = found ? 0 : 201;
    if (!found) return;
    value[0] = 1.0F;
    value[1] = 2.0F;
    value[2] = 3.0F;
}

void korv_words(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    found = attribute == name_code("PSWORD");
    status = found ? 0 : 201;
    if (found) {
        // The minus sign marks a rule, so the text getter turns this word into "Rule for FLNM".
        values[0] = -name_code("FLNM");
        count = 1;
    }
}

void korv_references(GetterElement element, int32_t type, int32_t attribute, int32_t /*qualifier*/,
                     std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    found = attribute == name_code("OWNLST");
    status = found ? 0 : 201;
    family_rooms().references = values.size();
    if (!found) return;
    std::array<int32_t, 2> owner{};
    int32_t owner_type = 0;
    // DBOWNR writes status anew, so from here on the status is that of the owner lookup. Asked of
    // E1, it answers S1.
    DBOWNR(element, type, owner, owner_type, status);
    values[0] = owner[0];
    values[1] = owner[1];
    count = 1;
}

void korv_identified(GetterElement element, int32_t type, int32_t attribute, int32_t /*qualifier*/, int32_t list,
                     int32_t& count, bool& found, int32_t& status) {
    found = attribute == name_code("MEMLST");
    status = found ? 0 : 201;
    if (!found) return;
    std::array<int32_t, 2> owner{};
    int32_t owner_type = 0;
    DBOWNR(element, type, owner, owner_type, status);
    // An entry is the two reference words and the type, three words in all; the list's length
    // becomes 3 while count, which counts elements, becomes 1.
    const std::array<int32_t, 3> entry{owner[0], owner[1], owner_type};
    HADDIA(list, 0, entry, 3);
    count = 1;
}

// Keeps one routine for a slot and type; the template lets routines of different signatures go
// through plug_value alike.
template <typename Routine>
int32_t store(int32_t slot, int32_t type, Routine* routine) {
    int32_t status = 0;
    STDPLU(slot, type, plug_value(routine), status);
    return status;
}

}  // namespace

FamilyRooms& family_rooms() {
    // One object for the whole test program, and registering does not clear it: read a room right
    // after the getter call it belongs to.
    static FamilyRooms rooms;
    return rooms;
}

int32_t register_test_families() {
    store(kPseudoIntegerSlot, kKorvType, &korv_integers);
    // Type 2 gets an integer routine alone; the remaining slots are filled for type 1.
    store(kPseudoIntegerSlot, kCataType, &cata_integers);
    store(kPseudoRealSlot, kKorvType, &korv_reals);
    store(kPseudoTextSlot, kKorvType, &korv_text);
    store(kPseudoPositionSlot, kKorvType, &korv_position);
    store(kPseudoWordSlot, kKorvType, &korv_words);
    store(kPseudoReferenceSlot, kKorvType, &korv_references);
    return store(kPseudoIdentifierSlot, kKorvType, &korv_identified);
}

// Same slot and type as korv_integers, so it takes that routine's place; the dispatch test expects
// status 3 for such a replacement. The next register_test_families puts the first routine back.
int32_t register_second_korv_integers() { return store(kPseudoIntegerSlot, kKorvType, &second_korv_integers); }

}  // namespace krv::testing
