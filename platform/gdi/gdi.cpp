// Every window, context and object lives in one registry that owns it; the
// handles the callers hold are the registry's keys, so a stale or foreign
// handle is refused instead of followed.
#include "platform/gdi/gdi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>
#include <variant>

namespace gdi {

// The pixels belong to the Window itself, so a raster pointer handed out for it lasts no longer
// than the window. The count of writes starts at 0 and never goes down.
struct Window {
    Raster raster;
    uint64_t writes = 0;
};

struct Bitmap {
    Raster raster;
};

// Width counts only with the geometric style bit, and dashes only with the user style bit. Dash
// lengths alternate between drawn and skipped pixels, beginning with drawn ones.
struct Pen {
    uint32_t style = 0;
    int32_t width = 1;
    Colour colour = 0;
    std::vector<uint32_t> dashes;
};

struct Brush {
    Colour colour = 0;
};

// One handle type serves all three kinds, so each user must check which alternative is held, or
// rely on SelectObject, which puts a kind only into its own slot of a context.
struct Object {
    std::variant<Bitmap, Pen, Brush> value;
};

// The pointers are borrowed from the registry and not owned. Deleting an object clears its slots
// here, whereas destroying a window leaves the window pointer standing, which is why target_of
// looks it up again.
struct DeviceContext {
    Window* window = nullptr;  // a window context; null for a memory context
    Object* bitmap = nullptr;
    Object* pen = nullptr;
    Object* brush = nullptr;
    int32_t mix = kMixCopyPen;
};

namespace {

// A limit in pixels, not bytes: 8192 by 8192 is exactly 67108864 and still passes, and takes three
// bytes for each pixel.
constexpr int64_t kLargestBitmap = 1LL << 26;

// Each map is keyed by the address of the thing it owns. The unique_ptr keeps that address fixed
// however the map grows, so a handle stays good until its entry is erased.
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
    // Points into a Window or a Bitmap object, so whatever erases or reselects one of these must
    // call forget_last_target, or the next Polyline would draw through a dangling or outdated
    // pointer.
    Raster* last_target = nullptr;
};

// Built at the first call. Its maps carry no lock, so calls into this module must not overlap
// between threads.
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
    // The address is taken before the move, since value is empty afterwards.
    T* key = value.get();
    owner.emplace(key, std::move(value));
    return key;
}

template <typename T>
bool known(const std::map<T*, std::unique_ptr<T>>& owner, T* key) {
    // Only the pointer's value is compared and nothing is read through it, so a handle whose
    // object is gone can be tested here. Callers must do so before they follow it.
    return key != nullptr && owner.count(key) == 1;
}

// Writes n pixels of one colour from p on. Runs are written eight bytes at
// a time, two pixels and the first bytes of the next one, which the next
// store writes again; the last pixels byte by byte, so nothing past the run
// is touched.
void fill_run(uint8_t* p, int32_t n, const std::array<uint8_t, 3>& colour) {
    const std::array<uint8_t, 8> pattern{colour[0], colour[1], colour[2], colour[0],
                                         colour[1], colour[2], colour[0], colour[1]};
    int32_t i = 0;
    // A store covers two pixels and two bytes of a third, so a third pixel must remain: hence i +
    // 2 < n. With n = 5 the stores begin at bytes 0 and 6 and end at byte 13 of 15, and the last
    // pixel is left to the loop below.
    for (; i + 2 < n; i += 2, p += 6) std::memcpy(p, pattern.data(), pattern.size());
    for (; i < n; ++i, p += 3) {
        p[0] = colour[0];
        p[1] = colour[1];
        p[2] = colour[2];
    }
}

// Lowest byte first, the order in which a raster stores a pixel and Raster::pixel puts it together
// again: 0x030201 gives the bytes 1, 2, 3.
std::array<uint8_t, 3> colour_bytes(Colour colour) {
    return {static_cast<uint8_t>(colour & 0xFF), static_cast<uint8_t>((colour >> 8) & 0xFF),
            static_cast<uint8_t>((colour >> 16) & 0xFF)};
}

