#pragma once
// The words of the views a form defines itself (2D plot views) that the
// definition and editing commands set: the view type, popup, default cursor,
// colours, frame and plot files, and their refresh and resize. Until the
// views are drawn these are stand-ins in pending.cpp that store what they
// are given in a record that callers' tests read, and draw nothing.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The view type word (word 16).
void FSGVSB(int32_t view, int32_t value);
// The name of the popup menu shown on the view.
void FSGVPR(int32_t view, std::string_view popup);
// The default cursor type.
void FSGVDC(int32_t view, int32_t cursor);
// The background and highlight colour words, and applying them.
void VUCOLR(int32_t view, int32_t colour);
void VUHLIT(int32_t view, int32_t colour);
void V2STCL(int32_t view);
void V2STHL(int32_t view);
// The frame on (1) or off (0).
void V2FRAM(int32_t view, int32_t flag);
// Clears the plot; adds a plot file (status 0).
void V2PCLE(int32_t view);
void FADVPL(int32_t view, std::string_view file, int32_t option, int32_t& status);
// Resizes a 2D view on a shown, resizable form.
void FRSG2D(int32_t form, int32_t view);
// Refreshes the view; 0 refreshes every view.
void FRFVEW(int32_t view);

struct PlotView {
    std::string popup;
    int32_t cursor = 0;
    int32_t background = 0;
    int32_t highlight = 0;
    int32_t frame = 0;
    std::vector<std::string> plot_files;
    int32_t plot_option = 0;
    int32_t resized = 0;
    int32_t refreshed = 0;
};
std::map<int32_t, PlotView>& plot_views();

}  // namespace krv
