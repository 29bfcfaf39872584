// Definitions of the canvas driver's device attribute tables from item
// records, as forms data and comparison data reach them: the input is the
// words of the records (four bytes each, least significant first), given
// to the five definitions of entry 5. A definition that fails (severity 2)
// stores nothing; what is stored can be walked and drawn from. Each input
// starts from an emptied glyph of entry 5.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/graphics_kernel.h"
#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/device_tables.h"

using krv::fuzzing::require;

namespace {

constexpr int32_t kEntry = 5;

bool failed() {
    const krv::KernelState& k = krv::kernel_state();
    for (int32_t i = 0; i < k.error_count; ++i) {
        if (k.error_pairs[static_cast<std::size_t>(2 * i + 1)] >= krv::kKernelFails) return true;
    }
    return false;
}

// A glyph definition adds its strokes to the glyph already defined, so each
// input starts from an emptied glyph, or entry 5 would grow with every input
// until the memory area has no room left.
void empty_the_glyph() {
    static const int32_t cleared = [] {
        int32_t element = 0;
        krv::HCRTEL(krv::kernel_state().area, 0, 0, element);
        const std::array<int32_t, 3> clear_item{3, 2, 0};
        krv::HPUTIA(element, 1, clear_item, static_cast<int32_t>(clear_item.size()));
        return element;
    }();
    krv::GKDGLY(kEntry, cleared);
    krv::fuzzing::forget_kernel_errors();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_graphics_kernel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    empty_the_glyph();
    std::vector<int32_t> words(size / 4);
    if (!words.empty()) std::memcpy(words.data(), data, words.size() * 4);
    int32_t element = 0;
    krv::HCRTEL(krv::kernel_state().area, 0, 0, element);
    if (!words.empty()) krv::HPUTIA(element, 1, words, static_cast<int32_t>(words.size()));
    struct Definition {
        void (*define)(int32_t, int32_t);
        int32_t list;
    };
    for (const Definition d : {Definition{krv::GKDLPI, krv::kLinePictureList}, Definition{krv::GKDLPA, krv::kLinePatternList},
                               Definition{krv::GKDHAT, krv::kHatchList}, Definition{krv::GKDGLY, krv::kGlyphList},
                               Definition{krv::GKDBOX, krv::kBoxingList}}) {
        const std::vector<int32_t> before = krv::device_table_record(d.list, kEntry);
        d.define(kEntry, element);
        if (failed()) require(krv::device_table_record(d.list, kEntry) == before, "a failed definition stores nothing");
        krv::fuzzing::forget_kernel_errors();
    }
    // What was stored is usable: the glyph's strokes stay inside its record,
    // the pattern makes dashes, the hatch answers.
    const std::vector<int32_t> glyph = krv::device_table_record(krv::kGlyphList, kEntry);
    for (const krv::GlyphStroke& s : krv::glyph_strokes(glyph)) {
        require(s.data.data() >= glyph.data() && s.data.data() + s.data.size() <= glyph.data() + glyph.size(),
                "strokes stay inside their glyph");
    }
    for (int32_t dash : krv::GKDASH(kEntry)) require(dash >= 1, "every dash is a pixel at least");
    std::array<int32_t, 3> hatch{};
    krv::GKQHAT(kEntry, hatch);
    krv::fuzzing::forget_kernel_errors();
    krv::HDLTEL(element);
    return 0;
}
