// RSET and Q RSET: the router's eight settings.
#include <array>

#include "database/project/command_abort.h"
#include "language/expressions/compile_state.h"
#include "model/catalogue/unit_settings.h"
#include "module/sp/token_accessors.h"
#include "piping/router/router/router_commands.h"
#include "piping/router/router/router_module_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Sets and shows the router's settings from one table, so that the command and its query agree on
// what each step means. The step selects a row, and the row's kind decides how the value is read,
// which state routine keeps it and how it becomes a message insert. The values themselves stay in
// the module's state. A step outside the table does nothing in either routine.
enum class SettingKind { word, count, distance };

struct Setting {
    SettingKind kind;
    // Zero for the count, whose state routines take no key.
    int32_t key;
    int32_t query_message;
};

// By step, from 1.
constexpr std::array<Setting, 8> kSettings{{
    {SettingKind::word, kRouterReportKey, 731},
    {SettingKind::word, kRouterOrderKey, 732},
    {SettingKind::word, kRouterDirectionKey, 733},
    {SettingKind::word, kRouterModeKey, 734},
    {SettingKind::count, 0, 735},
    {SettingKind::distance, kRouterSpacingKey, 737},
    {SettingKind::word, kRouterPromptKey, 738},
    {SettingKind::distance, kRouterRoundingKey, 739},
}};

constexpr int32_t kSettingsModule = 62;
constexpr int32_t kSettingsLineEnd = 10;
// A number without a dimension of its own is a distance in the current unit.
constexpr int32_t kUnitOfTheCommand = name_code("UNKN");
constexpr int32_t kFeetAndInchesUnit = name_code("FINC");

// Step 1 gives the first row and step 8 the last; 0 or 9 gives null, which both callers take as
// nothing to do.
const Setting* setting_of(int32_t step) {
    if (step < 1 || step > static_cast<int32_t>(kSettings.size())) return nullptr;
    return &kSettings[static_cast<std::size_t>(step - 1)];
}

}  // namespace

void ROCONF(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("router/ROCONF");
    const Setting* setting = setting_of(step);
    if (setting == nullptr) return;
    switch (setting->kind) {
        case SettingKind::word: return RTSWRD(setting->key, TKWRDH());
        case SettingKind::count: return RTSINT(TKVALI());
        case SettingKind::distance: {
            float value = 0.0F;
            int32_t dimension = 0;
            int32_t status = 0;
            EXGERE(value, dimension, status);
            // Returning here leaves the stored distance as it was.
            if (status != 0) {
                MOLMES(status);
                return LABORT();
            }
            // Under feet and inches a bare number counts as inches, so 2 is stored as 50.8. A
            // value with another dimension, or a bare number under any other unit, is stored as
            // EXGERE gave it.
            const int32_t unit = QDISUN();
            if (dimension == kUnitOfTheCommand && (unit == kInchUnit || unit == kFeetAndInchesUnit))
                value *= kMillimetresInAnInch;
            return RTSREA(setting->key, value);
        }
    }
}

void QROCON(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("router/QROCON");
    const Setting* setting = setting_of(step);
    if (setting == nullptr) return;
    switch (setting->kind) {
        case SettingKind::word: MRSHSH(1, RTGWRD(setting->key)); break;
        case SettingKind::count: MRSINT(1, RTGINT()); break;
        case SettingKind::distance: {
            float value = 0.0F;
            // The stored value goes into the insert without being converted back to the current
            // unit here.
            RTGREA(setting->key, value);
            MRSREL(1, value);
            break;
        }
    }
    QADMSG(setting->query_message, kSettingsModule);
    QADAS1(kSettingsLineEnd);
}

}  // namespace krv
