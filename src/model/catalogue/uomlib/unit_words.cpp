// The unit words: one record the unit commands, the precision command and
// catalogue evaluation set, and every reader of lengths and bores asks.
#include <utility>

#include "model/catalogue/bore_settings.h"
#include "model/catalogue/unit_settings.h"

namespace krv {

UnitSettingsRecord& unit_settings() {
    static UnitSettingsRecord record;
    return record;
}

int32_t QDISUN() { return unit_settings().distance_unit; }
int32_t QBORUN() { return unit_settings().bore_unit; }
int32_t QDISTY() { return unit_settings().distance_style; }
void QDISTY(int32_t style) { unit_settings().distance_style = style; }
int32_t QIMPST() { return kImperialStyle; }

int32_t XDISUN(int32_t unit) { return std::exchange(unit_settings().distance_unit, unit); }
int32_t XBORUN(int32_t unit) { return std::exchange(unit_settings().bore_unit, unit); }
void SDISUN(int32_t& unit) { unit = XDISUN(unit); }
void SBORUN(int32_t& unit) { unit = XBORUN(unit); }

bool QNOMBR() { return unit_settings().nominal; }
bool XNOMBR(bool nominal) { return std::exchange(unit_settings().nominal, nominal); }
bool SNOMBR(int32_t keyword) { return XNOMBR(keyword == kNominalBoreKeyword); }

}  // namespace krv