// A horizontal run of a thin solid copy pen from a to b, b's pixel left out.
// The ends come by reference: passed by value, a point whose two words were
// just stored one by one is loaded as one word, which waits on the stores.
void fill_row(Raster& raster, const Point& a, const Point& b, const std::array<uint8_t, 3>& colour) {
    // As an unsigned number a negative y becomes huge, so one comparison refuses rows above and
    // below the raster. Equal ends make an empty run, because b's pixel is not drawn.
    if (static_cast<uint32_t>(a.y) >= static_cast<uint32_t>(raster.height) || a.x == b.x) return;
    const int32_t step = a.x < b.x ? 1 : -1;
    int32_t first = a.x;
    // Stepping back from b leaves its pixel out in either direction: from 5 to 2 the step is -1,
    // last becomes 3, and after the swap the run is 3 to 5.
    int32_t last = b.x - step;
    if (first > last) std::swap(first, last);
    // Clipping comes before any address is formed, so a line reaching far outside costs no more
    // than its visible part.
    first = std::max(first, 0);
    last = std::min(last, raster.width - 1);
    if (first > last) return;
    uint8_t* p = &raster.rgb[(static_cast<std::size_t>(a.y) * static_cast<std::size_t>(raster.width) +
                              static_cast<std::size_t>(first)) *
                             3];
    fill_run(p, last - first + 1, colour);
}

// Finds where a context draws. The answer is null when its window has been destroyed or when a
// memory context has no bitmap selected, and callers treat that as a refusal.
Raster* target_of(DeviceContext& dc) {
    if (dc.window != nullptr) {
        if (!known(registry().windows, dc.window)) return nullptr;
        ++dc.window->writes;
        return &dc.window->raster;
    }
    if (dc.bitmap == nullptr || !known(registry().objects, dc.bitmap)) return nullptr;
    // std::get cannot fail here, because SelectObject stores nothing but a Bitmap in this slot.
    return &std::get<Bitmap>(dc.bitmap->value).raster;
}

// Draws the segments of one polyline in order. The dash position lives in the object, so a dash
// pattern runs on across the corners, while a new Plotter starts the pattern afresh. It keeps
// references to the raster and the pen, which must outlive it.
class Plotter {
public:
    Plotter(Raster& raster, const Pen& pen, int32_t mix) : raster_(raster), pen_(pen), mix_(mix) {
        // At least one length must be above zero, or next_dash would loop for ever. A user style
        // pen whose lengths are all zero is therefore drawn as a solid line.
        styled_ = (pen.style & kPenUserStyle) != 0 &&
                  std::any_of(pen.dashes.begin(), pen.dashes.end(), [](uint32_t d) { return d > 0; });
        width_ = (pen.style & kPenGeometric) != 0 ? std::max(1, pen.width) : 1;
        bytes_ = colour_bytes(pen.colour);
        if (styled_) {
            remaining_ = pen.dashes[0];
            // A first length of zero is passed over at once, so the pattern {0, 4} begins with its
            // gap.
            if (remaining_ == 0) next_dash();
        }
    }

