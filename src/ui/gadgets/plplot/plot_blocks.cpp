// Plot-file blocks read and decoded.
#include "ui/gadgets/plplot/plot_blocks.h"

#include <cstring>

#include "runtime/console/console.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kBlockWords = kPlotBlockValues / 2;
constexpr std::size_t kStatusTextLength = 32;

}  // namespace

bool read_plot_block(int32_t file, PlotBlock& values) {
    std::array<int32_t, kBlockWords> words{};
    if (!FHRSEQ(file, words, kBlockWords)) {
        std::array<char, kStatusTextLength> text{};
        FLSTXC(text);
        CONOUT(trim_right(view_of(text)));
        return false;
    }
    // The words hold the file's bytes as they stand; the values are taken
    // most significant byte first on every machine.
    std::array<unsigned char, 2 * kPlotBlockValues> bytes{};
    std::memcpy(bytes.data(), words.data(), bytes.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<int16_t>(static_cast<uint16_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]));
    }
    return true;
}

}  // namespace krv
