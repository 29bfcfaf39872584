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
    const std::string path =
        krv::fuzzing::scratch_directory().write("f0100400001.gfb", {reinterpret_cast<const char*>(data), size});
    int32_t token = 0;
    if (!krv::FHFIND(path, "OLD,RE", "DB,BL 32", token)) return 0;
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
    // The next input starts from an empty font table.
    krv::HLENIR(krv::font_state().font_table, 0);
    for (const int32_t element :
         {krv::font_state().slots[0].header, krv::font_state().slots[0].table, krv::font_state().slots[0].cache}) {
        if (bound && krv::HQEXST(element)) krv::HDLTEL(element);
    }
    krv::font_state().slots = {};
    krv::FHLOSE(token, "KEEP");
    krv::fuzzing::forget_kernel_errors();
    return 0;
}
