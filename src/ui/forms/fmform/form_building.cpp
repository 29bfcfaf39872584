/*
 * Puts a form on screen. VFBUIL works out the extent, then either moves and refreshes the window
 * named in the form's window word or has create_window make one, and ends with focus, greying, bar
 * and size. VFCRGD walks the gadgets in both cases, its build flag choosing between creating
 * widgets and refreshing them from their elements. The window word is the state that links these
 * steps: zero means not built yet, and it is filled before the gadgets are built. Toolkit-wide
 * settings are made just before a window is created and put back afterwards.
 */
#include "ui/forms/fmform/form_building.h"

#include <array>
#include <string>

#include "graphics/managers/graphics_objects.h"
#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/main_loop.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Toolkit-wide settings for the next window: a docking dialog's docking
// position, and whether a dialog starts hidden.
constexpr int32_t kDockingSetting = 109;
constexpr int32_t kHiddenSetting = 94;
constexpr int32_t kNoDocking = 6;
constexpr int32_t kAlphaChannelString = 9;
// The contents re-arranged after a size change.
constexpr int32_t kResized = 10;

// Passes the gadget to the builder for its kind; two kinds may share one, as G3D and GM3D do. A
// kind without a case builds nothing, and the builder's status is not passed on. ALPHA, BAR and
// RADIO do not come here because VFCRGD builds them itself.
void build_gadget(int32_t gadget, int32_t kind) {
    int32_t status = 0;
    switch (kind) {
        case forms_kind::G2D: FZBG2D(gadget, status); break;
        case forms_kind::G3D:
        case forms_kind::GM3D: FZBG3D(gadget, status); break;
        case forms_kind::FRAME: FZBFRA(gadget, status); break;
        case forms_kind::BUTTON: FZBBTN(gadget, status); break;
        case forms_kind::TEXT: FZBTEX(gadget, status); break;
        case forms_kind::TOGGLE: FZBTOG(gadget, status); break;
        case forms_kind::PARAGRAPH: FZBPGR(gadget, status); break;
        case forms_kind::LIST:
        case forms_kind::SELECTOR: FZBLIS(gadget, status); break;
        case forms_kind::RGROUP: FZBNRG(gadget, status); break;
        case forms_kind::TEXTPANE: FZBTPN(gadget, status); break;
        default: break;
    }
}

// The window of a form that has none yet; 0 when it could not be made.
struct Extent {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Stores the window in the form's window word before VFCRGD runs, so the word is already set while
// the gadgets are built. A zero from the toolkit is stored too, which leaves the form marked as
// not built, and no gadget is then built.
int32_t create_window(int32_t form, const Extent& extent) {
    const FormsRecord& record = forms_record();
    const int32_t type = HGETI1(form, form_word::TYPE);
    // The main form gets no window of its own when an application window exists: it borrows the
    // widget in that element's DIALOG_BAR word. Title, colour and icon title are therefore not set
    // on this path.
    if (form == record.main_form && record.application_window != 0 && type == form_type::MAIN) {
        const int32_t client = forms_word(record.application_window, appwin_word::DIALOG_BAR);
        HPUTI1(form, form_word::WINDOW, client);
        // Unmapped while its height changes and the gadgets are created, then mapped again once
        // they are all in place.
        kandor::UISTIN(client, widget_property::MAPPED, 0);
        kandor::UISTIN(client, widget_property::MAPPED_HEIGHT, extent.height);
        VFCRGD(form, true);
        kandor::UISTIN(client, widget_property::MAPPED, 1);
        return client;
    }
    const std::string name = toolkit_name(form);
    const int32_t display_state = HGETI1(form, form_word::DISPLAY_STATE);
    // Both settings apply to the next window created, so they must come before UICRPN. A docking
    // dialog passes its display state as the docking position; for another form, state 0 asks for
    // a hidden start.
    if (FQFBAT(form, form_bit::DOCKING)) {
        kandor::UISTGI(kDockingSetting, display_state);
    } else if (display_state == 0) {
        kandor::UISTGI(kHiddenSetting, 1);
    }
    const int32_t window = kandor::UICRPN(form, name, extent.x, extent.y, extent.width, extent.height,
                                          forms_string(form, form_string::TITLE), VUXRSZ(form) ? 1 : 0);
    HPUTI1(form, form_word::WINDOW, window);
    if (window == 0) return 0;
    kandor::UISTIN(window, widget_property::COLOUR, HGETI1(form, form_word::BACKGROUND));
    if (type == form_type::BLOCKING) kandor::UISTIN(window, widget_property::MODAL, 1);
    const std::string icon_title = forms_string(form, form_string::ICON_TITLE);
    if (!icon_title.empty()) static_cast<void>(kandor::UISTCH(window, widget_text::ICON_TITLE, icon_title));
    if (HGETI1(form, form_word::CONTROLLED) == 1) gfx_register_form(form, window, type, name);
    VFCRGD(form, true);
    return window;
}

}  // namespace

