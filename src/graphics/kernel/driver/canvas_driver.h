#pragma once
// The canvas driver as the kernel's first half reaches it: its entry, which
// the workstation manager installs in the callback slot, the set-up of its
// tables when the picture store opens, and the device attribute tables that
// the manager's local operations define and ask.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The canvas driver's type key.
inline constexpr int32_t kCanvasDriverKey = 393893948;

// The driver's entry: (instance word, class, operation, ints, reals).
void GKDENT(int32_t& instance, int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals);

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
