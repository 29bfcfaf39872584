#pragma once
// The properties every gadget shares: tag, tooltip, callback, colour,
// position and size, focus, active and visible states, anchor and docking,
// its container, and the refresh of its widget. FSGCTL, shared with forms,
// is in ui/forms/fmform/form_attributes.h.
// Implemented in gadget_properties.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

void FSGTTL(int32_t gadget, std::string_view text);
void FSGTIP(int32_t gadget, std::string_view text);
void FSGCBK(int32_t gadget, std::string_view text);
// Only a colour above 0 is taken.
void FSGCOL(int32_t gadget, int32_t colour);
void FSGPSN(int32_t gadget, float x, float y);
// An alpha window's columns and lines, any other view's size; each only
// when positive.
void FSGVSZ(int32_t view, float width, float height);
void FSGFCS(int32_t gadget);
void FSGAST(int32_t gadget, int32_t flag);
int32_t FQGAST(int32_t gadget);
void FSGVIS(int32_t gadget, int32_t flag);
// The widget's mapped state when it has one (kept in word 8), else word 8.
int32_t FQGVIS(int32_t gadget);
// Anchor and docking exclude each other: setting one clears the other.
void FSGANC(int32_t gadget, int32_t anchor);
int32_t FQGANC(int32_t gadget);
void FSGDOC(int32_t gadget, int32_t dock);
int32_t FQGDOC(int32_t gadget);
// The container when it is a frame, else 0; the container's widget.
int32_t FQGFRA(int32_t gadget);
int32_t FZGCON(int32_t gadget);
// The size in characters and lines, from the widget when it exists.
void FQUGDS(int32_t gadget, float& width, float& height);
void FUPGDT(int32_t gadget);
void FRFGDT(int32_t gadget);
// The gadget's anchor and docking, those that are set, on its new widget.
void set_widget_placement(int32_t gadget, int32_t widget);
// The gadget's greyed and hidden states and its tooltip on a new widget.
void set_widget_flags(int32_t gadget, int32_t widget);
// Registers the gadget with the graphics object layer.
void FZGCOR(int32_t gadget);
// The file-selection command asks nothing of the forms core.
void FMFLRQ();

}  // namespace krv
