#pragma once
// The workstation: the forms layer's connection to the toolkit, its colour
// table and the graphics kernel, with the metrics measured once so that
// forms are laid out in characters and lines. The workstation record holds
// what the start set up and measured; it lives from FWSBEG to FWSEND.
// Implemented in workstation_start.cpp, workstation_measure.cpp,
// workstation_colours.cpp, workstation_dump.cpp and toolkit_handlers.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The widget classes that the workstation measures, in the order of its dump.
enum class MeasuredWidget : int32_t {
    text_button, pixmap_button, canvas, label, list, option, radio_button, radio_group, framed_radio_group,
    radio_group_spacing, slider, text_pane, text, toggle, tty,
};
inline constexpr std::size_t kMeasuredWidgetCount = 15;

// What a widget of a class adds around its text, in pixels.
struct WidgetAdjustment {
    float horizontal = 0.0F;
    float vertical = 0.0F;
};

// Screen modes and document modes.
inline constexpr int32_t kScreenNormal = 0;
inline constexpr int32_t kScreenTwinX = 1;
inline constexpr int32_t kScreenTwinY = 2;
inline constexpr int32_t kScreenWideX = 3;
inline constexpr int32_t kDocumentsMin = 0;
inline constexpr int32_t kDocumentsMax = 1;

// FWSBEG statuses.
inline constexpr int32_t kToolkitNotStarted = 1;
inline constexpr int32_t kColourTableNotStarted = 2;
inline constexpr int32_t kKernelNotOpened = 3;

// The mode word's bit 0: segment graphics and 3D views.
inline constexpr int32_t kSegmentGraphicsBit = 1;

struct WorkstationRecord {
    bool started = false;
    int32_t mode_word = 0;
    int32_t application_number = 0;
    std::string application_text;  // up to 256 characters
    int32_t display = 0;
    int32_t kernel_workstation = 0;
    // The last measurement's character mode and set; none before the first.
    bool measured = false;
    int32_t character_mode = 0;
    int32_t character_set = 0;
    float screen_width = 0.0F;
    float screen_height = 0.0F;
    int32_t screen_mode = kScreenNormal;
    int32_t document_mode = kDocumentsMax;
    float line_height = 0.0F;
    float character_width = 0.0F;
    float character_height = 0.0F;
    int32_t columns = 0;
    int32_t lines = 0;
    // Window borders: the title bar with the frame, and the frame's sides.
    float border_top = 24.0F;
    float border_bottom = 4.0F;
    float border_left = 4.0F;
    float border_right = 4.0F;
    float title_widgets_width = 0.0F;
    std::array<WidgetAdjustment, kMeasuredWidgetCount> adjustments{};
    float list_line_spacing = 0.0F;
    float text_pane_line_spacing = 0.0F;
    float framed_tag_space = 0.0F;
    float menu_first_title_offset = 0.0F;
    float menu_title_padding = 0.0F;
    int32_t measuring_panel = 0;
};

WorkstationRecord& workstation_record();
// The adjustment of a measured class.
inline WidgetAdjustment& adjustment(WorkstationRecord& record, MeasuredWidget which) {
    return record.adjustments[static_cast<std::size_t>(which)];
}
inline const WidgetAdjustment& adjustment(const WorkstationRecord& record, MeasuredWidget which) {
    return record.adjustments[static_cast<std::size_t>(which)];
}

// Starts the workstation: status 0, or one of the statuses above.
void FWSBEG(int32_t character_mode, int32_t character_set, int32_t mode_word, int32_t& status);
// Measures again when the character mode or set differs from the last.
void FWSDEF(int32_t character_mode, int32_t character_set);
// Measures the screen, the character cell and the widget adjustments.
void FWSQGN();
// Stops the workstation; nothing when the forms layer is not started.
void FWSEND();
// Loads the colour names into the toolkit's colour table.
void FWSCOL();
// Pushes all 255 colour entries again after colours changed.
void FWSCUP();
// One redefined entry passed on to the toolkit's widgets, the segment
// graphics views and the kernel's workstations.
void pass_colour_change(int32_t entry);
// The application number and text given to the toolkit start.
void FSEVAP(int32_t number, std::string_view text);
// The bell: FSTBEL sets the flag, FWSBEL rings when it is set.
void FSTBEL(bool flag);
void FWSBEL();
// The graphics kernel's workstation number.
int32_t FGTWID();
// Passes a fatal toolkit error (type then text, cut to 1,951 characters) to
// the fatal plug.
void FMDFPG(std::string_view type, std::string_view text);
// Writes the workstation data for the debug command.
void FWSDMP();

// The toolkit's error and exception handlers (plain C entry points).
extern "C" int fm_error_handler(int32_t widget, const char* type, const char* call, const char* text, int severity);
extern "C" int fm_exception_handler(const char* text);
void fm_set_error_handler();

}  // namespace krv
