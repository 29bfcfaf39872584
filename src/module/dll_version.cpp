// The module's "about" listing: a fixed table of the components, each with
// the key of its version source; most sources are plugs that the components
// store as they start, so before the start those texts are empty.
#include "module/dll_version.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/expression_library.h"
#include "database/project/site_text.h"
#include "language/macro/macro_objects.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/input_processor.h"
#include "module/version_plugs.h"
#include "system/files/configuration.h"
#include "system/memory/memory_areas.h"
#include "system/process/banner.h"

namespace {

struct Component {
    std::string_view name;
    char key;
};

constexpr std::array<Component, DLL_Version::kComponents> kComponentTable{{
    {"Morbeck", 'D'},
    {"OVX", '>'},
    {"WUX", 'B'},
    {"Input processor", 'J'},
    {"MONDRA", 'K'},
    {"KESTRO", 'L'},
    {"ZEK library", 'N'},
    {"Expression library", 'O'},
    {"Forms library", '?'},
    {"Interaction manager", '@'},
    {"VIRLO", 'A'},
    {"VRG", 'C'},
    {"Attribute Data File", 'E'},
    {"Plurion", 'F'},
}};

constexpr std::string_view kUnknown = "Unknown module type";
// The room of the widest version text a source writes.
constexpr std::size_t kVersionRoom = 120;

// The plug routines by the form each family of components stores.
using KernelVersion = void (*)(int32_t what, int32_t& length, std::span<char> text);
using BannerVersion = void (*)(int32_t what, int32_t& length, std::span<char> text);
constexpr int32_t kAttributeFileFirstBanner = 4;
constexpr int32_t kAttributeFileSecondBanner = 5;

template <typename Routine>
Routine* plugged(int32_t plug) {
    bool found = false;
    krv::PlugValue value{};
    krv::GTPLUG(plug, found, value);
    return found ? krv::plug_routine<Routine>(value) : nullptr;
}

bool usable(const char* text, int width) { return text != nullptr && width >= 0; }

// The text, cut at width, NUL-terminated after it.
void put_terminated(std::string_view text, char* buffer, int width) {
    const std::size_t used = std::min(text.size(), static_cast<std::size_t>(width));
    std::copy_n(text.begin(), used, buffer);
    buffer[used] = '\0';
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The version text of the key into the blank field; false when its source
// has not told it.
bool version_of(char key, std::span<char> field) {
    const auto width = static_cast<int32_t>(field.size());
    int32_t status = 0;
    int32_t length = 0;
    switch (key) {
        case 'J': krv::SCVERS(field); return true;
        case 'K': krv::FLDFCF(field); return true;
        case 'L': krv::HVERSN(field); return true;
        case 'N': krv::ZEKVER(field, length); return true;
        case 'O': krv::EXLVER(field, width); return true;
        case 'D':
            if (KernelVersion routine = plugged<void(int32_t, int32_t&, std::span<char>)>(key)) {
                routine(0, length, field);
                return true;
            }
            return false;
        case 'E':
            // Both banner texts are asked for on the same text, the second last.
            if (BannerVersion routine = plugged<void(int32_t, int32_t&, std::span<char>)>(key)) {
                routine(kAttributeFileFirstBanner, length, field);
                routine(kAttributeFileSecondBanner, length, field);
                return true;
            }
            return false;
        case '>':
        case 'B':
        case 'C':
            if (krv::ComponentVersionRoutine routine = plugged<void(std::span<char>, int32_t)>(key)) {
                routine(field, width);
                return true;
            }
            return false;
        default:
            if (krv::VersionPlugRoutine routine = plugged<void(std::span<char>, int32_t&)>(key)) {
                routine(field, status);
                return true;
            }
            return false;
    }
}

void banner_text(int32_t number, char* text, int width) {
    if (!usable(text, width)) return;
    std::array<char, krv::kBannerTextLength> field{};
    int32_t length = 0;
    krv::UQBANR(number, field, length);
    put_terminated(std::string_view(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 120))),
                   text, width);
}

// The text emptied; false, with "Unknown module type" in it, for an index
// outside the table (or no text to write).
bool known_index(int index, char* text, int width) {
    if (!usable(text, width)) return false;
    text[0] = '\0';
    if (index >= 0 && index < DLL_Version::kComponents) return true;
    put_terminated(kUnknown, text, width);
    return false;
}

}  // namespace

int DLL_Version::GetModuleName(int index, char* text, int width) {
    if (!known_index(index, text, width)) return -1;
    put_terminated(kComponentTable[static_cast<std::size_t>(index)].name, text, width);
    return 0;
}

int DLL_Version::GetModuleVersion(int index, char* text, int width) {
    if (!known_index(index, text, width)) return -1;
    const std::string_view name = kComponentTable[static_cast<std::size_t>(index)].name;
    const auto entry = std::find_if(kComponentTable.begin(), kComponentTable.end(),
                                    [&](const Component& component) { return same_name(component.name, name); });
    // Every source writes into a field of its widest text, blank-padded; the
    // caller's width then cuts it.
    std::vector<char> field(std::max<std::size_t>(kVersionRoom, static_cast<std::size_t>(width)), ' ');
    if (!version_of(entry->key, field)) return 0;
    put_terminated(std::string_view(field.data(), field.size()), text, width);
    return 0;
}

void DLL_Version::GetShortBanner(char* text, int width) { banner_text(1, text, width); }
void DLL_Version::GetCopyright(char* text, int width) { banner_text(2, text, width); }
void DLL_Version::GetStatus(char* text, int width) { banner_text(3, text, width); }

void DLL_Version::GetCompanyName(char* text, int width) {
    if (!usable(text, width)) return;
    std::array<char, krv::kSiteTextLength> field{};
    int32_t length = 0;
    krv::UQCOMP(field, static_cast<int32_t>(field.size()), length);
    put_terminated(std::string_view(field.data(), static_cast<std::size_t>(std::max(length, 0))), text, width);
}

void DLL_Version::GetName(char* text, int width) {
    if (!usable(text, width)) return;
    std::array<char, krv::kBannerTextLength> field{};
    int32_t length = 0;
    krv::UQPRNM(field, length);
    put_terminated(std::string_view(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 120))),
                   text, width);
}
