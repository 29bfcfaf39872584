// The routine layer's entries to the streams: blank-padded names in, the
// object layer's operations behind.
#include "runtime/output/stream_routines.h"

#include "runtime/output/streams.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Trims the blank padding from names and passes each call to the registry or to the stream and
// file helpers. Streams are looked up afresh on each call, so no pointer is kept that a deletion
// could leave stale.
RIO_StreamManager* named(std::string_view name) { return RIO_StreamRegistry::find(trim_right(name)); }

}  // namespace

bool rio_create_stream(std::string_view name) {
    const std::string_view key = trim_right(name);
    // Tested after trimming, so a name of blanks alone is refused too.
    if (key.empty()) return false;
    return RIO_StreamRegistry::create(key) != nullptr;
}

bool rio_delete_stream(std::string_view name) { return RIO_StreamRegistry::erase(trim_right(name)); }

bool rio_stream_exists(std::string_view name) { return named(name) != nullptr; }

bool rio_add_destination(std::string_view name, int32_t code, int32_t encoding) {
    return add_destination(trim_right(name), {code, encoding});
}

bool rio_remove_destination(std::string_view name, int32_t code) {
    // The encoding is only a filler, because removal compares codes.
    return remove_destination(trim_right(name), {code, kEncodingLocal});
}

bool rio_write_line(std::string_view name, std::string_view line) {
    RIO_StreamManager* stream = named(name);
    // Writing to an unknown name raises a warning, whereas flushing one just answers false.
    if (stream == nullptr) return report_unknown_stream(trim_right(name));
    stream->writeLine(std::string(line));
    return true;
}

bool rio_flush_stream(std::string_view name) {
    RIO_StreamManager* stream = named(name);
    if (stream == nullptr) return false;
    stream->flush();
    return true;
}

int32_t rio_open_file(std::string_view file_name, std::string_view access, std::string_view record_format,
                      int32_t encoding) {
    return open_file_destination(trim_right(file_name), access, record_format, encoding).code;
}

bool rio_close_file(int32_t& code, std::string_view disposition) {
    RIO_Destination destination{code, kEncodingLocal};
    const bool closed = close_file_destination(destination, disposition);
    // A positive code comes back as 0 even when the close fails; a code of 0 or below comes back
    // unchanged with false.
    code = destination.code;
    return closed;
}

}  // namespace krv
