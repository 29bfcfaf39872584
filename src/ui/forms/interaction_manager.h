#pragma once
// The interaction manager's start (iminit/interaction_start.cpp), the forms
// library's version that the module's registration plugs in
// (fmhelp/information_texts.cpp), and the workstation's FSEVAP.
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/forms/fmscreen/workstation.h"

namespace krv {

// UNINIT statuses.
inline constexpr int32_t kManagerFormsFailed = 1;
inline constexpr int32_t kManagerWorkstationFailed = 2;

// Starts the interaction manager for the product line's name: in graphics form
// when graphics is set (logicals), showing the start-up window when
// start_screen is set; directory is the executable directory's text
// ("%MUVOEXE%"). status 0, or one of the statuses above.
void UNINIT(std::string_view product_name, int32_t graphics, int32_t manager_logical, int32_t start_screen,
            std::string_view directory, int32_t& status);

// The forms library's version text, blank-padded; status 0.
void forms_library_version(std::span<char> text, int32_t& status);

}  // namespace krv
