// QBANN: the banner texts, the product's name and version, and the version
// of each component of the module (QPTBAN).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "module/dll_version.h"
#include "module/scmechanism/plug_table.h"
#include "query/query_actions.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/banner.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Writes the banner and version lines of the answer, one line for each text. The component list
// walks a fixed table whose row number is also the index into the module's version table, skips
// components whose plug is not set, and takes one component's text from its plug routine instead.
// The helpers return views into a buffer owned by their caller, so a text has to be added to the
// answer before that buffer is filled again.
constexpr int32_t kVersionLength = 96;
constexpr char kAttributeFile = 'E';
constexpr int32_t kAttributeFileFirstPart = 4;
constexpr int32_t kAttributeFileSecondPart = 5;
// The version table's entry right after the 13 components, which use 0 to 12.
constexpr int32_t kPlurionIndex = 13;

// The components in the order of the module's version table; a plug key of
// 0 is a component that always tells its version.
struct Component {
    std::string_view label;
    char plug;
};
// A row's position is its version index, so rows can't be reordered or removed on their own. The
// last row is the exception, its text coming from the plug routine.
constexpr std::array<Component, 13> kComponents{{
    {"Morbeck ", 'D'},
    {"OVX      ", '>'},
    {"WUX      ", 'B'},
    {"SP       ", 0},
    {"MONDRA   ", 0},
    {"KESTRO   ", 0},
    {"ZEK library ", 0},
    {"Zizoz    ", 0},
    {"Forms library ", '?'},
    {"Interaction manager ", '@'},
    {"VIRLO    ", 'A'},
    {"VRG      ", 'C'},
    {"Attribute Data File ", kAttributeFile},
}};

bool plug_set(char key, PlugValue& value) {
    bool found = false;
    GTPLUG(key, found, value);
    return found;
}

// The buffer has one character more than the length passed on and is cleared first, so the text
// ends in a null even when all 96 characters are filled. An entry that yields no text gives an
// empty view.
std::string_view version_text(int32_t index, std::array<char, kVersionLength + 1>& text) {
    text.fill('\0');
    DLL_Version::GetModuleVersion(index, text.data(), kVersionLength);
    return trim_right(std::string_view(text.data(), std::strlen(text.data())));
}

std::string_view attribute_file_part(int32_t part, PlugValue value, std::array<char, kVersionLength>& text) {
    using BannerPart = void(int32_t, int32_t&, std::span<char>);
    // The returned length is not used. The whole buffer is viewed and trimmed on the right, which
    // works because whatever the routine leaves unwritten is blank.
    text.fill(' ');
    int32_t length = 0;
    // The plug's value is called with the BannerPart signature, so the routine set under this key
    // has to match it exactly.
    plug_routine<BannerPart>(value)(part, length, text);
    return trim_right(std::string_view(text.data(), text.size()));
}

void add_attribute_file(PlugValue value) {
    std::array<char, kVersionLength> text{};
    // Both parts share one buffer: the first has to be in the answer before the second call
    // overwrites it.
    QADCHN(attribute_file_part(kAttributeFileFirstPart, value, text));
    QADCHN("  ");
    QADCHS(attribute_file_part(kAttributeFileSecondPart, value, text));
}

void QPTBAN() {
    std::array<char, kVersionLength + 1> text{};
    for (std::size_t i = 0; i < kComponents.size(); ++i) {
        const Component& component = kComponents[i];
        PlugValue value{};
        // Skips the line but not the index: when the row at 10 is left out, the next one still
        // reads version 11.
        if (component.plug != 0 && !plug_set(component.plug, value)) continue;
        QADCHN(component.label);
        if (component.plug == kAttributeFile) {
            add_attribute_file(value);
        } else {
            QADCHS(version_text(static_cast<int32_t>(i), text));
        }
        QADNL();
    }
    // This entry has no label, and its line is left out when it has no version text.
    if (const std::string_view plurion = version_text(kPlurionIndex, text); !plurion.empty()) {
        QADCHS(plurion);
        QADNL();
    }
}

// An empty text still gives a blank line unless only_when_set is true.
void add_banner(int32_t number, bool only_when_set) {
    std::array<char, kBannerTextLength> text{};
    int32_t length = 0;
    UQBANR(number, text, length);
    const std::string_view banner =
        trim_right(std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(
                                                      length, 0, static_cast<int32_t>(text.size())))));
    if (banner.empty() && only_when_set) return;
    QADCHS(banner);
    QADNL();
}

void add_product() {
    std::array<char, kBannerTextLength> text{};
    int32_t length = 0;
    UQPRNM(text, length);
    QADCHS(trim_right(std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(
                                                         length, 0, static_cast<int32_t>(text.size()))))));
    QADNL();
}

}  // namespace

void QBANN(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QBANN");
    switch (step) {
        case 2: return add_product();
        case 3: return QPTBAN();
        case 6: return add_banner(2, false);
        case 7: return add_banner(3, true);
        // Steps 1 and 4 arrive here, as does any step not listed.
        default: return add_banner(1, false);
    }
}

}  // namespace krv
