#pragma once
// The text source of a stroke font: header words, user-data texts and the
// glyphs with their widths and strokes, read and checked against the cell,
// the code range and the layout the kernel reads.
#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace fontc {

// One stroke in the glyph stroke form: its code (0 and 1 polylines, 2 and 3
// polyconics; even codes start a path) and its integers (spans as middle
// point, bulge, end point).
struct Stroke {
    int32_t code = 0;
    std::vector<int32_t> data;
};

struct Glyph {
    int32_t code = 0;
    int32_t width = 0;
    std::vector<Stroke> strokes;
};

struct SourceError {
    int line = 0;
    std::string text;
};

struct Font {
    std::array<int32_t, 24> header{};  // h1 at [0]
    std::vector<std::string> user_data;
    std::vector<Glyph> glyphs;  // in increasing code order
    std::vector<SourceError> errors;

    int32_t word(int k) const { return header[static_cast<std::size_t>(k - 1)]; }
};

Font read_source(std::istream& in);

}  // namespace fontc
