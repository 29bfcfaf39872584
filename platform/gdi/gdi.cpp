// Every window, context and object lives in one registry that owns it; the
// handles the callers hold are the registry's keys, so a stale or foreign
// handle is refused instead of followed.
#include "platform/gdi/gdi.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <type_traits>
#include <variant>

namespace gdi {

struct Window {
    Raster raster;
};

struct Bitmap {
    Raster raster;
};

struct Pen {
    uint32_t style = 0;
    int32_t width = 1;
    Colour colour = 0;
    std::vector<uint32_t> dashes;
};

struct Brush {
    Colour colour = 0;
};

struct Object {
    std::variant<Bitmap, Pen, Brush> value;
};

struct DeviceContext {
    Window* window = nullptr;  // a window context; null for a memory context
    Object* bitmap = nullptr;
    Object* pen = nullptr;
    Object* brush = nullptr;
    int32_t mix = kMixCopyPen;
};

namespace {

constexpr int64_t kLargestBitmap = 1LL << 26;

struct Registry {
    std::map<Window*, std::unique_ptr<Window>> windows;
    std::map<DeviceContext*, std::unique_ptr<DeviceContext>> contexts;
    std::map<Object*, std::unique_ptr<Object>> objects;
    Pen stock_pen;  // what a context draws with before a pen is selected
    bool logging = false;
    std::vector<PolylineCall> log;
    // The context last drawn into and its target, good until any handle
    // changes: polylines come many to a context.
    DeviceContext* last_dc = nullptr;
    Raster* last_target = nullptr;
};

Registry& registry() {
    static Registry r;
    return r;
}

void forget_last_target() {
    registry().last_dc = nullptr;
    registry().last_target = nullptr;
}

template <typename T>
T* adopt(std::map<T*, std::unique_ptr<T>>& owner, std::unique_ptr<T> value) {
    T* key = value.get();
    owner.emplace(key, std::move(value));
    return key;
}

template <typename T>
bool known(const std::map<T*, std::unique_ptr<T>>& owner, T* key) {
    return key != nullptr && owner.count(key) == 1;
}

Raster* target_of(DeviceContext& dc) {
    if (dc.window != nullptr) return known(registry().windows, dc.window) ? &dc.window->raster : nullptr;
    if (dc.bitmap == nullptr || !known(registry().objects, dc.bitmap)) return nullptr;
    return &std::get<Bitmap>(dc.bitmap->value).raster;
}

class Plotter {
public:
    Plotter(Raster& raster, const Pen& pen, int32_t mix) : raster_(raster), pen_(pen), mix_(mix) {
        styled_ = (pen.style & kPenUserStyle) != 0 &&
                  std::any_of(pen.dashes.begin(), pen.dashes.end(), [](uint32_t d) { return d > 0; });
        width_ = (pen.style & kPenGeometric) != 0 ? std::max(1, pen.width) : 1;
        bytes_ = {static_cast<uint8_t>(pen.colour & 0xFF), static_cast<uint8_t>((pen.colour >> 8) & 0xFF),
                  static_cast<uint8_t>((pen.colour >> 16) & 0xFF)};
        if (styled_) {
            remaining_ = pen.dashes[0];
            if (remaining_ == 0) next_dash();
        }
    }

    void segment(Point a, Point b) {
        if (width_ == 1 && !styled_ && a.y == b.y && mix_ != kMixXorPen) return row(a, b);
        if (width_ == 1 && !styled_) {
            if (mix_ == kMixXorPen) return walk(a, b, [this](int32_t x, int32_t y, bool) { plot<true>(x, y); });
            return walk(a, b, [this](int32_t x, int32_t y, bool) { plot<false>(x, y); });
        }
        walk(a, b, [this](int32_t x, int32_t y, bool x_major) {
            if (dash_on()) run(x, y, x_major);
            advance_dash();
        });
    }

private:
    // Bresenham from a's pixel, b's left out; step(x, y, x major) per pixel.
    template <typename Step>
    static void walk(Point a, Point b, Step step) {
        const int32_t dx = std::abs(b.x - a.x);
        const int32_t dy = std::abs(b.y - a.y);
        const int32_t sx = a.x < b.x ? 1 : -1;
        const int32_t sy = a.y < b.y ? 1 : -1;
        const bool x_major = dx >= dy;
        const int32_t steps = x_major ? dx : dy;
        int32_t x = a.x;
        int32_t y = a.y;
        int32_t error = steps / 2;
        for (int32_t i = 0; i < steps; ++i) {
            step(x, y, x_major);
            if (x_major) {
                x += sx;
                error -= dy;
                if (error < 0) {
                    y += sy;
                    error += dx;
                }
            } else {
                y += sy;
                error -= dx;
                if (error < 0) {
                    x += sx;
                    error += dy;
                }
            }
        }
    }

