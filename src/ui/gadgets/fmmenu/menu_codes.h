#pragma once
// The forms messages of menus, menu fields and menu bars, the error object
// made of one with its name inserts in turn, and the events of opening.
// Implemented in menu_definition.cpp.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace krv {

inline constexpr int32_t kMenuModule = 61;
inline constexpr int32_t kMenuPositionNotFound = 558;
inline constexpr int32_t kMenuOpensNothing = 563;
inline constexpr int32_t kMenuNotDefined = 566;
inline constexpr int32_t kMenuRefersToItself = 674;
inline constexpr int32_t kMenuUsedTwice = 675;
inline constexpr int32_t kMenuTypeClash = 676;
inline constexpr int32_t kMenuLabelTwice = 678;
inline constexpr int32_t kMenuFormNotFound = 123;
inline constexpr int32_t kMenuFirstShowRefusal = 494;

inline constexpr int32_t kMenuOpening = 18;       // a pulldown about to open
inline constexpr int32_t kMenuOpeningRight = 19;  // a pull-right about to open

int32_t menu_error(int32_t number, std::initializer_list<std::string_view> inserts);

}  // namespace krv
