#pragma once
// Pipes. A named pipe, written "\\.\pipe\NAME" by the layers above, is a FIFO
// NAME in a directory of ours that only this user may use. Its creator waits
// for the other end on the first transfer, not at creation; the other end
// connects to a pipe that exists. Reading answers 0 at the end of the data,
// once the writer has closed its end. Writing to a pipe that no one reads any
// more fails with EPIPE (never with a signal).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// The directory holding the FIFOs of named pipes (created on first use).
std::optional<std::string> pipe_directory();

enum class PipeDirection { inbound, outbound };  // inbound: this end reads

class PipeEnd {
public:
    PipeEnd() = default;
    ~PipeEnd();
    PipeEnd(PipeEnd&& other) noexcept;
    PipeEnd& operator=(PipeEnd&& other) noexcept;
    PipeEnd(const PipeEnd&) = delete;
    PipeEnd& operator=(const PipeEnd&) = delete;

    // Creates the named pipe (EEXIST when it exists); the creator removes it on close.
    static std::optional<PipeEnd> create(std::string_view name, PipeDirection direction);
    // Connects to a named pipe that exists (ENOENT when it does not).
    static std::optional<PipeEnd> connect(std::string_view name, PipeDirection direction);

    // Transfers, first waiting for the other end to connect. read answers the
    // bytes read (0 at the end) or -1; write writes every byte or answers -1.
    std::int64_t read(void* bytes, std::size_t count);
    std::int64_t write(const void* bytes, std::size_t count);
    bool close();

    bool is_open() const { return state_ != State::closed; }
    // The descriptor, or invalid (-1) while the end is still waiting to connect.
    int handle() const { return fd_; }

private:
    enum class State { closed, waiting, connected };
    bool wait_for_peer();
    void release();

    int fd_ = -1;
    State state_ = State::closed;
    PipeDirection direction_ = PipeDirection::inbound;
    std::string path_;
    bool creator_ = false;
    int owner_pid_ = 0;  // a copy inherited by a forked child only closes its descriptor
};

// An anonymous pipe: two descriptors, not inherited by started programs.
struct AnonymousPipe {
    int read_end = -1;
    int write_end = -1;
};
std::optional<AnonymousPipe> create_anonymous_pipe();

}  // namespace os
