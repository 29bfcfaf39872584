#pragma once
// The toolkit calls of the forms layer: thin wrappers over the widget table
// (widgets.h) and the colour table (kandor.h). Codes are one character's
// code or a number; texts pass as views. Creators take the parent, the
// caller's client data, the widget name and the position in pixels and
// answer the widget (0 when the parent is no widget).
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/kandor/kandor.h"
#include "platform/kandor/widgets.h"

namespace kandor {

void UISTIN(int32_t widget, int32_t code, int32_t value);
int32_t UIGTIN(int32_t widget, int32_t code);
void UIST2I(int32_t widget, int32_t code, int32_t first, int32_t second);
void UIGT2I(int32_t widget, int32_t code, int32_t& first, int32_t& second);
void UISTRL(int32_t widget, int32_t code, float value);
float UIGTRL(int32_t widget, int32_t code);
// 1 when the text was taken, 0 when refused (a pixmap file it cannot read).
int32_t UISTCH(int32_t widget, int32_t code, std::string_view text);
// The text blank-padded into the field; length its length (cut to the field).
void UIGTCH(int32_t widget, int32_t code, std::span<char> text, int32_t& length);

// Toolkit-wide settings and their pairs ('+' screen size, ',' character cell).
void UISTGI(int32_t code, int32_t value);
int32_t UIGTGI(int32_t code);
void UIGG2I(int32_t code, int32_t& first, int32_t& second);
// A toolkit-wide attribute (the forms layer sets 14, the error colour).
void UISTAI(int32_t attribute, int32_t value);
int32_t kandor_attribute(int32_t attribute);

// The toolkit's version text, blank-padded; status 0.
void UIVRSN(std::span<char> text, int32_t& status);

void UIDEST(int32_t widget);

// The toolkit's own trace: the type of what it traces (1 to 31) and the
// switch. The headless toolkit keeps the setting and traces nothing.
void UISTT(int32_t type, bool on);
void kandor_trace_setting(int32_t& type, bool& on);
// Redraws: the tables are drawn when written, so these only check.
void UIRFWD(int32_t widget);
void UIRFSH();
// The host's request to refresh every window.
void UI_refresh();
void UIBELL();
int32_t kandor_bell_count();

// Start and stop: UIINIT answers 1 when started (0 under the test hook);
// UISTOP destroys every widget. UIGTDP answers the display, 0 while stopped.
int32_t UIINIT(int32_t application, std::string_view text);
void UISTOP();
void UISTNV(int32_t value);
void UISTFM(int32_t character_set);
int32_t UIGTDP();
bool kandor_started();

// Tells the toolkit that colour entry changed (it draws from the table).
void UICLCH(int32_t entry);

// A form's window (a panel, unmapped until mapped).
int32_t UICRPN(int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height,
               std::string_view title, int32_t resizable);
// The application's main window (shown at once) and its bars: the menu bar along the top,
// the status bar along the bottom, the dialog bar between them.
int32_t UICRMP(int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width, int32_t height,
               std::string_view title, int32_t maximised);
int32_t UIASTB(int32_t window, int32_t code, std::string_view name);
void UISTSP(int32_t bar, int32_t part, int32_t width);
int32_t UIAMNB(int32_t parent, int32_t client, std::string_view name, int32_t first, int32_t second);
int32_t UIADBA(int32_t window, int32_t code, std::string_view name, int32_t first, int32_t second);
int32_t UIALBL(int32_t parent, std::string_view name, int32_t x, int32_t y, std::string_view tag);
int32_t UIAFRM(int32_t parent, int32_t client, std::string_view name, int32_t x, int32_t y, int32_t width,
               int32_t height, std::string_view tag, int32_t flag);

// The colour table: CTINIT makes the entries (false under the test hook or
// without a display), CTSTOP ends it; CTQSIZ answers its size (0 while
// stopped).
bool CTINIT(int32_t display, int32_t size, std::string_view policy);
void CTSTOP();
int32_t CTQSIZ();

// ---- The graphics layer's calls ------------------------------------------------

// Popups: a hidden popup menu of the owner; items and toggle items carrying
// the handle their callbacks get (their label is their name too); a
// separator; a pull-right (the submenu, itself a menu); emptying a menu;
// showing a popup at the pointer. The zero words are the toolkit's own.
int32_t UI_create_popup(int32_t owner, std::string_view name, int32_t zero);
int32_t UI_add_menu_item(int32_t menu, void* handle, int32_t zero, std::string_view label);
int32_t UI_add_menu_toggle(int32_t menu, void* handle, int32_t zero, std::string_view label);
int32_t UI_add_menu_separator(int32_t menu);
int32_t UI_add_pullright(int32_t menu, std::string_view label);
void UI_clear_menu(int32_t menu);
void UI_show_popup(int32_t menu);
// The popup shown last while it is still shown, 0 otherwise.
int32_t kandor_shown_popup();

// A widget's callback for one reason, or for every reason with its handle.
void UI_set_callback(int32_t widget, int32_t reason, WidgetCallback function);
void UI_set_callback_and_handle(int32_t widget, void* handle, WidgetCallback function);

// Pointer motion events on (1) or off (0), for every canvas.
void UI_set_pointer_motion_events(int32_t on);
bool kandor_pointer_motion_events();
// The damaged region of the repair event being handled: 1 and its corner and
// size, or 0 and zeros when there is none.
int32_t UI_get_region(int32_t& x, int32_t& y, int32_t& width, int32_t& height);
// The most recent document window (the last form window made that is
// mapped, while the application has its main window), 0 when none.
int32_t UI_get_most_recent_mdi_child();
// The error tooltip of a widget (its text is property 108): where it stands
// and whether it shows.
void UI_move_error_tooltip(int32_t widget, int32_t x, int32_t y);
void UI_show_error_tooltip(int32_t widget, int32_t on);

// Test hooks: the next UIINIT or CTINIT fails; CTCNAM refuses the name.
void kandor_refuse_start(bool refuse);
void kandor_refuse_colour_table(bool refuse);
void kandor_refuse_colour_name(std::string_view name);

}  // namespace kandor
