// The pseudo-attribute families until they are built: the isometric,
// comparator, system, multi-location and transaction families register
// nothing, and the family of every database type answers only what the
// module relied on before it: an element's place among its owner's
// members (SEQU) and its names in the forms FLNM, FLNN, NAMN and NAMTYP.
// Every other attribute is 201.
#include <algorithm>
#include <array>

#include "database/access/family_registration.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNotServed = 201;
constexpr int32_t kTooSmall = 154;
constexpr int32_t kSequence = name_code("SEQU");
constexpr int32_t kTypedNameAttribute = name_code("NAMTYP");
constexpr int32_t kTypedNameForm = 194006549;
constexpr std::array<int32_t, 3> kNameForms{name_code("FLNM"), name_code("FLNN"), name_code("NAMN")};
constexpr int32_t kNameRoom = 256;

void not_served(bool& found, int32_t& status) {
    found = false;
    status = kNotServed;
}

// The current element's place (from 1) among its owner's members.
bool sequence(int32_t& place) {
    int32_t status = 0;
    int32_t state = 0;
    CRETUR(status);
    const bool found = status == 0 && db_get_locn_in_list(state, place) == 1 && state == 0;
    db_clear_error();
    return found;
}

}  // namespace

void ISOPPG() {}
void CMPPPG() {}
void SYSPPG() {}
void PLZPPG() {}
void TRAPPG() {}

void GALPRF(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    not_served(found, status);
}

void GALPLO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    not_served(found, status);
}

void GALPRE(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float> /*values*/, int32_t& count, bool& found,
            int32_t& status) {
    count = 0;
    not_served(found, status);
}

void GALPIN(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
            std::span<int32_t> values, int32_t& count, bool& found, int32_t& status) {
    found = true;
    status = 0;
    count = 0;
    if (attribute != kSequence || values.empty()) {
        not_served(found, status);
        return;
    }
    int32_t place = 0;
    if (!sequence(place)) {
        not_served(found, status);
        return;
    }
    values[0] = place;
    count = 1;
}

void GALPWD(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            std::span<int32_t> /*values*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    not_served(found, status);
}

void GALPTX(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
            std::span<int32_t> text, int32_t& length, bool& found, int32_t& status) {
    found = true;
    status = 0;
    length = 0;
    const bool typed = attribute == kTypedNameAttribute;
    if (!typed && std::find(kNameForms.begin(), kNameForms.end(), attribute) == kNameForms.end()) {
        not_served(found, status);
        return;
    }
    std::array<int32_t, kNameRoom> words{};
    int32_t characters = 0;
    ELNAME(element, 0, typed ? kTypedNameForm : attribute, words, characters, status);
    characters = std::clamp(characters, 0, kNameRoom);
    if (status == 0 && static_cast<std::size_t>(characters) > text.size()) status = kTooSmall;
    if (status != 0) {
        found = false;
        return;
    }
    std::copy_n(words.begin(), characters, text.begin());
    length = characters;
}

void GALPDI(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    not_served(found, status);
}

void GALPPO(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    not_served(found, status);
}

void GALPID(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            int32_t /*list*/, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    not_served(found, status);
}

void GALPOR(GetterElement /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*qualifier*/,
            GetterElement /*wrt*/, int32_t /*companion*/, std::span<float, 3> /*value*/, bool& found,
            int32_t& status) {
    not_served(found, status);
}

}  // namespace krv

// ---- Attribute rules ---------------------------------------------------------------------
// No element carries a rule yet: nothing depends on a changed value, and every
// value agrees with its rule.
#include "database/access/attribute_rules.h"

namespace krv {

void SARDEP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t& status) {
    status = 0;
}

void SARVER(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, bool /*report*/,
            bool& consistent, int32_t& status) {
    consistent = true;
    status = 0;
}

// No rule command stores rule sets yet: a record is read as having none.
void QPTSRD(std::span<const int32_t> /*record*/, int32_t /*length*/, int32_t& count, std::span<int32_t> /*starts*/,
            std::span<int32_t> /*keys*/, std::span<int32_t> /*order*/) {
    count = 0;
}

}  // namespace krv
