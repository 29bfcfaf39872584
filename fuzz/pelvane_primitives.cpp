// The segment library fed with primitives: the input is cut into segment
// definitions, primitives of any kind (counted records with counts of their
// own among them), attributes, matrices (NaN and huge ones too), deletions
// and opens; then one render of a 64 x 64 view and a pick at every pixel.
// Nothing crashes, every pixel is a colour and every depth a number, and a
// pick path is whole names of segments that exist.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/kandor/kandor.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/pelvane.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

// Second parts drawn by name() stop at 2, so no random definition, deletion or opening can name
// this segment directly.
constexpr pelvane::SegmentName kRoot{0, 1000};
constexpr std::array<int32_t, 20> kKinds{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 16, 18, 19, 20, 51, 52, 66, 68, 3, 0};
// Made once at start-up and shared by every input.
int32_t view = 0;

// A real: a small integer, a raw bit pattern (NaN, infinities, huge values),
// a quarter step or 0.
float real(FuzzInput& in) {
    // One byte picks the form and further bytes give the value. A byte of 200 becomes -56 in the
    // first form; quarter steps run from -8192 to 8191.75. The second form copies the bits, since
    // a cast would convert the number and never give a NaN.
    switch (in.byte() % 4) {
        case 0: return static_cast<float>(static_cast<int8_t>(in.byte()));
        case 1: {
            const int32_t bits = in.word();
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 2: return static_cast<float>(static_cast<int16_t>(in.byte() << 8 | in.byte())) * 0.25F;
        default: return 0.0F;
    }
}

pelvane::Matrix matrix(FuzzInput& in) {
    // Mode 0 keeps this identity, mode 1 replaces only elements 12 to 14, and mode 2 fills all 16,
    // the last one included.
    pelvane::Matrix m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int32_t mode = in.small(0, 2);
    if (mode == 1) {
        for (std::size_t i = 12; i < 15; ++i) m[i] = real(in);
    } else if (mode == 2) {
        for (float& value : m) value = real(in);
    }
    return m;
}

// Only 30 names exist, so definitions, deletions and opens often meet on the same segment.
pelvane::SegmentName name(FuzzInput& in) { return {in.small(0, 9), in.small(0, 2)}; }

// The lengths of both lists are drawn without regard to the kind, so a count held in aux can ask
// for more than either list has.
void primitive(FuzzInput& in) {
    const int32_t kind = kKinds[static_cast<std::size_t>(in.small(0, kKinds.size() - 1))];
    const pelvane::SegmentName identifier{in.small(0, 120), in.small(0, 44)};
    std::vector<int32_t> aux(static_cast<std::size_t>(in.small(0, 48)));
    // Mostly small values from -128 to 127, which make plausible counts; a test byte of 255 brings
    // in a full word instead.
    for (int32_t& word : aux) word = in.byte() == 255 ? in.word() : static_cast<int8_t>(in.byte());
    std::vector<float> data(static_cast<std::size_t>(in.small(0, 96)));
    for (float& value : data) value = real(in);
    const pelvane::Matrix m = matrix(in);
    pelvane::GLDFPR(kind, identifier, aux, data, m);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pelvane::GLINIT(0, 0);
    kandor::CTCRGB(3, 1.0F, 0.0F, 0.0F);
    kandor::kandor_create_canvas(64, 64, view);
    pelvane::GLVCRE(view, 0);
    require(view != 0, "the view is made on the canvas");
    pelvane::GLVSEG(view, kRoot);
    pelvane::GLVSCA(view, 1.0F / 32.0F);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    // The view is not made again here, so it must outlast this call: find_view is required to
    // return it after the update.
    pelvane::GLINIT(0, 0);
    pelvane::GLDFSG(300, kRoot);
    // The step limit bounds the time one long input can take.
    for (int32_t step = 0; step < 256 && !in.empty(); ++step) {
        switch (in.small(0, 7)) {
            case 0: pelvane::GLDFSG(in.byte() % 2 == 0 ? 300 : 301, name(in)); break;
            case 1: primitive(in); break;
            case 2: pelvane::GLSATT(in.small(0, 13), in.byte() == 255 ? in.word() : in.small(-1, 100)); break;
            case 3: pelvane::GLSMAT(matrix(in)); break;
            case 4: pelvane::GLDELE(name(in)); break;
            case 5: pelvane::GLGOTO(name(in)); break;
            case 6: {
                const std::array<float, 3> direction{real(in), real(in), real(in)};
                pelvane::GLVDIR(view, direction, real(in));
                pelvane::GLVTWT(view, real(in));
                pelvane::GLVPRJ(view, in.small(1, 2));
                pelvane::GLVANG(view, real(in));
                break;
            }
            default: {
                pelvane::GLVSTY(view, in.small(1, 2));
                pelvane::GLVCLP(view, real(in), real(in));
                // Braced lists are evaluated from left to right, so the same input always gives
                // the same point and normal.
                const std::array<float, 3> point{real(in), real(in), real(in)}, normal{real(in), real(in), real(in)};
                const int32_t plane = in.small(1, 6);
                pelvane::GLVMCP(view, plane, point, normal);
                // Half the time the value is the plane just defined, so that a real plane is often
                // named; otherwise it is any word.
                pelvane::GLVMCA(view, in.small(0, 4), in.byte() % 2 == 0 ? plane : in.word());
                break;
            }
        }
    }
    pelvane::GLUPDA(view);
    const pelvane::View* shown = pelvane::find_view(view);
    // The size is checked first because the loop below indexes by it.
    require(shown != nullptr && shown->picture.colour.size() == 64u * 64u, "the view is rendered whole");
    for (std::size_t i = 0; i < shown->picture.colour.size(); ++i) {
        require(shown->picture.colour[i] <= 0xFFFFFFu, "every pixel is a colour");
        // Infinite depths pass; only NaN is refused.
        require(!std::isnan(shown->picture.depth[i]), "no depth is NaN");
    }
    std::array<int32_t, pelvane::kLargestPickPath> path{};
    for (int32_t y = 0; y < 64; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            // Goes in as the room in path and comes back as the words used, so it is set afresh
            // for each pixel. Otherwise a miss that returned 0 would leave the next pick no room.
            int32_t count = pelvane::kLargestPickPath;
            pelvane::GLGTPK(view, count, path, x, y);
            require(count >= 0 && count % 2 == 0, "a pick path is whole names");
            // A name takes two words, so a count of 4 is two names; the first of them is looked
            // up.
            if (count > 0) require(pelvane::GLXIST({path[0], path[1]}) == 1, "the segment picked exists");
        }
    }
    return 0;
}
