// The number readers on any text: integers, single and double reals, and the
// blank-ended readers of number texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Using up the whole text is allowed, so used may equal size.
    const auto within = [&](int32_t used) { return used >= 0 && static_cast<std::size_t>(used) <= size; };

    // Both start at -1, a value the checks below refuse, so a failed read passes only if the
    // reader really wrote its 0 and its count.
    int32_t integer = -1;
    int32_t used = -1;
    if (!krv::SYRINT(text, integer, used)) require(integer == 0, "a failed integer read answers 0");
    require(within(used), "an integer read takes at most the text");

    float single = -1;
    if (!krv::SYRREL(text, single, used)) require(single == 0, "a failed real read answers 0");
    require(within(used), "a real read takes at most the text");

    // The type of the variable picks the overload: this is the double reader, held to the same
    // rules as the single one.
    double wide = -1;
    if (!krv::SYRREL(text, wide, used)) require(wide == 0, "a failed real read answers 0");
    require(within(used), "a real read takes at most the text");

    // No answers are checked here; these two only have to come back from any bytes.
    krv::TXTTOI(text, integer);
    krv::TXTTOR(text, single);
    return 0;
}
