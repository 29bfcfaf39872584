// The bolt-branch list: the branch ends already bolted, four words an entry
// (the reference, then the first-end and second-end flags, 1 = recorded).
#include <array>

#include "drawings/isometric/symbols/symbol_helpers.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kBoltEntryWords = 4;
constexpr int32_t kSecondEnd = name_code("TREF");

}  // namespace

bool BLTBRN(int32_t list_element, const std::array<int32_t, 2>& element, int32_t end_code) {
    const bool second = end_code == kSecondEnd;
    const int32_t entries = HQLNIR(list_element) / kBoltEntryWords;
    for (int32_t i = 0; i < entries; ++i) {
        const int32_t first_word = i * kBoltEntryWords + 1;
        if (HGETI1(list_element, first_word) != element[0] || HGETI1(list_element, first_word + 1) != element[1])
            continue;
        const int32_t flag_word = first_word + (second ? 3 : 2);
        if (HGETI1(list_element, flag_word) == 1) return true;
        HPUTI1(list_element, flag_word, 1);
        return false;
    }
    const std::array<int32_t, kBoltEntryWords> entry = {element[0], element[1], second ? 0 : 1, second ? 1 : 0};
    HADDIA(list_element, HQLNIR(list_element) + 1, entry, kBoltEntryWords);
    return false;
}

}  // namespace krv
