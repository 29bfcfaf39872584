#pragma once
// The driver's view table: one 22-word record per open view (words from 0,
// the length), in the order the views were opened; and the picture list of
// 3-word records (length, picture, regenerate flag).
// Implemented in view_table.cpp.
#include <cstdint>
#include <vector>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

namespace view_word {
enum : int32_t {
    kView = 1,
    kCanvas = 2,
    kBackground = 3,
    kHighlight = 4,
    kPicture = 5,
    kDeviceBox = 6,  // 6 to 9
    kTransform = 10,  // 10 to 15
    kWindow = 16,     // 16 to 19
    kMark = 20,
    kBuffered = 21,
};
inline constexpr int32_t kWords = 22;
}  // namespace view_word

// Redraw marks.
inline constexpr int32_t kMustRedraw = -1;
inline constexpr int32_t kShown = 1;

// The first word of a view's record, 0 when the view is not open.
int32_t view_find(int32_t view);
// The first words of every record in order, of every record of a picture.
std::vector<int32_t> view_positions();
std::vector<int32_t> views_of_picture(int32_t picture);
int32_t view_int(int32_t position, int32_t word);
void set_view_int(int32_t position, int32_t word, int32_t value);
KernelBox view_box(int32_t position, int32_t word);
void set_view_box(int32_t position, int32_t word, const KernelBox& box);
KernelTransform view_transform(int32_t position);
void set_view_transform(int32_t position, const KernelTransform& t);
// Every view marked for redrawing.
void mark_all_views();
// The transform that fits the window into the device box with one scale,
// centred, after the kernel's default transform.
KernelTransform fit_window(const KernelBox& window, const KernelBox& device_box);

// The picture list.
bool picture_listed(int32_t picture);

}  // namespace krv
