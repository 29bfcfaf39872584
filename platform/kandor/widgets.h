#pragma once
// The toolkit's core: a table of widgets, each with a kind, a name, a parent,
// the caller's client data, a pixel rectangle (inside its parent; a window's
// on the screen), mapped and sensitive flags, a text, integer, real and text
// properties by code and a list of items. The toolkit calls of the forms
// layer (toolkit_calls.h) are thin wrappers over these functions.
//
// A one-character property code is its character's code ('r' is 114). Some
// codes stand for parts of the record rather than free properties:
//   integers  5 width, 7 height, 11 sensitive, 19 mapped;
//   pairs     37 position, 38 size, 96 a main window's client size,
//             98 and 101 the position, 102 the size;
//   texts     10 a text field's value is a free text, 55 and 56 the text,
//             88, 89 and 92 a pixmap file (the set answers 0 for a file that
//             is missing, malformed, cut short or over 4,096 x 4,096).
// Widgets are registered in token table 0 beside the canvas windows, so a
// widget number is never a canvas token.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kandor {

enum class WidgetKind : int32_t {
    panel = 1, main_window, status_bar, menu_bar, dialog_bar, frame, label, button, pixmap_button, toggle,
    text_field, option, list, text_pane, tty, radio_group, framed_radio_group, radio_button, slider, canvas, scroll_bar,
    option_item, popup, pulldown, pull_right, menu_item, toggle_item, separator,
};

// The kind's name as the dump writes it ("Panel", "Button" ...).
std::string_view widget_kind_name(WidgetKind kind);

struct WidgetRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Property codes that stand for parts of the widget record.
namespace property {
inline constexpr int32_t kWidth = 5;
inline constexpr int32_t kHeight = 7;
inline constexpr int32_t kValue = 10;
inline constexpr int32_t kSensitive = 11;
inline constexpr int32_t kColour = 14;
inline constexpr int32_t kCursor = 17;
// Canvases: the tooltip text, tooltips enabled, the error tooltip's text.
inline constexpr int32_t kTooltip = 97;
inline constexpr int32_t kTooltipsEnabled = 105;
inline constexpr int32_t kErrorTooltip = 108;
inline constexpr int32_t kMapped = 19;
inline constexpr int32_t kPosition = 37;
inline constexpr int32_t kSize = 38;
inline constexpr int32_t kIconTitle = 55;
inline constexpr int32_t kLabel = 56;
inline constexpr int32_t kPixmap = 88;
inline constexpr int32_t kSecondPixmap = 89;
inline constexpr int32_t kThirdPixmap = 92;
// A list's headings line, shown above its lines.
inline constexpr int32_t kHeadings = 'H';
inline constexpr int32_t kClientSize = 96;
inline constexpr int32_t kWindowPosition = 98;
inline constexpr int32_t kMaximised = 100;
inline constexpr int32_t kDocumentPosition = 101;
inline constexpr int32_t kDocumentSize = 102;
// A canvas's own window, into which its pictures are drawn: its token.
inline constexpr int32_t kCanvasWindow = '?';
}  // namespace property

// Creates a widget inside parent (0: a top-level window) and answers its
// number, 0 when the parent is not a widget. Windows start unmapped, every
// other widget mapped; all start sensitive.
int32_t UI_create_widget(WidgetKind kind, int32_t parent, int32_t client_data, std::string_view name,
                         std::string_view text, const WidgetRect& rect);
// Destroys a widget with everything inside it; unknown widgets are ignored.
void UI_destroy_widget(int32_t widget);
bool UI_widget_exists(int32_t widget);

// What the table knows of a widget (0, empty or false for an unknown one).
WidgetKind UI_get_kind(int32_t widget);
int32_t UI_get_parent(int32_t widget);
int32_t UI_get_client_data(int32_t widget);
std::string UI_get_name(int32_t widget);
WidgetRect UI_get_rect(int32_t widget);
void UI_set_rect(int32_t widget, const WidgetRect& rect);
// Members in creation order; with 0 the top-level windows.
std::vector<int32_t> UI_get_children(int32_t widget);

