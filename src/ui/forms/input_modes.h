#pragma once
// The module's mode word, its device type and the cursor record of the
// forms layer: the cursor-input code and the element types an identifying
// pick may take.
// Implemented in fmdevice/mode_words.cpp.
#include <array>
#include <cstdint>
#include <span>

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

// The cursor-input code: 0 none, -1 a cursor marker met in a command line,
// else the kind of value a cursor command waits for. Non-zero while a pick
// is pending.
int32_t QCURIN();
void SCURIN(int32_t code);

// The element types an identifying pick is limited to: the count may pass
// the room, but no type beyond it is stored.
inline constexpr int32_t kCursorTypeRoom = 20;
struct CursorTypes {
    int32_t count = 0;
    std::array<int32_t, kCursorTypeRoom> types{};
};
CursorTypes& cursor_types();
// The types the pick looks at: the first min(count, 20).
std::span<const int32_t> cursor_identify_types();

}  // namespace krv
