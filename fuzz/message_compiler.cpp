// The message compiler's reader of the text source, and the layout of what it
// accepts into the records of a message file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_input.h"
#include "message_file_writer.h"
#include "message_source.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const msgc::Source source = msgc::read_source(in);
    if (!source.errors.empty()) return 0;
    const std::vector<msgc::Record> records = msgc::lay_out(source.messages);
    require(source.messages.empty() || records.size() > 3, "accepted messages are laid out after the index");
    return 0;
}
