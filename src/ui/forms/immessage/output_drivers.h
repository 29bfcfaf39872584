#pragma once
// The drivers that carry the request stream and the command stream to their
// windows (or the command stream to the host), the two cells of the output
// layer that own them, the clearing of a channel's window and a line to the
// log channel.
// Implemented in output_drivers.cpp.
#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/output/routing.h"
#include "runtime/output/stream_classes.h"

// A driver writing each line into an output window (an alpha gadget); a
// window of 0 or less drops the lines.
class MUVO_GUIDriver : public RIO_GUIDriver {
public:
    explicit MUVO_GUIDriver(int32_t window) : window_(window) {}
    void write(const char* bytes, int32_t length) override;
    int32_t window() const { return window_; }

private:
    int32_t window_;
};

namespace krv {

// mf_set_alpha_driver's cells.
inline constexpr int32_t kCommandDriverCell = 1;
inline constexpr int32_t kRequestDriverCell = 2;
inline constexpr int32_t kHostCommandDriver = -1;

// Request driver := a window driver on "RQUEST"'s window, command driver :=
// one on "COMMANDS"'s; answers the previous command driver.
std::unique_ptr<RIO_GUIDriver> mf_install_request_drivers();
// 2: request driver on the window; 1: command driver on it; -1: command
// lines to the host. The replaced driver is destroyed.
void mf_set_alpha_driver(int32_t which, int32_t window);
std::unique_ptr<RIO_GUIDriver> mf_set_request_driver(std::unique_ptr<RIO_GUIDriver> driver);
std::unique_ptr<RIO_GUIDriver> mf_set_command_driver(std::unique_ptr<RIO_GUIDriver> driver);
RIO_GUIDriver* mf_request_driver();
RIO_GUIDriver* mf_command_driver();
// The window bound to a channel name, 0 for none.
int32_t mf_channel_window(std::string_view name);
// Empties the window of "RQUEST" or "COMMANDS"; any other name does nothing.
void mf_clear_channel_window(std::string_view name);
// One line to the channel "LOGCHANNEL", when it exists.
void mf_log_line(std::string_view text);

}  // namespace krv
