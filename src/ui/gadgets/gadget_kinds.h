#pragma once
// The routines of each gadget kind that the forms core calls: definition,
// frames being defined (the rest of buttons and frames in fmbutton/ and
// fmframe/),
// old-style radio groups, building the widget,
// refreshing it from the element, and values given or read as text.
// Text panes are in fmtextpane/, alpha windows in fmalpha/, the other kinds
// in their own folders.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// ---- Definition: the element of the kind with its common words and members,
// a child of the form; gadget 0 when refused.
void FDFBTN(int32_t form, std::string_view name, int32_t& gadget);
void FDFTGL(int32_t form, std::string_view name, int32_t& gadget);
void FDFALP(int32_t form, std::string_view name, int32_t& gadget);
void FDF2DV(int32_t form, std::string_view name, int32_t& gadget);
void FDF3DV(int32_t container, std::string_view name, int32_t kind, int32_t& gadget);
void FDFTXT(int32_t form, std::string_view name, int32_t& gadget);
void FDFBAR(int32_t form, std::string_view name, int32_t& gadget);
void FDFPGR(int32_t form, std::string_view name, int32_t& gadget);
void FDFLIS(int32_t form, std::string_view name, int32_t& gadget);
void FDFTXP(int32_t form, std::string_view name, int32_t& gadget);
void FDFFRA(int32_t form, std::string_view name, int32_t& gadget);
void FDFNRG(int32_t form, std::string_view name, int32_t& gadget);
void FDFRGR(int32_t form, std::string_view name, int32_t& gadget);

// ---- Setters of the kinds not built yet: a toggle's on- and off-values
// (its value starts as the off-value), a paragraph's text and a text
// pane's size.
void FSGTST(int32_t toggle, std::string_view on, std::string_view off);
void FSGPTX(int32_t paragraph, std::string_view text);
// A text paragraph's size in whole characters and lines (words 17, 18).
void FSGPSZ(int32_t paragraph, float width, float height);
// A text pane's size in characters and lines.
void FSGTPS(int32_t pane, float width, float height);

// ---- Frames being defined.
// The innermost frame open for its contents.
void FZQFRD(bool& open, int32_t& frame);
// True when that frame was just opened and the next gadget is its first.
bool FZQNWF();
void FADFRG(int32_t frame, int32_t gadget);
// Grows the frame's extent to include the corner (characters, lines).
void FZUPFR(int32_t frame, float x, float y);

// The frame's type.
int32_t FQGFRT(int32_t frame);
// A menu bar's number of menus and the characters of their titles.
void FQBSIZ(int32_t bar, int32_t& menus, int32_t& characters);

// ---- Radio groups of kind 11 (fmnewradio/): the buttons added in order to
// the group's container (word 19), each with its tag, own callback and value
// (texts 1 to 3); the selected button (from 1; refusal 1 for one it does not
// have), the direction (1 horizontal, 2 vertical, which resets the spacing),
// the frame flag and the spacing (at least 0).
void FADRGB(int32_t group, std::string_view tag, std::string_view value, std::string_view callback);
int32_t FSTRGI(int32_t group, int32_t n);
void FSGRGD(int32_t group, int32_t direction);
void FSGRGF(int32_t group);
void FSGRGS(int32_t group, float spacing);

// ---- Old-style radio groups (kind 15, fmradio/).
// The size in characters and lines of the group being defined, its first
// toggle switched on; the group being defined is closed.
void FZFRGR(int32_t group, float& width, float& height);
// With index 0 or more the group's toggle at that place (from 0; 0 when
// there is none); with a negative index the place of the given toggle in
// index (-1 when it is not one of the group's).
void FRTTGP(int32_t group, int32_t& index, int32_t& button);

// ---- Building: the gadget's widget in its container (word 6); status 0.
void FZBG2D(int32_t gadget, int32_t& status);
void FZBG3D(int32_t gadget, int32_t& status);
void FZBFRA(int32_t gadget, int32_t& status);
void FZBBTN(int32_t gadget, int32_t& status);
void FZBTEX(int32_t gadget, int32_t& status);
void FZBTOG(int32_t gadget, int32_t& status);
void FZBPGR(int32_t gadget, int32_t& status);
void FZBLIS(int32_t gadget, int32_t& status);
void FZBNRG(int32_t gadget, int32_t& status);
void FZBTPN(int32_t gadget, int32_t& status);
void FZBRAD(int32_t gadget, int32_t& status);
void FZBGAL(int32_t gadget, int32_t& status);
void FZBBAR(int32_t form, int32_t bar, int32_t& status);

// ---- Refreshing the widget from the element.
// A paragraph's widget shows its text again; status 0 or the pixmap
// loader's.
void FZEPGR(int32_t paragraph, int32_t& status);
void FZPLIS(int32_t list);
void FZUPLS(int32_t list);
void FZPSEL(int32_t selector);
void FZUTPI(int32_t pane);
void FZUPRG(int32_t group);
void FSGBTV(int32_t button, bool state);
// Re-applies the greyed state of every menu of a menu bar.
void FZRBAS(int32_t bar);
// Deletes the main form's menu bar.
void FZDBAR();
// Binds an alpha window to its output channel; arranges it to its size.
void VUSTIO(int32_t window, std::string_view channel);
void VAARNG(int32_t window);
// Updates a 2D view (picture 0: all it shows), or a picture on every
// workstation; (0, 0) everything.
void FUP2VW(int32_t view, int32_t picture);

// ---- Values as text.
// A text field's value converted to its type; status 0.
void FQGFTX(int32_t field, std::string& text, int32_t& status);
// A text pane's lines read back from its widget.
void FRTTPV(int32_t pane);
// Validates and converts a text field's text; the token of an error or 0.
int32_t FZFITX(int32_t field, std::string_view text, bool check);
void FZSBTV(int32_t button, std::string_view text);
// Selects the first button holding the value without touching the widget;
// 1 when none holds it.
int32_t FZSRGD(int32_t group, std::string_view text);
// True when the list allows an empty selection.
bool FQGLZS(int32_t list);

}  // namespace krv
