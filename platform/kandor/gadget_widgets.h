#pragma once
// The toolkit's creators of gadget widgets, menus and popups, and the calls
// on their items. Every creator takes the parent, the caller's client data
// (which comes back with every event on the widget), the widget name and the
// position in pixels inside the parent, and answers the widget (0 when the
// parent is no widget). A widget takes the natural size of its kind for its
// tag (kandor_sample_size) unless the call gives a size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kandor/widgets.h"

namespace kandor {

int32_t UIABTN(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag);
int32_t UIATOG(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag);
int32_t UIACYC(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag);
// A list of width x height pixels; flag 1 lets the user pick several lines.
int32_t UIALST(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, std::string_view tag, int32_t flag);
// A text field whose entry area is width characters wide, its tag beside
// it; its value (text property 10) starts as the initial text.
int32_t UIAFLD(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag,
               std::string_view initial, int32_t width);
// A text pane of width characters and height lines; its text (property 10)
// holds its lines parted by line breaks, 'R' is 1 while the user may edit
// it and 'Q' is the insertion point as a character offset.
int32_t UIATXP(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, std::string_view tag);
// A TTY window of width characters and height lines that keeps the last
// `kept` lines written to it (text property 48 appends one): kind 1 has an
// input line in its last row (text property 10, at most integer property 18
// characters when that is set), kind 2 is output only.
inline constexpr int32_t kTtyWithInput = 1;
inline constexpr int32_t kTtyOutputOnly = 2;
inline constexpr int32_t kTtyAppendLine = '0';
int32_t UIATTY(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, int32_t kept, int32_t kind, std::string_view tag);
// The lines a TTY window keeps, oldest first.
std::vector<std::string> kandor_tty_lines(int32_t tty);
// A radio group whose buttons stand side by side (style 1) or one below the
// other (style 2), integer property 22 pixels apart; a group with a title
// is framed, its title above its buttons.
inline constexpr int32_t kGroupDirection = 'd';
inline constexpr int32_t kHorizontalGroup = 1;
inline constexpr int32_t kGroupSpacing = 22;
int32_t UIARDG(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag,
               int32_t style);
int32_t UIARDB(int32_t group, int32_t client, std::string_view name, std::string_view tag);
// The canvas of a 2D view (UIACNV) or of a 3D view (UIALCN).
int32_t UIACNV(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height);
int32_t UIALCN(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height);
// A slider (direction 1 across, 2 up) whose value (real and integer
// property 10) starts at value inside minimum to maximum; a canvas's scroll
// bar (1 across the bottom, 2 down the right side).
int32_t UIASLD(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, std::string_view tag,
               int32_t direction, int32_t value, int32_t minimum, int32_t maximum);
int32_t UIASCB(int32_t canvas, std::string_view name, int32_t direction);

// An option's item (a widget of its own, whose events carry its client
// data) and a list's line.
int32_t UIACYI(int32_t option, int32_t client, std::string_view name, std::string_view text);
void UIAPLI(int32_t list, std::string_view text);

// Menus: a pulldown of a menu bar, a pull-right of a menu, an item, a toggle
// item (state 1 on) and a separator.
int32_t UIAPLD(int32_t bar, int32_t client, std::string_view name, std::string_view tag);
int32_t UIAPLR(int32_t menu, int32_t client, std::string_view name, std::string_view tag);
int32_t UIAMNI(int32_t menu, int32_t client, std::string_view name, std::string_view tag);
int32_t UIAMNT(int32_t menu, int32_t client, std::string_view name, std::string_view tag, int32_t state);
int32_t UIAMNS(int32_t menu, std::string_view name);

// A popup menu of the parent (hidden), and showing it.
int32_t UICRPP(int32_t parent, int32_t client, std::string_view name);
void UISHPP(int32_t popup);

// An item's attribute (items count from 0); the last value set by code.
void UISTLI(int32_t widget, int32_t item, int32_t code, int32_t value);
int32_t kandor_item_attribute(int32_t widget, int32_t item, int32_t code);

// A native handle of the widget: "?" its canvas token, "@" a second handle
// (the widget's own number); 0 for anything else.
int32_t UIGTPO(int32_t widget, int32_t code);
// The area of the expose event being handled: 0 and the corners when there
// is one, 1 otherwise. Tests set and clear it.
int32_t UIGTRG(int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1);
void kandor_set_expose_region(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
void kandor_clear_expose_region();

// Emptying: a widget's inside (its members, items, a TTY window's lines and
// its value), a list's lines, a menu's entries.
void UICLR(int32_t widget);
void UICLLS(int32_t list);
void UICLMN(int32_t menu);

// A message to the widget (a status bar's part, a view's footer); the last
// text of each number is kept.
void UISEM(int32_t widget, int32_t number, std::string_view text);
std::string kandor_message(int32_t widget, int32_t number);
// The client data of the window whose event is being handled (0 outside an
// event).
int32_t UIGMCF();

}  // namespace kandor
