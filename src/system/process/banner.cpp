#include "system/process/banner.h"

#include <algorithm>
#include <array>
#include <string>

#include "module/krvact/command_dispatch.h"
#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "support/narrow.h"
#include "system/text/charset/character_set.h"
#include "system/text/dates/clock_timers.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

constexpr std::string_view kProductLine = "SOLTIRA MUVO";
// The range of years runs to the year the module runs in.
std::string notice_line() {
    TimeRecord now{};
    SYTIME(now);
    return "(c) Copyright 1976 to " + std::to_string(now.years_since_1900 + 1900) +
           " SOLTIRA Limited. All rights reserved.";
}

// "/J", "/C", "/K" or "/T" for a multibyte edition, asked in that order.
std::string_view edition_suffix() {
    if (UQFMBJ()) return "/J";
    if (UQFMBC()) return "/C";
    if (UQFMBK()) return "/K";
    if (UQFMBT()) return "/T";
    return {};
}

int32_t size_of(const std::string& text) { return narrow<int32_t>(text.size()); }

void store(int32_t number, std::string text) {
    BannerRecord& banner = banner_record();
    if (text.size() > kBannerTextLength) text.resize(kBannerTextLength);
    const auto index = static_cast<std::size_t>(number - 1);
    banner.lengths[index] = LENTRM(text);
    banner.texts[index] = std::move(text);
}

std::string_view text_of(int32_t number) {
    const BannerRecord& banner = banner_record();
    const auto index = static_cast<std::size_t>(number - 1);
    const std::string& text = banner.texts[index];
    return std::string_view(text).substr(0, static_cast<std::size_t>(banner.lengths[index]));
}

// Puts the text into the field; length is what the field took.
void give(std::string_view text, std::span<char> field, int32_t& length) {
    put_padded(field, text);
    length = narrow<int32_t>(std::min(text.size(), field.size()));
}

}  // namespace

BannerRecord& banner_record() {
    static BannerRecord record;
    return record;
}

void UQBANI(std::string_view module_name) {
    BannerRecord& banner = banner_record();
    const std::string_view name = trim_right(module_name);
    const std::string_view suffix = edition_suffix();

    std::string text(kProductLine);
    text += suffix;
    text += ' ';
    text += name;
    banner.product_length = std::min(size_of(text), static_cast<int32_t>(kBannerTextLength));
    text += " Mk";
    banner.version_start = std::min(size_of(text), static_cast<int32_t>(kBannerTextLength));
    banner.before_build = 0;
    store(1, std::move(text));

    std::string title(name);
    title += suffix;
    title += " Mk";
    CONTTL(std::string(trim_right(title)) + " - SOLTIRA MUVO Console");
}

void UQBANV(std::string_view version) {
    BannerRecord& banner = banner_record();
    std::string text = banner.texts[0].substr(0, static_cast<std::size_t>(banner.product_length)) + " Mk";
    banner.version_start = std::min(size_of(text), static_cast<int32_t>(kBannerTextLength));
    text += trim_right(version);
    banner.before_build = std::min(size_of(text), static_cast<int32_t>(kBannerTextLength));

    std::array<int32_t, kBuildStampLength> words{};
    int32_t count = 0;
    KRVSTP(words, count);
    std::array<char, kBuildStampLength> build{};
    INTTXT(std::span<const int32_t>(words).first(static_cast<std::size_t>(std::clamp(count, 0, kBuildStampLength))),
           build);
    text += "  ";
    text += view_of(build);

    store(1, std::move(text));
    store(2, notice_line());
    for (int32_t number = 3; number <= kBannerTextCount; ++number) store(number, {});
}

void UQBANP() {
    for (int32_t number = 1; number <= kBannerTextCount; ++number) {
        const std::string_view text = text_of(number);
        if (text.empty()) continue;
        OCTEXT(text);
        OCFLSH();
    }
    OCFLSH();
}

void UQBANR(int32_t number, std::span<char> text, int32_t& length) {
    length = 0;
    if (number < 1 || number > kBannerTextCount) return;
    const std::string_view banner = text_of(number);
    if (banner.empty()) return;
    give(banner, text, length);
}

void UQPRNM(std::span<char> text, int32_t& length) {
    const BannerRecord& banner = banner_record();
    give(std::string_view(banner.texts[0]).substr(0, static_cast<std::size_t>(banner.product_length)), text, length);
}

void UQVERS(int32_t& length, std::span<char> text) {
    const BannerRecord& banner = banner_record();
    if (banner.before_build == 0) {
        put_padded(text, {});
        length = 0;
        return;
    }
    std::string_view version = std::string_view(banner.texts[0]).substr(
        static_cast<std::size_t>(banner.version_start),
        static_cast<std::size_t>(banner.before_build - banner.version_start));
    if (version.starts_with(' ')) version.remove_prefix(1);
    give(version, text, length);
}

void UQBYR1(std::span<char, 4> text) {
    const std::string& notice = banner_record().texts[1];
    const std::size_t at = notice.find("19");
    put_padded(text, at == std::string::npos ? std::string_view() : std::string_view(notice).substr(at, 4));
}

}  // namespace krv
