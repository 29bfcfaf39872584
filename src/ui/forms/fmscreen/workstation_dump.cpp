// The workstation data of the debug command.
#include <array>
#include <charconv>
#include <string>

#include "runtime/output/channels.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

// Prints the workstation record as text for debugging, without changing it or measuring anything,
// so the figures are those of the last FWSQGN or the record's defaults. FWSDMP turns numbers into
// text with the two number functions and pairs each widget label with its adjustment by index. The
// screen mode names are in the order of the kScreen constants, 0 to 3.
constexpr std::array<std::string_view, 4> kScreenModes{"Normal", "Twin-X", "Twin-Y", "Wide-X"};
// The order must follow MeasuredWidget, since the dump uses one index for both arrays. The
// compiler checks only that there are not too many labels; a label left out would shift those
// after it.
constexpr std::array<std::string_view, kMeasuredWidgetCount> kWidgetLabels{
    "Button (textual)", "Button (pixmap)", "Canvas",  "Label",     "List",   "Option", "Radiobutton",
    "Radiogroup",       "Radiogroup with Frame",      "Radiogroup extra-spacing", "Slider", "Textpane", "Text",
    "Toggle",           "TTY",
};
constexpr std::size_t kLabelWidth = 29;

// With no format given, to_chars writes the shortest text that reads back as the same float, so
// 24.0 prints as "24". The 32 characters are enough for any float in that form.
std::string number(float value) {
    std::array<char, 32> text{};
    const auto done = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), done.ptr);
}

std::string number(int32_t value) { return std::to_string(value); }

// FSSMOD stores any number unchecked, so the range is tested before the array is indexed.
std::string_view screen_mode_name(int32_t mode) {
    return mode >= 0 && mode < static_cast<int32_t>(kScreenModes.size()) ? kScreenModes[static_cast<std::size_t>(mode)]
                                                                          : std::string_view("Unknown");
}

}  // namespace

void FWSDMP() {
    const WorkstationRecord& r = workstation_record();
    OCMES("$/Graphics Workstation Data$/");
    OCMES("Screen size(du): ");
    OCMEST(" width $S,", number(r.screen_width));
    OCMEST(" height $S$/", number(r.screen_height));
    OCMEST("$/Screen mode: $S", screen_mode_name(r.screen_mode));
    // Anything but kDocumentsMin prints as Max; FSSDCP clamps the mode to these two values.
    OCMEST(", documents at $S$/", r.document_mode == kDocumentsMin ? "Min" : "Max");
    OCMEST("$/Character set $S$/", number(r.character_set));
    OCMES("Screen size(characters): ");
    OCMEST("lines $S, ", number(r.lines));
    OCMEST("columns $S$/", number(r.columns));
    OCMEST("char wd.(du) $S, ", number(r.character_width));
    OCMEST("char ht.(du) $S, ", number(r.character_height));
    OCMEST("line ht.(du) $S$/$/", number(r.line_height));
    OCMES("$/VIRLO widget tweakers in pixels$/");
    OCMES(std::string(kLabelWidth, ' ') + "Horiz Vert");
    for (std::size_t i = 0; i < kMeasuredWidgetCount; ++i) {
        std::string label(kWidgetLabels[i]);
        // Padding every label to the same width puts the horizontal figures under the indented
        // heading.
        label.resize(kLabelWidth, ' ');
        const WidgetAdjustment& a = r.adjustments[i];
        OCMES("$/" + label + number(a.horizontal) + " " + number(a.vertical));
    }
    OCMES("$/");
    OCMEST("Framed Radiogroup tag extraspace $S$/", number(r.framed_tag_space));
    OCMEST("List and TTY line spacing        $S$/", number(r.list_line_spacing));
    OCMEST("Text Pane line spacing           $S$/", number(r.text_pane_line_spacing));
    OCMEST("Window top border (titlebar+frame) $S$/", number(r.border_top));
    OCMEST("Window bottom border               $S$/", number(r.border_bottom));
    OCMEST("Window left border                 $S$/", number(r.border_left));
    OCMEST("Window right border                $S$/", number(r.border_right));
    OCMEST("WindowTop widgets width excl title $S$/", number(r.title_widgets_width));
    OCMES(std::string(44, '-') + "$/");
}

}  // namespace krv
