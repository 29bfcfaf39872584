/*
 * Reads a text script of user actions and plays it into the event queue. Reading takes each line
 * through split_line and read_event into a ScriptEvent, and the first fault ends it with that
 * line's number and a reason. Playing installs an event source that the wait loop asks when its
 * queue is empty, and each request plays one script event. Widgets are therefore looked up by name
 * only at their event's turn, in the interface that the earlier events have left behind.
 */
#include "platform/kandor/event_script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "platform/kandor/alerts.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/list_picks.h"
#include "platform/kandor/text_lines.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/toolkit_state.h"

namespace kandor {
namespace {

constexpr int32_t kMaxKeyCode = 0xFFFF;
constexpr int32_t kMaxWindowSide = kLargestWindowSide;
constexpr int32_t kMaxAdvance = 86'400'000;  // a day of the stand-in clock
constexpr std::size_t kMaxSnapshotName = 64;

// The quoted flag is kept because the same letters mean different things: an unquoted 1 answers an
// alert by number, a quoted one answers it with text, and a quoted verb, number, button or
// modifier is refused.
struct Word {
    std::string text;
    bool quoted = false;
};

// The line cut into words and quoted texts; a fault's reason otherwise.
std::variant<std::vector<Word>, std::string> split_line(std::string_view line) {
    // As an example, type !!main.name 'it''s' becomes three words, the last one quoted with the
    // text it's.
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        Word word;
        if (line[at] == '\'') {
            word.quoted = true;
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] == '\'') {
                    // Two quotes in a row inside a quoted text stand for one quote; a single one
                    // ends the text. A pair straight after a blank is therefore an empty quoted
                    // text, which is a word like any other.
                    if (at + 1 < line.size() && line[at + 1] == '\'') {
                        word.text.push_back('\'');
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                word.text.push_back(line[at++]);
            }
            if (!closed) return std::string("unclosed quote");
            // 'a'b is refused here, and a'b by the test inside the unquoted branch, so a forgotten
            // blank or quote is reported and not read as something else.
            if (at < line.size() && line[at] != ' ' && line[at] != '\t') return std::string("no blank after a quoted text");
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
                if (line[at] == '\'') return std::string("a quote inside a word");
                word.text.push_back(line[at++]);
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Accepts a plain decimal within low and high, both included. std::from_chars takes no plus sign
// or leading blank, and reports a value too large for 32 bits as an error.
std::optional<int32_t> number(const Word& word, int32_t low, int32_t high) {
    if (word.quoted) return std::nullopt;
    int32_t value = 0;
    const char* end = word.text.data() + word.text.size();
    const auto [last, error] = std::from_chars(word.text.data(), end, value);
    // The whole word has to be used up, so 12a is refused and not read as 12.
    if (error != std::errc() || last != end || value < low || value > high) return std::nullopt;
    return value;
}

// A toolkit name: "!!" and a form name, dotted names after it.
std::optional<std::string> widget_name(const Word& word) {
    const std::string& name = word.text;
    // The shortest name has three characters, since the two exclamation marks alone name nothing.
    // What follows them is not checked here; a name that fits no widget shows up when the event is
    // played.
    if (word.quoted || name.size() < 3 || name.size() > kMaxScriptName || !name.starts_with("!!")) return std::nullopt;
    return name;
}

bool snapshot_name(const Word& word) {
    const std::string& name = word.text;
    // With slashes also refused below, ../a and .hidden are out, while step-2.a passes.
    if (word.quoted || name.empty() || name.size() > kMaxSnapshotName || name.front() == '.' || name.front() == '-') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

struct Form {
    std::string_view verb;
    ScriptAction action;
    std::size_t words;  // after the verb, the modifiers of key left out
};


// Verbs are matched exactly, in small letters. The actions pointer_release, popup_item and
// canvas_pick have no row here because they share a verb with another form; form_of picks them by
// the number of values.
constexpr std::array<Form, 19> kForms{{
    {"activate", ScriptAction::activate, 1}, {"release", ScriptAction::release, 1},
    {"type", ScriptAction::type, 2},         {"set", ScriptAction::set, 2},
    {"key", ScriptAction::key, 2},           {"wheel", ScriptAction::wheel, 2},
    {"pick", ScriptAction::pick, 2},         {"close", ScriptAction::close, 1},
    {"resize", ScriptAction::resize, 3},     {"external", ScriptAction::external, 3},
    {"alert", ScriptAction::alert, 1},       {"snapshot", ScriptAction::snapshot, 1},
    {"advance", ScriptAction::advance, 1},   {"select", ScriptAction::select, 1},
    {"popup", ScriptAction::popup, 3},       {"toggle", ScriptAction::toggle, 1},
    {"press", ScriptAction::press, 4},       {"move", ScriptAction::move, 3},
    {"rest", ScriptAction::rest, 3},
}};

// The form a verb takes with that many values: release and popup have a
// pointer form beside their first one.
const Form* form_of(const std::vector<Word>& words) {
    // These are static because the function returns their addresses.
    static constexpr Form kPointerRelease{"release", ScriptAction::pointer_release, 3};
    static constexpr Form kPopupItem{"popup", ScriptAction::popup_item, 2};
    static constexpr Form kCanvasPick{"pick", ScriptAction::canvas_pick, 3};
    // The caller has to pass at least one word, since the first is read unconditionally.
    if (words[0].quoted) return nullptr;
    const std::size_t given = words.size() - 1;
    // The tests for shared verbs come before the table search, which would otherwise return the
    // table's form for that verb. Pick with two values chooses a list item, with three it clicks a
    // point on a canvas.
    if (words[0].text == "pick" && given == 3) return &kCanvasPick;
    // Four values are let through too, for the CLICK at the end; more than that is refused by the
    // count check in read_event.
    if (words[0].text == "release" && given >= 3) return &kPointerRelease;
    if (words[0].text == "popup" && given == 2) return &kPopupItem;
    const auto form = std::find_if(kForms.begin(), kForms.end(), [&](const Form& f) { return words[0].text == f.verb; });
    return form != kForms.end() ? &*form : nullptr;
}

// The values a form may take beyond its own: key and press their modifiers,
// a pointer release its CLICK.
std::size_t extra_words(ScriptAction action) {
    // Three, because there are three modifiers and each may be given once.
    switch (action) {
        case ScriptAction::key:
        case ScriptAction::press: return 3;
        case ScriptAction::pointer_release: return 1;
        default: return 0;
    }
}

// The modifier words from the first given on into the toolkit's modifier
// word; false for another word or one given twice.
bool read_modifiers(const std::vector<Word>& words, std::size_t first, int32_t& modifiers) {
    // The caller's word must start at 0, as bits already set would count as given. CTRL ALT yields
    // 131072 + 262144 = 393216, and a second CTRL finds its bit set and fails.
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::string& key = words[i].text;
        const int32_t modifier = key == "CTRL"    ? kControlModifier
                                 : key == "SHIFT" ? kShiftModifier
                                 : key == "ALT"   ? kAltModifier
                                                  : 0;
        if (modifier == 0 || words[i].quoted || (modifiers & modifier) != 0) return false;
        modifiers |= modifier;
    }
    return true;
}

// The result is the fault: an empty optional means the values were read into the event. It indexes
// words without looking at their number, so the count has to be checked before the call.
std::optional<std::string> read_pointer(const std::vector<Word>& words, ScriptEvent& event) {
    // Negative points and points beyond the canvas are accepted here; pointer_details clamps them
    // when the event is played.
    const auto x = number(words[2], -kMaxWindowSide, kMaxWindowSide);
    const auto y = number(words[3], -kMaxWindowSide, kMaxWindowSide);
    if (!x || !y) return std::string("a pointer's point is two whole numbers of pixels");
    event.first = *x;
    event.second = *y;
    if (event.action == ScriptAction::press) {
        const std::string& button = words[4].text;
        event.button = words[4].quoted       ? 0
                       : button == "LEFT"   ? kLeftButton
                       : button == "MIDDLE" ? kMiddleButton
                       : button == "RIGHT"  ? kRightButton
                                            : 0;
        if (event.button == 0) return std::string("a button is LEFT, MIDDLE or RIGHT");
        // Modifiers begin at index 5, after the verb, the widget, x, y and the button.
        if (!read_modifiers(words, 5, event.modifiers)) {
            return std::string("press modifiers are CTRL, SHIFT and ALT, each once");
        }
    }
    // Five words are the verb, the widget, x, y and CLICK; with four the event stays a release
    // without a click.
    if (event.action == ScriptAction::pointer_release && words.size() == 5) {
        if (words[4].quoted || words[4].text != "CLICK") return std::string("a release ends with CLICK or its point");
        event.click = true;
    }
    return std::nullopt;
}

// The event of a line's words, or the reason it is refused.
std::variant<ScriptEvent, std::string> read_event(const std::vector<Word>& words, bool snapshots) {
    const Form* form = form_of(words);
    if (form == nullptr) return "unknown event \"" + words[0].text.substr(0, kMaxScriptName) + "\"";
    const std::size_t given = words.size() - 1;
    // Everything below relies on this check before indexing into words. A key line, for instance,
    // takes 2 to 5 values: the widget, the code and up to three modifiers.
    const bool count_ok = given >= form->words && given <= form->words + extra_words(form->action);
    if (!count_ok) return std::string(form->verb) + " takes " + std::to_string(form->words) + " values";
    ScriptEvent event;
    event.action = form->action;
    // The alert, snapshot and advance forms name no widget, so they are finished before the widget
    // name is read.
    if (form->action == ScriptAction::alert) {
        if (words[1].quoted) {
            event.text = words[1].text;
            event.text_answer = true;
        } else if (const auto answer = number(words[1], 1, 12); answer && (*answer == 1 || *answer == 2 || *answer == 12)) {
            event.first = *answer;
        } else {
            return std::string("an alert answer is 1, 2, 12 or a quoted text");
        }
        return event;
    }
    if (form->action == ScriptAction::snapshot) {
        // Refused while reading, so the script fails before any of its events is played.
        if (!snapshots) return std::string("snapshot without a snapshot directory");
        if (!snapshot_name(words[1])) return std::string("a snapshot name is letters, digits, '-', '_' and '.'");
        // The widget field carries the snapshot's name for this action; play must not look it up
        // as a widget.
        event.widget = words[1].text;
        return event;
    }
    if (form->action == ScriptAction::advance) {
        const auto ms = number(words[1], 0, kMaxAdvance);
        if (!ms) return std::string("advance takes milliseconds from 0 to 86400000");
        event.first = *ms;
        return event;
    }
    const std::optional<std::string> name = widget_name(words[1]);
    if (!name) return "a widget name begins with !! and has at most " + std::to_string(kMaxScriptName) + " characters";
    event.widget = *name;
    switch (form->action) {
        case ScriptAction::type:
        case ScriptAction::set:
            if (!words[2].quoted) return std::string("the text is quoted");
            event.text = words[2].text;
            break;
        case ScriptAction::key: {
            const auto code = number(words[2], 0, kMaxKeyCode);
            if (!code) return std::string("a key code is 0 to 65535");
            event.first = *code;
            // A key's modifiers go into second, since first holds the code; a press keeps its own
            // in modifiers because both numbers hold its point.
            if (!read_modifiers(words, 3, event.second)) return std::string("key modifiers are CTRL, SHIFT and ALT, each once");
            break;
        }
        case ScriptAction::wheel:
            if (words[2].quoted || (words[2].text != "UP" && words[2].text != "DOWN")) {
                return std::string("a wheel turns UP or DOWN");
            }
            // 1 stands for DOWN, which play passes on as turning towards the user.
            event.first = words[2].text == "DOWN" ? 1 : 0;
            break;
        case ScriptAction::pick: {
            const auto item = number(words[2], 1, INT32_MAX);
            if (!item) return std::string("a pick names an item from 1");
            event.first = *item;
            break;
        }
        case ScriptAction::resize: {
            const auto width = number(words[2], 1, kMaxWindowSide);
            const auto height = number(words[3], 1, kMaxWindowSide);
            if (!width || !height) return std::string("a size is 1 to 16384 pixels each way");
            event.first = *width;
            event.second = *height;
            break;
        }
        case ScriptAction::popup: {
            const auto x = number(words[2], 0, kMaxWindowSide);
            const auto y = number(words[3], 0, kMaxWindowSide);
            if (!x || !y) return std::string("a popup's point is 0 to 16384 pixels each way");
            event.first = *x;
            event.second = *y;
            break;
        }
        case ScriptAction::press:
        case ScriptAction::move:
        case ScriptAction::pointer_release:
        case ScriptAction::rest:
        case ScriptAction::canvas_pick:
            if (auto fault = read_pointer(words, event)) return std::move(*fault);
            break;
        case ScriptAction::popup_item: {
            const auto item = number(words[2], 1, INT32_MAX);
            if (!item) return std::string("a popup's entry is numbered from 1");
            event.first = *item;
            break;
        }
        case ScriptAction::external: {
            const auto value = number(words[2], INT32_MIN, INT32_MAX);
            if (!value || !words[3].quoted) return std::string("external takes a number and a quoted text");
            event.first = *value;
            event.text = words[3].text;
            break;
        }
        // Activate, release, close, select and toggle need nothing beyond the widget's name.
        default: break;
    }
    return event;
}

// The first widget of that name in a shown window, depth first in creation
// order, else the first of that name: a restored interface rebuilds its
// windows beside the hidden ones it replaced, and a user can only reach
// what is shown.
int32_t widget_named(std::string_view name) {
    // Each waiting widget carries whether it and everything above it is shown, so a child of a
    // hidden window counts as hidden whatever its own state.
    struct Pending {
        int32_t widget;
        bool shown;
    };
    std::vector<Pending> pending;
    const auto push_children = [&pending](int32_t widget, bool shown) {
        const std::vector<int32_t> children = UI_get_children(widget);
        // The list is used as a stack, last in first out; pushing the children backwards makes the
        // first child come out first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const Widget* found = find_widget(*child);
            pending.push_back({*child, shown && (found == nullptr || found->mapped)});
        }
    };
    push_children(0, true);
    int32_t hidden = 0;
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        if (same_name(UI_get_name(next.widget), name)) {
            if (next.shown) return next.widget;
            // The first hidden match is only remembered. If a hidden window and a shown one both
            // hold the name, the hidden one may come up first, yet the search goes on and returns
            // the shown one; 0 means that no widget has the name.
            if (hidden == 0) hidden = next.widget;
        }
        push_children(next.widget, next.shown);
    }
    return hidden;
}

// The point clamped to the canvas, as the toolkit delivers it.
EventDetails pointer_details(int32_t widget, const ScriptEvent& event) {
    const WidgetRect area = UI_get_rect(widget);
    EventDetails details;
    // On a canvas 200 wide, 500 becomes 199 and -5 becomes 0. The inner max keeps the upper bound
    // from falling below 0 on an empty canvas, which std::clamp does not allow.
    details.x = std::clamp(event.first, 0, std::max(0, area.width - 1));
    details.y = std::clamp(event.second, 0, std::max(0, area.height - 1));
    details.subtype = event.button;
    details.modifiers = event.modifiers;
    return details;
}

// Entry n of the shown popup, separators not counted; 0 and the reason
// when there is none.
int32_t popup_entry(int32_t n, std::string& reason) {
    const int32_t popup = kandor_shown_popup();
    if (popup == 0) {
        reason = "no popup shown";
        return 0;
    }
    int32_t counted = 0;
    for (const int32_t entry : UI_get_children(popup)) {
        // The count rises only for entries that are not separators: with Cut, a separator and
        // Paste, entry 2 is Paste.
        if (UI_get_kind(entry) != WidgetKind::separator && ++counted == n) return entry;
    }
    reason = "the popup has " + std::to_string(counted) + " entries";
    return 0;
}

// held_button is the button a press of the script holds down (0 for none):
// as the toolkit delivers them, the drag and the release that follow carry it.
void play(const ScriptEvent& event, const std::string& directory, int32_t& held_button) {
    // Actions that need no widget by name return from this first switch; the others go on to the
    // lookup below it.
    switch (event.action) {
        case ScriptAction::alert:
            if (event.text_answer) {
                kandor_queue_alert_text(event.text);
            } else {
                kandor_queue_alert_answer(event.first);
            }
            return;
        case ScriptAction::snapshot:
            if (!kandor_write_snapshot(directory, event.widget)) {
                // A failure while playing is reported with its line, and the script goes on with
                // the next event.
                std::fprintf(stderr, "events line %d: snapshot %s not written\n", event.line, event.widget.c_str());
            }
            return;
        case ScriptAction::advance: kandor_advance_clock(event.first); return;
        case ScriptAction::popup_item: {
            std::string reason;
            if (const int32_t entry = popup_entry(event.first, reason); entry != 0) {
                kandor_queue_menu_select(entry);
            } else {
                std::fprintf(stderr, "events line %d: %s\n", event.line, reason.c_str());
            }
            return;
        }
        default: break;
    }
    // A name that finds nothing skips only this event.
    const int32_t widget = widget_named(event.widget);
    if (widget == 0) {
        std::fprintf(stderr, "events line %d: no widget %s\n", event.line, event.widget.c_str());
        return;
    }
    switch (event.action) {
        case ScriptAction::activate: kandor_queue_activate(widget); break;
        case ScriptAction::release: kandor_queue_release(widget); break;
        case ScriptAction::type: kandor_queue_type_text(widget, event.text); break;
        case ScriptAction::set: kandor_queue_set_text(widget, event.text); break;
        case ScriptAction::key: kandor_queue_key(widget, event.first, event.second); break;
        case ScriptAction::wheel: kandor_queue_wheel(widget, event.first == 1, 0, 0); break;
        case ScriptAction::pick: kandor_queue_pick(widget, event.first); break;
        case ScriptAction::close: kandor_queue_close(widget); break;
        case ScriptAction::resize: kandor_queue_resize(widget, event.first, event.second); break;
        case ScriptAction::external: kandor_queue_external(widget, event.text, event.first); break;
        case ScriptAction::select: kandor_queue_menu_select(widget); break;
        case ScriptAction::popup: kandor_queue_popup_press(widget, event.first, event.second); break;
        case ScriptAction::toggle: kandor_queue_toggle(widget); break;
        case ScriptAction::press:
            // Remembered across script lines, because a later move or release does not name its
            // button.
            held_button = event.button;
            kandor_queue_event(widget, kButtonPress, pointer_details(widget, event));
            break;
        case ScriptAction::move: {
            EventDetails details = pointer_details(widget, event);
            details.subtype = held_button;
            // The same move is a drag while a button is held and plain motion otherwise.
            kandor_queue_event(widget, held_button != 0 ? kPointerDrag : kPointerMotion, details);
            break;
        }
        case ScriptAction::pointer_release: {
            EventDetails details = pointer_details(widget, event);
            // Takes the held button and clears it in one step, so moves after the release are
            // motion again. A release without a press before it carries 0.
            details.subtype = std::exchange(held_button, 0);
            kandor_queue_event(widget, event.click ? kClickRelease : kButtonRelease, details);
            break;
        }
        case ScriptAction::rest: kandor_queue_event(widget, kPointerRests, pointer_details(widget, event)); break;
        // A whole click from one line: press, drag and click release at the same point with the
        // left button. The button held by a separate press is left as it was.
        case ScriptAction::canvas_pick: {
            EventDetails details = pointer_details(widget, event);
            details.subtype = kLeftButton;
            kandor_queue_event(widget, kButtonPress, details);
            kandor_queue_event(widget, kPointerDrag, details);
            kandor_queue_event(widget, kClickRelease, details);
            break;
        }
        default: break;
    }
}

}  // namespace