    // A horizontal run of a thin solid copy pen, its last pixel left out.
    void row(Point a, Point b) {
        if (static_cast<uint32_t>(a.y) >= static_cast<uint32_t>(raster_.height)) return;
        const int32_t step = a.x < b.x ? 1 : -1;
        int32_t first = a.x;
        int32_t last = b.x - step;
        if (a.x == b.x) return;
        if (first > last) std::swap(first, last);
        first = std::max(first, 0);
        last = std::min(last, raster_.width - 1);
        if (first > last) return;
        uint8_t* p = &raster_.rgb[(static_cast<std::size_t>(a.y) * static_cast<std::size_t>(raster_.width) +
                                   static_cast<std::size_t>(first)) *
                                  3];
        for (int32_t x = first; x <= last; ++x, p += 3) {
            p[0] = bytes_[0];
            p[1] = bytes_[1];
            p[2] = bytes_[2];
        }
    }

    bool dash_on() const { return !styled_ || index_ % 2 == 0; }

    void advance_dash() {
        if (!styled_ || --remaining_ > 0) return;
        next_dash();
    }

    // Moves to the next entry of non-zero length (one exists: see styled_).
    void next_dash() {
        do {
            index_ = (index_ + 1) % pen_.dashes.size();
            remaining_ = pen_.dashes[index_];
        } while (remaining_ == 0);
    }

    void run(int32_t x, int32_t y, bool x_major) {
        for (int32_t o = -(width_ - 1) / 2; o <= width_ / 2; ++o) {
            if (x_major) {
                plot(x, y + o);
            } else {
                plot(x + o, y);
            }
        }
    }

    template <bool Xor>
    void plot(int32_t x, int32_t y) {
        if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(raster_.width) ||
            static_cast<uint32_t>(y) >= static_cast<uint32_t>(raster_.height)) {
            return;
        }
        uint8_t* p = &raster_.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(raster_.width) +
                                   static_cast<std::size_t>(x)) *
                                  3];
        for (int k = 0; k < 3; ++k) p[k] = Xor ? static_cast<uint8_t>(p[k] ^ bytes_[k]) : bytes_[k];
    }

    void plot(int32_t x, int32_t y) {
        if (mix_ == kMixXorPen) {
            plot<true>(x, y);
        } else {
            plot<false>(x, y);
        }
    }

    Raster& raster_;
    const Pen& pen_;
    int32_t mix_;
    std::array<uint8_t, 3> bytes_{};
    bool styled_ = false;
    int32_t width_ = 1;
    std::size_t index_ = 0;
    uint32_t remaining_ = 0;
};

}  // namespace

Raster::Raster(int32_t w, int32_t h)
    : width(w), height(h), rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0) {}

Colour Raster::pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return static_cast<Colour>(rgb[i]) | static_cast<Colour>(rgb[i + 1]) << 8 | static_cast<Colour>(rgb[i + 2]) << 16;
}

HWND create_window(int32_t width, int32_t height) {
    auto window = std::make_unique<Window>();
    window->raster = Raster(std::max(0, width), std::max(0, height));
    return adopt(registry().windows, std::move(window));
}

void destroy_window(HWND window) {
    forget_last_target();
    registry().windows.erase(window);
}

void resize_window(HWND window, int32_t width, int32_t height) {
    forget_last_target();
    if (known(registry().windows, window)) window->raster = Raster(std::max(0, width), std::max(0, height));
}

const Raster* window_raster(HWND window) { return known(registry().windows, window) ? &window->raster : nullptr; }

HDC GetDC(HWND window) {
    if (!known(registry().windows, window)) return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    dc->window = window;
    return adopt(registry().contexts, std::move(dc));
}

int32_t ReleaseDC(HWND /*window*/, HDC dc) {
    forget_last_target();
    return registry().contexts.erase(dc) == 1 ? 1 : 0;
}

bool GetClientRect(HWND window, Rect& rect) {
    if (!known(registry().windows, window)) return false;
    rect = Rect{0, 0, window->raster.width, window->raster.height};
    return true;
}

HDC CreateCompatibleDC(HDC dc) {
    if (dc != nullptr && !known(registry().contexts, dc)) return nullptr;
    return adopt(registry().contexts, std::make_unique<DeviceContext>());
}

bool DeleteDC(HDC dc) {
    forget_last_target();
    return registry().contexts.erase(dc) == 1;
}

HGDIOBJ CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height) {
    if (!known(registry().contexts, dc) || width < 1 || height < 1) return nullptr;
    if (static_cast<int64_t>(width) * height > kLargestBitmap) return nullptr;
    auto object = std::make_unique<Object>();
    object->value = Bitmap{Raster(width, height)};
    return adopt(registry().objects, std::move(object));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    forget_last_target();
    if (!known(registry().contexts, dc) || !known(registry().objects, object)) return nullptr;
    Object** slot = std::visit(
        [dc](auto& value) -> Object** {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Bitmap>) return dc->window == nullptr ? &dc->bitmap : nullptr;
            if constexpr (std::is_same_v<T, Pen>) return &dc->pen;
            if constexpr (std::is_same_v<T, Brush>) return &dc->brush;
        },
        object->value);
    if (slot == nullptr) return nullptr;
    Object* before = *slot;
    *slot = object;
    return before;
}

