// Restoring the forms. The file comes from outside, so nothing it holds is
// trusted before it is read whole: the header is read into a temporary area
// and checked, the forms dump is read into a fresh area, and only when that
// area has the running area's layout (its roots and the header's handles
// where this program keeps them) are the running forms killed and the fresh
// elements moved under the forms area's number. Any refusal leaves the
// running forms as they were.
#include <array>
#include <vector>

#include "module/sp/command_synonyms.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/immessage/output_drivers.h"
#include "ui/gadgets/fmsave/save_file_state.h"
#include "ui/gadgets/forms_save_file.h"

namespace krv {
namespace {

constexpr int32_t kAreaBits = 127;
constexpr int32_t kSlotShift = 7;

// The header's first slot: the first element a fresh area hands out.
constexpr int32_t kHeaderSlot = 1;

// A temporary tree area with the reader's error routine; 0 when none could be made.
int32_t reading_area(bool tagged) {
    int32_t area = 0;
    HCRTAR("TREE", area);
    if (area == 0) return 0;
    if (tagged) HTAGAR(area, kSaveFileReadAreaTag);
    HPLGER(area, &VURER2);
    return area;
}

// The dump on the token read into the area; false when the area's error
// routine reported a failure.
bool read_dump(int32_t area, int32_t token) {
    save_file_transfer().ok = true;
    HRTVAR(area, token);
    return save_file_transfer().ok;
}

// The element of the fresh area that stands where the handle points in
// the forms area; 0 when the handle names another area or no element there.
int32_t counterpart(int32_t handle, int32_t main_area, int32_t fresh_area) {
    if (handle == 0 || (handle & kAreaBits) != main_area) return 0;
    const int32_t element = fresh_area + (handle & ~kAreaBits);
    return HQEXST(element) ? element : 0;
}

// The handles the header restores, with the kind each must name.
struct SavedHandle {
    int32_t word;
    int32_t kind;
};
constexpr std::array<SavedHandle, 7> kSavedHandles{{
    {save_header_word::MAIN_FORM, forms_kind::FORM},
    {save_header_word::REQUEST_WINDOW, forms_kind::ALPHA},
    {save_header_word::COMMAND_WINDOW, forms_kind::ALPHA},
    {save_header_word::APPLICATION_WINDOW, forms_kind::APPWIN},
    {save_header_word::CALLBACK_ELEMENT, forms_kind::CALLBACK},
    {save_header_word::EVENT_PACKET, forms_kind::EVENTPACKET},
    {save_header_word::BOTH_WINDOW, forms_kind::ALPHA},
}};

// Every handle of the header belongs to the running forms area: handles
// stored in the dump are valid only under the number that wrote them.
bool handles_name_forms_area(int32_t header, int32_t main_area) {
    for (const SavedHandle& saved : kSavedHandles) {
        const int32_t handle = HGETI1(header, saved.word);
        if (handle != 0 && (handle & kAreaBits) != main_area) return false;
    }
    return true;
}

// The synonym table below the header, at most the saved room.
bool synonyms_fit(int32_t header) {
    int32_t member = 0;
    return !HQTREE(header, forms_tree::kFirstChild, member) || HQLNIR(member) <= kSavedSynonymWords;
}

// The fresh area has the running area's layout: each root of the forms
// record and each handle of the header names an element of the same kind
// in it as the running forms layer expects there.
bool same_layout(int32_t header, int32_t main_area, int32_t fresh_area) {
    const FormsRecord& record = forms_record();
    for (const int32_t root : {record.forms_root, record.context_stack, record.selectors_root, record.updates_root,
                               record.shown_forms, record.tracked_list, record.tracking_update, record.prompt_form,
                               record.alert_form, record.view_popup}) {
        if (root == 0 || (root & kAreaBits) != main_area || !HQEXST(root)) continue;
        const int32_t there = counterpart(root, main_area, fresh_area);
        if (there == 0 || HQTYPE(there) != HQTYPE(root)) return false;
    }
    for (const SavedHandle& saved : kSavedHandles) {
        const int32_t handle = HGETI1(header, saved.word);
        if (handle == 0) continue;
        const int32_t there = counterpart(handle, main_area, fresh_area);
        if (there == 0 || HQTYPE(there) != saved.kind) return false;
    }
    return true;
}

// The application window's widgets, which outlive a restore that keeps the window.
struct KeptWindow {
    int32_t element = 0;
    std::array<int32_t, 4> words{};  // its words 6, 7, 9 and 8
};
constexpr std::array<int32_t, 4> kKeptWindowWords{appwin_word::MAIN_WINDOW, appwin_word::STATUS_BAR,
                                                  appwin_word::MENU_BAR, appwin_word::DIALOG_BAR};

KeptWindow keep_application_window() {
    KeptWindow kept;
    kept.element = forms_record().application_window;
    if (kept.element == 0 || !HQEXST(kept.element)) {
        kept.element = 0;
        return kept;
    }
    FZHMFM();
    for (std::size_t i = 0; i < kKeptWindowWords.size(); ++i) {
        kept.words[i] = forms_word(kept.element, kKeptWindowWords[i]);
    }
    return kept;
}

void take_over_globals(int32_t header) {
    FormsRecord& record = forms_record();
    record.main_form = HGETI1(header, save_header_word::MAIN_FORM);
    record.request_window = HGETI1(header, save_header_word::REQUEST_WINDOW);
    record.command_window = HGETI1(header, save_header_word::COMMAND_WINDOW);
    record.application_window = HGETI1(header, save_header_word::APPLICATION_WINDOW);
    record.callback_element = HGETI1(header, save_header_word::CALLBACK_ELEMENT);
    record.alert_object = HGETI1(header, save_header_word::ALERT_OBJECT);
    record.system_object = HGETI1(header, save_header_word::SYSTEM_OBJECT);
    record.event_packet = HGETI1(header, save_header_word::EVENT_PACKET);
    record.both_window = HGETI1(header, save_header_word::BOTH_WINDOW);
    FSSDCP(HGETI1(header, save_header_word::DOCUMENT_MODE));
    record.open_frames = 0;
}

void restore_synonyms(int32_t header) {
    int32_t member = 0;
    if (!HQTREE(header, forms_tree::kFirstChild, member)) return;
    const int32_t count = HQLNIR(member);
    if (count <= 0) return;
    std::vector<int32_t> words(static_cast<std::size_t>(count));
    HGETIA(member, 1, words, count);
    int32_t status = 0;
    SYNRST(words, count, status);
}

// The windows of the output channels and the application window as the
// restored forms name them.
bool reattach_windows(const KeptWindow& kept) {
    const FormsRecord& record = forms_record();
    mf_set_alpha_driver(kRequestDriverCell, record.request_window);
    mf_set_alpha_driver(kCommandDriverCell, record.command_window);
    const int32_t window = record.application_window;
    if (window == 0) {
        if (kept.words[0] != 0) kandor::UIDEST(kept.words[0]);
        return false;
    }
    for (std::size_t i = 0; i < kKeptWindowWords.size(); ++i) HPUTI1(window, kKeptWindowWords[i], kept.words[i]);
    return kept.element == 0;
}

// Reads and checks both dumps; the fresh area holding the forms, or the
// status that refuses them.
int32_t read_and_check(int32_t token, int32_t header_area, int32_t& fresh_area) {
    if (!read_dump(header_area, token)) return save_file_status::NOT_READ;
    int32_t header = 0;
    if (!HSCNAR(header_area, header) || header != header_area + (kHeaderSlot << kSlotShift)) {
        return save_file_status::INVALID;
    }
    int32_t status = 0;
    VURSHD(header, status);
    if (status != save_file_status::RESTORED) return status;
    const int32_t main_area = forms_record().main_area;
    if (main_area == 0 || !handles_name_forms_area(header, main_area) || !synonyms_fit(header)) {
        return save_file_status::INVALID;
    }
    fresh_area = reading_area(false);
    if (fresh_area == 0 || !read_dump(fresh_area, token)) return save_file_status::NOT_READ;
    if (!same_layout(header, main_area, fresh_area)) {
        save_file_record("area ids mismatch, panic!!");
        return save_file_status::MISMATCH;
    }
    return save_file_status::RESTORED;
}

}  // namespace

void FRTBIN(int32_t token, bool& build_window, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmsave/FRTBIN");
    build_window = false;
    status = save_file_status::NOT_READ;
    const int32_t header_area = reading_area(true);
    if (header_area == 0) return;
    int32_t fresh_area = 0;
    status = read_and_check(token, header_area, fresh_area);
    if (status == save_file_status::RESTORED) {
        int32_t header = 0;
        HSCNAR(header_area, header);
        const KeptWindow kept = keep_application_window();
        FZKILL(true);
        const int32_t main_area = forms_record().main_area;
        kestro_swap_contents(main_area, fresh_area);
        take_over_globals(header);
        restore_synonyms(header);
        build_window = reattach_windows(kept);
    }
    if (fresh_area != 0) HDLTAR(fresh_area);
    HDLTAR(header_area);
}

}  // namespace krv