    // Leaves b's pixel to the next segment, which begins there, so in xor mode a joint is not
    // flipped twice. The last point of a polyline stays undrawn. Level copy lines take the row
    // filler, other thin solid lines are plotted pixel by pixel, and wide or dashed ones go
    // through run.
    void segment(Point a, Point b) {
        if (width_ == 1 && !styled_ && a.y == b.y && mix_ != kMixXorPen) return row(a, b);
        if (width_ == 1 && !styled_) {
            if (mix_ == kMixXorPen) return walk(a, b, [this](int32_t x, int32_t y, bool) { plot<true>(x, y); });
            return walk(a, b, [this](int32_t x, int32_t y, bool) { plot<false>(x, y); });
        }
        walk(a, b, [this](int32_t x, int32_t y, bool x_major) {
            // The dash advances for skipped pixels too, and for pixels outside the raster, so
            // clipping does not shift the pattern.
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
        // One step for each pixel along the longer axis; when both ends coincide there are none
        // and nothing is drawn.
        const int32_t steps = x_major ? dx : dy;
        int32_t x = a.x;
        int32_t y = a.y;
        // Starting at half the step count centres the sideways moves. From (0,0) to (4,2) the
        // error runs 2, 0, then -2, which is put back to 2, and so on, giving the pixels (0,0),
        // (1,0), (2,1), (3,1).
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

    void row(Point a, Point b) { fill_row(raster_, a, b, bytes_); }

    // Entries with an even index are drawn and those with an odd index skipped. Solid pens are
    // always on, which wide solid lines need because they share this path.
    bool dash_on() const { return !styled_ || index_ % 2 == 0; }

    // Counts pixels along the longer axis. With {3, 2} three pixels are drawn, the count reaches 0
    // and entry 1 takes over for two skipped pixels, then entry 0 returns.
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

    // Widens the line by a bar across its longer axis, one pixel long in the other direction. The
    // division rounds towards zero, so width 3 covers offsets -1 to 1 and width 4 covers -1 to 2,
    // the extra pixel falling on the positive side.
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
        // The unsigned comparison turns negative coordinates away as well. Every pixel is tested
        // here because walk does not clip.
        if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(raster_.width) ||
            static_cast<uint32_t>(y) >= static_cast<uint32_t>(raster_.height)) {
            return;
        }
        uint8_t* p = &raster_.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(raster_.width) +
                                   static_cast<std::size_t>(x)) *
                                  3];
        // Xor with the same colour a second time restores what was there. The mode is a template
        // argument, so it is settled before the loop over the bytes.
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

// All pixels start at zero, which is black, and rows follow each other without padding. Negative
// sizes would turn into huge counts in the casts, so callers clamp or refuse them first.
Raster::Raster(int32_t w, int32_t h)
    : width(w), height(h), rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0) {}

Colour Raster::pixel(int32_t x, int32_t y) const {
    // Outside the raster the answer is 0, which cannot be told from a black pixel.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return static_cast<Colour>(rgb[i]) | static_cast<Colour>(rgb[i + 1]) << 8 | static_cast<Colour>(rgb[i + 2]) << 16;
}

HWND create_window(int32_t width, int32_t height) {
    auto window = std::make_unique<Window>();
    // A negative size becomes an empty raster. The window is still a valid handle, and drawing
    // into it clips to nothing.
    window->raster = Raster(std::max(0, width), std::max(0, height));
    return adopt(registry().windows, std::move(window));
}

void destroy_window(HWND window) {
    // Must come before the erase, as the remembered target may be this window's raster. Contexts
    // on the window stay registered and still have to be released.
    forget_last_target();
    registry().windows.erase(window);
}

void resize_window(HWND window, int32_t width, int32_t height) {
    forget_last_target();
    if (!known(registry().windows, window)) return;
    // The old picture is dropped and the new raster is black. The Window stays at its address, so
    // contexts opened on it go on working with the new size.
    window->raster = Raster(std::max(0, width), std::max(0, height));
    ++window->writes;
}

const Raster* window_raster(HWND window) { return known(registry().windows, window) ? &window->raster : nullptr; }

// An unknown handle gives 0, the same as a window not yet written to.
uint64_t window_writes(HWND window) { return known(registry().windows, window) ? window->writes : 0; }

namespace {
bool bytewise_colour_copies = false;
}  // namespace

// Sends all pixels through the byte loop of colours_to_rgb. Both ways give the same bytes, and on
// a big-endian machine the switch changes nothing because that loop is the only one.
void set_bytewise_colour_copies(bool on) { bytewise_colour_copies = on; }

// Here red sits in bits 16 to 23 and blue in the lowest byte, the reverse of Colour: 0x112233
// becomes the bytes 11, 22, 33 in hexadecimal. The top byte is ignored.
void colours_to_rgb(const uint32_t* from, uint8_t* to, std::size_t count) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four pixels' twelve bytes as three word stores, a word's bytes
        // lying in memory lowest first: a byte store at a time made the
        // canvas copy of a drag step cost a third of the step.
        if (!bytewise_colour_copies) {
            // A colour's bytes red, green, blue as the low three of a word.
            const auto rgb = [](uint32_t colour) { return __builtin_bswap32(colour) >> 8; };
            for (; i + 4 <= count; i += 4, to += 12) {
                const uint32_t a = rgb(from[i]), b = rgb(from[i + 1]), c = rgb(from[i + 2]), d = rgb(from[i + 3]);
                // Shifts drop what does not fit, so each pixel is split over the words: first
                // holds a and b's red, second b's green and blue with c's red and green, third c's
                // blue and all of d.
                const uint32_t first = a | (b << 24), second = (b >> 8) | (c << 16), third = (c >> 16) | (d << 8);
                // memcpy is used because the target may lie at any byte address, which a direct
                // word store would not allow.
                std::memcpy(to, &first, 4);
                std::memcpy(to + 4, &second, 4);
                std::memcpy(to + 8, &third, 4);
            }
        }
    }
    // Through plain pointers: a byte store may alias anything, so through
    // vectors each store would read both vectors' data again.
    for (; i < count; ++i, to += 3) {
        const uint32_t colour = from[i];
        to[0] = static_cast<uint8_t>(colour >> 16);
        to[1] = static_cast<uint8_t>(colour >> 8);
        to[2] = static_cast<uint8_t>(colour);
    }
}

