// The request and command drivers: each cell of the output layer owns the
// driver its stream writes through, and a replaced driver is destroyed.
#include "ui/forms/immessage/output_drivers.h"

#include <string_view>
#include <utility>

#include "runtime/output/io_channel.h"
#include "runtime/output/streams.h"
#include "ui/gadgets/fmalpha/alpha_window.h"

namespace krv {
namespace {

// The drivers the output layer's cells point at (a shared record).
struct DriverCells {
    std::unique_ptr<RIO_GUIDriver> request;
    std::unique_ptr<RIO_GUIDriver> command;
};

DriverCells& driver_cells() {
    static DriverCells cells;
    return cells;
}

std::unique_ptr<RIO_GUIDriver> replace(std::unique_ptr<RIO_GUIDriver>& cell, RIO_GUIDriver*& used,
                                       std::unique_ptr<RIO_GUIDriver> driver) {
    used = driver.get();
    return std::exchange(cell, std::move(driver));
}

int32_t window_of(const RIO_GUIDriver* driver) {
    const auto* window_driver = dynamic_cast<const MUVO_GUIDriver*>(driver);
    return window_driver == nullptr ? 0 : window_driver->window();
}

}  // namespace

std::unique_ptr<RIO_GUIDriver> mf_install_request_drivers() {
    mf_set_request_driver(std::make_unique<MUVO_GUIDriver>(FQUCHN(kRequestChannel)));
    return mf_set_command_driver(std::make_unique<MUVO_GUIDriver>(FQUCHN(kCommandChannel)));
}

void mf_set_alpha_driver(int32_t which, int32_t window) {
    switch (which) {
        case kRequestDriverCell: mf_set_request_driver(std::make_unique<MUVO_GUIDriver>(window)); break;
        case kCommandDriverCell: mf_set_command_driver(std::make_unique<MUVO_GUIDriver>(window)); break;
        case kHostCommandDriver: mf_set_command_driver(std::make_unique<MUVO_WireDriver>()); break;
        default: break;
    }
}

std::unique_ptr<RIO_GUIDriver> mf_set_request_driver(std::unique_ptr<RIO_GUIDriver> driver) {
    return replace(driver_cells().request, output_state().request_window, std::move(driver));
}

std::unique_ptr<RIO_GUIDriver> mf_set_command_driver(std::unique_ptr<RIO_GUIDriver> driver) {
    return replace(driver_cells().command, output_state().command_window, std::move(driver));
}

RIO_GUIDriver* mf_request_driver() { return driver_cells().request.get(); }

RIO_GUIDriver* mf_command_driver() { return driver_cells().command.get(); }

int32_t mf_channel_window(std::string_view name) { return FQUCHN(name); }

void mf_clear_channel_window(std::string_view name) {
    const RIO_GUIDriver* driver = nullptr;
    if (name == kRequestChannel) driver = mf_request_driver();
    if (name == kCommandChannel) driver = mf_command_driver();
    if (const int32_t window = window_of(driver); window > 0) VACLEA(window);
}

void mf_log_line(std::string_view text) {
    IO_Channel channel(std::string("LOGCHANNEL"));
    if (!channel.valid()) return;
    channel.Append(std::string(text));
    channel.Flush();
}

}  // namespace krv

void MUVO_GUIDriver::write(const char* bytes, int32_t length) {
    if (window_ <= 0) return;
    krv::FZALWR(window_, bytes != nullptr && length > 0 ? std::string_view(bytes, static_cast<std::size_t>(length))
                                                       : std::string_view());
}
