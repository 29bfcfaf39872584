// MR_Message: the status pair, the insert slots with their placeholders, deep
// copies, embedded messages and the routine layer's shared message.
#include "runtime/messages/mr_message.h"

#include <cstring>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "runtime/messages/db_message_object.h"
#include "runtime/messages/message_file.h"
#include "runtime/output/query_buffer.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kUnsetCode = krv::name_code("UNSET");
constexpr int32_t kIntegerPlaceholder = 1111;
constexpr double kRealPlaceholder = 111.11;
constexpr const char* kNamePlaceholder = "---";

// The 0-based index of a slot 1..9, or -1.
int index_of(int slot) { return slot >= 1 && slot <= MR_Message::kSlots ? slot - 1 : -1; }

}  // namespace

MR_Message MR_Message::last_error;
bool MR_Message::save_last_error = false;
bool MR_Message::error_occured = false;
std::string MR_Message::extraText;
std::unique_ptr<MR_Message> MR_Message::routine_mess;

MR_ClientObject::~MR_ClientObject() = default;

// ---- Construction and copying -------------------------------------------------------

MR_Message::MR_Message() { Reset(false); }

MR_Message::MR_Message(int module, int number) : MR_Message() {
    module_ = module;
    number_ = number;
}

MR_Message::MR_Message(const MR_Message& other)
    : ints_(other.ints_),
      reals_(other.reals_),
      real_settings_(other.real_settings_),
      hashes_(other.hashes_),
      names_(other.names_),
      texts_(other.texts_),
      module_(other.module_),
      number_(other.number_) {
    for (const auto& [slot, object] : other.references_) references_.emplace(slot, object->Clone());
    copyEmbedded(other.embedded_);
}

MR_Message& MR_Message::operator=(const MR_Message& other) {
    if (&other == this) return *this;
    MR_Message copy(other);
    ints_ = copy.ints_;
    reals_ = copy.reals_;
    real_settings_ = copy.real_settings_;
    hashes_ = copy.hashes_;
    references_ = std::move(copy.references_);
    names_ = std::move(copy.names_);
    texts_ = std::move(copy.texts_);
    embedded_ = std::move(copy.embedded_);
    module_ = copy.module_;
    number_ = copy.number_;
    return *this;
}

MR_Message::~MR_Message() = default;

void MR_Message::Reset(int module, int number) {
    Reset(true);
    module_ = module;
    number_ = number;
}

void MR_Message::Reset(bool /*free_texts*/) {
    for (int i = 0; i < kSlots; ++i) {
        ints_[static_cast<std::size_t>(i)] = kIntegerPlaceholder * (i + 1);
        reals_[static_cast<std::size_t>(i)] = kRealPlaceholder * (i + 1);
        real_settings_[static_cast<std::size_t>(i)] = {-1, -1, -1};
        hashes_[static_cast<std::size_t>(i)] = MUVO_Hash(kUnsetCode);
        names_[static_cast<std::size_t>(i)] = kNamePlaceholder;
        texts_[static_cast<std::size_t>(i)].reset();
    }
    references_.clear();
    embedded_.clear();
    module_ = 0;
    number_ = 0;
}

// ---- Inserts ----------------------------------------------------------------------------

void MR_Message::Int(int slot, int value) {
    if (const int i = index_of(slot); i >= 0) ints_[static_cast<std::size_t>(i)] = value;
}

int MR_Message::Int(int slot) const {
    const int i = index_of(slot);
    return i >= 0 ? ints_[static_cast<std::size_t>(i)] : 0;
}

void MR_Message::Real(int slot, double value) { Real(slot, value, -1, -1, -1); }

void MR_Message::Real(int slot, double value, int setting1, int setting2, int setting3) {
    const int i = index_of(slot);
    if (i < 0) return;
    reals_[static_cast<std::size_t>(i)] = value;
    real_settings_[static_cast<std::size_t>(i)] = {setting1, setting2, setting3};
}

double MR_Message::Real(int slot) const {
    const int i = index_of(slot);
    return i >= 0 ? reals_[static_cast<std::size_t>(i)] : 0.0;
}

void MR_Message::RealPrecision(int slot, int* setting1, int* setting2, int* setting3) const {
    const int i = index_of(slot);
    const std::array<int32_t, 3> settings =
        i >= 0 ? real_settings_[static_cast<std::size_t>(i)] : std::array<int32_t, 3>{-1, -1, -1};
    if (setting1 != nullptr) *setting1 = settings[0];
    if (setting2 != nullptr) *setting2 = settings[1];
    if (setting3 != nullptr) *setting3 = settings[2];
}

void MR_Message::Hash(int slot, int code) { Hash(slot, MUVO_Hash(code)); }

void MR_Message::Hash(int slot, MUVO_Hash code) {
    if (const int i = index_of(slot); i >= 0) hashes_[static_cast<std::size_t>(i)] = code;
}

MUVO_Hash MR_Message::Hash(int slot) const {
    const int i = index_of(slot);
    return i >= 0 ? hashes_[static_cast<std::size_t>(i)] : MUVO_Hash(kUnsetCode);
}

