// The window back end on SDL2, which serves X11 and Wayland alike. The
// toolkit's rasters are copied into each window's surface as they stand:
// there is no drawing of our own beside the headless one.
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/kandor/alert_drawing.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/list_picks.h"
#include "platform/kandor/widget_drawing.h"
#include "platform/kandor/widgets.h"
#include "platform/kandor/window_backend/kept_input.h"
#include "platform/kandor/window_backend/pointing.h"
#include "platform/kandor/window_backend/sdl_keys.h"
#include "platform/kandor/window_backend/typing.h"
#include "platform/kandor/window_backend/window_present.h"
#include "platform/kandor/window_backend/window_backend.h"
#include "platform/kandor/window_backend/window_scale.h"
#include "platform/kandor/window_backend/x11_modifiers.h"

namespace kandor {
namespace {

// A toolkit window on the screen, and the pixels it shows now.
struct ShownWindow {
    SDL_Window* window = nullptr;
    std::string title;
    gdi::Raster shown;
    int32_t focus = 0;  // the field typing goes to; 0: not looked for yet
};

// The windows of the session, by toolkit window. Destroyed with the event
// source that holds it, which takes the windows off the display. SDL stays:
// the session ends in exit, and SDL's end would unload the libraries it
// loaded while the sanitizer still looks at what they hold.
class Screen {
public:
    Screen(std::function<void()> main_closed, int32_t scale) : main_closed_(std::move(main_closed)), scale_(scale) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() {
        for (auto& [token, shown] : windows_) SDL_DestroyWindow(shown.window);
    }

    // Each mapped window shown as the toolkit draws it now, the others gone.
    void show_mapped() {
        std::set<int32_t> mapped;
        for (const int32_t token : UI_get_children(0)) {
            if (UI_get_int(token, property::kMapped) == 0) continue;
            gdi::Raster raster = draw_window_as_shown(token);
            if (raster.width <= 0 || raster.height <= 0) continue;
            if (show(token, std::move(raster))) mapped.insert(token);
            // The module has shown its main form by the time the session
            // comes to the screen, before any other: the first window shown
            // is the session's main window.
            if (main_ == 0 && mapped.contains(token)) main_ = token;
        }
        bool keyboard_gone = false;
        std::erase_if(windows_, [&](auto& entry) {
            if (mapped.contains(entry.first)) return false;
            keyboard_gone = keyboard_gone || SDL_GetKeyboardFocus() == entry.second.window;
            SDL_DestroyWindow(entry.second.window);
            return true;
        });
        // Without a window manager the keyboard would go nowhere with the
        // window that had it.
        if (keyboard_gone) give_keyboard(main_window());
    }

    // The toolkit's events of one thing the user did; false once the
    // session ends. One at a time: what the user points at or types into is
    // found once the toolkit has handled all before it (a menu opened by the
    // click before), and the windows show what it made of them whenever the
    // user waits.
    bool take_events() {
        SDL_Event event;
        if (!kept_.take(event) && SDL_PollEvent(&event) == 0) {
            show_mapped();
            if (SDL_WaitEvent(&event) == 0) return false;
        }
        if (event.type == SDL_QUIT) return false;
        in_toolkit_pixels(event);
        if (event.type == SDL_WINDOWEVENT) window_event(event.window);
        if (event.type == SDL_TEXTINPUT) text_event(event.text);
        if (event.type == SDL_SYSWMEVENT) system_event(*event.syswm.msg);
        // SDL's own modifier state is that of the last event it took in,
        // which may be well after the one handled: the keys' events say
        // which were held at each, and X's own events say it better.
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && !x11_) {
            modifiers_ = toolkit_modifiers(event.key.keysym.mod);
        }
        if (event.type == SDL_KEYDOWN) key_event(event.key);
        if (event.type == SDL_MOUSEBUTTONDOWN) button_pressed(event.button);
        if (event.type == SDL_MOUSEBUTTONUP) button_released(event.button);
        if (event.type == SDL_MOUSEMOTION) pointer_moved(event.motion);
        if (event.type == SDL_MOUSEWHEEL) wheel_turned(event.wheel);
        return true;
    }

