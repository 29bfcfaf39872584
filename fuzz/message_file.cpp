// The message file reader on a damaged file: the input is the whole file,
// opened, walked module by module and message by message, and read and
// formatted at a few places the walk does not reach.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "runtime/messages/message_file_layout.h"
#include "runtime/messages/mr_message.h"

using krv::fuzzing::require;

namespace {

namespace layout = krv::message_file;

constexpr int kMostLookUps = 300;  // keeps one input quick on a file that defines everything

void look_up(int module, int number) {
    const std::string text = MR_Message::GetMessage(module, number);
    const std::string formatted = MR_Message(module, number).Format();
    (void)text;
    (void)formatted;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    MR_Message::Open(krv::fuzzing::scratch_directory().write("messages.bin", file));

    int look_ups = 0;
    for (int module = MR_Message::NextModuleNumber(0); module > 0 && look_ups < kMostLookUps;) {
        for (int number = MR_Message::NextMessageNumber(module, 0); number > 0 && look_ups < kMostLookUps;) {
            look_up(module, number);
            ++look_ups;
            const int next = MR_Message::NextMessageNumber(module, number);
            require(next == 0 || next > number, "the message walk moves on");
            number = next;
        }
        const int next = MR_Message::NextModuleNumber(module);
        require(next == 0 || next > module, "the module walk moves on");
        module = next;
    }
    for (int module : {1, 3, 120, 121, 240}) {
        for (int number : {1, 60, 61, 900}) look_up(module, number);
    }
    MR_Message::Close();
    return 0;
}
