/*
 * Brings the sub-module up as a module in its own right and hands control to the forms main loop.
 * ISSINI and ISSINC register the ISSSYN and ISSACT routines and run ISSSTA only once the status is
 * good, while ISSMAI passes ISSSTA to PRGSTA instead. ISSSTA makes the work areas before it
 * connects plugs, sets up the options and writes the banners. The loop itself is entered through
 * ISSLOP or ISSMAI.
 */
#include "drawings/isometric/options/standalone_entries.h"

#include "database/access/family_registration.h"
#include "database/dictionary/user_attributes.h"
#include "database/project/muvo_mrb/first_entry.h"
#include "database/project/sysdblib/session_values.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/isometric_submode.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "module/font_index.h"
#include "module/krvact/submode_dispatch.h"
#include "module/logical_words.h"
#include "module/module_register.h"
#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "system/process/banner.h"
#include "system/process/error_exit.h"
#include "ui/forms/fmdevice/database_selector.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/main_loop.h"

namespace krv {
namespace {

constexpr auto kNameLength = static_cast<int32_t>(kStandaloneModuleName.size());

}  // namespace

// Only the lowest bit of batch and no_console counts: 3 switches the option on, 2 leaves it off.
void ISSINI(int32_t mode, int32_t batch, int32_t no_console, std::string_view console_log, StatusPair& status) {
    if ((batch & 1) != 0) USBATC(true);
    SETMOD(mode);
    if (const std::string log = trimmed_text(console_log); !log.empty()) CONLOG(log);
    if ((no_console & 1) != 0) CONNOC();
    USFENT(true);
    MODREG(kStandaloneModuleName, kNameLength, kStandaloneModuleCode, kRoutineTrue, ISSSYN, ISSACT, mode, status);
    if (!status.ok()) return;
    LNGCHK();
    ISSSTA();
}

// Differs from ISSINI in taking name and code from the caller, passing false to USFENT and needing
// MODCFR to succeed as well.
void ISSINC(int32_t mode, int32_t module, std::string_view name, StatusPair& status) {
    USFENT(false);
    SETMOD(mode);
    // Trimmed first, so the length passed on excludes any padding.
    const std::string module_name = trimmed_text(name);
    MODREG(module_name, static_cast<int32_t>(module_name.size()), module, kRoutineTrue, ISSSYN, ISSACT, mode, status);
    if (!status.ok()) return;
    MODCFR(kRoutineTrue, status);
    if (!status.ok()) return;
    LNGCHK();
    ISSSTA();
}

void ISSLOP() {
    int32_t done = 0;
    FMSTRT(done);
}

void ISSMAI() {
    PRGSTA(kStandaloneModuleName, kNameLength, kStandaloneModuleCode, kRoutineTrue, ISSSYN, ISSACT, ISSSTA);
    int32_t done = 0;
    FMSTRT(done);
    // Any return from the loop ends in SYFATL; done only selects whether this message comes first.
    if (done != 0) SYFATL("Failed to start/restart event loop");
    SYFATL("Illegal return from syntax graphs");
}

void ISSSTA() {
    // Zeroes the shared area handles and index words, so it has to run before anything fills them.
    ISSARE();
    FSTPLG(static_cast<SelectorPlug>(&KRVDBO), forms_plug::kSelector);
    FSTPLG(static_cast<ActionPlug>(&UDATIS), forms_plug::kUpdate);
    ISMPGI();
    bool fonts_defined = true;
    FNTINX(fonts_defined);
    ISOPPG();
    KRVPPG();
    CATPPG();
    ISSBNR("MESSAGE");
    if (in_graphics_mode()) ISSBNR("DEBUG");
    DATINI();
    TALVEF();
    FNTNAM();
    FNMINI();
    LXINIT();
    MACINI();
}

void ISSBNR(std::string_view channel) {
    OCPUSH();
    OCSEL(channel);
    UQBANI(kStandaloneModuleName);
    UQBANP();
    OCPOP();
}

}  // namespace krv