    // An alert in a window of its own until the user answers it: Enter
    // presses the first button, Escape and the close button cancel (or take
    // the only button), a click takes the button under it; an input alert
    // takes the typing. The other windows take nothing meanwhile but are
    // kept drawn. What the user did before the alert came up, and what is
    // typed blind on an alert that takes no text (a line and its Enter), is
    // kept for the window that had the keyboard, which has it again once the
    // alert is answered.
    int32_t answer_alert(const AlertRecord& alert, std::string* typed) {
        kept_.keep_queued();
        show_mapped();
        SDL_Window* before = SDL_GetKeyboardFocus();
        if (before == nullptr) before = main_window();
        const Uint32 before_id = before != nullptr ? SDL_GetWindowID(before) : 0;
        AlertPicture picture = draw_alert(alert, typed);
        ShownWindow shown;
        shown.window = SDL_CreateWindow(alert.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        picture.raster.width * scale_, picture.raster.height * scale_, 0);
        if (shown.window == nullptr) return kNoAnswer;
        const Uint32 id = SDL_GetWindowID(shown.window);
        SDL_RaiseWindow(shown.window);
        present(shown, picture.raster);
        std::optional<int32_t> answer;
        int32_t pressed = 0;  // the answer of the button pressed on, till released
        bool typing_on = false;  // a line typed blind on the alert, not yet ended
        SDL_Event event;
        while (!answer && SDL_WaitEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                // The session ends after the alert.
                SDL_PushEvent(&event);
                answer = kNoAnswer;
                break;
            }
            in_toolkit_pixels(event);
            if (event.type == SDL_SYSWMEVENT) system_event(*event.syswm.msg);
            if (event.type == SDL_WINDOWEVENT && event.window.windowID != id) {
                // Another window uncovered shows again what it showed.
                const auto other = window_of(event.window.windowID);
                if (other != windows_.end() && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    const gdi::Raster again = std::exchange(other->second.shown, gdi::Raster());
                    present(other->second, again);
                }
                continue;
            }
            bool redraw = false;
            switch (event.type) {
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) answer = alert_escape_answer(alert);
                    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
                    break;
                case SDL_TEXTINPUT:
                    if (event.text.windowID != id) break;
                    if (typed != nullptr) {
                        *typed += toolkit_text(event.text.text);
                        redraw = true;
                    } else if (before_id != 0) {
                        kept_.keep_for(event, before_id);
                        typing_on = true;
                    }
                    break;
                case SDL_KEYDOWN: {
                    if (event.key.windowID != id) break;
                    const SDL_Keycode key = event.key.keysym.sym;
                    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
                    if (typing_on && (enter || key == SDLK_BACKSPACE)) {
                        // The line typed blind goes on, and ends, where it was meant.
                        kept_.keep_for(event, before_id);
                        typing_on = !enter;
                    } else if (enter) {
                        answer = kFirstButton;
                    } else if (key == SDLK_ESCAPE) {
                        answer = alert_escape_answer(alert);
                    } else if (key == SDLK_BACKSPACE && typed != nullptr && !typed->empty()) {
                        typed->pop_back();
                        redraw = true;
                    }
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.windowID == id && event.button.button == SDL_BUTTON_LEFT) {
                        pressed = alert_button_at(picture, event.button.x, event.button.y);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.windowID == id && event.button.button == SDL_BUTTON_LEFT && pressed != 0 &&
                        alert_button_at(picture, event.button.x, event.button.y) == pressed) {
                        answer = pressed;
                    }
                    pressed = 0;
                    break;
                default: break;
            }
            if (redraw && !answer) {
                picture = draw_alert(alert, typed);
                shown.shown = gdi::Raster();
                present(shown, picture.raster);
            }
        }
        SDL_DestroyWindow(shown.window);
        give_keyboard(before);
        // A button held when the alert came up was let go on the alert: what
        // it was doing is called off.
        if (held_.widget != 0) {
            const Held held = std::exchange(held_, Held{});
            if (!held.menu && UI_widget_exists(held.widget) && UI_get_kind(held.widget) == WidgetKind::canvas) {
                kandor_queue_event(held.widget, kPointerCancelled, {});
            }
        }
        return answer.value_or(kNoAnswer);
    }

