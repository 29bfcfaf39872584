#pragma once
// The forms layer's shared state: the kinds carried in the type word of every
// forms element, and the one forms record that every forms routine reads (the
// store's areas, its five roots, the forms-wide words). The record holds its
// values after initialisation until the forms initialisation fills it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// Kinds of forms elements (the type word).
namespace forms_kind {
enum : int32_t {
    FORM = 1, G2D, G3D, FRAME, ALPHA, BUTTON, TEXT, TOGGLE, PARAGRAPH, LIST, RGROUP, SELECTOR,
    TEXTPANE, BAR, RADIO, GM3D,
    SLIDER = 33,
    POPUPBASE = 47, MENUFIELD, CYCLEITEM,
    POPITEM = 52, MENU, POPUP, CONTAINER, USER, CALLBACK, AUTOSELECTORS, FORMUPDATES, FORMSTACK,
    VIEWLIST, FORMLIST, INMODE, DICTIONARY, APPWIN, EVENTPACKET, HEADINGS,
};
}

// The kind-name table: 100 names of 20 characters.
inline constexpr int32_t kFormsKindCount = 100;
inline constexpr std::size_t kFormsKindNameLength = 20;
// The name of kinds 1 to 100, blank-padded to 20 characters; "unknown"
// (padded) for any other value.
std::string_view forms_kind_name(int32_t kind);

// States of the forms record.
inline constexpr int32_t kDefinitionIdle = 450;
inline constexpr int32_t kDefinitionShowPending = 451;
inline constexpr int32_t kDefinitionOpen = 452;
inline constexpr int32_t kNoBlockingForm = 549;
inline constexpr int32_t kBlockingFormShown = 550;
inline constexpr int32_t kBlockingFormWaiting = 551;

// The value the once-only guard of the forms initialisation holds until it runs.
inline constexpr int32_t kFormsGuardArmed = 230'488;

inline constexpr int32_t kInformationTextCount = 7;
inline constexpr std::size_t kInformationTextLength = 256;

// The show request recorded by the check and completed by the show.
struct PendingShow {
    int32_t form = 0;
    int32_t parent = 0;
    int32_t mode = 0;
    int32_t gadget = 0;
};

struct FormsRecord {
    int32_t guard = kFormsGuardArmed;
    int32_t main_area = 0;
    int32_t scratch_area = 0;
    // The five roots.
    int32_t forms_root = 0;       // FORMLIST: every form, and their handles sorted by name
    int32_t context_stack = 0;    // FORMSTACK: the bead stack "current forms"
    int32_t selectors_root = 0;   // AUTOSELECTORS
    int32_t updates_root = 0;     // FORMUPDATES
    int32_t shown_forms = 0;      // VIEWLIST: slot i holds a form on screen or 0
    int32_t tracked_list = 0;
    int32_t tracking_update = 0;
    int32_t callback_element = 0;
    int32_t event_packet = 0;
    int32_t open_frames = 0;  // the frames open for their contents, outermost first
    int32_t main_form = 0;
    int32_t prompt_form = 0;
    int32_t alert_form = 0;
    int32_t application_window = 0;
    int32_t request_window = 0;
    int32_t command_window = 0;
    int32_t both_window = 0;
    bool alpha_channels_ready = false;  // the windows above may be bound to their channels
    int32_t view_popup = 0;
    int32_t picture = 0;
    int32_t alert_object = 0;
    int32_t system_object = 0;
    int32_t definition_state = kDefinitionIdle;
    int32_t blocking_state = kNoBlockingForm;
    PendingShow pending_show{};
    bool deferred_update = false;
    int32_t greying_state = -1;
    int32_t bell = -1;
    int32_t prompt_state = -1;
    bool cancel_state = false;  // the last choose or alert form was cancelled
    std::array<std::string, kInformationTextCount> information{};
};

FormsRecord& forms_record();

// The information texts as initialisation leaves them: all "unset", text 3
// the forms release and text 4 its build.
void reset_information_texts(FormsRecord& record);

}  // namespace krv
