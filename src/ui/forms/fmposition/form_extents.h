#pragma once
// Where forms go on the screen: their positions and sizes kept as fractions
// of the screen (of the application window's client area for document
// forms) turned into window rectangles and back, the fixed position of the
// next show, placing relative to the form and gadget a form is shown from,
// where a hidden form was, and the screen and document modes.
// Implemented in form_extents.cpp, form_placing.cpp and screen_modes.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The fixed position of the next show (forms-wide): mode 0 none, 1 at the
// point, 2 centred on it; the point as fractions.
struct FixedPosition {
    int32_t mode = 0;
    float x = 0.0F;
    float y = 0.0F;
};
FixedPosition& fixed_position();

// Fractions of a rectangle: position and size.
struct FormFractions {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
};

// A window rectangle in pixels; width and height are its inside.
struct WindowRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The rectangle for building the form's window.
void FZFEXT(int32_t form, int32_t& x, int32_t& y, int32_t& width, int32_t& height);
// Fractions to pixels: the position against the base size, the size against
// the screen with the window's borders taken off (products truncated).
WindowRect FZFPSZ(const FormFractions& f, float base_width, float base_height);
// Pixels to fractions, the borders counted into the size.
FormFractions FZFVPT(const WindowRect& r, float base_width, float base_height);
// Keeps the far edges inside the screen; negative positions stay.
void FCHVPT(FormFractions& f);
// Places the form's corner on the parent gadget's centre, or on the parent
// window's corner without a gadget.
void FZPSNP(int32_t form, int32_t parent, int32_t gadget);
// The fixed position: "CEN" (letter case ignored) centres, anything else places at.
void FSTFXP(std::string_view keyword, float x, float y);
void FCLFXP();
// Remembers where a hidden form was (and a resizable one's size).
void FSVPAS(int32_t form);
// Remembers the application window's position and maximised state.
void FSMPAS();
// Screen mode (0 Normal, 1 Twin-X, 2 Twin-Y, 3 Wide-X) and document mode
// (0 Min, 1 Max; 2 and more are taken as 1, below 0 as 0).
void FSSMOD(int32_t mode);
int32_t FQSMOD();
void FSSDCP(int32_t mode);
int32_t FQSDCP();
// The default point of the form in the screen and document modes; a form 0
// counts as a document form. Any other screen mode leaves x and y alone.
void FQSFDP(int32_t form, float& x, float& y);
// The pointer's position as fractions of the screen.
void VUCPOS(float& x, float& y);

}  // namespace krv
