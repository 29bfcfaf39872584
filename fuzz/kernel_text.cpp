// Texts with markup: the input's first byte chooses the first slot's font
// (one or two bytes a character, encoding 0 or 1), the path and alignments;
// the rest is the string. A string the kernel takes is laid out and written back as
// markup that reads to the same words; one it refuses fails with error 67 or
// 121 and leaves the element as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/graphics_kernel.h"
#include "fuzz/scratch_directory.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "system/files/file_records.h"

using krv::fuzzing::require;

namespace {

int32_t element = 0;
int32_t again = 0;

void bind(int32_t id, const std::string& path) {
    int32_t token = 0;
    require(krv::FHFIND(path, "OLD,RE", "DB,BL 32", token), "the font opens");
    const std::array<float, 3> reals{1.0f, 0.0f, 0.0f};
    std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
    require(krv::GKFNLD(id, token, 0, 0, reals, kinds, per_set, encoding), "the font binds");
}

// A copy of the stroke font with one header word changed.
std::string variant(const std::string& name, int32_t word, int32_t value) {
    const std::string path = krv::fuzzing::scratch_directory().file(name);
    std::filesystem::copy_file(krv::fuzzing::stroke_font_file(), path,
                               std::filesystem::copy_options::overwrite_existing);
    int32_t token = 0;
    require(krv::FHFIND(path, "OLD,MODIFY", "DB,BL 32", token), "the copy opens");
    std::array<int32_t, 32> header{};
    require(krv::FHRREC(token, 1, header, 32), "the copy reads");
    header[static_cast<std::size_t>(word - 1)] = value;
    require(krv::FHWREC(token, 1, header, 32), "the copy writes");
    krv::FHLOSE(token, "KEEP");
    return path;
}

std::vector<int32_t> words(int32_t e) {
    const std::span<const int32_t> w = krv::HQIXIR(e);
    return {w.begin(), w.end()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_graphics_kernel();
    // Font 1 as built; font 2 the same glyphs at two bytes a character, font
    // 3 in encoding 1.
    bind(1, krv::fuzzing::stroke_font_file());
    bind(2, variant("wide.gfb", 22, 2));
    bind(3, variant("coded.gfb", 24, 1));
    krv::HCRTEL(krv::kernel_state().area, 0, 0, element);
    krv::HCRTEL(krv::kernel_state().area, 0, 0, again);
    krv::fuzzing::forget_kernel_errors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const uint8_t choice = input.byte();
    const std::string text(input.rest());
    krv::TextAttributes attributes;
    attributes.path = 1 + choice % 4;
    attributes.horizontal = 1 + (choice / 4) % 5;
    attributes.vertical = 1 + (choice / 20) % 5;
    attributes.fonts = {(choice & 128) != 0 ? 2 : (choice & 64) != 0 ? 3 : 1, 1, 0, 0};
    const krv::TextSlotTable slots = krv::font_slot_table(attributes.fonts, 38);

    const std::vector<int32_t> before = words(element);
    if (!krv::GKTXPR(text, slots, attributes, element)) {
        const krv::KernelState& k = krv::kernel_state();
        require(k.error_count == 1 && (k.error_pairs[0] == 67 || k.error_pairs[0] == 121),
                "a refused text fails with error 67 or 121");
        require(words(element) == before, "a refused text leaves the element");
        krv::fuzzing::forget_kernel_errors();
        return 0;
    }
    const std::vector<int32_t> made = words(element);
    const std::string markup = krv::text_markup(made, 38, slots);
    int32_t length = 0;
    std::array<char, 16> part{};
    krv::GKTXCN(element, 1, static_cast<int32_t>(made.size()), 38, 1, length, part);
    require(length == static_cast<int32_t>(markup.size()), "the written-back length is the markup's");
    require(krv::GKTXPR(markup, slots, attributes, again), "written-back markup reads again");
    require(words(again) == made, "written-back markup reads to the same words");
    int32_t code = 0;
    const krv::KernelPlacement placement{0, 0, 0, 1, 0.25f, 0.5f};
    require(krv::GKTXLY(element, 1, static_cast<int32_t>(made.size()), placement, krv::kIdentityTransform, code),
            "a text in bound fonts lays out");
    krv::fuzzing::forget_kernel_errors();
    return 0;
}
