// The query actions of LENCHECK, ECCENTRICITY and CATCHECK. Labels are
// written only for the display; the values always.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {

namespace {

constexpr int32_t kSwitchModule = 62;
constexpr int32_t kCountModule = 63;
constexpr int32_t kOnText = 421;
constexpr int32_t kOffText = 422;
constexpr int32_t kCountLabel = 172;
constexpr int32_t kNotSoMany = 140;
constexpr int32_t kBoresPerLine = 10;
constexpr float kRadiansToDegrees = 57.29578F;

void labels(std::initializer_list<int32_t> messages) {
    for (const int32_t message : messages) QADMSQ(message, datacon::kCheckModule);
}

void on_off(bool on) { QADMSG(on ? kOnText : kOffText, kSwitchModule); }

void blank() { QADAS1(' '); }

std::vector<int32_t> used_exclusions(const std::array<int32_t, kCatalogueExclusions>& list) {
    std::vector<int32_t> used;
    for (const int32_t type : list) {
        if (type != datacon::kNull && type != 0) used.push_back(type);
    }
    return used;
}

std::vector<float> used_bores() {
    std::vector<float> used;
    for (const float bore : catalogue_check_options().bores) {
        if (bore != 0.0F) used.push_back(bore);
    }
    return used;
}

void reference_check(int32_t label, bool on, const std::array<int32_t, kCatalogueExclusions>& list) {
    labels({136, label});
    on_off(on);
    QADNL();
    for (const int32_t type : used_exclusions(list)) {
        labels({136, label});
        QADHS1(type);
        blank();
        on_off(false);
        QADNL();
    }
}

void used_count(int32_t label, std::size_t count) {
    labels({136, label});
    QADMSQ(kCountLabel, kCountModule);
    QADI1(static_cast<int32_t>(count));
}

// The n-th used entry, or the error naming how many there are.
bool has_entry(std::size_t count, int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= count) return true;
    MRSINT(1, static_cast<int32_t>(count));
    ERROR(datacon::kCheckModule, kNotSoMany, true);
    return false;
}

void excluded_entry(int32_t label, const std::array<int32_t, kCatalogueExclusions>& list) {
    const int32_t n = TKVALI();
    const std::vector<int32_t> used = used_exclusions(list);
    if (!has_entry(used.size(), n)) return;
    labels({136, label});
    QADHS1(used[static_cast<std::size_t>(n - 1)]);
    blank();
    on_off(true);
    QADNL();
}

void length_line(float minimum, float maximum) {
    QADDST(minimum);
    blank();
    QADDST(maximum);
    QADNL();
}

}  // namespace

void QECCE(int32_t& step) {
    const DataconTrace trace("datacon/QECCE");
    const DCOPTS& options = check_options();
    if (step < 1 || step > 7) return;
    labels({128});
    switch (step) {
        case 1:
        case 2:
        case 3:
            labels({128 + step});
            QADDST(options.eccTypeTol[static_cast<std::size_t>(step - 1)]);
            break;
        case 4:
            labels({119, 134});
            QADDST(1.0F);
            QADNL();
            labels({128, 119, 133});
            QADR1(0.001F);
            break;
        case 5:
            labels({132, 133});
            QADR1(options.eccAngleTol * kRadiansToDegrees);
            break;
        case 6:
            labels({132, 134});
            QADDST(options.eccDistTol);
            break;
        default:
            labels({132, 135});
            QADR1(std::tan(options.eccAngleTol));
            break;
    }
    QADNL();
}

void QLENCH(int32_t& step) {
    const DataconTrace trace("datacon/QLENCH");
    const DCOPTS& options = check_options();
    const auto count = static_cast<std::size_t>(options.lenCount);
    switch (step) {
        case 2:
            labels({118, 119});
            length_line(options.lenDefMin, options.lenDefMax);
            break;
        case 3: {
            const int32_t type = TKWRDH();
            labels({118});
            QADHS1(type);
            blank();
            float minimum = 0.0F;
            float maximum = 0.0F;
            length_range(type, minimum, maximum);
            length_line(minimum, maximum);
            break;
        }
        case 4:
            if (count == 0) return;
            labels({118});
            QADNL();
            for (std::size_t i = 0; i < count; ++i) {
                QADHS1(options.lenTypes[i]);
                blank();
                length_line(options.lenMin[i], options.lenMax[i]);
            }
            break;
        default: break;
    }
}

void QCATCH(int32_t& step) {
    const DataconTrace trace("datacon/QCATCH");
    const DCCATO& options = catalogue_check_options();
    switch (step) {
        case 2: reference_check(137, options.catRefCheck1, options.catExclude1); break;
        case 3: reference_check(138, options.catRefCheck2, options.catExclude2); break;
        case 4: {
            labels({136, 139});
            on_off(options.boreCheck);
            QADNL();
            const std::vector<float> bores = used_bores();
            for (std::size_t i = 0; i < bores.size(); ++i) {
                if (i == 0) labels({136, 139});
                else if (i % kBoresPerLine == 0) QADNL();
                else blank();
                QADBOR(bores[i]);
            }
            QADNL();
            break;
        }
        case 5: used_count(137, used_exclusions(options.catExclude1).size()); break;
        case 6: excluded_entry(137, options.catExclude1); break;
        case 7: used_count(138, used_exclusions(options.catExclude2).size()); break;
        case 8: excluded_entry(138, options.catExclude2); break;
        case 9: used_count(139, used_bores().size()); break;
        case 10: {
            const int32_t n = TKVALI();
            const std::vector<float> bores = used_bores();
            if (!has_entry(bores.size(), n)) return;
            labels({136, 139});
            QADBOR(bores[static_cast<std::size_t>(n - 1)]);
            QADNL();
            break;
        }
        case 11:
            labels({136, 141});
            on_off(options.skeyCheck);
            QADNL();
            break;
        case 12:
            labels({136, 142});
            for (const SymbolKeyRecord& record : options.skeyList) {
                if (record.length == 0) break;
                QADAS1('\'');
                for (int32_t i = 0; i < record.length; ++i) QADAS1(record.characters[static_cast<std::size_t>(i)]);
                QADAS1('\'');
                blank();
            }
            QADNL();
            break;
        default: break;
    }
}

}  // namespace krv
