// Graphics mode's windows on a display, one core, under Xvfb
// (scripts/window-bench.sh starts a server of its own and runs this).
//
// A form 1608 x 1008 holding a view canvas of 1600 x 1000 whose picture
// changes every pass (two pictures in turn): the toolkit's way to the
// screen (the picture copied into the canvas, the window drawn as shown
// with the canvas's pixels, the copy into the window's surface and its
// update) against a bare SDL_UpdateWindowSurface of the same pixels (the
// same picture blitted into the surface and the surface updated). Goal: at
// most 2 times the bare update.
//
// A rotate-drag of a model like the goal's (the vessel /E1 with its nozzle
// and the branch /P1/B1's two tubes and elbow, five primitives) in the
// goal's 400 x 400 view: each frame turns the eye 3.6 degrees about the
// vertical, renders the view, and presents its form's window. Goal: 30
// frames a second or more (items_per_second).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/widget_drawing.h"
#include "platform/kandor/widgets.h"
#include "platform/kandor/window_backend/window_present.h"
#include "platform/pelvane/pelvane.h"

namespace {

// A toolkit window with a canvas, and the SDL window showing it.
struct ShownForm {
    int32_t form = 0;
    int32_t canvas = 0;
    int32_t token = 0;
    SDL_Window* window = nullptr;

    ShownForm(int32_t width, int32_t height) {
        form = kandor::UI_create_widget(kandor::WidgetKind::panel, 0, 0, "BENCH", "", {0, 0, width + 8, height + 8});
        canvas = kandor::UIACNV(form, 0, "V", 4, 4, width, height);
        token = kandor::UI_get_int(canvas, kandor::property::kCanvasWindow);
        window = SDL_CreateWindow("bench", 0, 0, width + 8, height + 8, 0);
    }
    ~ShownForm() {
        if (window != nullptr) SDL_DestroyWindow(window);
        kandor::UI_destroy_widget(form);
    }
    ShownForm(const ShownForm&) = delete;
    ShownForm& operator=(const ShownForm&) = delete;
};

bool display_ready(benchmark::State& state) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display: run under Xvfb (scripts/window-bench.sh)");
        return false;
    }
    return true;
}

gdi::Raster picture(int32_t width, int32_t height, uint8_t shade) {
    gdi::Raster raster(width, height);
    for (std::size_t i = 0; i < raster.rgb.size(); ++i) raster.rgb[i] = static_cast<uint8_t>(shade + (i / 3) % 7);
    return raster;
}

constexpr int32_t kViewWidth = 1600;
constexpr int32_t kViewHeight = 1000;

void PresentAChangedViewThroughTheToolkit(benchmark::State& state) {
    if (!display_ready(state)) return;
    ShownForm shown(kViewWidth, kViewHeight);
    const std::array<gdi::Raster, 2> pictures{picture(kViewWidth, kViewHeight, 40), picture(kViewWidth, kViewHeight, 90)};
    gdi::Raster last;
    std::size_t pass = 0;
    for (auto _ : state) {
        kandor::kandor_show_picture(shown.token, pictures[pass++ % 2], 0, 0, kViewWidth - 1, kViewHeight - 1);
        gdi::Raster raster = kandor::draw_window_as_shown(shown.form);
        // Only a window whose pixels changed is copied, as on the screen.
        if (raster != last && kandor::present_pixels(shown.window, raster, 1)) last = std::move(raster);
    }
}
BENCHMARK(PresentAChangedViewThroughTheToolkit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareSurfaceUpdateOfTheSamePixels(benchmark::State& state) {
    if (!display_ready(state)) return;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kViewWidth + 8, kViewHeight + 8, 0);
    std::array<gdi::Raster, 2> frames{picture(kViewWidth + 8, kViewHeight + 8, 40),
                                      picture(kViewWidth + 8, kViewHeight + 8, 90)};
    std::size_t pass = 0;
    for (auto _ : state) {
        gdi::Raster& frame = frames[pass++ % 2];
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgb.data(), frame.width, frame.height, 24,
                                                                 frame.width * 3, SDL_PIXELFORMAT_RGB24);
        SDL_BlitSurface(pixels, nullptr, surface, nullptr);
        SDL_FreeSurface(pixels);
        SDL_UpdateWindowSurface(window);
    }
    SDL_DestroyWindow(window);
}
BENCHMARK(BareSurfaceUpdateOfTheSamePixels)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr pelvane::SegmentName kModel{0, 7100};

std::array<float, 16> placed(float x, float y, float z) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}; }

// Cylinders stand along their z axis about their middle.
void goal_like_model() {
    pelvane::GLDFSG(300, kModel);
    const auto solid = [](int32_t number, int32_t kind, std::span<const float> data, const std::array<float, 16>& at) {
        pelvane::GLGOTO(kModel);
        pelvane::GLDFSG(300, {100 + number, 0});
        pelvane::GLSMAT(at);
        pelvane::GLDFPR(kind, {1, 0}, {}, data, kIdentity);
    };
    solid(1, 2, std::array<float, 2>{1000, 2000}, placed(0, 0, 1000));    // the vessel
    solid(2, 2, std::array<float, 2>{114, 300}, placed(0, 0, 2150));      // its nozzle
    solid(3, 2, std::array<float, 2>{114, 550}, placed(0, 0, 2575));      // the tube up
    // The elbow turning west to east at 3,000 up, then the tube along east.
    solid(4, 4, std::array<float, 3>{150, 57, 90}, std::array<float, 16>{0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 150, 0, 2850, 1});
    solid(5, 2, std::array<float, 2>{114, 700},
          std::array<float, 16>{0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 650, 0, 3000, 1});
}

void RotateDragFramesOfTheGoalModel(benchmark::State& state) {
    if (!display_ready(state)) return;
    const int32_t side = static_cast<int32_t>(state.range(0));
    ShownForm shown(side, side);
    int32_t view = shown.token;
    pelvane::GLVCRE(view, shown.canvas);
    if (view == 0) {
        state.SkipWithError("no view on the canvas");
        return;
    }
    pelvane::GLVSIZ(view, side, side);
    goal_like_model();
    pelvane::GLVSEG(view, kModel);
    pelvane::GLVCEN(view, std::array<float, 3>{500, 0, 1500});
    pelvane::GLVSCA(view, 2.0F * 2061.55F / static_cast<float>(side));
    gdi::Raster last;
    float angle = 0.0F;
    for (auto _ : state) {
        angle += 0.0628319F;
        const std::array<float, 3> eye{0.8165F * std::cos(angle), 0.8165F * std::sin(angle), 0.57735F};
        pelvane::GLVDIR(view, eye, 8246.2F);
        pelvane::GLUPDA(view);
        gdi::Raster raster = kandor::draw_window_as_shown(shown.form);
        if (raster != last && kandor::present_pixels(shown.window, raster, 1)) last = std::move(raster);
    }
    pelvane::GLVDEL(view);
    pelvane::GLDELE(kModel);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RotateDragFramesOfTheGoalModel)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