// Copies part to the same coordinates in the window, clipped to both pictures. Width is also the
// row stride of colours. A known window gives true even when nothing is left to copy.
bool copy_colours_into_window(HWND window, std::span<const uint32_t> colours, int32_t width, int32_t height,
                              const Rect& part) {
    if (!known(registry().windows, window)) return false;
    Raster& target = window->raster;
    ++window->writes;
    const int32_t left = std::max({part.left, 0}), top = std::max({part.top, 0});
    const int32_t right = std::min({part.right, width, target.width});
    // The span's own length limits the rows as well, counting whole rows only: 35 colours at width
    // 10 give 3 rows. The test of width avoids a division by zero.
    const int32_t bottom = std::min({part.bottom, height, target.height, static_cast<int32_t>(
        width > 0 ? colours.size() / static_cast<std::size_t>(width) : 0)});
    if (left >= right) return true;
    for (int32_t y = top; y < bottom; ++y) {
        const uint32_t* from = colours.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(left);
        uint8_t* to = target.rgb.data() +
                      (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(left)) * 3;
        colours_to_rgb(from, to, static_cast<std::size_t>(right - left));
    }
    return true;
}

bool copy_into_window(HWND window, const Raster& source, const Rect& part) {
    if (!known(registry().windows, window)) return false;
    Raster& target = window->raster;
    ++window->writes;
    // Right and bottom are excluded. The two pictures may differ in width, so each row's start is
    // worked out separately for source and target.
    const int32_t left = std::max({part.left, 0}), top = std::max({part.top, 0});
    const int32_t right = std::min({part.right, source.width, target.width});
    const int32_t bottom = std::min({part.bottom, source.height, target.height});
    if (left >= right) return true;
    // Row by row: a view's picture is copied whole after every redraw.
    for (int32_t y = top; y < bottom; ++y) {
        const std::size_t from =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(left)) * 3;
        const std::size_t to =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(left)) * 3;
        std::copy_n(source.rgb.begin() + static_cast<std::ptrdiff_t>(from), static_cast<std::size_t>(right - left) * 3,
                    target.rgb.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return true;
}

// Each call makes a new context with no pen and copy mode, even for the same window, and it lives
// until ReleaseDC or DeleteDC.
HDC GetDC(HWND window) {
    if (!known(registry().windows, window)) return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    dc->window = window;
    return adopt(registry().contexts, std::move(dc));
}

int32_t ReleaseDC(HWND /*window*/, HDC dc) {
    // Objects selected into the context are only borrowed, so they survive it and need their own
    // DeleteObject.
    forget_last_target();
    return registry().contexts.erase(dc) == 1 ? 1 : 0;
}

bool GetClientRect(HWND window, Rect& rect) {
    if (!known(registry().windows, window)) return false;
    rect = Rect{0, 0, window->raster.width, window->raster.height};
    return true;
}

