// The first, qualified and array forms: one call of the general getter each,
// after the size test where the form needs a single value.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

// Whether the attribute holds one value; 206 otherwise.
bool single(int32_t attribute, int32_t& status) {
    int32_t size = 0;
    if (attribute_integer(attribute, getter_property::size, size) == 0 && size == 1) return true;
    MRSHSH(1, attribute);
    status = getter_status::wrong_kind;
    return false;
}

// One value through an all-values getter of integer words.
template <typename Getter>
void one_word(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
              int32_t& status, Getter getter) {
    if (!single(attribute, status)) return;
    std::array<int32_t, 1> one{};
    int32_t count = 0;
    getter(element, type, attribute, 1, 1, qualifier, one, count, status);
    if (status == 0) value = one[0];
}

void one_real(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, float& value,
              int32_t& status) {
    if (!single(attribute, status)) return;
    std::array<float, 1> one{};
    int32_t count = 0;
    GATREA(element, type, attribute, 1, 1, qualifier, kGetterNoWrt, 0, one, count, status);
    if (status == 0) value = one[0];
}

void first_reference(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                     std::span<int32_t, 2> value, int32_t& status) {
    std::array<int32_t, 2> one{};
    int32_t count = 0;
    GATREF(element, type, attribute, 1, 1, qualifier, one, count, status);
    if (status == 0) std::copy(one.begin(), one.end(), value.begin());
}

}  // namespace

void GATRF1(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t, 2> value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRF1");
    first_reference(element, type, attribute, 0, value, status);
}

void GATLG1(GetterElement element, int32_t type, int32_t attribute, int32_t& value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATLG1");
    one_word(element, type, attribute, 0, value, status, GATLOG);
}

void GATRE1(GetterElement element, int32_t type, int32_t attribute, float& value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRE1");
    one_real(element, type, attribute, 0, value, status);
}

void GATIN1(GetterElement element, int32_t type, int32_t attribute, int32_t& value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATIN1");
    one_word(element, type, attribute, 0, value, status, GATINT);
}

void GATWR1(GetterElement element, int32_t type, int32_t attribute, int32_t& value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATWR1");
    one_word(element, type, attribute, 0, value, status, GATWRH);
}

void GATRFQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t, 2> value,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRFQ");
    if (!single(attribute, status)) return;
    first_reference(element, type, attribute, qualifier, value, status);
}

void GATLGQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATLGQ");
    one_word(element, type, attribute, qualifier, value, status, GATLOG);
}

void GATREQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, float& value,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATREQ");
    one_real(element, type, attribute, qualifier, value, status);
}

void GATINQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATINQ");
    one_word(element, type, attribute, qualifier, value, status, GATINT);
}

void GATWRQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATWRQ");
    one_word(element, type, attribute, qualifier, value, status, GATWRH);
}

void GATLAR(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t> values, int32_t& count,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATLAR");
    GATLOG(element, type, attribute, 0, 0, 0, values, count, status);
}

void GATRAR(GetterElement element, int32_t type, int32_t attribute, std::span<float> values, int32_t& count,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRAR");
    GATREA(element, type, attribute, 0, 0, 0, kGetterNoWrt, 0, values, count, status);
}

void GATIAR(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t> values, int32_t& count,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATIAR");
    GATINT(element, type, attribute, 0, 0, 0, values, count, status);
}

}  // namespace krv
