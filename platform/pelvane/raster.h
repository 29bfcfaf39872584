#pragma once
// The per-pixel work of a render, by fixed rules so that probes are exact:
// the view frame and its projection, triangles filled at pixel centres with a
// top-left rule and a strict depth test, one-pixel lines, the screen door of
// translucency and flat headlight shading. Internal to platform/pelvane/
// (the render benchmark's plain loop uses it too).
#include <array>
#include <cstdint>

#include "platform/pelvane/library.h"

namespace pelvane {

struct ScreenPoint {
    float x = 0;
    float y = 0;
    float key = 0;  // depth key: smaller is nearer
};

class ViewFrame {
public:
    explicit ViewFrame(const View& view);
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool perspective() const { return perspective_; }
    // Depth along -u from the eye.
    double depth(const Point3& p) const;
    // The nearest and farthest depth drawn.
    double front() const { return front_; }
    double back() const { return back_; }
    ScreenPoint project(const Point3& p) const;
    // The model point at a pixel centre and a depth key.
    Point3 unproject(double x, double y, double key) const;
    // The depth key of the plane through the centre.
    float centre_key() const;
    // Unit vector from a point towards the eye (the headlight).
    std::array<double, 3> towards_eye(const Point3& p) const;
    // The world-to-eye row matrix: x right, y up, z towards the eye.
    Matrix to_eye() const;
    // A depth key as a pick depth (depth over the eye's distance to the
    // centre) and back.
    float pick_depth(float key) const;
    float key_of_pick_depth(float depth) const;
    // How far in front a point marker may lie behind the face it marks and
    // still show: the depth a face steeply turned from the screen changes by
    // over a few pixels at that key.
    float marker_allowance(float key) const;
    // The planes n . p + d >= 0 ({n0, n1, n2, d}, model points p) within
    // which a point in front of the eye projects between the screen columns
    // x0 and x1 and rows y0 and y1 (pixel edges, y from the top).
    std::array<std::array<double, 4>, 4> screen_planes(double x0, double y0, double x1, double y1) const;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool perspective_ = false;
    std::array<double, 3> eye_{}, u_{}, up_{}, right_{}, centre_{};
    double distance_ = 1;
    double scale_ = 1;  // pixels per model unit (parallel)
    double focal_ = 1;  // pixels at unit depth (perspective)
    double front_ = 0, back_ = 0;
};

struct Target {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t* colour = nullptr;
    PixelId* ids = nullptr;
    float* depth = nullptr;
    // Only pixels of these columns and rows (both ends included) are
    // written; every other pixel is worked out as before, so that those
    // written are the ones a target without limits gets.
    std::array<int32_t, 4> limits{0, 0, INT32_MAX, INT32_MAX};
};

// The screen door: skips pixels whose 4 x 4 Bayer value is below the
// threshold round(16 t / 100) of translucency t.
int32_t door_threshold(int32_t translucency);
bool door_skips(int32_t x, int32_t y, int32_t threshold);

// Fills the triangle (either turning); answers false when nothing was in
// reach (degenerate or not finite).
void fill_triangle(Target& target, const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c, uint32_t colour,
                   const PixelId& id, int32_t threshold);
// A one-pixel line, both ends included. Dashes of 6 on and 4 off count
// steps from phase, which is carried on. With write_id false only colour and
// depth change; bias lets the line win over faces at the same depth.
struct LinePen {
    uint32_t colour = 0;
    PixelId id{};
    bool write_id = true;
    bool dashed = false;
    int32_t threshold = 0;
    float bias = 0;
};
void draw_line(Target& target, ScreenPoint a, ScreenPoint b, const LinePen& pen, int32_t& phase);

// Flat Lambert with a headlight: each channel round(c x (0.25 + 0.75 |n.v|)).
uint32_t shade(uint32_t rgb, const std::array<double, 3>& normal, const std::array<double, 3>& towards_eye);
// The unit normal of a triangle ((0, 0, 0) when degenerate).
std::array<double, 3> triangle_normal(const Point3& a, const Point3& b, const Point3& c);

}  // namespace pelvane
