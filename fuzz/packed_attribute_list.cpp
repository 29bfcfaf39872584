// Packed attribute lists as a schematic database stores them: the input's
// words (four bytes each, most significant first) go to the unpacking, most
// often behind the packed-list marker. A list that comes out must answer for
// every registered name set and free cleanly; one that does not must leave
// no list behind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "fuzz/fuzz_input.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

// The list's label is read first, then its name sets by rank from 1. ALNTHR turns a rank into a
// name and type, ALNATT gives the count that bounds the inner loop, and the type chooses the
// integer or the text reader.
void read_back(int32_t list) {
    std::array<char, 120> key{};
    std::array<char, 120> value{};
    int32_t key_length = 0;
    int32_t value_length = 0;
    int32_t status = 0;
    krv::ALGETL(list, value, value_length, status);
    require(status == 0 || status == krv::attribute_list_status::kNoLabel, "a list's label reads");
    int32_t registered = 0;
    krv::ALNRNS(registered, status);
    for (int32_t r = 1; r <= registered; ++r) {
        int32_t name = 0;
        int32_t type = 0;
        krv::ALNTHR(r, name, type, status);
        // Starts at -1, so a call that leaves the count unset fails the check below.
        int32_t entries = -1;
        krv::ALNATT(list, name, entries, status);
        require(status == 0 && entries >= 0, "every registered set answers its count");
        for (int32_t n = 1; n <= entries; ++n) {
            int32_t number = 0;
            int32_t value_type = -1;
            if (type == krv::kIntegerNameSet) {
                krv::ALNTHI(list, name, n, key, key_length, number, status);
            } else {
                krv::ALNTHA(list, name, n, key, key_length, value, value_length, value_type, status);
                require(status != 0 || krv::ALTYCK(value_type), "a kept value type is 0 to 9");
            }
            require(status == 0, "every counted entry reads");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const int32_t area = krv::CMSPAR();
    if (area <= 0) return 0;
    krv::ALINIT(area);
    krv::register_comparison_name_sets();
    krv::fuzzing::FuzzInput input(data, size);
    // First bytes 0 to 229 put the marker in front, about nine inputs in ten; the rest start with
    // a raw word.
    const bool marked = input.byte() < 230;
    std::vector<int32_t> words;
    if (marked) words.push_back(krv::kPackedAttributeListMarker);
    // One byte went to the choice above; an empty input has none to subtract, which would wrap the
    // unsigned size. A size of 11 leaves 10 bytes, so two words, and the last 2 bytes are dropped.
    // The limit of 4096 counts the marker.
    for (std::size_t left = size - (size > 0 ? 1 : 0); left >= 4 && words.size() < 4096; left -= 4) words.push_back(input.word());
    int32_t packed = 0;
    krv::HCRTEL(area, 0, 0, packed);
    if (packed == 0) return 0;
    if (!words.empty()) krv::HADDIA(packed, 0, words, static_cast<int32_t>(words.size()));
    // Both start at -1, so a refusal passes only if ALUNPK itself sets the list to 0.
    int32_t list = -1;
    int32_t status = -1;
    krv::ALUNPK(packed, list, status);
    if (status == 0) {
        require(krv::ALCHK(list), "an unpacked list is a list");
        read_back(list);
        krv::ALFREE(list, status);
        require(status == 0, "an unpacked list frees");
    } else {
        require(list == 0, "a refused packed list gives no list");
    }
    // Unpacking leaves the packed element to its creator, so it is deleted after success and
    // refusal alike.
    krv::HDLTEL(packed);
    return 0;
}
