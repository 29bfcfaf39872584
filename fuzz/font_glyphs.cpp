// Font glyphs drawn from a font file: the input is the font file. Every code
// of a font the kernel binds is read through the glyph cache and drawn with
// the stroke renderer into a small canvas, a font that fills into the fill
// buffer, hatched glyph by glyph; a glyph whose words cannot be read answers
// 66, and nothing crashes or loops.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/graphics_kernel.h"
#include "fuzz/scratch_directory.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/font_glyphs.h"
#include "graphics/kernel/driver/glyph_strokes.h"
#include "graphics/kernel/driver/hatching.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "platform/kandor/kandor.h"

using krv::fuzzing::require;

namespace {

// Start-up leaves one picture and one view on a 64 by 64 canvas, and each input then binds its
// bytes as font 1 and draws its codes into that view. For each code the glyph cache answers a
// position and a count, the words found there are copied out, and the stroke renderer turns them
// into lines or, for a font that fills, into the buffer hatched afterwards. Kernel, view and
// driver state outlive an input, so a run ends by closing the fill and forgetting the font.
constexpr int32_t kMostCodes = 4096;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_graphics_kernel();
    krv::GDFPIC(1, {0, 0, 63, 63});
    krv::GSTPIC(1);
    int32_t slot = 0;
    require(krv::GSTWKS(0, "", slot), "the canvas driver starts");
    int32_t window = 0;
    kandor::kandor_create_canvas(64, 64, window);
    int32_t view = 0;
    krv::GSTVEW(window, 1, {0, 0, 63, 63}, view);
    require(krv::canvas_driver().context_count == 1, "the view receives output");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    int32_t token = 0;
    // Once the file is open, every path must reach forget_font at the end, so nothing below
    // returns early.
    if (!krv::fuzzing::open_as_font_file(data, size, token)) return 0;
    const std::array<float, 3> reals{1.0f, 0.0f, 0.0f};
    std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
    const bool bound = krv::GKFNLD(1, token, 0, 1, reals, kinds, per_set, encoding);
    int32_t code = 0;
    if (bound && krv::GKFNCU(std::array<int32_t, 4>{1, 0, 0, 0}, code)) {
        const krv::FontSlot& slot = krv::font_state().slots[0];
        krv::canvas_driver().current_context = 1;
        krv::GlyphDrawing drawing;
        drawing.origin = {32, 32};
        drawing.x_vector = {0.5f, 0};
        drawing.y_vector = {0, 0.5f};
        drawing.box = {0, 0, 63, 63};
        drawing.mode = slot.fill_mode;
        drawing.output = [](int32_t element, int32_t type, bool area) { krv::GKPLN1(element, type, area); };
        const bool filled = slot.fill_mode > 3;
        int32_t& buffer = krv::current_output_context().fill_buffer;
        if (filled) {
            // The reference is to the context's own field, so a handle stored there serves later
            // inputs too, and a new buffer is asked for only when none is found.
            if (krv::fill_buffer(buffer) == nullptr) krv::GKFBNW(buffer);
            krv::GKFBMP(buffer, std::array<int32_t, 2>{3, -8194});
            drawing.fill_buffer = buffer;
            drawing.area_callback = krv::GKGARE;
        }
        // The code range comes from the file, so its length is capped. The loop also tries one
        // code on either side: for codes 32 to 126 it runs from 31 to 127.
        const int32_t last = std::min(slot.last_code, slot.first_code + kMostCodes);
        for (int32_t c = slot.first_code - 1; c <= last + 1; ++c) {
            int32_t position = 0;
            int32_t count = 0;
            int32_t status = 0;
            krv::GKGCCH(c, 1, position, count, status);
            require(status == 0 || status == krv::kFontUnreadable, "a glyph reads or fails with 66");
            if (status != 0) krv::driver_error(status, krv::kKernelFails);
            // Positions count from 1, so anything lower means there are no words to draw.
            if (position < 1) continue;
            const std::span<const int32_t> cache = krv::HQIXIR(slot.cache);
            require(position - 1 + count <= static_cast<int32_t>(cache.size()), "a cached glyph lies in its cache");
            // Position 5 with count 3 copies the words at indexes 4, 5 and 6. As the vector holds
            // nothing else, a read past the glyph leaves its allocation, where a sanitizer can see
            // it.
            const std::vector<int32_t> strokes(cache.begin() + position - 1, cache.begin() + position - 1 + count);
            if (filled) {
                krv::GKFBCL(buffer);
                krv::GKFBMP(buffer, std::array<int32_t, 2>{3, -8194});
                krv::canvas_driver().collecting = buffer;
            }
            krv::GKGSTR(strokes, drawing);
            if (filled) {
                // Collecting ends before the hatching, so that the hatch lines are not gathered
                // into the buffer being filled.
                krv::canvas_driver().collecting = 0;
                krv::GKFILL(buffer, krv::GKFHAT, krv::GKFSPN);
            }
        }
        krv::canvas_driver().fill_open = false;
    }
    krv::fuzzing::forget_font(bound, token);
    return 0;
}
