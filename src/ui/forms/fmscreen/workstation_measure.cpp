// The measurement of the screen, the character cell and the widgets: each
// widget class is measured on a hidden sample on a hidden panel, so that
// forms can be laid out in characters and lines whatever the toolkit draws.
#include <array>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "system/text/path_utilities.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

using kandor::WidgetKind;

// Finds out how much room each widget class needs beyond its text by creating samples, reading
// their size and subtracting the part that the characters account for. FWSQGN runs the whole
// measurement and writes the results to the workstation record. Its order matters: the character
// cell comes before the widgets, and the single radio button before the radio groups. Samples are
// destroyed once measured, while the panel that holds them is kept in the record for the next
// measurement.
constexpr int32_t kScreenSize = '+';
constexpr int32_t kCharacterCell = ',';
constexpr int32_t kLineHeight = '$';
constexpr std::string_view kSampleText = "XXXXXX";
// Has to match the length of kSampleText.
constexpr int32_t kSampleCharacters = 6;
constexpr int32_t kLongSampleCharacters = 12;  // option and text fields
constexpr int32_t kTtySampleCharacters = 10;
constexpr std::string_view kSamplePicture = "%muvoexe%/EventlayerP24.png";
// Taken off the button's size to leave what the button adds, so it must change along with the
// sample picture.
constexpr float kSamplePictureSide = 24.0F;
constexpr float kTitleWidgetsCharacters = 8.0F;

// The tests run in order: 1440 by 2560 is Twin-Y, 2560 by 1440 is Twin-X, 1500 by 900 is normal
// and 1920 by 1080 is Wide-X. A square screen is normal at any size, as each of the other results
// needs unequal sides.
int32_t screen_mode_of(float width, float height) {
    if (height > 2000.0F && width < height) return kScreenTwinY;
    if (width > 2000.0F && height < width) return kScreenTwinX;
    if (width < 1501.0F) return kScreenNormal;
    return width > height ? kScreenWideX : kScreenNormal;
}

struct SampleSize {
    float width = 0.0F;
    float height = 0.0F;
};

// A sample of the kind on the panel, measured and destroyed again.
SampleSize measure(int32_t panel, WidgetKind kind, int32_t characters, int32_t lines = 1) {
    const int32_t sample = kandor::UI_create_widget(kind, panel, 0, "sample", std::string(kSampleText),
                                                    kandor::kandor_sample_size(kind, characters, lines));
    // Both sizes are read before the sample is destroyed, as its number is of no use afterwards.
    SampleSize size{static_cast<float>(kandor::UIGTIN(sample, kandor::property::kWidth)),
                    static_cast<float>(kandor::UIGTIN(sample, kandor::property::kHeight))};
    kandor::UIDEST(sample);
    return size;
}

// The picture button: 4 and 4 unless the sample picture loads.
WidgetAdjustment picture_button(int32_t panel) {
    WidgetAdjustment adjusted{4.0F, 4.0F};
    std::array<char, 512> path{};
    if (!FHSRCH(kSamplePicture, path)) return adjusted;
    const int32_t sample = kandor::UI_create_widget(WidgetKind::pixmap_button, panel, 0, "sample", {},
                                                    kandor::kandor_sample_size(WidgetKind::pixmap_button, 0, 0));
    // The whole buffer is taken and its trailing blanks are cut off. If it is all blanks, the
    // search gives npos, and npos + 1 wraps to 0, so the name becomes empty.
    std::string name(path.data(), path.size());
    name.erase(name.find_last_not_of(' ') + 1);
    // If the picture is not accepted the 4 and 4 stay, and the sample is destroyed in both cases.
    if (kandor::UISTCH(sample, kandor::property::kPixmap, name) == 1) {
        adjusted.horizontal = static_cast<float>(kandor::UIGTIN(sample, kandor::property::kWidth)) - kSamplePictureSide;
        adjusted.vertical = static_cast<float>(kandor::UIGTIN(sample, kandor::property::kHeight)) - kSamplePictureSide;
    }
    kandor::UIDEST(sample);
    return adjusted;
}

}  // namespace

