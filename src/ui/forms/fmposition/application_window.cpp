#include "ui/forms/fmposition/application_window.h"

#include "platform/kandor/toolkit_calls.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

constexpr std::string_view kDefaultTitle = "ZOVAN Application";
constexpr int32_t kStatusBarCode = 2;
constexpr int32_t kDialogBarCode = 1;

// The application window's size in the screen modes that fix it.
void mode_size(int32_t mode, float& width, float& height) {
    switch (mode) {
        case kScreenTwinX: width = 0.48F, height = 0.96F; break;
        case kScreenTwinY: width = 0.96F, height = 0.48F; break;
        case kScreenWideX: width = 0.65F, height = 0.96F; break;
        default: break;
    }
}

}  // namespace

void application_client_size(float& width, float& height) {
    const WorkstationRecord& w = workstation_record();
    width = w.screen_width;
    height = w.screen_height;
    const int32_t window = forms_word(forms_record().application_window, appwin_word::MAIN_WINDOW);
    if (window == 0) return;
    int32_t cw = 0;
    int32_t ch = 0;
    kandor::UIGT2I(window, kandor::property::kClientSize, cw, ch);
    width = static_cast<float>(cw);
    height = static_cast<float>(ch);
}

void FDFWIN(std::string_view title, float x, float y, float width, float height, int32_t maximised,
            int32_t& status) {
    status = 0;
    FormsRecord& record = forms_record();
    if (record.application_window != 0 && HQEXST(record.application_window)) {
        if (!title.empty()) FAPTTL(title);
        return;
    }
    int32_t window = 0;
    HCRTEL(record.main_area, appwin_word::kWords, appwin_word::kStrings, window);
    if (window == 0) return;
    HTYPEL(window, forms_kind::APPWIN);
    mode_size(workstation_record().screen_mode, width, height);
    FormFractions f{x, y, width, height};
    if (x < 0.0F) {
        float dx = 0.5F;
        float dy = 0.5F;
        FQSFDP(0, dx, dy);
        f.x = dx - width / 2.0F;
        f.y = dy - height / 2.0F;
    }
    FCHVPT(f);
    HPUTR1(window, appwin_word::X, f.x);
    HPUTR1(window, appwin_word::Y, f.y);
    HPUTR1(window, appwin_word::WIDTH, f.width);
    HPUTR1(window, appwin_word::HEIGHT, f.height);
    for (const int32_t word : {appwin_word::MAIN_WINDOW, appwin_word::STATUS_BAR, appwin_word::DIALOG_BAR}) {
        HPUTI1(window, word, 0);
    }
    HPUTI1(window, appwin_word::MAXIMISED, maximised);
    HPUTS1(window, 1, title, narrow<int32_t>(title.size()));
    record.application_window = window;
    FZBWIN();
}

void FAPWIN() {
    int32_t status = 0;
    FDFWIN(kDefaultTitle, -1.0F, -1.0F, 0.8F, 0.7F, 0, status);
}

void FZBWIN() {
    const int32_t application = forms_record().application_window;
    if (!HQEXST(application)) return;
    const WorkstationRecord& w = workstation_record();
    const FormFractions f{HGETRF(application, appwin_word::X), HGETRF(application, appwin_word::Y),
                          HGETRF(application, appwin_word::WIDTH), HGETRF(application, appwin_word::HEIGHT)};
    const WindowRect r = FZFPSZ(f, w.screen_width, w.screen_height);
    const int32_t main = kandor::UICRMP(application, "APPWIN", r.x, r.y, r.width, r.height,
                                        forms_string(application, 1), forms_word(application, appwin_word::MAXIMISED));
    const int32_t status_bar = kandor::UIASTB(main, kStatusBarCode, "STATUSBAR");
    kandor::UISTSP(status_bar, 1, -1);
    const int32_t menu_bar = kandor::UIAMNB(main, application, "MAINMENUBAR", 0, 0);
    const int32_t dialog_bar = kandor::UIADBA(main, kDialogBarCode, "DialogBar", 1, 1);
    HPUTI1(application, appwin_word::MAIN_WINDOW, main);
    HPUTI1(application, appwin_word::STATUS_BAR, status_bar);
    HPUTI1(application, appwin_word::MENU_BAR, menu_bar);
    HPUTI1(application, appwin_word::DIALOG_BAR, dialog_bar);
}

void FZDWIN() {
    const int32_t application = forms_record().application_window;
    if (!HQEXST(application)) return;
    kandor::UIDEST(forms_word(application, appwin_word::MAIN_WINDOW));
    for (int32_t word = appwin_word::MAIN_WINDOW; word <= appwin_word::MENU_BAR; ++word) HPUTI1(application, word, 0);
}

void FAPTTL(std::string_view title) {
    const int32_t application = forms_record().application_window;
    if (!HQEXST(application)) return;
    HPUTS1(application, 1, title, narrow<int32_t>(title.size()));
    const int32_t main = forms_word(application, appwin_word::MAIN_WINDOW);
    if (main != 0) kandor::UISTCH(main, kandor::property::kLabel, title);
}

bool is_application_client(int32_t window) {
    const int32_t application = forms_record().application_window;
    return window != 0 && application != 0 && forms_word(application, appwin_word::DIALOG_BAR) == window;
}

}  // namespace krv
