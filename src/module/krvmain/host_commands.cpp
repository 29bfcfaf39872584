// The host's command interface: command lines run through the macro engine's
// command entry as typed lines do (so a login's password is masked wherever
// a line is kept or shown), macro-language values, element identifiers and
// attribute texts read for the host.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/stack_element_guard.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/current_element.h"
#include "module/dll_muvo_command.h"
#include "platform/kandor/toolkit_calls.h"
#include "query/attribute_queries.h"
#include "runtime/messages/mr_message.h"
#include "support/narrow.h"
#include "system/process/error_exit.h"
#include "system/text/name_codes.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/forms_update.h"

namespace {

constexpr std::string_view kReferenceType = "DBREF";
constexpr std::string_view kReferenceLead = "VOSKCXCNVS DBREF ";
constexpr int32_t kImpliedTube = krv::name_code("TUBI");
constexpr int32_t kQueryTextOption = 4;
constexpr std::size_t kQueryTextRoom = 1000;

// The toolkit's events stay off while the lines run; the deferred forms
// update after them switches them on again.
int32_t run_lines(const std::string& text) {
    krv::FZEVOF();
    return krv::ZEKDO1(text, krv::narrow<int32_t>(text.size()));
}

// A temporary of the current store, released when it goes.
class Temporary {
public:
    explicit Temporary(std::string_view type)
        : token_(krv::ZEKCV(" ", 1, type, krv::narrow<int32_t>(type.size()), false)) {}
    ~Temporary() {
        if (token_ != 0) krv::ZEKDVT(token_);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    int32_t token() const { return token_; }

private:
    int32_t token_;
};

}  // namespace

bool DLL_MUVOCommand::Run(const std::string& text) {
    MR_Message::ResetErrorOccurred();
    MR_Message::SaveLastError(true);
    run_lines(text);
    krv::FZXUPD();
    MR_Message::SaveLastError(false);
    return !MR_Message::ErrorOccurred();
}

bool DLL_MUVOCommand::RunInMUVO(const std::string& text) {
    const int32_t result = run_lines(text);
    krv::FZXUPD();
    return result == 0;
}

void DLL_MUVOCommand::Queue(const std::string& text) { krv::zek_queue_command(krv::CommandText(text)); }

void DLL_MUVOCommand::FormRefresh() { kandor::UI_refresh(); }

void DLL_MUVOCommand::Update() { krv::FZXUPD(); }

DB_Element DLL_MUVOCommand::ParseElement(const std::string& text) {
    const Temporary reference(kReferenceType);
    const Temporary source("STRING");
    if (reference.token() == 0 || source.token() == 0) return DB_Element();
    std::vector<int32_t> words(text.begin(), text.end());
    for (int32_t& word : words) word &= 0xff;
    if (!krv::ZEKSSV(source.token(), words, krv::narrow<int32_t>(words.size()))) return DB_Element();
    const std::array<int32_t, 2> tokens{reference.token(), source.token()};
    const int32_t result = krv::cx_convert_text(kReferenceType, kReferenceLead, tokens);
    std::array<int32_t, 2> words_of_reference{};
    int32_t type = 0;
    if (result != reference.token() || !krv::cx_reference_of(reference.token(), words_of_reference, type)) {
        if (result != reference.token() && result != 0) krv::ZEKDVT(result);
        return DB_Element();
    }
    return DB_Element(DB_Ref(words_of_reference[0], words_of_reference[1]));
}

bool DLL_MUVOCommand::GetValue(const std::string& name, bool& out) {
    std::size_t marks = 0;
    while (marks < 2 && marks < name.size() && name[marks] == '!') ++marks;
    // The engine keeps its names in upper case, as the scanner gives them.
    std::string wanted = name.substr(marks);
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::array<char, 32> type{};
    const int32_t token = krv::ZEKGTO(wanted, krv::narrow<int32_t>(wanted.size()), marks != 1, type);
    if (token == 0) return false;
    bool value = false;
    if (!krv::ZEKGBV(token, value)) return false;
    out = value;
    return true;
}

void DLL_SetUserCE::SetCE(const DB_Element& element) {
    if (element.isNull() || !element->elGoto()) return;
    std::array<int32_t, 2> reference{};
    element->mrbRefno(reference);
    krv::NEWCE2(reference, element->hashValue());
    krv::FZXUPD();
}

void DLL_Attribute::GetQueryText(const DB_Attribute* attribute, std::string& out) {
    if (attribute != nullptr) out = attribute->qtxt();
}

bool DLL_Element::GetAsString(const DB_Element& element, const DB_Attribute* attribute, std::string& out) {
    if (attribute == nullptr || element.isNull()) return false;
    const DB_StackElementGuard guard;
    if (!element->elGoto()) return false;
    const DB_Noun* type = element->type();
    const bool tube = type != nullptr && type->hashValue() == kImpliedTube;
    std::vector<int32_t> text(kQueryTextRoom, ' ');
    const std::array<int32_t, 3> operand{};
    int32_t length = 0;
    int32_t status = 0;
    krv::QATTTX(attribute->hashValue(), operand, tube, kQueryTextOption, text, length, status);
    if (status != 0) return false;
    const auto used = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, krv::narrow<int32_t>(text.size())));
    out.assign(used, ' ');
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(used), out.begin(),
                   [](int32_t code) { return static_cast<char>(code & 0xff); });
    return true;
}

void DLL_Element::GetError(const DB_Element& /*element*/, MR_Message& out) { out = DB_ElementActual::returnError(); }

void DLL_MUVOException::finish(const char* text) { krv::SYFATL(text == nullptr ? std::string_view() : text); }
