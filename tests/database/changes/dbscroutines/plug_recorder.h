#pragma once
// Test plugs of every routine type the change pipeline calls: each appends
// its arguments, in order, to one list (a reference as its two words, an
// array as its values, a real times ten) and a veto answers the set answer.
#include <cstdint>
#include <span>
#include <vector>

#include "module/scmechanism/plug_table.h"

namespace krv::testing {

// A module of the table: plugs are only asked while a module is current.
inline constexpr int32_t kPlugModule = 'N';

struct PlugRecorder {
    static std::vector<int32_t>& seen() {
        static std::vector<int32_t> values;
        return values;
    }
    static int32_t& answer() {
        static int32_t value = -1;
        return value;
    }
    static void push() {}
    template <typename... Rest>
    static void push(int32_t value, Rest... rest) {
        seen().push_back(value);
        push(rest...);
    }
    template <typename... Rest>
    static void push(float value, Rest... rest) {
        seen().push_back(static_cast<int32_t>(value * 10.0F));
        push(rest...);
    }
    template <typename T, std::size_t N, typename... Rest>
    static void push(std::span<T, N> values, Rest... rest) {
        for (const auto value : values) push(value);
        push(rest...);
    }
    template <typename... Args>
    static int32_t veto(Args... args, int32_t& scratch) {
        push(args...);
        scratch = 99;
        return answer();
    }
    template <typename... Args>
    static void notice(Args... args) {
        push(args...);
    }
};

using Ref = std::span<const int32_t, 2>;
using Words = std::span<const int32_t>;
using Reals = std::span<const float>;

// The recorder for one routine type, as a plug value.
template <typename... Args>
PlugValue veto_plug() {
    return plug_value(&PlugRecorder::veto<Args...>);
}
template <typename... Args>
PlugValue notice_plug() {
    return plug_value(&PlugRecorder::notice<Args...>);
}

}  // namespace krv::testing
