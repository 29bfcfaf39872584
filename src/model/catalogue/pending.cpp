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

// ---- Catalogue p-points ----------------------------------------------------------
// No component has catalogue p-points until the catalogue is built.
#include "database/changes/catalogue_ppoints.h"

namespace krv {
namespace {

void no_point(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection) {
    std::fill(position.begin(), position.end(), 0.0F);
    std::fill(direction.begin(), direction.end(), 0.0F);
    bore = 0.0F;
    connection = 0;
}

}  // namespace

void PPOINT(int32_t /*number*/, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
            int32_t& connection, int32_t /*ignored*/, int32_t& status) {
    no_point(position, direction, bore, connection);
    direction[2] = 1.0F;
    connection = kDefaultConnection;
    status = kPpointNoReference;
}

void PLEAVE(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            int32_t& number, bool& found) {
    no_point(position, direction, bore, connection);
    number = 0;
    found = false;
}

void PARRIV(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            int32_t& number, bool& found) {
    no_point(position, direction, bore, connection);
    number = 0;
    found = false;
}

void QSCPOS(int32_t /*kind*/, std::span<float, 3> /*position*/, int32_t& status) { status = 1; }

}  // namespace krv

// ---- Specification choice ------------------------------------------------------------
#include "model/catalogue/specification_choice.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {

void VCHOOS(bool /*all*/, std::span<int32_t, 2> /*remembered*/, int32_t /*limit*/, std::span<int32_t> /*references*/,
            int32_t& count, int32_t& status) {
    count = 0;
    QU_Buffer name;
    name.Append("VCHOOS");
    mr_routine_message()->Text(1, name);
    status = 899;
}

}  // namespace krv
