// Writing one line to one destination, with the conversion of internal text
// to the destination's encoding.
#include <span>
#include <string>
#include <vector>

#include "runtime/console/console.h"
#include "runtime/output/stream_classes.h"
#include "runtime/output/streams.h"
#include "system/files/file_records.h"
#include "system/text/charset/code_pages.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// The line as the destination's encoding wants it; plain bytes when neither
// conversion switch is on.
std::string_view converted(std::string_view line, int32_t encoding, std::string& work) {
    // The result is a view, either of the line itself when both switches are off or of work after
    // a conversion, so the caller's string must outlive each use of it.
    const OutputState& state = output_state();
    if (!state.multibyte_conversion && !state.code_page_conversion) return line;
    std::vector<int32_t> words(line.size());
    TXTINT(line, words);
    // Reserves four output bytes for each input byte, so a line of 10 bytes gets 40; the resize at
    // the end cuts work down to the count the routine returned.
    work.assign(line.size() * 4, ' ');
    int32_t written = 0;
    if (state.multibyte_conversion) {
        if (encoding == kEncodingEuc) {
            written = CHMBIE(words, work);
        } else if (encoding == kEncodingUtf8) {
            written = CHMBIU(words, work);
        } else {
            written = CHMBIL(words, work);
        }
    } else if (encoding == kEncodingUtf8) {
        written = CHMBIU(words, work);
    } else {
        // With code-page conversion alone, UTF-8 is the one encoding told apart: a destination
        // marked EUC takes this branch just as a local one does.
        written = CHSBIL(words, work);
    }
    work.resize(static_cast<std::size_t>(written));
    return work;
}

void write_driver(RIO_GUIDriver* driver, std::string_view line) {
    if (driver != nullptr) driver->write(line.data(), static_cast<int32_t>(line.size()));
}

}  // namespace

void write_to_destination(RIO_Destination destination, std::string_view line) {
    const OutputState& state = output_state();
    const int32_t code = destination.code;
    // Lives in this scope because converted may return a view into it, which the write still
    // reads.
    std::string work;
    if (code == kDestinationNone) return;
    if (code == kCommandWindow) return write_driver(state.command_window, line);
    if (code == kRequestWindow) return write_driver(state.request_window, line);
    if (code == kStandardError || code == kStandardOutput) {
        // A console driver, once set, takes both console codes, and its lines go out unconverted.
        if (state.console_driver != nullptr) return write_driver(state.console_driver, line);
        if (code == kStandardError) return console_error_line(line);
        return console_output_line(converted(line, destination.encoding, work));
    }
    // The range test comes after the named codes have been taken out: what remains below
    // kCommandWindow is looked up as a driver, and other codes go to FHWLIN.
    if (code < kCommandWindow) return write_driver(RIO_DriverTable::driver(code), line);
    FHWLIN(code, converted(line, destination.encoding, work));
}

}  // namespace krv
