#pragma once
// The module's mode word, its device type and the cursor-input flag of the
// forms layer.
// Implemented in fmdevice/mode_words.cpp.
#include <cstdint>

namespace krv {

// The module mode word: bit 0 set is graphics mode, clear terminal mode.
// Each setter answers the word it replaced.
int32_t QRYMOD();
int32_t SETMOD(int32_t mode);
// Whether the module runs in graphics mode.
inline bool in_graphics_mode() { return (QRYMOD() & 1) != 0; }
// The device type word: 11 a terminal, 45 graphics.
int32_t QRYDEV();
int32_t SETDEV(int32_t device);

inline constexpr int32_t kTerminalDeviceType = 11;
inline constexpr int32_t kGraphicsDeviceType = 45;

// Whether a cursor pick is pending, and setting it.
bool QCURIN();
void SCURIN(bool pending);

}  // namespace krv
