#pragma once
// The stream classes: a stream is a chain of filters ending in an output
// stream, which writes each line to its destinations. Destinations are pairs
// (code, encoding): -1 standard output, -2 standard error, -3 the request
// window, -4 the command window, -5 and below a registered driver, 1 and above
// a file token; encoding 0 local, 1 EUC, 2 UTF-8.
// Implemented in destination_writer.cpp, output_stream.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct RIO_Destination {
    int32_t code = 0;
    int32_t encoding = 0;

    friend bool operator==(const RIO_Destination&, const RIO_Destination&) = default;
};

// Destination codes with a meaning of their own.
inline constexpr int32_t kDestinationNone = 0;
inline constexpr int32_t kStandardOutput = -1;
inline constexpr int32_t kStandardError = -2;
inline constexpr int32_t kRequestWindow = -3;
inline constexpr int32_t kCommandWindow = -4;

// Encodings of a destination.
inline constexpr int32_t kEncodingLocal = 0;
inline constexpr int32_t kEncodingEuc = 1;
inline constexpr int32_t kEncodingUtf8 = 2;

class RIO_Stream {
public:
    RIO_Stream() = default;
    RIO_Stream(const RIO_Stream&) = delete;
    RIO_Stream& operator=(const RIO_Stream&) = delete;
    virtual ~RIO_Stream() = default;

    virtual void addDestination(int32_t code) = 0;
    virtual void addDestination(RIO_Destination destination) = 0;
    virtual bool removeDestination(int32_t code) = 0;
    virtual bool removeDestination(RIO_Destination destination) = 0;
    virtual void writeLine(std::string line) = 0;
    virtual void flush() {}
};

// The end of every chain: writes each line to its destinations in list order.
class RIO_OutputStream : public RIO_Stream {
public:
    void addDestination(int32_t code) override;
    // An equal destination (same code) is removed first, so a code occurs once.
    void addDestination(RIO_Destination destination) override;
    bool removeDestination(int32_t code) override;
    bool removeDestination(RIO_Destination destination) override;  // compares codes only
    void writeLine(std::string line) override;

    int32_t destinationCount() const { return static_cast<int32_t>(destinations_.size()); }
    // A copy of the destination at index (0 first); (0, 0) outside the list.
    RIO_Destination destination(int32_t index) const;

private:
    std::vector<RIO_Destination> destinations_;
};

// A member of a chain that passes what it is given to the next member.
class RIO_FilterStream : public RIO_Stream {
public:
    explicit RIO_FilterStream(RIO_Stream* next = nullptr) : next_(next) {}

    void addDestination(int32_t code) override;
    void addDestination(RIO_Destination destination) override;
    bool removeDestination(int32_t code) override;
    bool removeDestination(RIO_Destination destination) override;
    void writeLine(std::string line) override;
    void flush() override;

    RIO_Stream* next() const { return next_; }
    void setNext(RIO_Stream* next) { next_ = next; }

protected:
    void passOn(std::string line) {
        if (next_ != nullptr) next_->writeLine(std::move(line));
    }

private:
    RIO_Stream* next_;  // not owned
};

// A line driver: the windows of the user interface, the console, or a driver
// registered at run time.
class RIO_GUIDriver {
public:
    RIO_GUIDriver() = default;
    RIO_GUIDriver(const RIO_GUIDriver&) = delete;
    RIO_GUIDriver& operator=(const RIO_GUIDriver&) = delete;
    virtual ~RIO_GUIDriver() = default;
    virtual void write(const char* bytes, int32_t length) = 0;
};

// What the stream layer does with its own failures. The default handler writes
// "Fatal error *** " and the text to standard error and the command window;
// fatal then ends the run.
class RIO_ErrorHandler {
public:
    RIO_ErrorHandler() = default;
    RIO_ErrorHandler(const RIO_ErrorHandler&) = delete;
    RIO_ErrorHandler& operator=(const RIO_ErrorHandler&) = delete;
    virtual ~RIO_ErrorHandler() = default;
    virtual void fatal(const char* text, int32_t length);
    virtual void warning(const char* text, int32_t length);

    // The current handler (never none).
    static RIO_ErrorHandler& current();
    // Installs handler (none restores the default) and answers the previous one.
    static RIO_ErrorHandler* replace(RIO_ErrorHandler* handler);
};

namespace krv {

// Writes one line to one destination: the same for every caller.
void write_to_destination(RIO_Destination destination, std::string_view line);

}  // namespace krv
