// Keyword texts of bundles, device attribute tables and text attributes, as
// forms data and the comparison views give them: the input is the text. A
// refused text sends nothing to the driver and leaves the open picture's
// text settings as they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "fuzz/graphics_kernel.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "graphics/kernel/interface/workstation_manager.h"

using krv::fuzzing::require;

namespace {

// Running totals shared by the callback, the driver and the checks. Nothing resets them between
// inputs, so a check compares the values before and after a call, never the totals themselves.
int32_t reported = 0;
int32_t requests = 0;
int32_t segment = 0;
int32_t font_token = 0;
std::array<int32_t, krv::picture_word::kWords> settings{};

// Passes the report on to no_fatal_report first, then adds count, so one call that reports several
// errors raises the total by that many.
void counting_callback(std::span<const char> names, int32_t width, int32_t capacity, int32_t count,
                       std::span<const int32_t> pairs) {
    krv::fuzzing::no_fatal_report(names, width, capacity, count, pairs);
    reported += count;
}

// Stands in for a real device: it draws nothing and counts only calls of class 10, so calls of
// other classes don't count as something sent.
void counting_driver(int32_t&, int32_t klass, int32_t, std::span<int32_t>, std::span<float>) {
    if (klass == 10) ++requests;
}

// A routine refused the text (it reported an error) and sent nothing.
void refused_sends_nothing(const std::function<void()>& routine) {
    const int32_t errors = reported;
    const int32_t sent = requests;
    routine();
    // The check goes one way: a routine that reports no error may send or not. If reported goes
    // from 5 to 6 while requests goes from 2 to 3, it fails.
    if (reported > errors) require(requests == sent, "a refused text sends nothing");
}

// Returns a copy of the open picture's whole word block, so two results can be compared with ==
// across a call. A picture must be open.
std::array<int32_t, krv::picture_word::kWords> picture_settings() {
    std::array<int32_t, krv::picture_word::kWords> words{};
    krv::HGETIA(krv::kernel_state().open_picture, 1, words, krv::picture_word::kWords);
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_graphics_kernel();
    krv::GSTERR(counting_callback);
    std::array<int32_t, 5> parameters{1234, 1, 0, 7, 0};
    krv::GKDINS(counting_driver, parameters);
    require(krv::FHFIND(krv::fuzzing::stroke_font_file(), "OLD,RE", "DB,BL 32", font_token), "the font opens");
    krv::GADTXF(font_token, "NAMFONT 1,IDFONT 100400001");
    krv::GDFPIC(1, {0, 0, 100, 100});
    krv::GSTPIC(1);
    krv::GDFSEG("DFIRST", segment);
    krv::GDFPGP(1);
    // Taken once the picture is open and set up; each input ends by writing these words back.
    settings = picture_settings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view kind : {"TEXT", "MARKER", "LINEAR", "FILL"}) {
        refused_sends_nothing([&] { krv::GDFPRN(7, kind, 3, text); });
    }
    refused_sends_nothing([&] { krv::GDFDPA(7, text); });
    // From here to GQUHAT no result is checked; the calls only have to return.
    krv::GDFLPI(5, text);
    krv::GDFLPA(5, text);
    krv::GDFHAT(5, text);
    krv::GDFGLY(5, text);
    krv::GDFBOX(5, text);
    std::array<char, 64> description{};
    krv::GQUDPR(7, text, 3, description);
    int32_t value = 0;
    krv::GQUHAT(5, text, value);
    // The unary plus turns both lambdas into plain function pointers of one type, which the braced
    // list needs to deduce its element type.
    for (const auto& set : {+[](std::string_view t) { krv::GSTTXA(t); },
                            +[](std::string_view t) {
                                const std::array<float, 4> values{1.5f, 0.5f, 0.25f, 0.125f};
                                krv::GSTTXG(t, values);
                            }}) {
        const auto before = picture_settings();
        // Read after the settings, so an error from that read isn't blamed on the text.
        const int32_t errors = reported;
        set(text);
        if (reported > errors) require(picture_settings() == before, "a refused text keeps the settings");
    }
    krv::GQUSGA(segment, text);
    // An accepted text may have changed the settings; without this the next input would start from
    // them and a failure might not repeat alone.
    krv::HPUTIA(krv::kernel_state().open_picture, 1, settings, krv::picture_word::kWords);
    return 0;
}