// Serves the first show and later ones alike. If no window could be made, the focus, greying and
// bar steps still run, and the function returns before the steps that need a window.
void VFBUIL(int32_t form) {
    if (!is_form_element(form)) return;
    Extent extent;
    FZFEXT(form, extent.x, extent.y, extent.width, extent.height);
    int32_t window = HGETI1(form, form_word::WINDOW);
    if (window != 0) {
        kandor::UIST2I(window, widget_property::POSITION, extent.x, extent.y);
        VFCRGD(form, false);
        // With slot word 0 the window is mapped again, and a blocking form is made modal again, as
        // create_window did the first time.
        if (HGETI1(form, form_word::SLOT) == 0) {
            kandor::UISTIN(window, widget_property::MAPPED, 1);
            if (HGETI1(form, form_word::TYPE) == form_type::BLOCKING) kandor::UISTIN(window, widget_property::MODAL, 1);
        }
        // Raised, unless it lives in the application window or docks.
        if (!VUXDOC(form) && !FQFBAT(form, form_bit::DOCKING)) kandor::UISTIN(window, widget_property::RAISED, 1);
    } else {
        window = create_window(form, extent);
        if (window != 0) kandor::UISTIN(window, widget_property::MAPPED, 1);
        // Put back whether or not a window was made; otherwise the next window created would
        // inherit this form's hidden start or docking position.
        kandor::UISTGI(kHiddenSetting, 0);
        kandor::UISTGI(kDockingSetting, kNoDocking);
    }
    const int32_t focus = HGETI1(form, form_word::FOCUS);
    // The focus word names a gadget element, so its widget is looked up after the build; a gadget
    // without a widget is passed over.
    if (focus != 0 && forms_word(focus, gadget_word::WIDGET) != 0) {
        kandor::UISTIN(forms_word(focus, gadget_word::WIDGET), widget_property::FOCUS, 1);
    }
    // Applies the form's stored active word to the widgets just built or refreshed. The gadgets'
    // own active words stay as they are, because set_words is false.
    FGREYF(form, HGETI1(form, form_word::ACTIVE) == 1, false);
    int32_t bar = 0;
    FZNXGD(form, forms_kind::BAR, bar);
    if (bar != 0) FZRBAS(bar);
    if (window == 0) return;
    // A maximised form skips the saved size below.
    if (HGETI1(form, form_word::MAXIMISED) == 1) {
        kandor::UISTIN(window, widget_property::MAXIMISED, 1);
        return;
    }
    const int32_t saved_width = HGETI1(form, form_word::SAVED_WIDTH);
    const int32_t saved_height = HGETI1(form, form_word::SAVED_HEIGHT);
    // A saved size is applied only to a resizable form and only when it differs from the computed
    // extent. With an extent of 400 by 300 and a saved 500 by 300, the window is resized and its
    // contents re-arranged; a saved 400 by 300 leaves both alone.
    if (VUXRSZ(form) && HGETI1(form, form_word::SIZE_SAVED) == 1 &&
        (saved_width != extent.width || saved_height != extent.height)) {
        kandor::UIST2I(window, widget_property::SIZE, saved_width, saved_height);
        FZRSFM(form, kResized);
    }
}

// FZNXGD advances gadget from 0 and returns its kind; the walk ends when gadget comes back as 0.
// The window word must be set before a call with build true, as both callers in create_window do.
void VFCRGD(int32_t form, bool build) {
    const bool resizable = VUXRSZ(form);
    int32_t gadget = 0;
    for (int32_t kind = FZNXGD(form, 0, gadget); gadget != 0; kind = FZNXGD(form, 0, gadget)) {
        int32_t status = 0;
        switch (kind) {
            case forms_kind::ALPHA: {
                const std::string channel = forms_string(gadget, kAlphaChannelString);
                if (!channel.empty()) VUSTIO(gadget, channel);
                if (build) FZBGAL(gadget, status);
                if (resizable) VAARNG(gadget);
                break;
            }
            case forms_kind::BAR:
                // A refresh does nothing for a bar here; VFBUIL handles the form's first bar
                // afterwards through FZRBAS.
                if (build) FZBBAR(form, gadget, status);
                break;
            case forms_kind::RADIO:
                if (build) {
                    FZBRAD(gadget, status);
                } else if (const int32_t widget = forms_word(gadget, gadget_word::WIDGET); widget != 0) {
                    kandor::UISTIN(widget, widget_property::VALUE, HGETI1(gadget, kind_word::GROUP_SELECTION));
                }
                break;
            default:
                if (build) {
                    build_gadget(gadget, kind);
                } else if (kind == forms_kind::LIST && HGETI1(gadget, kind_word::LIST_STYLE) == 1) {
                    // An option list shows only its selection: repainted when
                    // its entries changed, else updated in place.
                    if (FQGMOD(gadget)) {
                        FZPLIS(gadget);
                    } else {
                        FZUPLS(gadget);
                    }
                } else {
                    VFGUPD(form, gadget);
                }
                break;
        }
    }
}

}  // namespace krv
