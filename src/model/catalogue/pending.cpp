// ---- Catalogue start-up ------------------------------------------------------------
// Bolting is not built: nothing reads the lists the start-up hands over.
#include "model/catalogue/catalogue_start.h"

namespace krv {

void USLTSP(int32_t /*area*/) {}
void USTTOT(int32_t /*total*/) {}
void USTLST(int32_t /*element*/) {}
void USPTOT(int32_t /*total*/) {}
void USPLST(int32_t /*element*/) {}
void BLTINI() {}

}  // namespace krv

// ---- Bolting, catalogue texts and parameter lists ----------------------------------
// Bolting and the catalogue's own texts and parameter lists are not built:
// nothing is answered.
#include "model/catalogue/catalogue_queries.h"

namespace krv {
namespace {

constexpr int32_t kNothingKnown = 201;

}  // namespace

void BGTBTO(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*joint*/, int32_t& total,
            int32_t& status) {
    total = 0;
    status = kNothingKnown;
}

void BGTBJN(int32_t /*joint*/, std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = kNothingKnown;
}

void BGTSP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*ppoint*/, int32_t /*second*/,
           std::span<int32_t, 2> reference, int32_t& status) {
    reference[0] = reference[1] = 0;
    status = kNothingKnown;
}

void BGTDI(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*ppoint*/, int32_t /*second*/,
           float& diameter, int32_t& status) {
    diameter = 0.0F;
    status = kNothingKnown;
}

void BGTLEN(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*ppoint*/, int32_t /*second*/,
            float& length, int32_t& status) {
    length = 0.0F;
    status = kNothingKnown;
}

void BGTNOF(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*ppoint*/, int32_t /*second*/,
            int32_t& count, int32_t& status) {
    count = 0;
    status = kNothingKnown;
}

void BGTTXT(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*attribute*/, int32_t /*ppoint*/,
            int32_t /*second*/, std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = kNothingKnown;
}

void CATTXT(int32_t /*attribute*/, std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = kNothingKnown;
}

void GATGDP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*qualifier*/, int32_t /*list*/,
            int32_t& count, int32_t& status) {
    count = 0;
    status = kNothingKnown;
}

void GATDDP(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t /*list*/, int32_t& count,
            int32_t& status) {
    count = 0;
    status = kNothingKnown;
}

}  // namespace krv
