#include "database/project/mdblib/mdb_texts.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "database/project/bridges/mdb_bridges.h"
#include "platform/os/clock.h"

namespace krv {

namespace {

constexpr std::array<const char*, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

MdbTexts& mdb_texts() {
    static MdbTexts texts;
    return texts;
}

void MGTCOM(std::span<char> text, int32_t& length) {
    std::fill(text.begin(), text.end(), ' ');
    MDBCML(length);
    MDBCMT(text);
}

void MSTCOM(std::string_view text) {
    const std::string_view cut = text.substr(0, std::min<std::size_t>(text.size(), kMdbCommentLength));
    MDBSCM(cut, static_cast<int32_t>(cut.size()));
}

void SCMDBT(int32_t position, std::string_view text) {
    if (position < 1 || position > kMdbDateLength) return;
    const auto room = static_cast<std::size_t>(kMdbDateLength - position + 1);
    const std::size_t count = std::min(room, text.size());
    std::copy_n(text.begin(), count, mdb_texts().date.begin() + (position - 1));
}

void MQDATE(std::span<char, kMdbDateLength> text) { std::copy(mdb_texts().date.begin(), mdb_texts().date.end(), text.begin()); }

void set_mdb_date_now() {
    const os::LocalTime now = os::local_time();
    std::array<char, 32> formatted{};
    std::snprintf(formatted.data(), formatted.size(), "%s %s %2d %02d:%02d:%02d %04d",
                  kWeekdays[static_cast<std::size_t>(std::clamp(now.weekday, 0, 6))],
                  kMonths[static_cast<std::size_t>(std::clamp(now.month, 1, 12) - 1)], now.day, now.hour,
                  now.minute, now.second, now.year);
    SCMDBT(1, std::string_view(formatted.data(), kMdbDateLength));
}

}  // namespace krv
