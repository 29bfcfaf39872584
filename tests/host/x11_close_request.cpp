// Compiled alone: the X headers define names (None, Status, Bool) that other
// test files use.
#include "x11_close_request.h"

#if KRV_X11_CLIENT
#include <X11/Xlib.h>
#endif

#include <cstdlib>

namespace krv::testing {

bool ask_window_to_close([[maybe_unused]] const std::string& display, [[maybe_unused]] const std::string& window) {
#if KRV_X11_CLIENT
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    XEvent request{};
    request.xclient.type = ClientMessage;
    // The id is read as decimal digits; text without digits gives 0.
    request.xclient.window = static_cast<Window>(std::strtoul(window.c_str(), nullptr, 10));
    request.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    // With format 32 Xlib takes the data as longs, whatever their width.
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the event to the client that created the window.
    const bool sent = XSendEvent(connection, request.xclient.window, False, NoEventMask, &request) != 0;
    // Waits until the server has handled the request, so that closing the connection cannot
    // overtake it.
    XSync(connection, False);
    XCloseDisplay(connection);
    return sent;
#else
    return false;
#endif
}

}  // namespace krv::testing