void FWSQGN() {
    WorkstationRecord& record = workstation_record();
    int32_t width = 0;
    int32_t height = 0;
    kandor::UIGG2I(kScreenSize, width, height);
    record.screen_width = static_cast<float>(width);
    record.screen_height = static_cast<float>(height);
    // Measuring again replaces both modes, so values set through FSSMOD and FSSDCP are lost.
    record.screen_mode = screen_mode_of(record.screen_width, record.screen_height);
    record.document_mode = kDocumentsMax;
    record.line_height = static_cast<float>(kandor::UIGTGI(kLineHeight));
    kandor::UIGG2I(kCharacterCell, width, height);
    record.character_width = static_cast<float>(width);
    record.character_height = static_cast<float>(height);
    // Parts of a cell are cut off: 1080 pixels with lines of 17 give 63 lines. A cell size of zero
    // gives 0 instead of a division by zero.
    record.columns = record.character_width > 0.0F ? static_cast<int32_t>(record.screen_width / record.character_width) : 0;
    record.lines = record.line_height > 0.0F ? static_cast<int32_t>(record.screen_height / record.line_height) : 0;

    // The panel is created only when there is none yet or the old one is gone, so repeated
    // measurements don't pile up panels.
    if (record.measuring_panel == 0 || !kandor::UI_widget_exists(record.measuring_panel)) {
        record.measuring_panel = kandor::UICRPN(0, "Panel", 0, 0, 0, 0, "TITLE", 0);
    }
    const int32_t panel = record.measuring_panel;
    // The borders are set to fixed values, not measured.
    record.border_top = 24.0F;
    record.border_bottom = 4.0F;
    record.border_left = 4.0F;
    record.border_right = 4.0F;
    record.title_widgets_width = kTitleWidgetsCharacters * record.character_width;

    const float cw = record.character_width;
    const float ch = record.character_height;
    const auto one_line = [&](MeasuredWidget which, WidgetKind kind, int32_t characters) {
        const SampleSize s = measure(panel, kind, characters);
        // Only the width has its text taken off; the height is that of the whole widget. Six
        // characters of 8 pixels in a sample 60 wide and 26 high give 12 and 26.
        adjustment(record, which) = {s.width - static_cast<float>(characters) * cw, s.height};
    };
    one_line(MeasuredWidget::text_button, WidgetKind::button, kSampleCharacters);
    one_line(MeasuredWidget::label, WidgetKind::label, kSampleCharacters);
    one_line(MeasuredWidget::option, WidgetKind::option, kLongSampleCharacters);
    one_line(MeasuredWidget::radio_button, WidgetKind::radio_button, kSampleCharacters);
    one_line(MeasuredWidget::slider, WidgetKind::slider, kSampleCharacters);
    one_line(MeasuredWidget::text, WidgetKind::text_field, kLongSampleCharacters);
    one_line(MeasuredWidget::toggle, WidgetKind::toggle, kSampleCharacters);
    adjustment(record, MeasuredWidget::pixmap_button) = picture_button(panel);

    // Several lines: two samples of 3 and 4 lines give the spacing and what
    // the widget adds beyond its lines.
    const auto lines = [&](WidgetKind kind, int32_t characters, float line, float& spacing) {
        const SampleSize first = measure(panel, kind, characters, 3);
        const SampleSize second = measure(panel, kind, characters, 4);
        // A height is the extra plus n times line and spacing. With a line of 16 and heights of 58
        // and 76, the spacing is 76 - 58 - 16 = 2 and the extra is 4 * 58 - 3 * 76 = 4.
        spacing = second.height - first.height - line;
        return WidgetAdjustment{first.width - static_cast<float>(characters) * cw,
                                4.0F * first.height - 3.0F * second.height};
    };
    adjustment(record, MeasuredWidget::list) = lines(WidgetKind::list, kSampleCharacters, ch, record.list_line_spacing);
    adjustment(record, MeasuredWidget::text_pane) =
        lines(WidgetKind::text_pane, kSampleCharacters, ch, record.text_pane_line_spacing);
    float tty_spacing = 0.0F;
    adjustment(record, MeasuredWidget::tty) = lines(WidgetKind::tty, kTtySampleCharacters, ch, tty_spacing);
    // A line of a radio group is a whole button, so the button's measured height takes the place
    // of the character height.
    const float button_height = adjustment(record, MeasuredWidget::radio_button).vertical;
    float group_spacing = 0.0F;
    adjustment(record, MeasuredWidget::radio_group) =
        lines(WidgetKind::radio_group, kSampleCharacters, button_height, group_spacing);
    // This entry holds the gap between buttons, not room around text, and has the same value both
    // ways.
    adjustment(record, MeasuredWidget::radio_group_spacing) = {group_spacing, group_spacing};
    float framed_spacing = 0.0F;
    adjustment(record, MeasuredWidget::framed_radio_group) =
        lines(WidgetKind::framed_radio_group, kSampleCharacters, button_height, framed_spacing);
    // What the frame adds in height over a plain group: extras of 20 and 6 give 14.
    record.framed_tag_space = adjustment(record, MeasuredWidget::framed_radio_group).vertical -
                              adjustment(record, MeasuredWidget::radio_group).vertical;

    // The canvas entry takes the full size of a scroll bar sample; with no characters there is
    // nothing to subtract.
    const SampleSize scroll = measure(panel, WidgetKind::scroll_bar, 0);
    adjustment(record, MeasuredWidget::canvas) = {scroll.width, scroll.height};

    // Menu bars: one title and two titles give the first title's offset and
    // the padding of each title.
    const SampleSize one_title = measure(panel, WidgetKind::menu_bar, kSampleCharacters, 1);
    const SampleSize two_titles = measure(panel, WidgetKind::menu_bar, kSampleCharacters, 2);
    const float title = static_cast<float>(kSampleCharacters) * cw;
    // One title is as wide as offset, padding and title; a second adds one more padding and title.
    // With a title of 48 and widths of 66 and 126, the padding is 126 - 66 - 48 = 12 and the
    // offset 66 - 48 - 12 = 6. The padding must come first, as the offset uses it.
    record.menu_title_padding = two_titles.width - one_title.width - title;
    record.menu_first_title_offset = one_title.width - title - record.menu_title_padding;
}

}  // namespace krv
