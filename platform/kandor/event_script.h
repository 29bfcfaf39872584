#pragma once
// Event scripts: a user's session written down, one event a line, played into
// the toolkit's queue as the loop asks for more. The lines:
//   activate W | release W | type W 'text' | set W 'text'
//   key W code [CTRL] [SHIFT] [ALT] | wheel W UP|DOWN
//   pick W n | pick W x y | close F | resize F w h | external W n 'text'
//   alert 1|2|12|'text' | snapshot NAME | advance ms | # a comment
//   select M (a menu's entry: a pulldown opened, an entry chosen)
//   popup W x y (the popup button at a point of W's window) | toggle W
//   press W x y LEFT|MIDDLE|RIGHT [CTRL] [SHIFT] [ALT] | move W x y
//   release W x y [CLICK] | rest W x y | popup W n
// pick W x y is a user's pick on a canvas: the left button pressed, held
// still and clicked free at that point.
// The pointer lines act on a canvas at a point of it (clamped to the canvas
// when played, as the toolkit delivers): a button pressed (22), the pointer
// moved (23 while a button of the script is down, 21 otherwise), released
// (24, or 25 with CLICK) or resting (39). The drag and the release carry the
// button the press holds down, as a real pointer's do. popup W n chooses entry n (from 1,
// separators not counted) of the popup shown when it is played.
// W and F are toolkit names ("!!VOSKSYS.VOSKCOM", in either case), looked up
// when their event is played, since the widget may come to exist only through earlier events.
// A quoted text doubles a quote it holds ('it''s'). A script is read whole
// before anything of it is played, so a malformed line stops it all.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kandor {

enum class ScriptAction {
    activate, release, type, set, key, wheel, pick, close, resize, external, alert, snapshot, advance, select,
    popup, toggle, press, move, pointer_release, rest, popup_item, canvas_pick,
};

struct ScriptEvent {
    int32_t line = 0;
    ScriptAction action = ScriptAction::activate;
    std::string widget;    // W or F; the snapshot's NAME
    std::string text;      // type, set, external, a text answer of alert
    int32_t first = 0;     // key code, wheel 1 towards the user, pick item, width, external value, answer, ms
    int32_t second = 0;    // key modifiers, height
    int32_t button = 0;    // press: the button's bit
    int32_t modifiers = 0; // press: the toolkit's modifier word
    bool click = false;    // release: a click's release
    bool text_answer = false;
};

struct EventScript {
    std::vector<ScriptEvent> events;
};

// Why a script was refused: its line (1 upwards) and the reason.
struct ScriptFault {
    int32_t line = 0;
    std::string reason;
};

// Limits of what a script may hold.
inline constexpr std::size_t kMaxScriptLine = 4096;
inline constexpr std::size_t kMaxScriptName = 256;

// Reads a whole script. A snapshot line is refused when snapshots is false
// (no directory to write them to).
std::variant<EventScript, ScriptFault> read_event_script(std::string_view text, bool snapshots);

// "events line N: <reason>".
std::string script_fault_text(const ScriptFault& fault);

// Makes the script the source of the toolkit's loop: whenever the queue runs
// dry the next line is played. Snapshots go to directory as NAME.dump (the
// widget dump) and NAME-<form>.png for each mapped window. A line whose widget
// does not exist when it is played is reported on the standard error
// ("events line N: no widget W") and skipped.
void kandor_play_event_script(EventScript script, std::string directory);

// Writes the snapshot NAME into directory; false when a file could not be written.
bool kandor_write_snapshot(std::string_view directory, std::string_view name);
// A further writer of snapshot files, given the path and NAME without an
// ending (the segment graphics library adds its views); an empty one for none.
void kandor_set_snapshot_writer(std::function<bool(const std::string& base)> writer);

}  // namespace kandor
