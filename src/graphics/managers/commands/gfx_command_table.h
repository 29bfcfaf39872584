#pragma once
// The one table of numbered graphics commands, and the menu fields of the
// edit and settings groups bound to them by their four-letter tags, kept
// under small state codes so that their greying and toggles follow the
// selection, modify mode, the undo stacks and the display settings.
// Implemented in gfx_command_table.cpp (the table and its builders) and
// menu_tag_binding.cpp (the tags, the states and the toolkit callback).
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "graphics/managers/commands/command.h"

namespace krv {

class GFX_EE_GraphicsManager;
class GFX_IDL_GraphicsManager;
class GFX_ME_GraphicsManager;
class GFX_PCM_GraphicsManager;
class GFX_QP_GraphicsManager;
class GFX_SP_GraphicsManager;

// The seven colours of the graphics menus, in their menu order.
inline constexpr int32_t kMenuColours[7] = {
    static_cast<int32_t>(0x80ffffffU),  // white
    static_cast<int32_t>(0x80ffb400U),  // orange
    static_cast<int32_t>(0x800000ffU),  // blue
    static_cast<int32_t>(0x8000ff00U),  // green
    static_cast<int32_t>(0x80de00deU),  // magenta
    static_cast<int32_t>(0x8000eeeeU),  // cyan
    static_cast<int32_t>(0x80ffff00U),  // yellow
};

// The command that does nothing; unknown tags are bound to it.
inline constexpr int32_t kDoNothingCommand = 188;

class GFX_CommandTable {
public:
    static GFX_CommandTable& instance();
    ~GFX_CommandTable();
    GFX_CommandTable(const GFX_CommandTable&) = delete;
    GFX_CommandTable& operator=(const GFX_CommandTable&) = delete;

    Command* find(int32_t number) const;
    // A number already present takes the new command; the one before stays
    // alive until exit, for the fields and popup items bound to it.
    void add(int32_t number, std::unique_ptr<Command> command);

    void buildBase();
    void buildME(GFX_ME_GraphicsManager* manager);
    void buildIDL(GFX_IDL_GraphicsManager* manager);
    void buildEE(GFX_EE_GraphicsManager* manager);
    void buildSP(GFX_SP_GraphicsManager* manager);
    void buildQP(GFX_QP_GraphicsManager* manager);
    void buildPCM(GFX_PCM_GraphicsManager* manager);

    // One menu field of the edit ('E') or settings ('S') group, by the tag
    // after its group letter; a tag of neither table runs command 188.
    void bindEditTag(int32_t field, int32_t widget, std::string_view tag);
    void bindSettingsTag(int32_t field, int32_t widget, std::string_view tag);
    void updateEditStates();
    void updateSettingsStates();
    void updateColourStates(int32_t colour);

    // The field bound under a state code, 0 when none is.
    int32_t menuItem(int32_t state) const;
    // Tests: the fields of forms they dropped are forgotten.
    void forgetMenuItems() { menu_items_.clear(); }

private:
    GFX_CommandTable() = default;
    void bindTag(int32_t field, int32_t widget, int32_t number, int32_t state);

    std::map<int32_t, std::unique_ptr<Command>> commands_;
    // Commands replaced under their number, kept for what was bound to them.
    std::vector<std::unique_ptr<Command>> replaced_;
    std::map<int32_t, int32_t> menu_items_;
};

Command* gfx_find_command(int32_t number);
// The toolkit callback of every bound field and popup item: the handle's
// command runs with the event code; answers 1.
int editCommandCallback(void* handle, int32_t event_code);
// The state on the forms element and its widget at once.
void gfx_set_menu_field_active(int32_t field, bool active);
void gfx_set_menu_field_toggle(int32_t field, bool on);

}  // namespace krv
