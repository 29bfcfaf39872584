// ---- Catalogue parameters --------------------------------------------------------
// Until catalogue access is built no component can be reached: every list is
// unavailable.
#include "model/catalogue/catalogue_parameters.h"

namespace krv {

void GATPAR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*index*/,
            float& value, int32_t& status) {
    constexpr int32_t kNotAvailable = 201;
    value = 0.0F;
    status = kNotAvailable;
}

}  // namespace krv

// ---- P-point operands --------------------------------------------------------------
// No command reads p-points yet, so there is never a result to give.
#include "model/catalogue/ppoint_results.h"

namespace krv {

void PPGTST(std::span<int32_t> /*block*/, int32_t& count, int32_t& status) {
    constexpr int32_t kNoResult = 152;
    count = 0;
    status = kNoResult;
}

void PPAINI() {}

}  // namespace krv

// ---- Catalogue start-up ------------------------------------------------------------
// Bolting, choosing and catalogue evaluation are not built: nothing reads the
// lists and settings the start-up hands over.
#include "model/catalogue/catalogue_start.h"

namespace krv {

void USLTSP(int32_t /*area*/) {}
void USTTOT(int32_t /*total*/) {}
void USTLST(int32_t /*element*/) {}
void USPTOT(int32_t /*total*/) {}
void USPLST(int32_t /*element*/) {}
void BLTINI() {}
void CHOINI() {}
void DCTINI() {}

}  // namespace krv

// ---- Catalogue context and end p-points --------------------------------------------
// The context is kept as it was set, for the readers that put it back around
// their reads; no component has catalogue p-points until the catalogue is
// built.
#include <algorithm>

#include "model/catalogue/catalogue_context.h"

namespace krv {
namespace {

struct CatalogueContextRecord {
    int32_t reference[2] = {0, 0};
    int32_t word = 0;
};

CatalogueContextRecord& catalogue_context() {
    static CatalogueContextRecord record;
    return record;
}

void no_point(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
              bool& found) {
    std::fill(position.begin(), position.end(), 0.0F);
    std::fill(direction.begin(), direction.end(), 0.0F);
    bore = 0.0F;
    connection = 0;
    found = false;
}

}  // namespace

void CGTCT2(std::span<int32_t, 2> reference, int32_t& word) {
    reference[0] = catalogue_context().reference[0];
    reference[1] = catalogue_context().reference[1];
    word = catalogue_context().word;
}

void CSTCT2(std::span<const int32_t, 2> reference, int32_t word) {
    catalogue_context().reference[0] = reference[0];
    catalogue_context().reference[1] = reference[1];
    catalogue_context().word = word;
}

void PLEAVE(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            bool& found) {
    no_point(position, direction, bore, connection, found);
}

void PARRIV(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            bool& found) {
    no_point(position, direction, bore, connection, found);
}

}  // namespace krv
