// The kind-name table. Numbers no kind uses keep the name "unused", so that a
// message naming a stray kind still says something.
#include <array>
#include <string>
#include <utility>

#include "ui/forms/fmlib/forms_record.h"

namespace krv {
namespace {

using KindTable = std::array<std::string, kFormsKindCount>;

std::string padded_name(std::string_view name) {
    std::string text(name);
    text.resize(kFormsKindNameLength, ' ');
    return text;
}

KindTable make_kind_table() {
    static constexpr std::pair<int32_t, std::string_view> kNamed[] = {
        {forms_kind::FORM, "FORM"},
        {forms_kind::G2D, "G2D"},
        {forms_kind::G3D, "G3D"},
        {forms_kind::FRAME, "FRAME"},
        {forms_kind::ALPHA, "ALPHA"},
        {forms_kind::BUTTON, "BUTTON"},
        {forms_kind::TEXT, "TEXT"},
        {forms_kind::TOGGLE, "TOGGLE"},
        {forms_kind::PARAGRAPH, "PARAGRAPH"},
        {forms_kind::LIST, "LIST"},
        {forms_kind::RGROUP, "RGROUP"},
        {forms_kind::SELECTOR, "SELECTOR"},
        {forms_kind::TEXTPANE, "TEXTPANE"},
        {forms_kind::BAR, "BAR"},
        {forms_kind::RADIO, "RADIO"},
        {forms_kind::GM3D, "GM3D"},
        {forms_kind::SLIDER, "SLIDER"},
        {forms_kind::POPUPBASE, "POPUPBASE"},
        {forms_kind::MENUFIELD, "MENUFIELD"},
        {forms_kind::CYCLEITEM, "CYCLEITEM"},
        {forms_kind::POPITEM, "POPITEM"},
        {forms_kind::MENU, "MENU"},
        {forms_kind::POPUP, "POPUP"},
        {forms_kind::CONTAINER, "CONTAINER"},
        {forms_kind::USER, "USER"},
        {forms_kind::CALLBACK, "CALLBACK"},
        {forms_kind::AUTOSELECTORS, "AUTOSELECTORS"},
        {forms_kind::FORMUPDATES, "FORMUPDATES"},
        {forms_kind::FORMSTACK, "FORMSTACK"},
        {forms_kind::VIEWLIST, "VIEWLIST"},
        {forms_kind::FORMLIST, "FORMLIST"},
        {forms_kind::INMODE, "INMODE"},
        {forms_kind::DICTIONARY, "DICTIONARY"},
        {forms_kind::APPWIN, "APPWIN"},
        {forms_kind::EVENTPACKET, "EVENTPACKET"},
        {forms_kind::HEADINGS, "HEADINGS"},
    };
    KindTable table;
    table.fill(padded_name("unused"));
    for (const auto& [kind, name] : kNamed) table[static_cast<std::size_t>(kind - 1)] = padded_name(name);
    return table;
}

}  // namespace

std::string_view forms_kind_name(int32_t kind) {
    static const KindTable table = make_kind_table();
    static const std::string unknown = padded_name("unknown");
    if (kind < 1 || kind > kFormsKindCount) return unknown;
    return table[static_cast<std::size_t>(kind - 1)];
}

}  // namespace krv