// Takes nothing over from dc, which may be null. The new context has no target, so drawing into it
// is refused until a bitmap is selected.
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
    // Widened to 64 bits before multiplying, since two large 32-bit sizes would overflow before
    // the limit could catch them.
    if (static_cast<int64_t>(width) * height > kLargestBitmap) return nullptr;
    auto object = std::make_unique<Object>();
    object->value = Bitmap{Raster(width, height)};
    return adopt(registry().objects, std::move(object));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // Selecting another bitmap changes where the context draws, so the remembered raster must go
    // before the slot is changed.
    forget_last_target();
    if (!known(registry().contexts, dc) || !known(registry().objects, object)) return nullptr;
    Object** slot = std::visit(
        [dc](auto& value) -> Object** {
            using T = std::decay_t<decltype(value)>;
            // A window context draws on its window, so it has no place for a bitmap and the
            // selection is refused.
            if constexpr (std::is_same_v<T, Bitmap>) return dc->window == nullptr ? &dc->bitmap : nullptr;
            if constexpr (std::is_same_v<T, Pen>) return &dc->pen;
            if constexpr (std::is_same_v<T, Brush>) return &dc->brush;
        },
        object->value);
    if (slot == nullptr) return nullptr;
    Object* before = *slot;
    *slot = object;
    // Null when the slot was empty, so a first selection answers the same as a refusal.
    return before;
}

bool DeleteObject(HGDIOBJ object) {
    forget_last_target();
    Registry& r = registry();
    if (!known(r.objects, object)) return false;
    // Clears the object out of every context before it is erased, so no slot is left pointing at
    // freed memory. A context that loses its pen draws with the stock pen again.
    for (auto& [key, dc] : r.contexts) {
        if (dc->bitmap == object) dc->bitmap = nullptr;
        if (dc->pen == object) dc->pen = nullptr;
        if (dc->brush == object) dc->brush = nullptr;
    }
    r.objects.erase(object);
    return true;
}

HGDIOBJ ExtCreatePen(uint32_t style, int32_t width, Colour colour, std::span<const uint32_t> dashes) {
    // A user style needs at least one length, because Plotter reads the first entry once it finds
    // the pen styled.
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

// Answers the former mode, or 0 when the context or the mode is refused. The remembered target can
// stay, because the mode is read anew at each polyline. FillRect and BitBlt take no notice of it.
int32_t SetROP2(HDC dc, int32_t mix) {
    if (!known(registry().contexts, dc) || (mix != kMixCopyPen && mix != kMixXorPen)) return 0;
    const int32_t before = dc->mix;
    dc->mix = mix;
    return before;
}

namespace {

const Pen& pen_of(const DeviceContext& dc) {
    // With no pen selected the stock pen applies: solid, one pixel wide and black.
    const Pen* selected = dc.pen != nullptr ? std::get_if<Pen>(&dc.pen->value) : nullptr;
    return selected != nullptr ? *selected : registry().stock_pen;
}

// A short level line of a thin solid copy pen, as hatching sends them by the thousand.
bool straight_to_row(const DeviceContext& dc, const Pen& pen, std::span<const Point> points) {
    // The count is tested first, so the points are not touched when there are fewer than two.
    // Geometric pens are left out whatever their width, since only Plotter works that out.
    return points.size() == 2 && points[0].y == points[1].y && (pen.style & (kPenUserStyle | kPenGeometric)) == 0 &&
           dc.mix != kMixXorPen;
}

// Every call but a level line into the context last drawn into, kept out of
// Polyline so that the level line stays a light call.
[[gnu::noinline]] bool polyline_in_full(HDC dc, std::span<const Point> points) {
    Registry& r = registry();
    // A match with the context last used spares both lookups, in the registry and in target_of.
    Raster* raster = dc != nullptr && dc == r.last_dc ? r.last_target : nullptr;
    if (raster == nullptr) {
        if (!known(r.contexts, dc)) return false;
        raster = target_of(*dc);
        if (raster == nullptr) return false;
        r.last_dc = dc;
        r.last_target = raster;
    }
    // Noted once the target is known and before drawing, so refused calls and empty ones leave no
    // entry.
    if (r.logging && !points.empty()) r.log.push_back({static_cast<int32_t>(points.size()), points.front()});
    const Pen& pen = pen_of(*dc);
    if (straight_to_row(*dc, pen, points)) {
        fill_row(*raster, points[0], points[1], colour_bytes(pen.colour));
        return true;
    }
    // One Plotter for the whole call, so that dashes carry over from segment to segment.
    Plotter plotter(*raster, pen, dc->mix);
    // With no point or a single one the loop does not run, and the call still succeeds.
    for (std::size_t i = 1; i < points.size(); ++i) plotter.segment(points[i - 1], points[i]);
    return true;
}

}  // namespace

bool Polyline(HDC dc, std::span<const Point> points) {
    Registry& r = registry();
    // A match stands in for the registry lookup, because each call that removes a context, changes
    // its selection or deletes an object forgets it first. While logging is on this way is closed,
    // so that every call reaches the log.
    if (dc != nullptr && dc == r.last_dc && !r.logging) {
        const Pen& pen = pen_of(*dc);
        if (straight_to_row(*dc, pen, points)) {
            fill_row(*r.last_target, points[0], points[1], colour_bytes(pen.colour));
            return true;
        }
    }
    return polyline_in_full(dc, points);
}

bool FillRect(HDC dc, const Rect& rect, HGDIOBJ brush) {
    if (!known(registry().contexts, dc) || !known(registry().objects, brush)) return false;
    // The handle may be a pen or a bitmap; get_if then gives null and the call is refused below.
    const Brush* b = std::get_if<Brush>(&brush->value);
    Raster* raster = target_of(*dc);
    if (b == nullptr || raster == nullptr) return false;
    // Left and top are included, right and bottom excluded, after clipping to the raster.
    const int32_t left = std::max(0, rect.left);
    const int32_t right = std::min(raster->width, rect.right);
    const int32_t top = std::max(0, rect.top);
    const int32_t bottom = std::min(raster->height, rect.bottom);
    if (left >= right) return true;
    const std::array<uint8_t, 3> colour = colour_bytes(b->colour);
    for (int32_t y = top; y < bottom; ++y) {
        uint8_t* p = &raster->rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(raster->width) +
                                   static_cast<std::size_t>(left)) *
                                  3];
        fill_run(p, right - left, colour);
    }
    return true;
}

