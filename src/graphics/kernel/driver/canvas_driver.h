#pragma once
// The canvas driver: its entry, which the workstation manager installs in
// the callback slot, the output-state check in front of its handlers (view
// control, picture output, primitive output), its open, close, options and
// escape, the pen cache and the hand-over of polylines to the GDI layer;
// and the set-up and definitions of its device attribute tables.
// Implemented in driver_entry.cpp, driver_options.cpp, pen_cache.cpp,
// view_control.cpp, picture_output.cpp, primitive_output.cpp and
// device_tables.cpp, glyph_definition.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krv {

// The canvas driver's type key.
inline constexpr int32_t kCanvasDriverKey = 393893948;

// The driver's entry: (instance word, class, operation, ints, reals).
void GKDENT(int32_t& instance, int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals);
// The output-state check, then the handler of the class.
void GKDSTC(int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals);
// The handlers: view control (class 10), picture output (classes 2 to 4),
// primitive output (class 5).
void GCCVMZ(int32_t operation, std::span<int32_t> ints, std::span<float> reals);
void GCPSMZ(int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals);
void GCBGMZ(int32_t operation, std::span<int32_t> ints, std::span<float> reals);

// Driver open (status 1 done, 0 failed) and close, options from an element
// holding one character code per word.
void GKDVOP(int32_t& status, int32_t scratch, int32_t options);
void GKDVCL(int32_t options);
void GKESC(int32_t options);
// The driver's name "ROVIRO(7)" blank-padded to the text.
void GKDRVN(std::span<char> name);
std::string driver_name();
// Queues an error with the driver's name.
void driver_error(int32_t code, int32_t severity);
// The trace line of a handler call (with the trace flag set).
void GKDTRC(std::string_view name, int32_t klass, int32_t operation, std::span<const int32_t> ints,
            std::span<const float> reals);
// Vertex counter control: 0 off, odd prints, 2 and above reset.
void GKPERF(int32_t n);

// The pen cache: makes the pen of PRN n of a kind current; position is its
// record's first word in the kind's list.
void GKPENS(int32_t kind, int32_t prn, int32_t& position);
// The GDI dash lengths of a line pattern.
std::vector<int32_t> GKDASH(int32_t pattern);
// Makes the current output context's canvas the GDI layer's current one.
void GKSLCV();
// Hands an element's points to the GDI layer (type 2 polyline, 3 polyconic,
// 5 separate segments), or to the fill buffer when collecting.
void GKPLN1(int32_t element, int32_t type, bool collect);
// Sends reals as one polyline, or as separate polylines of per_line points.
void GKPLN2(std::span<float> reals, int32_t per_line = 0);

// Sets up the driver's tables when the store opens: the font table and the
// kernel's default transform among them.
void GKDTAB();

// The device attribute tables: definitions of entry n from the item records
// held in an element, and the hatch inquiry (answer words 1 to 3).
void GKDLPI(int32_t entry, int32_t element);
void GKDLPA(int32_t entry, int32_t element);
void GKDHAT(int32_t entry, int32_t element);
void GKDGLY(int32_t entry, int32_t element);
void GKDBOX(int32_t entry, int32_t element);
void GKQHAT(int32_t entry, std::span<int32_t> answer);

}  // namespace krv