private:
    SDL_Window* main_window() const {
        const auto found = windows_.find(main_);
        return found != windows_.end() ? found->second.window : nullptr;
    }

    // The window takes the keyboard, and comes to the front as it does.
    static void give_keyboard(SDL_Window* window) {
        if (window == nullptr || SDL_GetKeyboardFocus() == window) return;
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
    }

    static int32_t alert_button_at(const AlertPicture& picture, int32_t x, int32_t y) {
        for (const AlertButton& button : picture.buttons) {
            if (x >= button.rect.x && y >= button.rect.y && x < button.rect.x + button.rect.width &&
                y < button.rect.y + button.rect.height) {
                return button.answer;
            }
        }
        return 0;
    }

    // The points and sizes of the user's events in the toolkit's pixels.
    void in_toolkit_pixels(SDL_Event& event) const {
        if (scale_ == 1) return;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                event.button.x /= scale_;
                event.button.y /= scale_;
                break;
            case SDL_MOUSEMOTION:
                event.motion.x /= scale_;
                event.motion.y /= scale_;
                break;
            case SDL_MOUSEWHEEL:
                event.wheel.mouseX /= scale_;
                event.wheel.mouseY /= scale_;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    event.window.data1 /= scale_;
                    event.window.data2 /= scale_;
                }
                break;
            default: break;
        }
    }

    bool show(int32_t token, gdi::Raster raster) {
        ShownWindow& shown = windows_[token];
        const std::string title = UI_get_char(token, property::kLabel);
        if (shown.window == nullptr) {
            shown.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                            raster.width * scale_, raster.height * scale_,
                                            user_resizable(token) ? SDL_WINDOW_RESIZABLE : 0);
            if (shown.window == nullptr) {
                windows_.erase(token);
                return false;
            }
            shown.title = title;
        } else {
            if (title != shown.title) {
                SDL_SetWindowTitle(shown.window, title.c_str());
                shown.title = title;
            }
            // The window is as large as the toolkit draws it: a size the
            // toolkit did not take goes back.
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(shown.window, &width, &height);
            if (raster.width * scale_ != width || raster.height * scale_ != height) {
                SDL_SetWindowSize(shown.window, raster.width * scale_, raster.height * scale_);
                shown.shown = gdi::Raster();
            }
        }
        // Only a window whose pixels changed is copied.
        if (raster != shown.shown) present(shown, std::move(raster));
        return true;
    }

    void present(ShownWindow& shown, gdi::Raster raster) const {
        if (present_pixels(shown.window, raster, scale_)) shown.shown = std::move(raster);
    }

    // The toolkit window of an SDL window, and what the screen keeps of it;
    // none for a window that closed, whose events are dropped.
    std::map<int32_t, ShownWindow>::iterator window_of(Uint32 id) {
        return std::find_if(windows_.begin(), windows_.end(),
                            [id](const auto& entry) { return SDL_GetWindowID(entry.second.window) == id; });
    }

    // The field that typing on the window goes to; 0 for none. A window
    // without a field of its own (a form of views, say) hands the typing on
    // to the command line of the main window.
    int32_t typing_field(Uint32 id) {
        const auto found = window_of(id);
        if (found == windows_.end()) return 0;
        const int32_t own = own_typing_field(found->first, found->second);
        if (own != 0 || found->first == main_) return own;
        const auto main = windows_.find(main_);
        return main != windows_.end() ? own_typing_field(main->first, main->second) : 0;
    }

    static int32_t own_typing_field(int32_t window, ShownWindow& shown) {
        if (!takes_typing(shown.focus)) shown.focus = first_typing_field(window);
        return shown.focus;
    }

    void text_event(const SDL_TextInputEvent& event) {
        const std::string text = toolkit_text(event.text);
        const int32_t field = typing_field(event.windowID);
        if (field != 0 && !text.empty()) kandor_queue_type_text(field, text);
    }

    void key_event(const SDL_KeyboardEvent& event) {
        if (const ClipboardKey clipboard = clipboard_key(event.keysym.sym, modifiers_);
            clipboard != ClipboardKey::none) {
            return clipboard_event(typing_field(event.windowID), clipboard);
        }
        const std::optional<int32_t> key = toolkit_key(event.keysym.sym);
        const int32_t field = key ? typing_field(event.windowID) : 0;
        if (field == 0) return;
        // The field edits its own text, as a toolkit's text field does; the
        // other keys are the field's to act on (Enter on the command
        // window's line runs it).
        if (*key == 8) {
            kandor_queue_backspace(field);
        } else {
            kandor_queue_key(field, *key, modifiers_);
        }
    }

    // The toolkit's fields have no selection: copy takes the field's whole
    // text, paste types the clipboard's text into it, only what the toolkit
    // holds of it (line ends too are left out).
    static void clipboard_event(int32_t field, ClipboardKey clipboard) {
        if (field == 0) return;
        if (clipboard == ClipboardKey::copy) {
            kandor_queue_copy_text(field, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
            return;
        }
        char* text = SDL_GetClipboardText();
        const std::string kept = toolkit_text(text == nullptr ? "" : text);
        SDL_free(text);
        if (!kept.empty()) kandor_queue_type_text(field, kept);
    }

    // On X each event of the keyboard or pointer comes first as X's own,
    // which records the modifiers held at that moment; SDL's events of it
    // follow.
    void system_event([[maybe_unused]] const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
        if (message.subsystem != SDL_SYSWM_X11) return;
        const XEvent& x = message.msg.x11.event;
        XInputState input{x.type, 0};
        if (x.type == KeyPress || x.type == KeyRelease) input.state = x.xkey.state;
        if (x.type == ButtonPress || x.type == ButtonRelease) input.state = x.xbutton.state;
        if (x.type == MotionNotify) input.state = x.xmotion.state;
        if (x.type == EnterNotify || x.type == LeaveNotify) input.state = x.xcrossing.state;
        if (const std::optional<int32_t> modifiers = x11_event_modifiers(input)) {
            x11_ = true;
            modifiers_ = *modifiers;
        }
#endif
    }

    static int32_t toolkit_button(Uint8 button) {
        switch (button) {
            case SDL_BUTTON_LEFT: return kLeftButton;
            case SDL_BUTTON_MIDDLE: return kMiddleButton;
            case SDL_BUTTON_RIGHT: return kRightButton;
            default: return 0;
        }
    }

    EventDetails pointer_details(const PointedWidget& pointed, int32_t button) const {
        EventDetails details;
        details.subtype = button;
        details.modifiers = modifiers_;
        details.x = pointed.x;
        details.y = pointed.y;
        return details;
    }

    // A canvas takes the pointer's own events; a button or toggle is worked
    // by a left click on it, and a field so clicked takes the typing.
    void button_pressed(const SDL_MouseButtonEvent& event) {
        const auto found = window_of(event.windowID);
        const int32_t button = toolkit_button(event.button);
        if (found == windows_.end()) return;
        // Without a window manager a click is the only way the keyboard
        // comes to a window.
        give_keyboard(found->second.window);
        if (button == 0 || held_.widget != 0) return;
        // Open menus and menu bars are drawn over the rest.
        if (const int32_t entry = button == kLeftButton ? menu_entry_at(found->first, event.x, event.y) : 0) {
            held_ = {found->first, entry, event.button, button, false, true, {}};
            return;
        }
        const PointedWidget pointed = widget_at(found->first, event.x, event.y);
        if (pointed.widget == 0) return;
        held_ = {found->first, pointed.widget, event.button, button, false, false, pointer_details(pointed, button)};
        if (UI_get_kind(pointed.widget) == WidgetKind::canvas) {
            kandor_queue_event(pointed.widget, kButtonPress, held_.last);
        } else if (button == kLeftButton && takes_typing(pointed.widget)) {
            found->second.focus = pointed.widget;
        } else if (button == kRightButton) {
            // The popup button calls up the widget's popup where it is pressed.
            kandor_queue_popup_press(pointed.widget, event.x, event.y);
        }
    }

    void button_released(const SDL_MouseButtonEvent& event) {
        if (held_.widget == 0 || event.button != held_.sdl_button) return;
        const Held held = std::exchange(held_, Held{});
        if (!UI_widget_exists(held.widget)) return;
        const auto found = window_of(event.windowID);
        if (found == windows_.end() || found->first != held.window) {
            // Let go elsewhere: a canvas's drag ends where it was last seen.
            if (!held.menu && UI_get_kind(held.widget) == WidgetKind::canvas) {
                kandor_queue_event(held.widget, held.moved ? kButtonRelease : kClickRelease, held.last);
            }
            return;
        }
        if (held.menu) {
            if (menu_entry_at(held.window, event.x, event.y) == held.widget) kandor_queue_menu_select(held.widget);
            return;
        }
        if (UI_get_kind(held.widget) == WidgetKind::canvas) {
            const PointedWidget pointed = point_in(held.window, held.widget, event.x, event.y);
            kandor_queue_event(held.widget, held.moved ? kButtonRelease : kClickRelease,
                               pointer_details(pointed, held.button));
            return;
        }
        // A click ends on the widget it began on, else it is taken back.
        const PointedWidget pointed = widget_at(held.window, event.x, event.y);
        if (held.button != kLeftButton || pointed.widget != held.widget) return;
        switch (UI_get_kind(held.widget)) {
            case WidgetKind::button:
            case WidgetKind::pixmap_button: kandor_queue_activate(held.widget); break;
            case WidgetKind::toggle: kandor_queue_toggle(held.widget); break;
            default:
                if (const Pick pick = pick_at(pointed); pick.widget != 0) kandor_queue_pick(pick.widget, pick.item);
                break;
        }
    }

    // With a button held on a canvas the canvas follows the pointer
    // wherever it goes; otherwise the canvas under it sees it pass.
    void pointer_moved(const SDL_MouseMotionEvent& event) {
        const auto found = window_of(event.windowID);
        if (found == windows_.end()) return;
        if (held_.widget != 0) {
            if (held_.window != found->first || !UI_widget_exists(held_.widget) ||
                UI_get_kind(held_.widget) != WidgetKind::canvas) {
                return;
            }
            held_.moved = true;
            const PointedWidget pointed = point_in(held_.window, held_.widget, event.x, event.y);
            held_.last = pointer_details(pointed, held_.button);
            kandor_queue_event(held_.widget, kPointerDrag, held_.last);
            return;
        }
        const PointedWidget pointed = widget_at(found->first, event.x, event.y);
        if (pointed.widget != 0 && UI_get_kind(pointed.widget) == WidgetKind::canvas) {
            kandor_queue_event(pointed.widget, kPointerMotion, pointer_details(pointed, 0));
        }
    }

    // A wheel step over a canvas: 37 turned away from the user, 38 towards;
    // over a TTY window a scroll.
    void wheel_turned(const SDL_MouseWheelEvent& event) {
        const auto found = window_of(event.windowID);
        int steps = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
        if (found == windows_.end() || steps == 0) return;
        // Where the pointer was at the step, not where it is now.
        const PointedWidget pointed = widget_at(found->first, event.mouseX, event.mouseY);
        if (pointed.widget == 0) return;
        // Over a TTY window the wheel scrolls through the lines it keeps.
        const WidgetKind kind = UI_get_kind(pointed.widget);
        if (kind != WidgetKind::canvas && kind != WidgetKind::tty) return;
        // A fast spin is a few steps at once, each zooming once.
        for (steps = std::clamp(steps, -kMostWheelSteps, kMostWheelSteps); steps != 0; steps -= steps > 0 ? 1 : -1) {
            if (kind == WidgetKind::tty) {
                kandor_queue_wheel(pointed.widget, steps < 0, pointed.x, pointed.y);
            } else {
                kandor_queue_event(pointed.widget, steps > 0 ? 37 : 38, pointer_details(pointed, 0));
            }
        }
    }

    void window_event(const SDL_WindowEvent& event) {
        const auto found = window_of(event.windowID);
        if (found == windows_.end()) return;
        if (event.event == SDL_WINDOWEVENT_EXPOSED) found->second.shown = gdi::Raster();
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized(found->first, found->second, event.data1, event.data2);
        if (event.event != SDL_WINDOWEVENT_CLOSE) return;
        // The module's forms keep their main form on the toolkit's close
        // event: the end of the session is the host's to make.
        if (found->first == main_ && main_closed_) {
            main_closed_();
        } else {
            kandor_queue_close(found->first);
        }
    }

    static bool user_resizable(int32_t token) {
        return UI_get_kind(token) == WidgetKind::main_window || UI_get_int(token, kResizable) != 0;
    }

    // A size the user gave a window is the toolkit's resize of it, within
    // the sides the toolkit takes; the window shows the toolkit's answer.
    static void resized(int32_t token, ShownWindow& shown, int32_t width, int32_t height) {
        shown.shown = gdi::Raster();
        const WidgetRect now = UI_get_rect(token);
        width = std::clamp(width, 1, kLargestWindowSide);
        height = std::clamp(height, 1, kLargestWindowSide);
        if (user_resizable(token) && (width != now.width || height != now.height)) kandor_queue_resize(token, width, height);
    }

    // The button held down since it was pressed on a widget of a window.
    struct Held {
        int32_t window = 0;
        int32_t widget = 0;
        Uint8 sdl_button = 0;
        int32_t button = 0;
        bool moved = false;
        bool menu = false;  // a menu entry, not a widget of the window's own
        EventDetails last;  // where the canvas saw the pointer last
    };
    static constexpr int kMostWheelSteps = 10;

    std::map<int32_t, ShownWindow> windows_;
    Held held_;
    KeptInput kept_;
    std::function<void()> main_closed_;
    int32_t main_ = 0;       // the toolkit window whose close ends the session
    int32_t modifiers_ = 0;  // the toolkit's modifier word of the keys held
    bool x11_ = false;       // whether X's own events give the modifiers
    int32_t scale_ = 1;      // screen pixels each way of a toolkit pixel
};

}  // namespace

bool window_backend_built() { return true; }

std::optional<std::string> kandor_open_display() {
    // The module handles its own signals; SDL's would turn them into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that brings a window to the front works what it hits too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // X holds the pointer for the window a button went down on till it
    // comes up. SDL's own capture on top of it holds the pointer for the
    // window that has the keyboard: a drag on a form's window while the
    // command window has the keyboard then went on in the command window's
    // pixels, lost to the form's view, its release too.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    std::string fault;
    if (!window_scale_setting(fault)) return fault;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string(SDL_GetError());
    // X's own events, for the modifiers held at each.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::nullopt;
}

void kandor_show_in_windows(std::function<void()> main_closed) {
    std::string fault;
    auto screen = std::make_shared<Screen>(std::move(main_closed), window_scale_setting(fault).value_or(1));
    kandor_set_event_source([screen] { return screen->take_events(); });
    kandor_set_alert_presenter(
        [screen](const AlertRecord& alert, std::string* typed) { return screen->answer_alert(alert, typed); });
}

}  // namespace kandor