bool BitBlt(HDC target, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy) {
    Registry& r = registry();
    if (!known(r.contexts, target) || !known(r.contexts, source)) return false;
    Raster* to = target_of(*target);
    const Raster* from = target_of(*source);
    if (to == nullptr || from == nullptr) return false;
    // The columns that lie in both rasters, the same for every row.
    const int64_t first = std::max<int64_t>({0, -int64_t{sx}, -int64_t{x}});
    const int64_t last = std::min<int64_t>({int64_t{width}, int64_t{from->width} - sx, int64_t{to->width} - x});
    if (first >= last) return true;
    const auto bytes = static_cast<std::size_t>(last - first) * 3;
    for (int32_t row = 0; row < height; ++row) {
        const int32_t fy = sy + row;
        const int32_t ty = y + row;
        // Rows outside either raster are skipped one by one, while the columns were already
        // clipped above.
        if (fy < 0 || ty < 0 || fy >= from->height || ty >= to->height) continue;
        const std::size_t fi =
            (static_cast<std::size_t>(fy) * static_cast<std::size_t>(from->width) + static_cast<std::size_t>(sx + first)) * 3;
        const std::size_t ti =
            (static_cast<std::size_t>(ty) * static_cast<std::size_t>(to->width) + static_cast<std::size_t>(x + first)) * 3;
        // Both contexts may share one raster, where the two stretches of a row can overlap, which
        // memcpy does not allow.
        std::memmove(&to->rgb[ti], &from->rgb[fi], bytes);
    }
    return true;
}

// False also when the context is drawing with the stock pen, since only a selected pen is
// reported.
bool selected_pen(HDC dc, PenInfo& info) {
    if (!known(registry().contexts, dc) || dc->pen == nullptr) return false;
    const Pen& pen = std::get<Pen>(dc->pen->value);
    info = PenInfo{pen.style, pen.width, pen.colour, pen.dashes};
    return true;
}

// Switching either way empties the log, so it must be read before logging is turned off.
void log_polylines(bool on) {
    registry().logging = on;
    registry().log.clear();
}

// A reference to the live log: later polylines add to it and log_polylines empties it, so a caller
// who wants to keep it must copy it.
const std::vector<PolylineCall>& polyline_log() { return registry().log; }

const Raster* dc_raster(HDC dc) { return known(registry().contexts, dc) ? target_of(*dc) : nullptr; }

// Counts every handle not yet destroyed, released or deleted. The stock pen is a plain member of
// the registry and is not among them.
int32_t live_objects() {
    const Registry& r = registry();
    return static_cast<int32_t>(r.windows.size() + r.contexts.size() + r.objects.size());
}

}  // namespace gdi
