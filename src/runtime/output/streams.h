#pragma once
// Named streams: a stream manager holds a chain of filters behind its new-line
// filter and the output stream that ends it. The registry maps names to
// managers; the driver table holds the line drivers registered at run time.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/output/stream_classes.h"
#include "runtime/output/stream_filters.h"

class RIO_StreamManager : public std::enable_shared_from_this<RIO_StreamManager> {
public:
    RIO_StreamManager();
    ~RIO_StreamManager();
    RIO_StreamManager(const RIO_StreamManager&) = delete;
    RIO_StreamManager& operator=(const RIO_StreamManager&) = delete;

    // The line goes to the new-line filter and from there down the chain.
    void writeLine(std::string line);
    void writeLine(const char* bytes, int32_t length);
    void writeLine(std::span<const int32_t> words);  // one character per word
    void flush();

    // Links filter into the chain directly before member, which must be in it.
    void insertFilter(RIO_Stream* member, RIO_FilterStream* filter);
    // Flushes, then takes filter out of the chain (the output stream stays).
    // The filter is not destroyed: its maker owns it.
    void unlinkFilter(RIO_FilterStream* filter);

    RIO_Stream* head() const { return head_; }
    RIO_OutputStream* output() const { return output_.get(); }

    void addDestination(RIO_Destination destination) { output_->addDestination(destination); }
    bool removeDestination(int32_t code) { return output_->removeDestination(code); }
    bool removeDestination(RIO_Destination destination) { return output_->removeDestination(destination); }
    int32_t destinationCount() const { return output_->destinationCount(); }
    RIO_Destination destination(int32_t index) const { return output_->destination(index); }

private:
    std::unique_ptr<RIO_OutputStream> output_;
    RIO_Stream* head_;
    RIO_NLFilter new_lines_;
};

// The process-wide map from stream name to manager.
class RIO_StreamRegistry {
public:
    static RIO_StreamManager* find(std::string_view name);
    // The manager shared with holders that must notice when it is deleted.
    static std::shared_ptr<RIO_StreamManager> share(std::string_view name);
    // A new manager under the name unless it is present; answers the manager.
    static RIO_StreamManager* create(std::string_view name);
    // Deletes the named manager; answers whether it was present.
    static bool erase(std::string_view name);
    static bool exists(std::string_view name);
    static void removeDestinationEverywhere(int32_t code);
};

// Line drivers registered at run time; a driver's code is -4 - its index.
class RIO_DriverTable {
public:
    // Stores the driver (not owned) at the most recently freed index, else at
    // a new one; answers its code (the first driver gets -5).
    static int32_t registerDriver(RIO_GUIDriver* driver);
    // Frees the code's index and answers its driver (none for a code not registered).
    static RIO_GUIDriver* unregisterDriver(int32_t code);
    static bool registered(int32_t code);
    static RIO_GUIDriver* driver(int32_t code);
};

namespace krv {

// The conversion switches and the line drivers that destinations read.
struct OutputState {
    bool multibyte_conversion = false;
    bool code_page_conversion = false;
    RIO_GUIDriver* console_driver = nullptr;  // installed by the routing, owned there
    RIO_GUIDriver* request_window = nullptr;  // installed by the user interface
    RIO_GUIDriver* command_window = nullptr;
};
OutputState& output_state();

// File destinations: the destination is (token, encoding), code 0 when the
// open failed. Closing ("KEEP" or "DELETE") does nothing and answers false
// unless the code is above 0; otherwise the code becomes 0.
RIO_Destination open_file_destination(std::string_view file_name, std::string_view access,
                                      std::string_view record_format, int32_t encoding);
bool close_file_destination(RIO_Destination& destination, std::string_view disposition);

// Reports through the error handler's warning that a line was sent to a
// stream name that is not registered; answers false for the caller to pass on.
bool report_unknown_stream(std::string_view name);

// Destination changes on a stream named by its exact name; false when no
// stream has the name.
bool add_destination(std::string_view stream_name, RIO_Destination destination);
bool remove_destination(std::string_view stream_name, RIO_Destination destination);

// A text held one character per word as bytes (the low byte of each word).
std::string bytes_of_words(std::span<const int32_t> words);

}  // namespace krv
