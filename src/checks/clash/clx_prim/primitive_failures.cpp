// The failures of the primitive tests, listed in the clash area so that
// each is reported once per check.
#include "checks/clash/clx_prim/primitive_failures.h"

#include <array>
#include <bit>
#include <cstdio>
#include <string>

#include "checks/clash/clx_clash/clash_store.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kWordsPerFailure = 5;

int32_t& failure_list() {
    static int32_t list = 0;
    return list;
}

std::string three_decimals(float value) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%.3f", static_cast<double>(value));
    return text.data();
}

}  // namespace

void CLRXFL(int32_t error, std::span<const int32_t, 2> reference, int32_t representation, float distance) {
    if ((error & 1) != 0) CLRXFS(1, reference, representation, distance);
    if ((error & 2) != 0) CLRXFS(2, reference, representation, distance);
}

void CLRXFS(int32_t kind, std::span<const int32_t, 2> reference, int32_t representation, float distance) {
    int32_t& list = failure_list();
    if (list == 0 || !HQEXST(list)) HCRTEL(clash_area(), 0, 0, list);
    if (list == 0) return;
    const std::array<int32_t, kWordsPerFailure> entry{kind, reference[0], reference[1], representation,
                                                      std::bit_cast<int32_t>(distance)};
    const int32_t words = HQLNIR(list);
    std::array<int32_t, kWordsPerFailure> held{};
    for (int32_t at = 1; at + kWordsPerFailure - 1 <= words; at += kWordsPerFailure) {
        HGETIA(list, at, held, kWordsPerFailure);
        if (held == entry) return;
    }
    HPUTIA(list, words + 1, entry, kWordsPerFailure);
    CLRXFI(kind, reference, representation, distance);
}

void CLRXFI(int32_t kind, std::span<const int32_t, 2> reference, int32_t representation, float distance) {
    MTRREF("Clasher internal failure  -  ", reference, false);
    static constexpr std::array<const char*, 4> kRepresentations{
        " [???] representation,", " hard representation,", " insulation representation,", " soft representation,"};
    MTRLAB(kRepresentations[static_cast<std::size_t>(representation >= 1 && representation <= 3 ? representation : 0)]);
    std::string text = distance <= 0.0F ? " " + three_decimals(-distance) + " mm overlap,"
                                        : " " + three_decimals(distance) + " mm gap/clearance,";
    if (kind == 1) {
        text += " profile expansion failure";
        if (distance < 0.0F) text += " (in negative)";
    } else if (kind == 2) {
        text += " profile contraction failure";
        if (distance > 0.0F) text += " (in negative)";
    } else {
        text += " [???] failure";
    }
    MTRTXT(text, "", true);
}

void clear_primitive_failures() {
    int32_t& list = failure_list();
    if (list != 0 && HQEXST(list)) HDLTEL(list);
    list = 0;
}

}  // namespace krv
