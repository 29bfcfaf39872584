#pragma once
// The 2D view gadget: a canvas on a form showing one picture of the graphics
// kernel through a kernel view, with limits (the drawing's extent), scroll
// bars, four saved windows, zooms to a dragged rectangle or about a click,
// and panning by the scroll bars. The definition, build, update and re-parent
// routines the forms core calls are declared with the other kinds
// (gadget_kinds.h, gadget_events.h).
// Implemented in fm2dcanv/.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/kernel/interface/kernel_views.h"

namespace krv {

namespace view2d_word {
enum : int32_t {
    WORKSTATION = 25, PICTURE = 26, LIMITS = 27, BORDERS = 31, HORIZONTAL_BAR = 32, VERTICAL_BAR = 33,
    FIRST_SLOT = 34,
};
inline constexpr int32_t kWords = 69;
inline constexpr int32_t kStrings = 8;
inline constexpr int32_t kSlots = 4;
inline constexpr int32_t kSlotWords = 9;
}  // namespace view2d_word
namespace view2d_string {
enum : int32_t { PLOT_FILE = 4 };
}  // namespace view2d_string

// The kernel's modes of changing a view's window.
namespace window_mode {
enum : int32_t { ZOOM_ABOUT_CENTRE = 1, ZOOM_ABOUT_POINT = 2, NEW_WINDOW = 3, PAN = 4 };
}  // namespace window_mode

// The cursor type of a 2D view's canvas, and the one shown while dragging.
inline constexpr int32_t kView2dCursor = 1;
inline constexpr int32_t kDragCursor = 7;

// ---- Widget and kernel view.
void FDF2VW(int32_t view);
void FRSG2D(int32_t form, int32_t view);
void V2FRAM(int32_t view, int32_t borders);
void FZ2SCV(int32_t view, int32_t on);
void V2STCL(int32_t view);
void V2STHL(int32_t view);

// ---- Pictures, plot files and limits.
// A plot file shown: result 0, or 1 when the file did not open.
void FADVPL(int32_t view, std::string_view file, int32_t pen_offset, int32_t& result);
// An open plot file read into a new picture and shown; status the reader's.
void FADPLF(int32_t view, int32_t file, int32_t pen_offset, int32_t& status);
// Opens a plot file or a kernel picture file for reading: its token, 0 when
// it did not open.
int32_t FOPPLF(std::string_view file);
int32_t FOPPIF(std::string_view file);
void FADPIC(int32_t view, std::string_view file);
void V2PCLE(int32_t view);
int32_t FQG2PC(int32_t view);
void FSG2PC(int32_t view, int32_t picture);
void FDL2PC(int32_t picture);
int32_t FQG2VW(int32_t view);
void FSG2VW(int32_t view, int32_t workstation);
void FQG2LM(int32_t view, KernelWindow& limits);
void FSG2LM(int32_t view, const KernelWindow& limits);
void V2LIMT(int32_t view, const KernelWindow& limits, int32_t& result);
void FQG2PF(int32_t view, std::span<char> text, int32_t& length);
void FSG2PF(int32_t view, std::string_view text);
int32_t FQG2BD(int32_t view);

// ---- Windows.
// Changes the window (kernel modes: 1 zoom about the centre, 2 zoom about
// a point, 3 new window, 4 pan) and holds it within the limits.
void F2ZOOM(int32_t view, int32_t mode, std::span<const float> values);
// Fits the window to the limits; beep when it had to be corrected.
void FCHBOX(const KernelWindow& limits, KernelWindow& window, bool& changed, bool& beep);
void FZ2SSP(int32_t view);
void FZ2MSP(int32_t workstation, const KernelWindow& limits, float horizontal, float vertical);
void FV2SAV(int32_t view, int32_t slot);
void FV2RES(int32_t view, int32_t slot);
void FV2CLS(int32_t view);

// ---- Events (mode 0 only): the rubber-band zoom and the scroll bars.
void FV2WIN(int32_t mode, int32_t view, int32_t code);
void FV2PAN(int32_t mode, int32_t view, int32_t code);
void FZ2BOX(const std::array<float, 2>& first, const std::array<float, 2>& second);
bool V2GCMP(const std::array<int32_t, 3>& first, const std::array<int32_t, 3>& second);

}  // namespace krv
