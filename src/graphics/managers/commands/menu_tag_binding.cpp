// The tags of the edit and settings groups, the state codes their fields
// are kept under, and the greying and toggles those fields follow.
#include <algorithm>
#include <array>
#include <string_view>

#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/gadgets/fmmenu/menu_fields.h"

namespace krv {
namespace {

// The forms layer's logical values; the widget is told at once.
constexpr int32_t kLogicalTrue = -1;
constexpr int32_t kLogicalFalse = 0;
constexpr int32_t logical(bool value) { return value ? kLogicalTrue : kLogicalFalse; }

constexpr int32_t kNoState = -1;

namespace state_code {
enum : int32_t {
    DELETE_SELECTION = 2,
    UNDO = 3,
    REDO = 4,
    RESELECT = 5,
    MODIFY_MODE = 14,
    GHOST_1 = 15,
    GHOST_2 = 16,
    GHOST_0 = 17,
    HIGHLIGHTING = 20,
    CUBE = 24,
    RECTANGLE = 25,
    WHOLLY = 26,
    PARTLY = 27,
    FIRST_MOVE = 54,
    LAST_MOVE = 67,
    FIRST_COLOUR = 73,
    LAST_COLOUR = 79,
};
}

struct TagRow {
    std::string_view tag;
    int32_t number;
    int32_t state;
};

constexpr std::array<TagRow, 19> kEditTags{{
    {"MOED", 65, state_code::MODIFY_MODE},
    {"UNDO", 344, state_code::UNDO},
    {"REDO", 345, state_code::REDO},
    {"RESE", 346, state_code::RESELECT},
    {"SMO3", 164, 54},
    {"SM3D", 163, 55},
    {"SMSN", 157, 56},
    {"SRWO", 141, 57},
    {"SRAX", 140, 58},
    {"SRAY", 142, 59},
    {"SRAZ", 143, 60},
    {"HMO3", 302, 61},
    {"HM3D", 301, 62},
    {"HMSN", 295, 63},
    {"HRWO", 292, 64},
    {"HRAX", 291, 65},
    {"HRAY", 293, 66},
    {"HRAZ", 294, 67},
    {"DELS", 201, state_code::DELETE_SELECTION},
}};

constexpr std::array<TagRow, 16> kSettingsTags{{
    {"FHMO", 156, state_code::HIGHLIGHTING},
    {"SINC", 154, kNoState},
    {"HCWH", 144, 73},
    {"HCOR", 145, 74},
    {"HCBL", 146, 75},
    {"HCGR", 147, 76},
    {"HCMA", 148, 77},
    {"HCCY", 149, 78},
    {"HCYE", 150, 79},
    {"DISO", 151, state_code::GHOST_1},
    {"DITR", 152, state_code::GHOST_2},
    {"DIWL", 153, state_code::GHOST_0},
    {"WHWM", 44, state_code::WHOLLY},
    {"WPWM", 45, state_code::PARTLY},
    {"CUBE", 1, state_code::CUBE},
    {"RECT", 0, state_code::RECTANGLE},
}};

template <std::size_t N>
TagRow row_of(const std::array<TagRow, N>& rows, std::string_view tag) {
    const auto found = std::find_if(rows.begin(), rows.end(), [tag](const TagRow& row) { return row.tag == tag; });
    return found != rows.end() ? *found : TagRow{tag, kDoNothingCommand, kNoState};
}

// What the edit rules read, all false before the interaction manager is
// made (terminal mode has none).
struct EditConditions {
    bool modify = false;
    bool can_move = false;
    bool edit_mode = false;
    bool can_reselect = false;
};

EditConditions edit_conditions() {
    EditConditions c;
    GFX_InteractionManager* im = GFX_InteractionManager::existing();
    if (im == nullptr) return c;
    c.modify = im->isModifyMode();
    c.can_move = im->canMoveSelection();
    c.edit_mode =
        im->currentMode() == interaction_mode::MODEL_EDITOR || im->currentMode() == interaction_mode::EQUIPMENT_EDITOR;
    c.can_reselect = im->canReselect();
    return c;
}

// The state of one edit-group field; false when the code has no rule.
void show_edit_state(int32_t state, int32_t field, const EditConditions& c) {
    if (state >= state_code::FIRST_MOVE && state <= state_code::LAST_MOVE) {
        gfx_set_menu_field_active(field, c.edit_mode && c.can_move);
        return;
    }
    switch (state) {
        case state_code::MODIFY_MODE: gfx_set_menu_field_toggle(field, c.modify); break;
        case state_code::DELETE_SELECTION: gfx_set_menu_field_active(field, c.can_move); break;
        case state_code::UNDO: gfx_set_menu_field_active(field, UndoManager::instance().canUndo()); break;
        case state_code::REDO: gfx_set_menu_field_active(field, UndoManager::instance().canRedo()); break;
        case state_code::RESELECT: gfx_set_menu_field_active(field, c.can_reselect); break;
        default: break;
    }
}

// The state of one settings-group field. Without a current mode manager
// the fields that follow its settings are left as they are.
void show_settings_state(int32_t state, int32_t field) {
    if (state == state_code::HIGHLIGHTING) {
        gfx_set_menu_field_toggle(field, GFX_FeatureManager::instance().isHighlighted());
        return;
    }
    GFX_GraphicsManager* manager = gfx_current_manager();
    if (manager == nullptr) return;
    if (state >= state_code::FIRST_COLOUR && state <= state_code::LAST_COLOUR) {
        gfx_set_menu_field_toggle(field, kMenuColours[state - state_code::FIRST_COLOUR] == manager->handleColour());
        return;
    }
    switch (state) {
        case state_code::WHOLLY: gfx_set_menu_field_toggle(field, manager->isWhollyWithin()); break;
        case state_code::PARTLY: gfx_set_menu_field_toggle(field, !manager->isWhollyWithin()); break;
        case state_code::GHOST_1: gfx_set_menu_field_toggle(field, manager->ghostMode() == 1); break;
        case state_code::GHOST_2: gfx_set_menu_field_toggle(field, manager->ghostMode() == 2); break;
        case state_code::GHOST_0: gfx_set_menu_field_toggle(field, manager->ghostMode() == 0); break;
        default: break;
    }
}

}  // namespace

void gfx_set_menu_field_active(int32_t field, bool active) { FSTMFA(field, logical(active), kLogicalTrue); }
void gfx_set_menu_field_toggle(int32_t field, bool on) { FSTMFT(field, logical(on), kLogicalTrue); }

void GFX_CommandTable::bindTag(int32_t field, int32_t widget, int32_t number, int32_t state) {
    if (state != kNoState) menu_items_[state] = field;
    kandor::UI_set_callback_and_handle(widget, find(number), editCommandCallback);
}

void GFX_CommandTable::bindEditTag(int32_t field, int32_t widget, std::string_view tag) {
    const TagRow row = row_of(kEditTags, tag);
    bindTag(field, widget, row.number, row.state);
    if (row.state != kNoState) show_edit_state(row.state, field, edit_conditions());
}

void GFX_CommandTable::bindSettingsTag(int32_t field, int32_t widget, std::string_view tag) {
    const TagRow row = row_of(kSettingsTags, tag);
    bindTag(field, widget, row.number, row.state);
    if (row.state != kNoState) show_settings_state(row.state, field);
}

void GFX_CommandTable::updateEditStates() {
    const EditConditions conditions = edit_conditions();
    for (const auto& [state, field] : menu_items_) show_edit_state(state, field, conditions);
}

void GFX_CommandTable::updateSettingsStates() {
    for (const auto& [state, field] : menu_items_) {
        if (state < state_code::FIRST_COLOUR || state > state_code::LAST_COLOUR) show_settings_state(state, field);
    }
}

void GFX_CommandTable::updateColourStates(int32_t colour) {
    for (int32_t state = state_code::FIRST_COLOUR; state <= state_code::LAST_COLOUR; ++state) {
        if (const int32_t field = menuItem(state); field != 0) {
            gfx_set_menu_field_toggle(field, kMenuColours[state - state_code::FIRST_COLOUR] == colour);
        }
    }
}

int32_t GFX_CommandTable::menuItem(int32_t state) const {
    const auto found = menu_items_.find(state);
    return found != menu_items_.end() ? found->second : 0;
}

int editCommandCallback(void* handle, int32_t event_code) {
    if (handle != nullptr) {
        if (Command* command = static_cast<Command*>(handle)->getCommand()) command->execute(event_code);
    }
    return 1;
}

}  // namespace krv
