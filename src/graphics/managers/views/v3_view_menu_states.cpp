// The view commands under their codes, the four-letter tags that bind menu
// fields to them, and the toggles and sensitivity of the bound fields that
// follow the current view.
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_commands.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fmmenu/menu_fields.h"

namespace krv {
namespace {

// The forms layer's logical values.
constexpr int32_t kLogicalTrue = -1;
constexpr int32_t kLogicalFalse = 0;
// FSTMFT and FSTMFA are given -1 for true, so a C++ bool, which converts to 1, must pass through
// here first.
constexpr int32_t logical(bool value) { return value ? kLogicalTrue : kLogicalFalse; }

// Used both for the background commands and for reading the view's background back in show_state,
// so the two toggles match what the commands set.
constexpr int32_t kBlackBackground = 15;
constexpr int32_t kWhiteBackground = 10;

// The state codes a bound field follows.
namespace state_code {
// The values of two runs matter. RESTORE_1 to RESTORE_4 turn into slots 1 to 4, and ZOOM_RECT to
// WALK turn into mouse modes 0 to 4, both by subtraction in show_state, so neither run may be
// reordered or broken up.
enum StateCode : int32_t {
    RESTORE_1 = 10,
    RESTORE_4 = 13,
    ZOOM_RECT = 28,
    ZOOM = 29,
    PAN = 30,
    ROTATE = 31,
    WALK = 32,
    EYE_MODE = 35,
    SHADED = 36,
    BORDERS = 37,
    PERSPECTIVE = 38,
    BLACK = 39,
    WHITE = 40,
    TOOLTIPS = 41,
    ANIMATED = 42,
    QUALITY = 43,
    NONE = 0,
};
}

// One row ties a menu tag to the command it runs and to the state its field displays; NONE marks a
// field that is never refreshed.
struct TagBinding {
    std::string_view tag;
    int32_t code;
    int32_t state;
};

// The table serves two purposes: the registry creates a command for each code in it, and
// binding_of searches it by tag. A code needs a row even without a tag, or it gets no command. The
// NOTHING row must stay last, because it is the fallback for unknown tags.
constexpr std::array<TagBinding, 55> kTags{{
    {"ZOOR", view_command::ZOOM_RECT, state_code::ZOOM_RECT},
    {"ZOOM", view_command::ZOOM, state_code::ZOOM},
    {"PANN", view_command::PAN, state_code::PAN},
    {"ROTE", view_command::ROTATE, state_code::ROTATE},
    {"WALK", view_command::WALK, state_code::WALK},
    {"ZDRW", view_command::ZOOM_DRAWLIST, state_code::NONE},
    {"ZSEL", view_command::ZOOM_SELECTION, state_code::NONE},
    {"ZELE", view_command::ZOOM_ELEMENT, state_code::NONE},
    {"WDRA", view_command::WALK_DRAWLIST, state_code::NONE},
    {"WSEL", view_command::WALK_SELECTION, state_code::NONE},
    {"WELE", view_command::WALK_ELEMENT, state_code::NONE},
    {"CPIK", view_command::CENTRE_PICK, state_code::NONE},
    {"CSEL", view_command::CENTRE_SELECTION, state_code::NONE},
    {"CELE", view_command::CENTRE_ELEMENT, state_code::NONE},
    {"SAV1", view_command::SAVE_VIEW_1, state_code::NONE},
    {"SAV2", view_command::SAVE_VIEW_1 + 1, state_code::NONE},
    {"SAV3", view_command::SAVE_VIEW_1 + 2, state_code::NONE},
    {"SAV4", view_command::SAVE_VIEW_1 + 3, state_code::NONE},
    {"REV1", view_command::RESTORE_VIEW_1, state_code::RESTORE_1},
    {"REV2", view_command::RESTORE_VIEW_1 + 1, state_code::RESTORE_1 + 1},
    {"REV3", view_command::RESTORE_VIEW_1 + 2, state_code::RESTORE_1 + 2},
    {"REV4", view_command::RESTORE_VIEW_1 + 3, state_code::RESTORE_4},
    {"LNOR", view_command::LOOK_NORTH, state_code::NONE},
    {"LSOU", view_command::LOOK_NORTH + 1, state_code::NONE},
    {"LEAS", view_command::LOOK_NORTH + 2, state_code::NONE},
    {"LWES", view_command::LOOK_NORTH + 3, state_code::NONE},
    {"LUPP", view_command::LOOK_UP, state_code::NONE},
    {"LDOW", view_command::LOOK_DOWN, state_code::NONE},
    {"PNOR", view_command::PLAN_NORTH, state_code::NONE},
    {"PSOU", view_command::PLAN_NORTH + 1, state_code::NONE},
    {"PEAS", view_command::PLAN_NORTH + 2, state_code::NONE},
    {"PWES", view_command::PLAN_NORTH + 3, state_code::NONE},
    {"ISO1", view_command::ISO_1, state_code::NONE},
    {"ISO2", view_command::ISO_1 + 1, state_code::NONE},
    {"ISO3", view_command::ISO_1 + 2, state_code::NONE},
    {"ISO4", view_command::ISO_1 + 3, state_code::NONE},
    {"EYEM", view_command::EYE_MODE, state_code::EYE_MODE},
    {"SHAD", view_command::SHADED, state_code::SHADED},
    {"BORD", view_command::BORDERS, state_code::BORDERS},
    {"PERS", view_command::PERSPECTIVE, state_code::PERSPECTIVE},
    {"BLKB", view_command::BLACK_BACKGROUND, state_code::BLACK},
    {"WHIB", view_command::WHITE_BACKGROUND, state_code::WHITE},
    {"TTIP", view_command::TOOLTIPS, state_code::TOOLTIPS},
    {"ANIM", view_command::ANIMATED, state_code::ANIMATED},
    {"PRNG", view_command::PRINT, state_code::NONE},
    {"CPY1", view_command::COPY_1, state_code::NONE},
    {"CPY2", view_command::COPY_1 + 1, state_code::NONE},
    {"CPY3", view_command::COPY_1 + 2, state_code::NONE},
    {"CPY4", view_command::COPY_1 + 3, state_code::NONE},
    {"QUAL", view_command::QUALITY, state_code::QUALITY},
    // The codes without a tag: they are reached by the popup only.
    {"", view_command::ZOOM_UNDO, state_code::NONE},
    {"", view_command::CLIPPING, state_code::NONE},
    {"", view_command::CLIP_PLANE_DISPLAY, state_code::NONE},
    {"", view_command::ANTIALIAS, state_code::NONE},
    {"", view_command::NOTHING, state_code::NONE},
}};

const TagBinding& binding_of(std::string_view tag) {
    for (const TagBinding& binding : kTags) {
        // Rows without a tag are skipped; otherwise a blank tag would match the first of them and
        // bind the field to ZOOM_UNDO. As it is, a blank or unknown tag reaches the last row,
        // which does nothing.
        if (!binding.tag.empty() && binding.tag == tag) return binding;
    }
    return kTags.back();
}

// Turns a code into a command, working out the parameter by subtraction wherever codes run in
// sequence. The result is never null, as the last default supplies a command that does nothing.
std::unique_ptr<V3_ViewCommands> make_command(int32_t code) {
    using namespace view_command;
    // Codes 7 to 11 become mouse modes 0 to 4, so ROTATE, 10, gives mode 3. The states subtract to
    // the same numbers: 31 less 28 is 3 too.
    if (code >= ZOOM_RECT && code <= WALK) return std::make_unique<V3_MMouseModeComm>(code - ZOOM_RECT);
    switch (code) {
        // The first number is what to move to: 1 the drawlist, 2 the selection, 3 an element, 4 a
        // picked point. The second is the manner: 0 zooms, 1 walks and 2 centres.
        case ZOOM_DRAWLIST: return std::make_unique<V3_MoveToComm>(1, 0);
        case ZOOM_SELECTION: return std::make_unique<V3_MoveToComm>(2, 0);
        case ZOOM_ELEMENT: return std::make_unique<V3_MoveToComm>(3, 0);
        case ZOOM_UNDO: return std::make_unique<V3_ZoomUndoComm>();
        case WALK_DRAWLIST: return std::make_unique<V3_MoveToComm>(1, 1);
        case WALK_SELECTION: return std::make_unique<V3_MoveToComm>(2, 1);
        case WALK_ELEMENT: return std::make_unique<V3_MoveToComm>(3, 1);
        case CENTRE_PICK: return std::make_unique<V3_MoveToComm>(4, 2);
        case CENTRE_SELECTION: return std::make_unique<V3_MoveToComm>(2, 2);
        case CENTRE_ELEMENT: return std::make_unique<V3_MoveToComm>(3, 2);
        default: break;
    }
    // Slots are numbered from 1, so SAV3, code 24, saves slot 3, and REV3, code 28, restores the
    // same slot.
    if (code >= SAVE_VIEW_1 && code < SAVE_VIEW_1 + 4) return std::make_unique<V3_SaveViewComm>(code - SAVE_VIEW_1 + 1);
    if (code >= RESTORE_VIEW_1 && code < RESTORE_VIEW_1 + 4) {
        return std::make_unique<V3_RestoreViewComm>(code - RESTORE_VIEW_1 + 1);
    }
    // North, south, east and west are directions 2 to 5; up 0 and down 1;
    // the plan and isometric views follow from 6.
    if (code >= LOOK_NORTH && code < LOOK_UP) return std::make_unique<V3_SetDirComm>(code - LOOK_NORTH + 2);
    if (code == LOOK_UP) return std::make_unique<V3_SetDirComm>(0);
    if (code == LOOK_DOWN) return std::make_unique<V3_SetDirComm>(1);
    // One range covers both groups, because ISO_1 comes straight after the four plan codes: 36 to
    // 39 give directions 6 to 9, and 40 to 43 give 10 to 13. A gap between the groups would shift
    // the isometric directions.
    if (code >= PLAN_NORTH && code < ISO_1 + 4) return std::make_unique<V3_SetDirComm>(code - PLAN_NORTH + 6);
    // Gives the 1-based number that V3_View::copy expects: code 61 becomes 3, which is 1024 by
    // 768.
    if (code >= COPY_1 && code < COPY_1 + 4) return std::make_unique<V3_CopyComm>(code - COPY_1 + 1);
    switch (code) {
        case EYE_MODE: return std::make_unique<V3_EyeModeComm>();
        case SHADED: return std::make_unique<V3_ShadedComm>();
        case BORDERS: return std::make_unique<V3_BordersComm>();
        case PERSPECTIVE: return std::make_unique<V3_PerspectiveComm>();
        case BLACK_BACKGROUND: return std::make_unique<V3_BackgroundComm>(kBlackBackground);
        case WHITE_BACKGROUND: return std::make_unique<V3_BackgroundComm>(kWhiteBackground);
        case TOOLTIPS: return std::make_unique<V3_TooltipsComm>();
        case ANIMATED: return std::make_unique<V3_AnimatedComm>();
        case CLIPPING: return std::make_unique<V3_SetClipPlanesComm>(0);
        case CLIP_PLANE_DISPLAY: return std::make_unique<V3_SetClipPlanesComm>(1);
        case PRINT: return std::make_unique<V3_PrintComm>();
        case QUALITY: return std::make_unique<V3_QualityComm>();
        case ANTIALIAS: return std::make_unique<V3_AntialiasComm>();
        default: return std::make_unique<V3_DoNothingComm>();
    }
}

// The look of one bound field from the view: its toggle, where the state
// has one, and its sensitivity.
void show_state(int32_t state, int32_t field, const V3_View& view) {
    if (state >= state_code::RESTORE_1 && state <= state_code::RESTORE_4) {
        // A restore field has no toggle; it can be chosen only once its slot has been saved. State
        // 12 asks about slot 3.
        FSTMFA(field, logical(view.slotSaved(state - state_code::RESTORE_1 + 1)), kLogicalTrue);
        return;
    }
    bool on = false;
    bool sensitive = true;
    switch (state) {
        case state_code::ZOOM_RECT:
        case state_code::ZOOM:
        case state_code::PAN:
        case state_code::ROTATE:
        case state_code::WALK:
            on = view.getMouseMode() == state - state_code::ZOOM_RECT;
            // Walking is offered in perspective only, the same rule that setPerspective applies to
            // the walk button; the other modes stay available.
            sensitive = state != state_code::WALK || view.projection() == kPerspective;
            break;
        case state_code::EYE_MODE: on = view.eyeMode(); break;
        case state_code::SHADED: on = view.drawingStyle() == kShaded; break;
        case state_code::BORDERS: on = view.borders(); break;
        case state_code::PERSPECTIVE: on = view.projection() == kPerspective; break;
        case state_code::BLACK: on = view.background() == kBlackBackground; break;
        case state_code::WHITE: on = view.background() == kWhiteBackground; break;
        case state_code::TOOLTIPS: on = view.tooltips(); break;
        case state_code::ANIMATED: on = view.animated(); break;
        case state_code::QUALITY: on = view.quality(); break;
        // An unknown state leaves the field untouched instead of switching its toggle off.
        default: return;
    }
    FSTMFT(field, logical(on), kLogicalTrue);
    FSTMFA(field, logical(sensitive), kLogicalTrue);
}

}  // namespace

V3_ViewRegistry::V3_ViewRegistry() {
    for (const TagBinding& binding : kTags) {
        // One command per code is built up front, and fields keep plain pointers to them, so
        // entries must not be replaced or removed while a field is bound. If a code came twice,
        // try_emplace would keep the first.
        commands_.try_emplace(binding.code, make_command(binding.code));
    }
}

// Answers null for a code that has no row in kTags; viewCommandCallback accepts such a handle and
// runs nothing.
V3_ViewCommands* V3_ViewRegistry::command(int32_t code) const {
    const auto found = commands_.find(code);
    return found != commands_.end() ? found->second.get() : nullptr;
}

void V3_ViewRegistry::bindMenuField(int32_t field, int32_t widget, std::string_view tag) {
    const TagBinding& binding = binding_of(tag);
    if (binding.state != state_code::NONE) {
        // There is one field per state, so binding a second field to the same state replaces the
        // first, which then no longer follows the view. The field is remembered even when there is
        // no view yet, so that later updates reach it.
        menu_items_[binding.state] = field;
        if (const V3_View* view = currentView()) {
            show_state(binding.state, field, *view);
        } else {
            // Without a view the field starts insensitive; the next updateMenuStates with a
            // current view gives it its real look.
            FSTMFA(field, kLogicalFalse, kLogicalTrue);
        }
    }
    // Done for every tag, including those that follow no state; an unknown tag gets the command
    // that does nothing.
    kandor::UI_set_callback_and_handle(widget, command(binding.code), viewCommandCallback);
}

// Reads each bound field's look afresh from the current view, so callers need not say what
// changed. It is called after view commands and by many of the view's own switching methods.
void V3_ViewRegistry::updateMenuStates() {
    if (menu_items_.empty()) return;
    const V3_View* view = currentView();
    if (view == nullptr) {
        disableMenuItems();
        return;
    }
    for (const auto& [state, field] : menu_items_) show_state(state, field, *view);
}

void V3_ViewRegistry::disableMenuItems() {
    // Changes sensitivity alone, so the toggles keep their last look until a view is current
    // again.
    for (const auto& [state, field] : menu_items_) FSTMFA(field, kLogicalFalse, kLogicalTrue);
}

}  // namespace krv