void MR_Message::Name(int slot, const char* text) {
    Name(slot, text == nullptr ? std::string() : std::string(text));
}

void MR_Message::Name(int slot, const char* text, int length) {
    // Never read past a terminator inside the given length.
    const std::size_t n = text == nullptr || length <= 0 ? 0 : strnlen(text, static_cast<std::size_t>(length));
    Name(slot, std::string(text == nullptr ? "" : text, n));
}

void MR_Message::Name(int slot, const int* codes, int length) {
    std::string text;
    if (codes != nullptr && length > 0) {
        text.resize(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) text[static_cast<std::size_t>(i)] = static_cast<char>(codes[i] & 0xFF);
    }
    Name(slot, text);
}

void MR_Message::Name(int slot, const std::string& text) {
    if (const int i = index_of(slot); i >= 0) names_[static_cast<std::size_t>(i)] = text;
}

std::string MR_Message::Name(int slot) const {
    const int i = index_of(slot);
    return i >= 0 ? names_[static_cast<std::size_t>(i)] : std::string();
}

void MR_Message::Text(int slot, const QU_Buffer& buffer) {
    if (const int i = index_of(slot); i >= 0) texts_[static_cast<std::size_t>(i)] = buffer.c_str();
}

QU_Buffer MR_Message::Text(int slot) const {
    krv::ensure_query_area();
    QU_Buffer buffer;
    const int i = index_of(slot);
    if (i >= 0 && texts_[static_cast<std::size_t>(i)]) buffer.Append(*texts_[static_cast<std::size_t>(i)]);
    return buffer;
}

void MR_Message::Refno(int slot, const DB_Element& element) {
    references_[slot] = std::make_unique<DB_MessageObject>(element);
}

void MR_Message::Refno(int slot, const int* reference) { Refno(slot, reference, false); }

void MR_Message::Refno(int slot, const int* reference, bool tube) {
    const DB_Ref ref = reference == nullptr ? DB_Ref()
                       : tube             ? DB_Ref(reference[0], reference[1], NOUN_TUBI)
                                          : DB_Ref(reference[0], reference[1]);
    Refno(slot, DB_Element(ref));
}

void MR_Message::Refno(DB_Element& out, int slot) const {
    const auto found = references_.find(slot);
    const auto* object =
        found == references_.end() ? nullptr : dynamic_cast<const DB_MessageObject*>(found->second.get());
    out = object != nullptr ? object->Element() : DB_Element();
}

// ---- Embedded messages ------------------------------------------------------------------

void MR_Message::EmbedMessage(const MR_Message& message) {
    embedded_.push_back(std::make_unique<MR_Message>(message));
}

void MR_Message::EmbedMessages(const std::vector<MR_Message>& messages) {
    for (const MR_Message& message : messages) EmbedMessage(message);
}

void MR_Message::RetrieveEmbeddedMessages(std::vector<MR_Message>& out) const {
    // Copied first: out may hold this very message's embedded copies' owner.
    std::vector<MR_Message> copies;
    copies.reserve(embedded_.size());
    for (const auto& message : embedded_) copies.push_back(*message);
    out = std::move(copies);
}

void MR_Message::copyEmbedded(const std::vector<std::unique_ptr<MR_Message>>& messages) {
    std::vector<std::unique_ptr<MR_Message>> copies;
    copies.reserve(messages.size());
    for (const auto& message : messages) copies.push_back(std::make_unique<MR_Message>(*message));
    embedded_ = std::move(copies);
}

// ---- The routine layer's shared message -------------------------------------------------

void MR_Message::GetRoutineMessage() {
    if (!routine_mess) routine_mess = std::make_unique<MR_Message>();
}

void MR_Message::CopyToRoutineLayer() const {
    if (routine_mess && routine_mess.get() != this) *routine_mess = *this;
}

void MR_Message::CopyFromRoutineLayer() {
    if (routine_mess && routine_mess.get() != this) *this = *routine_mess;
}

void MR_Message::CopyFromRoutineLayer(int module, int number) {
    if (routine_mess) {
        CopyFromRoutineLayer();
    } else {
        Reset(true);
    }
    module_ = module;
    number_ = number;
}

MR_Message* mr_routine_message() {
    MR_Message::GetRoutineMessage();
    return MR_Message::routine_mess.get();
}

// ---- Element-reference inserts ------------------------------------------------------------

std::string DB_MessageObject::NameText() const {
    if (!element_->isValid()) return ReferenceText();
    // An implied tube has no name of its own: it is named by its component.
    if (element_->ref().isPseudo()) {
        const DB_Ref& tube = element_->ref();
        const DB_Element component(DB_Ref(tube[0], tube[1]));
        return "TUBI of " + component->getString(*ATT_NAMTYP, 0);
    }
    return element_->getString(*ATT_NAMTYP, 0);
}

std::string DB_MessageObject::ReferenceText() const {
    return element_->ref().asPrintString();
}

std::unique_ptr<MR_ClientObject> DB_MessageObject::Clone() const {
    return std::make_unique<DB_MessageObject>(element_);
}
