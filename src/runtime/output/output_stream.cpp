// The output stream that ends every chain, the filter base and the stream
// layer's error handler.
#include <algorithm>
#include <cstdio>
#include <string>

#include "support/lasting_record.h"
#include "runtime/output/stream_classes.h"
#include "system/process/process_exit.h"

void RIO_OutputStream::addDestination(int32_t code) { addDestination(RIO_Destination{code, kEncodingLocal}); }

// Each code stands in the list at most once. Adding a code again replaces its encoding and moves
// it to the end: with 5 and 7 listed, adding 5 as UTF-8 gives 7, then 5 in UTF-8.
void RIO_OutputStream::addDestination(RIO_Destination destination) {
    removeDestination(destination);
    destinations_.push_back(destination);
}

bool RIO_OutputStream::removeDestination(int32_t code) {
    auto found = std::find_if(destinations_.begin(), destinations_.end(),
                              [code](const RIO_Destination& d) { return d.code == code; });
    if (found == destinations_.end()) return false;
    destinations_.erase(found);
    return true;
}

bool RIO_OutputStream::removeDestination(RIO_Destination destination) {
    // The encoding plays no part in the match; the code alone identifies a destination.
    return removeDestination(destination.code);
}

void RIO_OutputStream::writeLine(std::string line) {
    // Destinations get the line in the order they were added, each converting it for its own
    // encoding.
    for (const RIO_Destination& destination : destinations_) krv::write_to_destination(destination, line);
}

RIO_Destination RIO_OutputStream::destination(int32_t index) const {
    // An index out of range, negative included, answers a default-made destination instead of
    // reading past the list.
    if (index < 0 || index >= destinationCount()) return {};
    return destinations_[static_cast<std::size_t>(index)];
}

void RIO_FilterStream::addDestination(int32_t code) {
    // A filter keeps no destinations itself: the call travels down the chain to a stream that
    // does, and ends silently where no next stream is set.
    if (next_ != nullptr) next_->addDestination(code);
}

void RIO_FilterStream::addDestination(RIO_Destination destination) {
    if (next_ != nullptr) next_->addDestination(destination);
}

bool RIO_FilterStream::removeDestination(int32_t code) {
    return next_ != nullptr && next_->removeDestination(code);
}

bool RIO_FilterStream::removeDestination(RIO_Destination destination) {
    return next_ != nullptr && next_->removeDestination(destination);
}

void RIO_FilterStream::writeLine(std::string line) { passOn(std::move(line)); }

void RIO_FilterStream::flush() {
    if (next_ != nullptr) next_->flush();
}

namespace {

// current starts out pointing into the record itself, so the record must stay where it was built;
// a copy would still point at the first one's handler.
struct ErrorHandlerState {
    RIO_ErrorHandler default_handler;
    RIO_ErrorHandler* current = &default_handler;
};

ErrorHandlerState& error_handlers() {
    static krv::LastingRecord<ErrorHandlerState> state;
    return state.get();
}

void write_error_lines(const char* text, int32_t length) {
    std::string line = "Fatal error *** ";
    // A null or empty text still writes the prefix alone, to both destinations.
    if (text != nullptr && length > 0) line.append(text, static_cast<std::size_t>(length));
    krv::write_to_destination({kStandardError, kEncodingLocal}, line);
    krv::write_to_destination({kCommandWindow, kEncodingLocal}, line);
}

}  // namespace

void RIO_ErrorHandler::fatal(const char* text, int32_t length) {
    // The lines go out before MNABRT is called, so that the message is already written when the
    // abort starts.
    write_error_lines(text, length);
    krv::MNABRT();
}

void RIO_ErrorHandler::warning(const char* text, int32_t length) { write_error_lines(text, length); }

RIO_ErrorHandler& RIO_ErrorHandler::current() { return *error_handlers().current; }

// The handler is borrowed, not owned: it must live until another takes its place. Null brings the
// default handler back, and passing the returned pointer in again restores the one before.
RIO_ErrorHandler* RIO_ErrorHandler::replace(RIO_ErrorHandler* handler) {
    ErrorHandlerState& state = error_handlers();
    RIO_ErrorHandler* previous = state.current;
    state.current = handler != nullptr ? handler : &state.default_handler;
    return previous;
}