std::variant<EventScript, ScriptFault> read_event_script(std::string_view text, bool snapshots) {
    EventScript script;
    int32_t number = 0;
    while (!text.empty()) {
        const std::string_view line = take_line(text);
        // Skipped lines are counted too, so a reported number matches the line in the script's
        // text.
        ++number;
        if (line.size() > kMaxScriptLine) return ScriptFault{number, "a line has at most 4096 characters"};
        // Where char is signed, bytes from 128 up are negative; the test for 0 or more lets them
        // pass, so text beyond ASCII is accepted. A tab is allowed because it separates words.
        if (std::any_of(line.begin(), line.end(), [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == 127; })) {
            return ScriptFault{number, "a control character"};
        }
        if (skipped_line(line)) continue;
        auto words = split_line(line);
        if (auto* reason = std::get_if<std::string>(&words)) return ScriptFault{number, std::move(*reason)};
        auto event = read_event(std::get<std::vector<Word>>(words), snapshots);
        if (auto* reason = std::get_if<std::string>(&event)) return ScriptFault{number, std::move(*reason)};
        // Kept with the event so that messages during play can name the line it came from.
        std::get<ScriptEvent>(event).line = number;
        script.events.push_back(std::move(std::get<ScriptEvent>(event)));
    }
    return script;
}

std::string script_fault_text(const ScriptFault& fault) {
    return "events line " + std::to_string(fault.line) + ": " + fault.reason;
}

void kandor_play_event_script(EventScript script, std::string directory) {
    struct Played {
        EventScript script;
        std::size_t next = 0;
        int32_t held_button = 0;
    };
    // Shared and not held by value: the wait loop copies the event source before it calls it, and
    // each copy has to advance the same position and held button.
    auto played = std::make_shared<Played>(Played{std::move(script)});
    kandor_set_event_source([played, directory = std::move(directory)] {
        if (played->next >= played->script.events.size()) return false;
        // The position moves on before the event is played, so each event is played once.
        play(played->script.events[played->next++], directory, played->held_button);
        // True even when the event queued nothing, such as a snapshot or an unknown widget; the
        // loop then asks again and gets the next event.
        return true;
    });
}

}  // namespace kandor
