// A distance typed into the graphics, read in millimetres and in inches
// without a DISTANCEFMT object: every text reads as a finite number, or is
// refused when its number is beyond any real, and that number can be shown
// again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "geometry/values/distance_formatter.h"
#include "model/catalogue/unit_settings.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const bool inches = input.small(0, 1) == 1;
    const std::string_view text = input.rest();
    const int32_t previous = krv::XDISUN(inches ? krv::kInchUnit : krv::kMillimetreUnit);
    const krv::DistanceFormatter formatter;
    bool ok = false;
    const double millimetres = formatter.parse(text, ok);
    require(ok || millimetres == 0.0, "a refused text gives no distance");
    require(std::isfinite(millimetres) && std::abs(millimetres) < 1e38, "a distance read is finite");
    (void)formatter.format(millimetres);
    krv::XDISUN(previous);
    return 0;
}
