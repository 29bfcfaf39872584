#include "platform/kandor/alert_drawing.h"

#include <algorithm>
#include <string_view>

#include "platform/kandor/raster_canvas.h"

namespace kandor {
namespace {

constexpr int32_t kAlertMargin = 16;
constexpr int32_t kAlertButtonHeight = 24;
constexpr int32_t kAlertButtonGap = 12;
constexpr int32_t kAlertInputCharacters = 40;
// A message longer than this is folded; more lines than this are cut (the
// window must fit a screen).
constexpr std::size_t kAlertLineCharacters = 80;
constexpr std::size_t kAlertMostLines = 30;
constexpr int32_t kNarrowestAlert = 240;

std::vector<std::string> alert_message_lines(std::string_view message) {
    std::vector<std::string> lines;
    while (lines.size() < kAlertMostLines) {
        const std::size_t end = message.find('\n');
        std::string_view line = message.substr(0, end);
        do {
            lines.emplace_back(line.substr(0, kAlertLineCharacters));
            line.remove_prefix(std::min(line.size(), kAlertLineCharacters));
        } while (!line.empty() && lines.size() < kAlertMostLines);
        if (end == std::string_view::npos) break;
        message.remove_prefix(end + 1);
    }
    return lines;
}

int32_t alert_text_width(std::string_view text) { return static_cast<int32_t>(text.size()) * kCharacterWidth; }

}  // namespace

std::vector<AlertButton> alert_buttons(const AlertRecord& alert) {
    std::vector<AlertButton> buttons;
    const auto add = [&](std::string_view label, int32_t answer) {
        buttons.push_back({{0, 0, alert_text_width(label) + 2 * kAlertMargin, kAlertButtonHeight}, answer, std::string(label)});
    };
    add(alert.first.empty() ? std::string_view(" OK ") : std::string_view(alert.first), kFirstButton);
    if (!alert.second.empty()) add(alert.second, kSecondButton);
    if (!alert.cancel.empty()) add(alert.cancel, kCancelButton);
    return buttons;
}

int32_t alert_escape_answer(const AlertRecord& alert) {
    if (!alert.cancel.empty()) return kCancelButton;
    if (!alert.second.empty()) return kSecondButton;
    return kFirstButton;
}

AlertPicture draw_alert(const AlertRecord& alert, const std::string* typed) {
    AlertPicture picture;
    picture.buttons = alert_buttons(alert);
    const std::vector<std::string> lines = alert_message_lines(alert.message);
    int32_t width = kNarrowestAlert;
    for (const std::string& line : lines) width = std::max(width, alert_text_width(line) + 2 * kAlertMargin);
    int32_t buttons_width = -kAlertButtonGap;
    for (const AlertButton& button : picture.buttons) buttons_width += button.rect.width + kAlertButtonGap;
    width = std::max(width, buttons_width + 2 * kAlertMargin);
    if (typed != nullptr) width = std::max(width, kAlertInputCharacters * kCharacterWidth + 2 * kAlertMargin + 8);
    int32_t y = kAlertMargin + static_cast<int32_t>(lines.size()) * kCharacterHeight;
    const int32_t input_top = y + kAlertMargin / 2;
    if (typed != nullptr) y = input_top + kCharacterHeight + 8;
    const int32_t buttons_top = y + kAlertMargin;
    const int32_t height = buttons_top + kAlertButtonHeight + kAlertMargin;

    Canvas canvas{gdi::Raster(width, height)};
    canvas.fill({0, 0, width, height}, kWhite);
    canvas.outline({0, 0, width, height});
    int32_t row = kAlertMargin;
    for (const std::string& line : lines) {
        canvas.text(kAlertMargin, row, line, kBlack);
        row += kCharacterHeight;
    }
    if (typed != nullptr) {
        const WidgetRect field{kAlertMargin, input_top, width - 2 * kAlertMargin, kCharacterHeight + 8};
        canvas.outline(field);
        // The end of a long text shows, where the typing goes on.
        const std::size_t shown = std::min<std::size_t>(typed->size(), kAlertInputCharacters);
        const std::string_view tail = std::string_view(*typed).substr(typed->size() - shown);
        canvas.text(field.x + 4, field.y + 4, tail, kBlack);
        // The insertion point after the text.
        canvas.fill({field.x + 4 + alert_text_width(tail), field.y + 4, 1, kCharacterHeight}, kBlack);
    }
    int32_t x = (width - buttons_width) / 2;
    for (std::size_t i = 0; i < picture.buttons.size(); ++i) {
        AlertButton& button = picture.buttons[i];
        button.rect.x = x;
        button.rect.y = buttons_top;
        canvas.outline(button.rect);
        if (i == 0) canvas.outline({x + 2, buttons_top + 2, button.rect.width - 4, kAlertButtonHeight - 4});
        canvas.text(x + kAlertMargin, buttons_top + (kAlertButtonHeight - kCharacterHeight) / 2, button.label, kBlack);
        x += button.rect.width + kAlertButtonGap;
    }
    picture.raster = std::move(canvas.raster);
    return picture;
}

}  // namespace kandor
