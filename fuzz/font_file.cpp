// Font files bound to a font id: the input is the font file. A file the
// kernel takes answers every item of its inquiry and loads into the
// current-font slots; one it refuses fails with error 66 and leaves no
// element behind.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz/graphics_kernel.h"
#include "fuzz/scratch_directory.h"
#include "graphics/kernel/fonts/kernel_fonts.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_graphics_kernel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    int32_t token = 0;
    if (!krv::fuzzing::open_as_font_file(data, size, token)) return 0;
    const int32_t elements = krv::fuzzing::kernel_elements();
    const std::array<float, 3> reals{1.0f, 0.0f, 0.0f};
    std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
    const bool bound = krv::GKFNLD(1, token, 0, 1, reals, kinds, per_set, encoding);
    if (!bound) {
        const krv::KernelState& k = krv::kernel_state();
        require(k.error_count == 1 && k.error_pairs[0] == 'B', "a refused font file fails with error 66");
        require(krv::fuzzing::kernel_elements() == elements, "a refused font file leaves no element");
    } else {
        int32_t text = 0;
        krv::HCRTEL(krv::kernel_state().area, 0, 0, text);
        for (int32_t id : {1, -1}) {
            for (int32_t item = -10; item <= 24; ++item) {
                for (int32_t argument : {0, 1, 2, 101, 202}) {
                    int32_t value = 0;
                    float real = 0;
                    krv::GKFNQY(id, item, argument, "CPS", text, value, real);
                }
            }
        }
        int32_t code = 0;
        require(krv::GKFNCU(std::array<int32_t, 4>{1, 1, 0, 0}, code), "a bound font loads");
        const krv::FontSlot& slot = krv::font_state().slots[0];
        for (int32_t c = slot.first_code - 1; c <= slot.last_code + 1; ++c) slot.glyph_word(c);
        krv::HDLTEL(text);
    }
    krv::fuzzing::forget_font(bound, token);
    return 0;
}
