// The screen, the character cell and the natural sizes of widgets, from
// which the workstation measures its adjustments.
#include <algorithm>
#include <tuple>

#include "platform/kandor/tag_layout.h"
#include "platform/kandor/toolkit_state.h"

namespace kandor {
namespace {

constexpr int32_t kScreenSize = '+';
constexpr int32_t kCharacterCell = ',';
constexpr int32_t kLineHeight = '$';

constexpr int32_t kButtonHeight = 24;
constexpr int32_t kToggleHeight = 20;
constexpr int32_t kBarThickness = 16;

// Widgets ask with counts from their elements, which may hold anything: a
// size is held at what a widget of a million cells would take.
constexpr int32_t kMostCells = 1'000'000;

int32_t text_width(int32_t characters) { return kCharacterWidth * std::clamp(characters, 0, kMostCells); }

int32_t lines_height(int32_t lines) { return kCharacterHeight * std::clamp(lines, 0, kMostCells) + 8; }

}  // namespace

void kandor_set_screen(int32_t width, int32_t height) {
    ToolkitState& state = toolkit_state();
    state.screen_width = width;
    state.screen_height = height;
}

void UI_set_general_int(int32_t code, int32_t value) { toolkit_state().general[code] = value; }

int32_t UI_get_general_int(int32_t code) {
    if (code == kLineHeight) return kCharacterHeight;
    const auto& general = toolkit_state().general;
    const auto found = general.find(code);
    return found != general.end() ? found->second : 0;
}

void UI_get_general_2_int(int32_t code, int32_t& first, int32_t& second) {
    const ToolkitState& state = toolkit_state();
    first = 0;
    second = 0;
    if (code == kScreenSize) {
        first = state.screen_width;
        second = state.screen_height;
    } else if (code == kCharacterCell) {
        first = kCharacterWidth;
        second = kCharacterHeight;
    } else if (const auto found = state.general_pairs.find(code); found != state.general_pairs.end()) {
        std::tie(first, second) = found->second;
    }
}

void UI_set_general_2_int(int32_t code, int32_t first, int32_t second) {
    if (code != kScreenSize && code != kCharacterCell) toolkit_state().general_pairs[code] = {first, second};
}

int32_t kandor_created_count() { return toolkit_state().created; }

WidgetRect kandor_sample_size(WidgetKind kind, int32_t characters, int32_t lines) {
    const int32_t n = text_width(characters);
    lines = std::clamp(lines, 0, kMostCells);
    switch (kind) {
        case WidgetKind::button: return {0, 0, n + 16, kButtonHeight};
        case WidgetKind::pixmap_button: return {0, 0, 4, 4};
        case WidgetKind::toggle:
        case WidgetKind::radio_button: return {0, 0, n + 24, kToggleHeight};
        // A field and an option leave room between a tag beside them and
        // their box.
        case WidgetKind::text_field: return {0, 0, n + 8 + kTagGap, kButtonHeight};
        case WidgetKind::option: return {0, 0, n + 24 + kTagGap, kButtonHeight};
        case WidgetKind::label: return {0, 0, n, kCharacterHeight};
        case WidgetKind::list:
        case WidgetKind::text_pane:
        case WidgetKind::tty:
        case WidgetKind::frame: return {0, 0, n + 16, lines_height(lines)};
        case WidgetKind::radio_group: return {0, 0, n + 32, kToggleHeight * std::max(0, lines) + 8};
        case WidgetKind::framed_radio_group:
            return {0, 0, n + 32, kToggleHeight * std::max(0, lines) + 8 + kCharacterHeight};
        case WidgetKind::slider: return {0, 0, n + 16, kBarThickness};
        case WidgetKind::scroll_bar: return {0, 0, kBarThickness, kBarThickness};
        case WidgetKind::canvas: return {0, 0, n, kCharacterHeight * std::max(0, lines)};
        case WidgetKind::menu_bar:
            // The first title is offset 8 and every title padded by 16.
            return {0, 0, static_cast<int32_t>(std::min<int64_t>(8 + int64_t{lines} * (n + 16), kMostCells * 32)),
                    kButtonHeight};
        default: return {0, 0, n + 16, kButtonHeight};
    }
}

}  // namespace kandor
