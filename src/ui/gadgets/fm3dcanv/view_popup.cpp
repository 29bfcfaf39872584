// The popup menu all 3D views share: its entries, built once, and what a
// pick on one of them does to the view it was last opened for.
#include <array>
#include <string>
#include <string_view>

#include "graphics/managers/views/view_registry.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view_popup_entries.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

// The table is a flat list: pull_right opens a submenu that takes the entries after it, and end
// closes it. An end entry gets an element but no widget.
enum class Entry { item, toggle, separator, pull_right, end };

struct PopupEntry {
    Entry kind;
    std::string_view label;
};

constexpr std::array<PopupEntry, kViewPopupEntries> kEntries{{
    {Entry::item, "Zoom     F2"},    {Entry::item, "Pan      F3"},   {Entry::item, "Rotate   F5"},
    {Entry::item, "Walk     F6"},    {Entry::separator, "---------- "}, {Entry::pull_right, "Options    "},
    {Entry::toggle, "Eye      F7"},  {Entry::toggle, "Shade    F8"}, {Entry::toggle, "Borders  F9"},
    {Entry::toggle, "Persp    F4"},  {Entry::end, "        <--"},  {Entry::pull_right, "Restore    "},
    {Entry::item, "R 1   Alt 1"},    {Entry::item, "R 2   Alt 2"},  {Entry::item, "R 3   Alt 3"},
    {Entry::item, "R 4   Alt 4"},    {Entry::end, "        <--"},  {Entry::pull_right, "Save       "},
    {Entry::item, "S 1   Alt^1"},    {Entry::item, "S 2   Alt^2"},  {Entry::item, "S 3   Alt^3"},
    {Entry::item, "S 4   Alt^4"},
}};

constexpr std::string_view kPopupName = "FM3DPopup";
// The first six characters of a label identify the entry, so they must differ between entries and
// match the names tested in V3PPEV: "Borders  F9" is known as "Border", "R 1   Alt 1" as "R 1   ".
constexpr std::size_t kEntryKey = 6;
// The codes of a toggle being set and cleared. Other codes change no toggle's setting in V3PPEV.
constexpr int32_t kChosen = 4;
constexpr int32_t kCleared = 5;

int32_t add_entry(const PopupEntry& e, int32_t parent, int32_t element) {
    // The widget name joins the popup's name and the label without trailing blanks, as in
    // "FM3DPopup.Options".
    const std::string name = std::string(kPopupName) + "." + std::string(trim_right(e.label));
    switch (e.kind) {
        case Entry::item: return kandor::UIAMNI(parent, element, name, e.label);
        case Entry::toggle: return kandor::UIAMNT(parent, element, name, e.label, 0);
        case Entry::separator: return kandor::UIAMNS(parent, name);
        case Entry::pull_right: return kandor::UIAPLR(parent, element, name, e.label);
        case Entry::end: return 0;
    }
    return 0;
}

// "S n" and "R n": the slot of the third character, 0 for none.
int32_t slot_of(std::string_view key) {
    // The menu offers slots 1 to 4, fewer than the six a view has words for. The length test comes
    // first so that the third character exists when it is read.
    if (key.size() < 3 || key[2] < '1' || key[2] > '4') return 0;
    return key[2] - '0';
}

void update_and_redraw(int32_t view) {
    gfx_view_update(view);
    redraw_view(view);
}

}  // namespace

void V3CRPU(int32_t& popup) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3CRPU");
    FCRTMP(kViewPopupWords, 0, popup);
    if (popup == 0) return;
    HTYPEL(popup, forms_kind::POPUP);
    const int32_t menu = kandor::UICRPP(0, popup, kPopupName);
    HPUTI1(popup, view_popup_word::MENU, menu);
    // The menu is shared, so it starts out bound to no view.
    HPUTI1(popup, view_popup_word::VIEW, 0);
    int32_t parent = menu;
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const PopupEntry& e = kEntries[i];
        // The string holds the entry's key. An end entry has none to store, as it cannot be
        // picked.
        const int32_t strings = e.kind == Entry::end ? 0 : 1;
        int32_t element = 0;
        HCRTEL(forms_record().scratch_area, 1, strings, element);
        if (element == 0) continue;
        HTYPEL(element, forms_kind::POPITEM);
        // Each element is appended as last child, which keeps the popup's children in table order.
        HINSEL(element, popup, forms_tree::kLastChild);
        const int32_t widget = add_entry(e, parent, element);
        // Following entries hang under the new submenu until an end entry sets the parent back to
        // the menu. The Save submenu is last in the table and needs no end.
        if (e.kind == Entry::pull_right) parent = widget;
        if (e.kind == Entry::end) {
            parent = menu;
            continue;
        }
        // Entry words count from 1 in table order, end entries included: "Pan" at index 1 has
        // entry 2, and the word of an end entry is not written here.
        HPUTI1(popup, view_popup_word::entry(narrow<int32_t>(i) + 1), widget);
        HPUTS1(element, 1, e.label.substr(0, kEntryKey), narrow<int32_t>(kEntryKey));
    }
}

void V3DLPU(int32_t& popup) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3DLPU");
    // A handle already 0, or one whose element has gone, is just cleared, so the call may be
    // repeated.
    if (popup == 0 || !HQEXST(popup)) {
        popup = 0;
        return;
    }
    // The menu widget is read before FZDLEL, because its number is kept in a word of the popup
    // element being deleted.
    const int32_t menu = HGETI1(popup, view_popup_word::MENU);
    FZDLEL(popup);
    if (menu != 0) kandor::UIDEST(menu);
    popup = 0;
}

void V3PPEV(int32_t view, int32_t entry, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3PPEV");
    if (!is_view3d(view) || !HQEXST(entry)) return;
    std::string key = forms_string(entry, 1);
    // Padding restores the six characters, so the comparisons hold even if the stored string comes
    // back shorter.
    key.resize(kEntryKey, ' ');
    if (key == "Walk  " || key == "Pan   " || key == "Zoom  " || key == "Rotate") {
        V3MOUS(view, key, narrow<int32_t>(kEntryKey));
    } else if (key == "Eye   ") {
        // Unlike the next three toggles, Eye asks for no update or redraw here; V3WALK is the only
        // call made.
        if (code == kChosen) V3WALK(view, 1);
        if (code == kCleared) V3WALK(view, 0);
    } else if (key == "Shade ") {
        if (code == kChosen) V3STYL(view, kShaded);
        if (code == kCleared) V3STYL(view, kWireline);
        update_and_redraw(view);
    } else if (key == "Border") {
        if (code == kChosen) V3FRAM(view, 1);
        if (code == kCleared) V3FRAM(view, 0);
        // Runs for any code, also when V3FRAM returned early because the flag was unchanged. After
        // a real change the view has been arranged first, so the redraw uses the new area.
        update_and_redraw(view);
    } else if (key == "Persp ") {
        if (code == kChosen) V3PERS(view, kPerspective);
        if (code == kCleared) V3PERS(view, kParallel);
        update_and_redraw(view);
    } else if (key.starts_with("S ")) {
        if (const int32_t slot = slot_of(key); slot != 0) V3SAVE(view, slot);
    } else if (key.starts_with("R ")) {
        if (const int32_t slot = slot_of(key); slot != 0) V3REST(view, slot);
    }
}

}  // namespace krv
