#pragma once
// The application window (at most one: a toolkit main window with a status
// bar, a main menu bar and a dialog bar, into which the main form's gadgets
// are built) and the swap of the main form.
// Implemented in application_window.cpp and main_form.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The words of the application window element (kind APPWIN, 10 words, one
// string: its title).
namespace appwin_word {
inline constexpr int32_t kWords = 10;
inline constexpr int32_t kStrings = 1;
enum : int32_t {
    X = 2, Y = 3, WIDTH = 4, HEIGHT = 5,  // reals: fractions of the screen
    MAIN_WINDOW = 6, STATUS_BAR = 7, DIALOG_BAR = 8, MENU_BAR = 9, MAXIMISED = 10,
};
}  // namespace appwin_word

// The application window's client size in pixels; the screen's without one.
void application_client_size(float& width, float& height);

// Defines the application window, or gives the one there is a new title
// (an empty title changes nothing); status 0.
void FDFWIN(std::string_view title, float x, float y, float width, float height, int32_t maximised,
            int32_t& status);
// The default application window.
void FAPWIN();
// Builds its main window with the three bars.
void FZBWIN();
// True when the window is the application window's client (its dialog bar),
// which holds the main form and is never unmapped or destroyed with it.
bool is_application_client(int32_t window);
// Destroys the main window; words 6 to 9 become 0.
void FZDWIN();
void FAPTTL(std::string_view title);

// Destroys the widgets of the main form that live in the application window.
void FZDAPW();
// Takes the main form off the screen before a swap.
void FZHMFM();
// Makes the form the main form: status 0, or the error token of a refused
// show or of the INIT callback that failed.
void FSTMFM(int32_t form, int32_t& status);
// The cursor shape of the form's window.
void FSFCUR(int32_t form, int32_t cursor);

}  // namespace krv
