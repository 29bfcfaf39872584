#pragma once
// The operations another location carries out for this one: the parent's
// half of a flush, an issue or a release of an extract whose owner is
// primary there. Each is one request to the multi-location driver; the
// status is 0 or the number of a message of module 1, whose inserts are set
// for the caller to report.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The flush and issue requests of a whole extract (DB) or of the listed
// elements (EL). The integer list ends with the extract's two session numbers
// (flush: extract, n, p; issue: extract, parent extract, n, p).
void GXFLDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
void GXISDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
void GXFLEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
void GXISEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
// The release requests; the integer list is (extract, parent extract).
void GXRLDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, int32_t& status);
void GXRLEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, int32_t& status);
// Whether the daemon answers for the current location.
bool PLZPNG(int32_t& status);

}  // namespace krv
