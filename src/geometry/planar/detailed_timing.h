#pragma once
// A timing scope under the detailed-timing switch, with its call site's
// node kept in a static of its own for each name:
//
//     const auto scope = detailed_timing<"D2_PolySet::normalise">();
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "geometry/backend/timing_scope.h"

namespace krv::planar {

template <std::size_t N>
struct TimingName {
    char text[N];
    constexpr TimingName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT: implicit by design
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <TimingName Name>
TimingScope detailed_timing() {
    static TimingNode* node = nullptr;
    return TimingScope(node, Name.view(), timing_switches().detailed_timing_on);
}

}  // namespace krv::planar
