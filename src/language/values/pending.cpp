#include <array>
#include <string>

// ---- ARRAY methods ------------------------------------------------------------------
// The ARRAY library beyond indexing, indices, size and evaluation is not
// built: each method answers an error that names its routine, so a
// call says it is not available while the method table stays whole.
#include "language/macro/command_engine.h"
#include "language/values/zizoz/method_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {
namespace {

int32_t method_not_available(std::string_view routine) {
    QU_Buffer name;
    name.Append(std::string(routine).c_str());
    mr_routine_message()->Text(1, name);
    return ZEKCEO(61, 899, true);
}

}  // namespace

int32_t NXARAP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARAP");
}
int32_t NXARAM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARAM");
}
int32_t NXARCL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARCL");
}
int32_t NXARCM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARCM");
}
int32_t NXARDF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARDF");
}
int32_t NXARDT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARDT");
}
int32_t NXARD(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARD");
}
int32_t NXAREM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXAREM");
}
int32_t NXARFD(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARFD");
}
int32_t NXARF1(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARF1");
}
int32_t NXARF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARF");
}
int32_t NXARMF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARMF");
}
int32_t NXARIN(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARIN");
}
int32_t NXARIM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARIM");
}
int32_t NXARI(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARI");
}
int32_t NXARIV(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARIV");
}
int32_t NXARL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARL");
}
int32_t NXARMX(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARMX");
}
int32_t NXARMN(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARMN");
}
int32_t NXARRM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARRM");
}
int32_t NXARRX(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARRX");
}
int32_t NXARR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARR");
}
int32_t NXARR1(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARR1");
}
int32_t NXARRF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARRF");
}
int32_t NXARRL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARRL");
}
int32_t NXARRT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARRT");
}
int32_t NXARST(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARST");
}
int32_t NXARSI(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARSI");
}
int32_t NXARSU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARSU");
}
int32_t NXARMT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARMT");
}
int32_t NXARU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARU");
}
int32_t NXARUQ(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARUQ");
}
int32_t NXARWD(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return method_not_available("NXARWD");
}

}  // namespace krv
