/*
 * Keeps one settings record, built on first use and shared by every caller.
 */
#include "geometry/modeller/gm_settings.h"

GM_Settings& gm_settings() {
    static GM_Settings record;
    return record;
}