bool DeleteObject(HGDIOBJ object) {
    forget_last_target();
    Registry& r = registry();
    if (!known(r.objects, object)) return false;
    for (auto& [key, dc] : r.contexts) {
        if (dc->bitmap == object) dc->bitmap = nullptr;
        if (dc->pen == object) dc->pen = nullptr;
        if (dc->brush == object) dc->brush = nullptr;
    }
    r.objects.erase(object);
    return true;
}

HGDIOBJ ExtCreatePen(uint32_t style, int32_t width, Colour colour, std::span<const uint32_t> dashes) {
    if ((style & kPenUserStyle) != 0 && dashes.empty()) return nullptr;
    auto object = std::make_unique<Object>();
    object->value = Pen{style, width, colour, std::vector<uint32_t>(dashes.begin(), dashes.end())};
    return adopt(registry().objects, std::move(object));
}

HGDIOBJ CreateSolidBrush(Colour colour) {
    auto object = std::make_unique<Object>();
    object->value = Brush{colour};
    return adopt(registry().objects, std::move(object));
}

int32_t SetROP2(HDC dc, int32_t mix) {
    if (!known(registry().contexts, dc) || (mix != kMixCopyPen && mix != kMixXorPen)) return 0;
    const int32_t before = dc->mix;
    dc->mix = mix;
    return before;
}

bool Polyline(HDC dc, std::span<const Point> points) {
    Registry& r = registry();
    Raster* raster = dc != nullptr && dc == r.last_dc ? r.last_target : nullptr;
    if (raster == nullptr) {
        if (!known(r.contexts, dc)) return false;
        raster = target_of(*dc);
        if (raster == nullptr) return false;
        r.last_dc = dc;
        r.last_target = raster;
    }
    if (registry().logging && !points.empty()) {
        registry().log.push_back({static_cast<int32_t>(points.size()), points.front()});
    }
    const Pen& pen = dc->pen != nullptr ? std::get<Pen>(dc->pen->value) : registry().stock_pen;
    Plotter plotter(*raster, pen, dc->mix);
    for (std::size_t i = 1; i < points.size(); ++i) plotter.segment(points[i - 1], points[i]);
    return true;
}

bool FillRect(HDC dc, const Rect& rect, HGDIOBJ brush) {
    if (!known(registry().contexts, dc) || !known(registry().objects, brush)) return false;
    const Brush* b = std::get_if<Brush>(&brush->value);
    Raster* raster = target_of(*dc);
    if (b == nullptr || raster == nullptr) return false;
    const int32_t left = std::max(0, rect.left);
    const int32_t right = std::min(raster->width, rect.right);
    const int32_t top = std::max(0, rect.top);
    const int32_t bottom = std::min(raster->height, rect.bottom);
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            uint8_t* p = &raster->rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(raster->width) +
                                       static_cast<std::size_t>(x)) *
                                      3];
            p[0] = static_cast<uint8_t>(b->colour & 0xFF);
            p[1] = static_cast<uint8_t>((b->colour >> 8) & 0xFF);
            p[2] = static_cast<uint8_t>((b->colour >> 16) & 0xFF);
        }
    }
    return true;
}

bool BitBlt(HDC target, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy) {
    Registry& r = registry();
    if (!known(r.contexts, target) || !known(r.contexts, source)) return false;
    Raster* to = target_of(*target);
    const Raster* from = target_of(*source);
    if (to == nullptr || from == nullptr) return false;
    for (int32_t row = 0; row < height; ++row) {
        const int32_t fy = sy + row;
        const int32_t ty = y + row;
        if (fy < 0 || ty < 0 || fy >= from->height || ty >= to->height) continue;
        for (int32_t col = 0; col < width; ++col) {
            const int32_t fx = sx + col;
            const int32_t tx = x + col;
            if (fx < 0 || tx < 0 || fx >= from->width || tx >= to->width) continue;
            const std::size_t fi = (static_cast<std::size_t>(fy) * static_cast<std::size_t>(from->width) +
                                    static_cast<std::size_t>(fx)) *
                                   3;
            const std::size_t ti =
                (static_cast<std::size_t>(ty) * static_cast<std::size_t>(to->width) + static_cast<std::size_t>(tx)) *
                3;
            std::copy_n(&from->rgb[fi], 3, &to->rgb[ti]);
        }
    }
    return true;
}

bool selected_pen(HDC dc, PenInfo& info) {
    if (!known(registry().contexts, dc) || dc->pen == nullptr) return false;
    const Pen& pen = std::get<Pen>(dc->pen->value);
    info = PenInfo{pen.style, pen.width, pen.colour, pen.dashes};
    return true;
}

void log_polylines(bool on) {
    registry().logging = on;
    registry().log.clear();
}

const std::vector<PolylineCall>& polyline_log() { return registry().log; }

const Raster* dc_raster(HDC dc) { return known(registry().contexts, dc) ? target_of(*dc) : nullptr; }

int32_t live_objects() {
    const Registry& r = registry();
    return static_cast<int32_t>(r.windows.size() + r.contexts.size() + r.objects.size());
}

}  // namespace gdi
