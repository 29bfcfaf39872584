// The tracked list (its words: the trackers sorted by name; each tracker's
// string 1 the name and its words the registered forms) and its update
// element (word 1: -1 idle, else the forms of the current tracker still to
// visit; words 2 on: the trackers reported since the last pass).
#include <algorithm>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmtrack/tracking.h"

namespace krv {
namespace {

constexpr int32_t kPassWord = 1;
constexpr int32_t kFirstPending = 2;
constexpr int32_t kNameString = 1;
constexpr int32_t kIdle = -1;
constexpr std::string_view kUpdateName = "update element";

int32_t pending_count(int32_t update) { return std::max(0, HQLNIR(update) - 1); }

int32_t last_pending(int32_t update) { return HGETI1(update, HQLNIR(update)); }

// The tracker of the name (0 for none).
int32_t find_tracker(std::string_view name) {
    const int32_t list = forms_record().tracked_list;
    if (!HQEXST(list) || HQLNIR(list) == 0) return 0;
    bool found = false;
    int32_t index = 0;
    FZNSCH(list, name, kNameString, found, index);
    return found ? HGETI1(list, index) : 0;
}

// Drops pending trackers that no form is registered for any longer (they
// would end the pass with others still pending); the forms of the tracker
// that becomes current, 0 when none is left.
int32_t next_current(int32_t update) {
    while (pending_count(update) > 0) {
        const int32_t forms = HQLNIR(last_pending(update));
        if (forms > 0) return forms;
        HEXTIR(update, HQLNIR(update), -1);
    }
    return 0;
}

}  // namespace

void FZTKIN() {
    FormsRecord& record = forms_record();
    record.tracked_list = 0;
    record.tracking_update = 0;
    if (!FMXIST()) return;
    HCRTEL(FZMAIN(), 0, 0, record.tracked_list);
    HCRTEL(FZMAIN(), 1, 1, record.tracking_update);
    if (record.tracked_list == 0 || record.tracking_update == 0) return;
    HPUTI1(record.tracking_update, kPassWord, kIdle);
    HPUTS1(record.tracking_update, kNameString, kUpdateName, narrow<int32_t>(kUpdateName.size()));
    HINSEL(record.tracking_update, record.tracked_list, forms_tree::kLastChild);
}

void FZTKAD(std::string_view name, int32_t form) {
    const int32_t list = forms_record().tracked_list;
    name = trim_right(name);
    if (!HQEXST(list) || name.empty()) return;
    bool found = false;
    int32_t index = 0;
    if (HQLNIR(list) > 0) FZNSCH(list, name, kNameString, found, index);
    else index = 1;
    int32_t tracker = found ? HGETI1(list, index) : 0;
    if (!found) {
        HCRTEL(FZMAIN(), 0, 1, tracker);
        if (tracker == 0) return;
        HPUTS1(tracker, kNameString, name, narrow<int32_t>(name.size()));
        HINSEL(tracker, list, forms_tree::kLastChild);
        HADDI1(list, index, tracker);
    }
    if (forms_word_position(tracker, form, 1) == 0) HPUTI1(tracker, HQLNIR(tracker) + 1, form);
}

void FCHTKA(std::string_view name, int32_t length) {
    const int32_t update = forms_record().tracking_update;
    if (!HQEXST(update) || HGETI1(update, kPassWord) >= 0) return;
    name = trim_right(name.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(name.size())))));
    const int32_t tracker = find_tracker(name);
    if (tracker != 0 && forms_word_position(update, tracker, kFirstPending) == 0) {
        HPUTI1(update, HQLNIR(update) + 1, tracker);
    }
}

bool FQUTRK() {
    const int32_t update = forms_record().tracking_update;
    return HQEXST(update) && HGETI1(update, kPassWord) >= 0;
}

bool FZTKCB(int32_t& callback, std::string& name) {
    callback = 0;
    name.clear();
    const int32_t update = forms_record().tracking_update;
    if (!HQEXST(update)) return false;
    int32_t n = HGETI1(update, kPassWord);
    if (n < 0) {
        if (pending_count(update) == 0) return false;
        n = next_current(update);
    }
    while (true) {
        if (n <= 0 || pending_count(update) == 0) {
            HPUTI1(update, kPassWord, kIdle);
            return false;
        }
        const int32_t tracker = last_pending(update);
        // A form killed during the pass leaves its tracker shorter.
        n = std::min(n, HQLNIR(tracker));
        const int32_t form = n > 0 ? HGETI1(tracker, n) : 0;
        const std::string text = is_form_on_screen(form) ? forms_string(form, form_string::AUTO) : std::string();
        const bool found = trim_left(trim_right(text)).size() > 1;
        if (found) {
            const int32_t scratch = forms_record().callback_element;
            FSTCBK(scratch, form, text);
            callback = scratch;
            name = std::string(trim_right(forms_string(tracker, kNameString)));
        }
        if (--n <= 0) {
            HEXTIR(update, HQLNIR(update), -1);
            n = next_current(update);
        }
        HPUTI1(update, kPassWord, n);
        if (found) return true;
    }
}

void FZTKDL(int32_t form) {
    const int32_t list = forms_record().tracked_list;
    if (!HQEXST(list)) return;
    const int32_t count = HQLNIR(list);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t tracker = HGETI1(list, i);
        if (const int32_t p = forms_word_position(tracker, form, 1); p != 0) HEXTIR(tracker, p, -1);
    }
}

}  // namespace krv
