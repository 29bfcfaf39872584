#pragma once
// Plot files made by the tests: records of moves, draws, packed steps and
// pen changes, written as blocks of 440 signed 16-bit values, most
// significant byte first, the last block filled with steps that move by 0.
#include <cstdint>
#include <string>
#include <vector>

namespace krv::testing {

class PlotWriter {
public:
    static constexpr int32_t kBlock = 440;
    static constexpr int32_t kStandStill = 15301;

    PlotWriter& value(int32_t v) {
        values_.push_back(v);
        return *this;
    }
    PlotWriter& header(int32_t height, int32_t width) { return value(8).value(height).value(width); }
    PlotWriter& move(int32_t x, int32_t y) { return value(3).value(x).value(y); }
    PlotWriter& draw(int32_t x, int32_t y) { return value(4).value(x).value(y); }
    PlotWriter& pen(int32_t n) { return value(7).value(0).value(0).value(n); }
    // A packed step of dx, dy tenths (-50 to 50).
    PlotWriter& step(int32_t dx, int32_t dy, bool drawn) {
        return value((drawn ? 20402 : 10201) + (dx + 50) * 101 + (dy + 50));
    }
    PlotWriter& end() { return value(1); }
    // Steps that move by 0 up to the value at the (1-based) position.
    PlotWriter& fill_to(int32_t position) {
        while (static_cast<int32_t>(values_.size()) + 1 < position) value(kStandStill);
        return *this;
    }
    int32_t size() const { return static_cast<int32_t>(values_.size()); }

    // The file's bytes, in whole blocks unless cut after a number of bytes.
    std::string bytes(std::size_t cut = std::string::npos) const {
        std::vector<int32_t> all = values_;
        while (all.size() % kBlock != 0) all.push_back(kStandStill);
        std::string out;
        for (const int32_t v : all) {
            const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
            out += static_cast<char>(u >> 8);
            out += static_cast<char>(u & 0xFF);
        }
        return out.substr(0, cut);
    }

private:
    std::vector<int32_t> values_;
};

}  // namespace krv::testing
