// plotpng: draws a plot file as the 2D views show it and writes the view as
// a PNG image.
//
//     plotpng <plot file> <width>x<height> <output PNG>
//
// The plot is read into a picture, shown in a view of a canvas window of the
// given size through the canvas driver, and the window's raster written out.
// Colours 1 to 4 are black, white, red and green. A plot the reader refuses
// is reported with the reader's status (-997 no header, -998 an empty
// extent, -999 a bad code word, above 0 the file layer's); every failure
// answers 1.
#include <array>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "platform/kandor/kandor.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace {

constexpr int32_t kLargestSide = 8192;

void report_kernel_errors(std::span<const char> /*names*/, int32_t /*width*/, int32_t /*capacity*/, int32_t count,
                          std::span<const int32_t> pairs) {
    for (int32_t i = 0; i < count; ++i) {
        std::cerr << "plotpng: kernel error " << pairs[static_cast<std::size_t>(2 * i)] << " (severity "
                  << pairs[static_cast<std::size_t>(2 * i + 1)] << ")\n";
    }
}

void area_error(int32_t /*routine*/, int32_t error, std::string_view message) {
    std::cerr << "plotpng: memory error " << error << ": " << message << "\n";
}

bool parse_size(std::string_view text, int32_t& width, int32_t& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto number = [](std::string_view part, int32_t& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value >= 1 && value <= kLargestSide;
    };
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

}  // namespace

int main(int argc, char** argv) {
    int32_t width = 0;
    int32_t height = 0;
    if (argc != 4 || !parse_size(argv[2], width, height)) {
        std::cerr << "usage: plotpng <plot file> <width>x<height> <output PNG>\n";
        return 1;
    }
    krv::fh_configure();
    krv::HINIT(area_error);
    krv::GOPEN("", report_kernel_errors);
    kandor::CTCRGB(1, 0.0F, 0.0F, 0.0F);
    kandor::CTCRGB(2, 1.0F, 1.0F, 1.0F);
    kandor::CTCRGB(3, 1.0F, 0.0F, 0.0F);
    kandor::CTCRGB(4, 0.0F, 1.0F, 0.0F);
    int32_t file = 0;
    if (!krv::FHFIND(argv[1], "OLD,RE", "SB", file)) {
        std::cerr << argv[1] << ": cannot be read (" << krv::FLSTXT() << ", status " << krv::FHSTNO() << ")\n";
        return 1;
    }
    std::array<float, 4> extent{};
    int32_t status = 0;
    krv::PLDRAW(1, file, 1, extent, status);
    krv::FHLOSE(file, "KEEP");
    if (status != 0) {
        std::cerr << argv[1] << ": not drawn, status " << status << "\n";
        return 1;
    }
    int32_t canvas = 0;
    kandor::kandor_create_canvas(width, height, canvas);
    int32_t slot = 0;
    int32_t view = 0;
    if (canvas == 0 || !krv::GSTWKS(0, "", slot)) {
        std::cerr << "plotpng: the canvas driver could not start\n";
        return 1;
    }
    krv::GSTVEW(canvas, 1, extent, view);
    krv::GUPVEW(view, 0);
    const bool written = view > 0 && kandor::kandor_write_png(canvas, argv[3]);
    krv::GFIWKS("");
    krv::GFINIS();
    kandor::kandor_destroy_canvas(canvas);
    if (!written) {
        std::cerr << argv[3] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