// Properties by code: 0, 0.0 and empty until set. A set on an unknown
// widget other than 0 is reported to the error handler.
void UI_set_int(int32_t widget, int32_t property, int32_t value);
int32_t UI_get_int(int32_t widget, int32_t property);
void UI_set_int_pair(int32_t widget, int32_t property, int32_t first, int32_t second);
void UI_get_int_pair(int32_t widget, int32_t property, int32_t& first, int32_t& second);
void UI_set_real(int32_t widget, int32_t property, double value);
double UI_get_real(int32_t widget, int32_t property);
// Answers 1 when the text was taken, 0 when it was refused (a pixmap).
int32_t UI_set_char(int32_t widget, int32_t property, std::string_view text);
std::string UI_get_char(int32_t widget, int32_t property);

// Items of a list, option or menu.
void UI_add_item(int32_t widget, std::string_view text);
void UI_clear_items(int32_t widget);
std::vector<std::string> UI_get_items(int32_t widget);

// The toolkit-wide settings: integers by code (the general integer '$' is
// the line height) and pairs ('+' the screen size, ',' the character cell,
// 39 and 42 the pointer).
void UI_set_general_int(int32_t code, int32_t value);
int32_t UI_get_general_int(int32_t code);
void UI_get_general_2_int(int32_t code, int32_t& first, int32_t& second);
// Sets a pair (the pointer, for tests); the screen and cell pairs stay.
void UI_set_general_2_int(int32_t code, int32_t first, int32_t second);
// How many widgets were made since the last reset.
int32_t kandor_created_count();

// A widget's own callback: it gets the handle given with it and the reason
// (the event code: 4 activated, 5 toggle changed, 20 popup closed) and
// answers 1. An event of a widget with a callback for its code goes to the
// callback instead of the main callback.
using WidgetCallback = int (*)(void* handle, int32_t reason);

// The error handler: (widget, type, call, text, severity) -> 1.
using ErrorHandler = int (*)(int32_t widget, const char* type, const char* call, const char* text, int severity);
void UI_set_error_handler(ErrorHandler handler);
// Reports an error through the installed handler (nothing without one).
void kandor_report_error(int32_t widget, std::string_view type, std::string_view call, std::string_view text,
                         int severity);

// Metrics: the screen (1280 x 1024 until set) and the 8 x 16 character cell.
inline constexpr int32_t kCharacterWidth = 8;
inline constexpr int32_t kCharacterHeight = 16;
// Menus: one character row for the bar and for every entry of a menu; a
// bar's first title 8 pixels in, each title padded by 16; an entry padded by
// 24, its check box's room included.
inline constexpr int32_t kMenuRowHeight = 16;
inline constexpr int32_t kMenuBarFirstOffset = 8;
inline constexpr int32_t kMenuTitlePadding = 16;
inline constexpr int32_t kMenuItemPadding = 24;
// Integer property of a pulldown or pull-right: 1 while it is open.
inline constexpr int32_t kMenuOpen = 'o';
// The largest side of a window the toolkit takes (a resize beyond is cut to it).
inline constexpr int32_t kLargestWindowSide = 16384;
// Integer property of a form's window: 1 when the user may resize it.
inline constexpr int32_t kResizable = 'r';
inline constexpr int32_t kDefaultScreenWidth = 1280;
inline constexpr int32_t kDefaultScreenHeight = 1024;
void kandor_set_screen(int32_t width, int32_t height);

// The natural size of a sample widget of the kind for a text of `characters`
// characters and `lines` lines (lists, text panes, TTY windows; the buttons
// of a radio group).
WidgetRect kandor_sample_size(WidgetKind kind, int32_t characters, int32_t lines);

// The widget tree as text: one line per widget, depth first in creation
// order, two blanks of indent a level: kind, name, client data, x, y, w, h,
// mapped and sensitive flags and text. 0 dumps every window, then the last
// alert shown (alerts.h).
std::string kandor_dump(int32_t widget = 0);

// Every widget destroyed, every setting, the screen and the test hooks as at
// the start of the process.
void kandor_reset();

}  // namespace kandor
