// ---- Requests to another location -------------------------------------------------
// Until the driver carries requests: no other location answers, and each
// request is refused as the link does when it takes none (478).
#include "database/project/plurionlib/remote_operations.h"

namespace krv {
namespace {

constexpr int32_t kNoLink = 478;

}  // namespace

void GXFLDB(std::span<const int32_t, 2>, std::span<const int32_t>, int32_t, std::span<const int32_t>, int32_t,
            std::string_view, int32_t& status) {
    status = kNoLink;
}
void GXISDB(std::span<const int32_t, 2>, std::span<const int32_t>, int32_t, std::span<const int32_t>, int32_t,
            std::string_view, int32_t& status) {
    status = kNoLink;
}
void GXFLEL(std::span<const int32_t, 2>, std::span<const int32_t>, int32_t, std::span<const int32_t>, int32_t,
            std::string_view, int32_t& status) {
    status = kNoLink;
}
void GXISEL(std::span<const int32_t, 2>, std::span<const int32_t>, int32_t, std::span<const int32_t>, int32_t,
            std::string_view, int32_t& status) {
    status = kNoLink;
}
void GXRLDB(std::span<const int32_t, 2>, std::span<const int32_t>, int32_t, std::span<const int32_t>, int32_t,
            int32_t& status) {
    status = kNoLink;
}
void GXRLEL(std::span<const int32_t, 2>, std::span<const int32_t>, int32_t, std::span<const int32_t>, int32_t,
            int32_t& status) {
    status = kNoLink;
}
bool PLZPNG(int32_t& status) {
    status = kNoLink;
    return false;
}

}  // namespace krv
