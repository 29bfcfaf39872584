#pragma once
// The picture store with the stroke font bound as font 1 and a recording
// driver in the callback slot, and short forms of the store's requests.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <initializer_list>
#include <vector>

#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/text_fixture.h"

namespace krv::testing {

using Errors = std::vector<std::pair<int32_t, int32_t>>;
using Ints = std::array<int32_t, 24>;
using Reals = std::array<float, 24>;

inline Ints ints_of(std::initializer_list<int32_t> values) {
    Ints ints{};
    std::copy(values.begin(), values.end(), ints.begin());
    return ints;
}

inline Reals reals_of(std::initializer_list<float> values) {
    Reals reals{};
    std::copy(values.begin(), values.end(), reals.begin());
    return reals;
}

class StoreTest : public FontTest {
protected:
    void SetUp() override {
        FontTest::SetUp();
        install_recorder<7>(1);
        HCRTEL(kernel_state().area, 0, 0, source_);
        driver_calls().clear();
    }

    Ints class1(int32_t function, Ints ints = {}, Reals* reals = nullptr) {
        Reals none{};
        GKCPS2(1, function, ints, reals != nullptr ? *reals : none);
        return ints;
    }
    Ints class2(int32_t function, Ints ints = {}, Reals reals = {}) { return output(2, function, ints, reals); }
    // GKCPS1 of any class, on copies of the arguments; answers the ints.
    Ints output(int32_t klass, int32_t function, Ints ints, Reals reals = {}) {
        GKCPS1(klass, function, ints, reals);
        return ints;
    }
    Ints class4(int32_t function, Ints ints = {}, Reals reals = {}) {
        GKCPS3(4, function, ints, reals);
        return ints;
    }

    void define_picture(int32_t number, std::array<float, 4> bounds = {0, 0, 100, 50}) {
        Reals reals = reals_of({bounds[0], bounds[1], bounds[2], bounds[3]});
        class1(2, ints_of({number}), &reals);
    }
    void set_picture(int32_t number) { class2(1, ints_of({number})); }
    // A new segment at a relation to the open segment (or in the picture).
    int32_t define_segment(int32_t relation = 6) { return class2(5, ints_of({0, relation}))[0]; }
    void define_group(int32_t number) { class2(6, ints_of({number})); }
    // A polyline of the points at the current position.
    void polyline(std::initializer_list<float> points, int32_t prn = 1) { primitive(63, points, prn); }
    void primitive(int32_t function, std::initializer_list<float> values, int32_t prn = 1) {
        HLENIR(source_, 0);
        for (const float v : values) HPUTI1(source_, 0, std::bit_cast<int32_t>(v));
        output(5, function, ints_of({prn, source_, 1, static_cast<int32_t>(values.size())}));
    }
    // Text output of markup in font 1 at the placement.
    void text(std::string_view markup, KernelPlacement placement = {1, 2, 0, 1, 0, 0}) {
        const int32_t element = FontTest::text(markup);
        output(5, 61, ints_of({1, element, 1, HQLNIR(element)}),
               reals_of({placement[0], placement[1], placement[2], placement[3], placement[4], placement[5]}));
        HDLTEL(element);
    }
    void instance(int32_t first, int32_t second, KernelTransform t = kIdentityTransform) {
        output(2, 10, ints_of({first, second}), reals_of({t[0], t[1], t[2], t[3], t[4], t[5]}));
    }

    static std::vector<int32_t> words(int32_t element) {
        const std::span<const int32_t> w = HQIXIR(element);
        return {w.begin(), w.end()};
    }
    // The current position as "Query current position" tells it.
    std::array<int32_t, 4> position() {
        const Ints answer = class1(18);
        return {answer[0], answer[1], answer[2], answer[3]};
    }
    std::vector<int32_t> operations_sent() const {
        std::vector<int32_t> sent;
        for (const DriverCall& call : driver_calls()) sent.push_back(call.klass * 100 + call.operation);
        return sent;
    }

    int32_t source_ = 0;
};

}  // namespace krv::testing
