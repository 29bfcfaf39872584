// The pseudo-attribute families until they are built: the isometric,
// comparator, system, multi-location and transaction families register
// nothing.
#include "database/access/family_registration.h"

namespace krv {

void ISOPPG() {}
void CMPPPG() {}
void SYSPPG() {}
void PLZPPG() {}
void TRAPPG() {}

}  // namespace krv

// ---- P-point bores ------------------------------------------------------------------
// Components through their catalogue p-points, branches by their head (1)
// and tail (2); every other element has none (201) until the p-point getters
// are built.
#include "database/access/getattlib/getter_checks.h"
#include "database/access/ppoint_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv {

void GTPBOR(std::span<const int32_t, 2> element, int32_t type, int32_t number, float& bore, int32_t& status) {
    constexpr int32_t kNoPpoint = 201;
    bore = 0.0F;
    status = 0;
    const GetterFrame frame;
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        status = kNoPpoint;
        return;
    }
    if (IPCOMP(type) > 0) {
        std::array<float, 3> position{};
        std::array<float, 3> direction{};
        int32_t connection = 0;
        PPOINT(number, position, direction, bore, connection, 0, status);
        if (status != 0) status = kNoPpoint;
        return;
    }
    if (type == name_code("BRAN") && (number == 1 || number == 2)) {
        DGETR(number == 1 ? name_code("HBOR") : name_code("TBOR"), bore);
        if (db_last_error() == 0) return;
        db_clear_error();
    }
    bore = 0.0F;
    status = kNoPpoint;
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

void SARCHK(std::span<const int32_t, 2> /*element*/, bool /*hierarchy*/, bool /*print*/, bool /*repair*/,
            bool /*collect*/, bool /*execute*/, int32_t& errors, int32_t /*messages*/, int32_t& status) {
    errors = 0;
    status = 0;
}

// No rule command stores rule sets yet: a record is read as having none.
void QPTSRD(std::span<const int32_t> /*record*/, int32_t /*length*/, int32_t& count, std::span<int32_t> /*starts*/,
            std::span<int32_t> /*keys*/, std::span<int32_t> /*order*/) {
    count = 0;
}

}  // namespace krv
