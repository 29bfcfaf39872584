// Any reply of the multi-location driver through the readers of its
// key/value fields: an MDB and a USER object, a module's name and a list of
// remote sessions. The first byte is the count of pairs (of sessions for the
// list); however the fields run, each reader makes its object and reads no
// further than the reply.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/system_objects.h"
#include "module/sp/input_processor.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    krv::CISCIN();
    krv::PXINIT();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int32_t count = data[0] % 16;
    // The reply's own copy, so that a read past it is the sanitizers' to see.
    const std::string reply(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::span<const char> text(reply.data(), reply.size());
    const auto length = static_cast<int32_t>(reply.size());
    for (const std::string_view type : {"MDB", "USER"}) {
        const int32_t object = krv::PXROBJ(type, count, text, length);
        require(object != 0, "a reply always makes its object");
        krv::ZEKDVT(object);
    }
    const int32_t module = krv::PXRSTR("MODULE", count, text, length);
    require(module != 0, "a reply always makes its STRING");
    krv::ZEKDVT(module);
    const int32_t array = krv::ZEKCV(" ", 1, "ARRAY", 5, false);
    const std::array<int32_t, 2> location{0, 0};
    krv::PXSARR(array, location, count, text, length);
    krv::ZEKDVT(array);
    return 0;
}
