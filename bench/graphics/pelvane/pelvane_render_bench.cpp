// 10,000 segments under one structure, each holding a 32-sided cylinder at
// its own place (about 1.2 million triangles), rendered shaded into the
// colour and ID buffers of a 1024 x 768 view, against a plain z-buffer loop
// over the same triangles already in world space into the same two buffers.
// The first run of each checks that both rasters are identical. Beside them
// the whole update (the render and its copy into the canvas) and the update
// after one cylinder moved, which draws again only where it was and is.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/kandor/kandor.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/pelvane.h"
#include "platform/pelvane/raster.h"
#include "platform/pelvane/render.h"

namespace {

constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 768;
constexpr int32_t kSide = 100;  // segments per row and column
constexpr pelvane::SegmentName kRoot{0, 1000};
constexpr pelvane::SegmentName kStructure{1, 0};

struct WorldTriangle {
    std::array<pelvane::Point3, 3> corner;
    pelvane::PixelId id;
    uint32_t rgb = 0;
};

struct Scene {
    int32_t view = 0;
    std::vector<WorldTriangle> triangles;
};

pelvane::Matrix translation(float x, float y, float z) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}; }

Scene& scene() {
    static Scene* made = nullptr;
    if (made != nullptr) return *made;
    static Scene s;
    made = &s;
    kandor::CTCRGB(3, 0.8F, 0.4F, 0.2F);
    pelvane::GLINIT(0, 0);
    pelvane::GLDFSG(300, kRoot);
    pelvane::GLDFSG(300, kStructure);
    pelvane::GLSATT(1, 3);
    const std::array<float, 2> cylinder{18.0F, 40.0F};
    const pelvane::Matrix unit = translation(0, 0, 0);
    for (int32_t i = 0; i < kSide * kSide; ++i) {
        pelvane::GLGOTO(kStructure);
        pelvane::GLDFSG(300, {10 + i, 0});
        pelvane::GLSMAT(translation(50.0F * static_cast<float>(i % kSide), 50.0F * static_cast<float>(i / kSide), 0));
        pelvane::GLDFPR(2, {100, 0}, {}, cylinder, unit);
    }
    int32_t canvas = 0;
    kandor::kandor_create_canvas(kWidth, kHeight, canvas);
    s.view = canvas;
    pelvane::GLVCRE(s.view, 0);
    pelvane::GLVSEG(s.view, kRoot);
    const std::array<float, 3> centre{2475, 2475, 0}, eye{0.4F, -0.5F, 0.7681146F};
    pelvane::GLVCEN(s.view, centre);
    pelvane::GLVDIR(s.view, eye, 10000.0F);
    pelvane::GLVSCA(s.view, 1.0F / 2600.0F);
    pelvane::GLVSTY(s.view, 2);
    // The same triangles in world space, through the same products the walk makes.
    const pelvane::Segment& root = *pelvane::find_segment(kRoot);
    const pelvane::Segment& structure = *pelvane::find_segment(kStructure);
    const pelvane::Matrix structure_world =
        pelvane::multiply(structure.matrix, pelvane::multiply(root.matrix, pelvane::identity_matrix()));
    uint32_t rgb = 0;
    pelvane::resolve_colour(3, rgb);
    for (const pelvane::Segment* leaf : structure.children) {
        const pelvane::Matrix leaf_world = pelvane::multiply(leaf->matrix, structure_world);
        for (const pelvane::Primitive& primitive : leaf->primitives) {
            const pelvane::Matrix m = pelvane::multiply(primitive.matrix, leaf_world);
            for (const pelvane::Mesh::Triangle& t : primitive.mesh->triangles) {
                WorldTriangle w;
                for (std::size_t k = 0; k < 3; ++k) {
                    w.corner[k] = pelvane::transform_point(m, primitive.mesh->points[static_cast<std::size_t>(t.corner[k])]);
                }
                w.id = {leaf->name, primitive.identifier, t.face};
                w.rgb = rgb;
                s.triangles.push_back(w);
            }
        }
    }
    return s;
}

void plain_render(const Scene& s, const pelvane::View& view, pelvane::Picture& picture) {
    const std::size_t pixels = static_cast<std::size_t>(kWidth) * kHeight;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.colour.assign(pixels, 0);
    picture.ids.assign(pixels, pelvane::PixelId{});
    picture.depth.assign(pixels, std::numeric_limits<float>::infinity());
    const pelvane::ViewFrame frame(view);
    pelvane::Target target{kWidth, kHeight, picture.colour.data(), picture.ids.data(), picture.depth.data()};
    for (const WorldTriangle& t : s.triangles) {
        const auto normal = pelvane::triangle_normal(t.corner[0], t.corner[1], t.corner[2]);
        const uint32_t colour = pelvane::shade(t.rgb, normal, frame.towards_eye(t.corner[0]));
        pelvane::fill_triangle(target, frame.project(t.corner[0]), frame.project(t.corner[1]),
                               frame.project(t.corner[2]), colour, t.id, 0);
    }
}

bool same_rasters() {
    Scene& s = scene();
    pelvane::View& view = *pelvane::find_view(s.view);
    pelvane::render_whole(view);
    pelvane::Picture plain;
    plain_render(s, view, plain);
    return plain.colour == view.picture.colour && plain.ids == view.picture.ids;
}

void BM_PelvaneRender(benchmark::State& state) {
    Scene& s = scene();
    if (!same_rasters()) {
        state.SkipWithError("the library's raster differs from the plain loop's");
        return;
    }
    pelvane::View& view = *pelvane::find_view(s.view);
    for (auto _ : state) {
        pelvane::render_whole(view);
        benchmark::DoNotOptimize(view.picture.colour.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.triangles.size()));
}
BENCHMARK(BM_PelvaneRender)->Unit(benchmark::kMillisecond);

void BM_PlainZBuffer(benchmark::State& state) {
    Scene& s = scene();
    const pelvane::View& view = *pelvane::find_view(s.view);
    pelvane::Picture picture;
    for (auto _ : state) {
        plain_render(s, view, picture);
        benchmark::DoNotOptimize(picture.colour.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.triangles.size()));
}
BENCHMARK(BM_PlainZBuffer)->Unit(benchmark::kMillisecond);

// The whole update: the whole render and its copy into the canvas.
void BM_PelvaneUpdate(benchmark::State& state) {
    Scene& s = scene();
    pelvane::pelvane_set_whole_renders(true);
    for (auto _ : state) pelvane::GLUPDA(s.view);
    pelvane::pelvane_set_whole_renders(false);
}
BENCHMARK(BM_PelvaneUpdate)->Unit(benchmark::kMillisecond);

// The update after one cylinder moved by a step: only what it covered and
// covers is drawn again, then the picture is copied into the canvas.
void BM_PelvaneUpdateAfterAMove(benchmark::State& state) {
    Scene& s = scene();
    pelvane::GLUPDA(s.view);
    const int64_t parts = pelvane::pelvane_counters().renders_in_part;
    static int32_t step = 0;
    for (auto _ : state) {
        pelvane::GLGOTO({10 + kSide * kSide / 2 + kSide / 2, 0});
        pelvane::GLSMAT(translation(2500.0F + static_cast<float>(++step % 2), 2500.0F, 0));
        pelvane::GLUPDA(s.view);
    }
    if (pelvane::pelvane_counters().renders_in_part - parts < state.iterations()) {
        state.SkipWithError("the updates drew the whole view");
    }
}
BENCHMARK(BM_PelvaneUpdateAfterAMove)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
