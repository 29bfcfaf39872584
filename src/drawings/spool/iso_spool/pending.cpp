// ---- Spool records -----------------------------------------------------------------------
// The record routines of spool drawings are not built: every write is
// refused as a failed table access.
#include "drawings/spool/iso_spool/spool_records.h"

namespace krv {

void SPLPUT(std::span<const int32_t, 2> /*element*/, std::span<const int32_t> /*references*/,
            std::span<const int32_t> /*tube_flags*/, int32_t /*count*/, int32_t& status) {
    status = 9;
}
void SPLUNS(std::span<const int32_t, 2> /*element*/, int32_t& status) { status = 9; }
void WJTPUT(int32_t /*table*/, std::span<const int32_t, 2> /*element*/, const SpoolEndWords& /*first*/,
            const SpoolEndWords& /*second*/, int32_t& status) {
    status = 9;
}
void WJTUNS(int32_t /*table*/, std::span<const int32_t, 2> /*element*/, int32_t& status) { status = 9; }
void WJTGET(int32_t /*table*/, std::span<const int32_t, 2> /*element*/, SpoolEndWords& first, SpoolEndWords& second,
            int32_t& status) {
    first = {};
    second = {};
    status = 9;
}
void RWDPUT(std::span<const int32_t, 2> /*element*/, std::span<const int32_t, 2> /*component*/, int32_t& status) {
    status = 9;
}
void RWDUNS(std::span<const int32_t, 2> /*element*/, int32_t& status) { status = 9; }
void AWDPUT(std::span<const int32_t, 2> /*element*/, std::span<const int32_t, 2> /*component*/, int32_t /*point*/,
            int32_t& status) {
    status = 9;
}
void AWDUNS(std::span<const int32_t, 2> /*element*/, int32_t& status) { status = 9; }
void GTCKEY(const SpoolEndWords& /*first*/, const SpoolEndWords& /*second*/, int32_t& result, int32_t& status) {
    result = 0;
    status = 3;
}

}  // namespace krv
