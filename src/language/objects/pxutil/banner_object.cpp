// The BANNER object: the start-up banner's texts and one line for each
// component the module is built from, its label and its version.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "language/expressions/expression_start.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/values/zizoz/value_operands.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/input_processor.h"
#include "system/files/configuration.h"
#include "system/memory/memory_areas.h"
#include "system/process/banner.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kNameLength = 100;
constexpr std::size_t kVersionLength = 20;

// The forms of the version routines the module stores under its plugs: the
// database kernel's with its length, a component's version into a width, or
// a library's with a status.
using KernelVersion = void (*)(int32_t what, int32_t& length, std::span<char> text);
using ComponentVersion = void (*)(std::span<char> text, int32_t width);
using LibraryVersion = void (*)(std::span<char> text, int32_t& status);

template <std::size_t N>
std::string text_of(const std::array<char, N>& field, int32_t length) {
    // The length comes from the called routine; clamping it to the field's size keeps the text
    // inside the array, and a negative length gives empty text.
    const auto used = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(N)));
    return std::string(field.data(), used);
}

std::string banner_text(int32_t number) {
    std::array<char, kBannerTextLength> field{};
    int32_t length = 0;
    UQBANR(number, field, length);
    return text_of(field, length);
}

std::string line(std::string_view label, std::size_t width, std::string_view version) {
    std::string text(label);
    // Pads the label to the width but does not cut a longer one. WUX with width 9 gets six blanks
    // before its version, and an empty version leaves the bare label, since trailing blanks are
    // trimmed.
    text.resize(std::max(width, text.size()), ' ');
    text += version;
    return std::string(trim_right(text));
}

// For routines that report no length: the version ends at its last nonblank character, which is
// why callers fill the field with blanks beforehand.
std::string padded_version(const std::array<char, kVersionLength>& field) {
    return std::string(trim_right(view_of(field)));
}

// The plug's routine, of the form given, when the module stored one.
template <typename Routine>
Routine plugged(int32_t plug) {
    // A null result means nothing is stored under the plug. The form of the routine comes from the
    // caller alone, so plug number and form must be changed together.
    bool found = false;
    PlugValue value{};
    GTPLUG(plug, found, value);
    return found ? plug_routine<std::remove_pointer_t<Routine>>(value) : nullptr;
}

// Adds nothing when the plug is empty, so the list names only components the module has.
void add_component(std::vector<std::string>& lines, std::string_view label, int32_t plug) {
    if (const ComponentVersion routine = plugged<ComponentVersion>(plug)) {
        std::array<char, kVersionLength> field{};
        field.fill(' ');
        routine(field, static_cast<int32_t>(field.size()));
        lines.push_back(line(label, 9, padded_version(field)));
    }
}

void add_library(std::vector<std::string>& lines, std::string_view label, std::size_t width, int32_t plug) {
    if (const LibraryVersion routine = plugged<LibraryVersion>(plug)) {
        std::array<char, kVersionLength> field{};
        field.fill(' ');
        int32_t status = 0;
        routine(field, status);
        lines.push_back(line(label, width, padded_version(field)));
    }
}

// Builds the lines in display order. Five of them, KRVSP, MONDRA, KESTRO, ZEK library and Zizoz,
// come from direct calls and are present in any module; the others depend on their plugs. The
// label WUX may appear twice, once for each of its two plugs.
std::vector<std::string> library_lines() {
    std::vector<std::string> lines;
    if (const KernelVersion kernel = plugged<KernelVersion>('D')) {
        std::array<char, kVersionLength> field{};
        int32_t length = 0;
        kernel(0, length, field);
        lines.push_back(line("Morbeck", 9, text_of(field, length)));
    }
    add_component(lines, "WUX", '>');
    add_component(lines, "WUX", 'B');
    std::array<char, kVersionLength> field{};
    field.fill(' ');
    SCVERS(field);
    lines.push_back(line("KRVSP", 9, padded_version(field)));
    // The field is shared by the direct calls, so it is blanked before each one; otherwise the
    // tail of a longer version would show behind a shorter one.
    field.fill(' ');
    FLDFCF(field);
    lines.push_back(line("MONDRA", 9, padded_version(field)));
    field.fill(' ');
    HVERSN(field);
    lines.push_back(line("KESTRO", 9, padded_version(field)));
    int32_t length = 0;
    field.fill(' ');
    ZEKVER(field, length);
    lines.push_back(line("ZEK library", 12, text_of(field, length)));
    field.fill(' ');
    EXBANN(field, length);
    lines.push_back(line("Zizoz", 9, text_of(field, length)));
    add_library(lines, "Forms library", 14, '?');
    add_library(lines, "Interaction manager", 20, '@');
    add_library(lines, "VIRLO", 9, 'A');
    add_component(lines, "VRG", 'C');
    return lines;
}

}  // namespace

// Refuses a token of another type before anything is written. The texts are set directly, whereas
// the component lines are gathered in a temporary array first.
bool PXGBAN(int32_t token) {
    if (!px_is_type(token, "BANNER")) return false;
    std::array<char, kNameLength> name{};
    int32_t length = 0;
    UQPRNM(name, length);
    px_set_text(token, "NAME", trim_right(text_of(name, length)));
    px_set_text(token, "SHORT", banner_text(1));
    px_set_text(token, "COPYRIGHT", banner_text(2));
    px_set_text(token, "STATUS", banner_text(3));
    const int32_t libraries = px_new_object("ARRAY", false);
    int32_t index = 0;
    for (const std::string& text : library_lines()) {
        int32_t error = 0;
        // The index is raised before use, so elements start at 1 and have no gaps, because absent
        // components produce no line.
        ZEKRCE(libraries, ++index, nx_new_string(text), error);
    }
    // The array is copied into the member before ZEKDVT receives it. That call stands outside the
    // condition, so the temporary is dealt with even when the object has no LIBRARIES member.
    if (const int32_t member = ZEKGSM(token, "LIBRARIES"); member != 0) ZEKCPV(member, libraries);
    ZEKDVT(libraries);
    return true;
}

}  // namespace krv
