// STRING values and their buffers. A text of bytes only (every text made from
// a byte text) keeps one byte per character; words outside 0 to 255 make it
// keep one word per character. Which form a text has is never seen: every
// read gives the same characters either way.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 3> kTextClasses = {6, 16, 56};
constexpr int32_t kPooledText = 56;

int32_t capacity_for(int32_t length) {
    for (const int32_t capacity : kTextClasses) {
        if (length <= capacity) return capacity;
    }
    return length;
}

bool all_bytes(const int32_t* words, int32_t count) {
    bool bytes = true;
    for (int32_t i = 0; i < count; ++i) bytes &= static_cast<uint32_t>(words[i]) <= 0xffu;
    return bytes;
}

// The buffers never overlap: said so, the loops run many characters a step.
void widen_bytes(const char* __restrict from, int32_t* __restrict to, int32_t count) {
    for (int32_t i = 0; i < count; ++i) to[i] = static_cast<unsigned char>(from[i]);
}

void narrow_words(const int32_t* __restrict from, char* __restrict to, int32_t count) {
    for (int32_t i = 0; i < count; ++i) to[i] = static_cast<char>(from[i] & 0xff);
}

// Out of the way of the reads of byte texts, which are most of them.
[[gnu::noinline]] void narrow_into(const int32_t* words, int32_t count, std::string& text) {
    text.resize(static_cast<std::size_t>(count));
    narrow_words(words, text.data(), count);
}

}  // namespace

char* ZEKVariable::reserve_text(int32_t count, bool wide) {
    TextValue& text = value_.text;
    if (wide == wide_text_ && count <= text.capacity) return wide ? text.heap : text_bytes();
    return grow_text(count, wide);
}

char* ZEKVariable::grow_text(int32_t count, bool wide) {
    TextValue& text = value_.text;
    const int32_t capacity = count <= text.capacity && text.capacity > 0 ? text.capacity : capacity_for(count);
    give_back_text();
    text.capacity = capacity;
    wide_text_ = wide;
    if (wide) {
        text.heap = reinterpret_cast<char*>(std::allocator<int32_t>().allocate(static_cast<std::size_t>(capacity)));
    } else if (capacity > kInlineText) {
        std::vector<char*>& free_list = zek_engine_data().text_buffers;
        if (capacity == kPooledText && !free_list.empty()) {
            text.heap = free_list.back();
            free_list.pop_back();
        } else {
            text.heap = std::allocator<char>().allocate(static_cast<std::size_t>(capacity));
        }
    }
    return wide ? text.heap : text_bytes();
}

void ZEKVariable::give_back_text() {
    TextValue& text = value_.text;
    const auto capacity = static_cast<std::size_t>(text.capacity);
    if (wide_text_) {
        std::allocator<int32_t>().deallocate(text_words(), capacity);
    } else if (text.capacity == kPooledText) {
        zek_engine_data().text_buffers.push_back(text.heap);
    } else if (text.capacity > kInlineText) {
        std::allocator<char>().deallocate(text.heap, capacity);
    }
    text = TextValue{};
    wide_text_ = false;
}

void ZEKVariable::copy_text(const ZEKVariable& source) {
    if (&source == this) return;
    const int32_t length = source.value_.text.length;
    char* to = reserve_text(length, source.wide_text_);
    if (length > 0) {
        const std::size_t bytes = static_cast<std::size_t>(length) * (source.wide_text_ ? sizeof(int32_t) : 1);
        std::memcpy(to, source.wide_text_ ? source.value_.text.heap : source.text_bytes(), bytes);
    }
    value_.text.length = length;
}

bool ZEKVariable::same_text(const ZEKVariable& other) const {
    const int32_t length = value_.text.length;
    if (length != other.value_.text.length) return false;
    if (!wide_text_ && !other.wide_text_) return std::memcmp(text_bytes(), other.text_bytes(), static_cast<std::size_t>(length)) == 0;
    for (int32_t i = 0; i < length; ++i) {
        if (character(i) != other.character(i)) return false;
    }
    return true;
}

std::span<const int32_t> ZEKVariable::characters() const {
    if (type_ != zek_type::string || value_.text.length == 0) return {};
    if (!wide_text_) {
        // The text keeps its words from now on, so that they stay valid as
        // long as it does.
        ZEKVariable& self = const_cast<ZEKVariable&>(*this);
        const TextValue old = value_.text;
        int32_t* words = std::allocator<int32_t>().allocate(static_cast<std::size_t>(old.capacity));
        widen_bytes(old.capacity <= kInlineText ? old.near : old.heap, words, old.length);
        self.give_back_text();
        self.value_.text.heap = reinterpret_cast<char*>(words);
        self.value_.text.length = old.length;
        self.value_.text.capacity = old.capacity;
        self.wide_text_ = true;
    }
    return {text_words(), static_cast<std::size_t>(value_.text.length)};
}

void ZEKVariable::setValue(const char* text) {
    ZEKVariable* target = type_ == zek_type::string ? this : resolve();
    if (target->type_ != zek_type::string) zek_variable_precondition(21);
    if (text == nullptr) zek_variable_precondition(22);
    TextValue& stored = target->value_.text;
    if (!target->wide_text_ && stored.capacity <= kInlineText) {
        // A short text is copied into the record while its end is looked for,
        // in one pass; it needs no other room than the record's.
        for (int32_t i = 0; i < kInlineText; ++i) {
            stored.near[i] = text[i];
            if (text[i] != '\0') continue;
            if (i > stored.capacity) stored.capacity = capacity_for(i);
            stored.length = i;
            target->set_ = true;
            return;
        }
    }
    const auto length = static_cast<int32_t>(std::strlen(text));
    char* to = !target->wide_text_ && length <= stored.capacity ? target->text_bytes() : target->grow_text(length, false);
    std::memcpy(to, text, static_cast<std::size_t>(length));
    stored.length = length;
    target->set_ = true;
}

void ZEKVariable::setValue(const std::string& text) { setValue(text.c_str()); }

void ZEKVariable::setValue(const int32_t* words, int32_t count) {
    ZEKVariable* target = resolve();
    if (target->type_ != zek_type::string) {
        zek_internal_error("VARIABLE TYPE ERROR");
        return;
    }
    if (words == nullptr) zek_variable_precondition(23);
    count = std::max(count, 0);
    if (all_bytes(words, count)) {
        narrow_words(words, target->reserve_text(count, false), count);
    } else {
        std::copy_n(words, count, reinterpret_cast<int32_t*>(target->reserve_text(count, true)));
    }
    target->value_.text.length = count;
    target->set_ = true;
}

void ZEKVariable::value(std::span<int32_t> words, int32_t& length, int32_t& status) const {
    status = 0;
    const ZEKVariable* variable = resolve();
    if (variable->type_ != zek_type::string) {
        status = variable->type_ == zek_type::reference ? kZekNoValue : kZekNotString;
        return;
    }
    length = std::min(variable->value_.text.length, static_cast<int32_t>(words.size()));
    if (!variable->set_) {
        status = kZekNoValue;
        return;
    }
    if (variable->wide_text_) {
        std::copy_n(variable->text_words(), length, words.begin());
    } else {
        widen_bytes(variable->text_bytes(), words.data(), length);
    }
}

void ZEKVariable::value(std::string& text, int32_t& status) const {
    const ZEKVariable* variable = this;
    if (type_ != zek_type::string) {
        if (type_ != zek_type::reference) zek_variable_precondition(24);
        variable = resolve();
    }
    status = 0;
    if (variable->type_ != zek_type::string || !variable->set_) {
        text.clear();
        status = kZekNoValue;
        return;
    }
    int32_t n = std::min(variable->value_.text.length, kZekTextLimit);
    // Knowing the count to be at most 257, the compiler would copy it inline
    // with a string instruction that takes longer to start than the library's
    // copy takes for these lengths.
    asm("" : "+r"(n));
    if (variable->wide_text_) {
        narrow_into(variable->text_words(), n, text);
    } else {
        text.assign(variable->text_bytes(), static_cast<std::size_t>(n));
    }
}

std::string ZEKVariable::stringValue() const {
    std::string text;
    int32_t status = 0;
    value(text, status);
    return text;
}

}  // namespace krv
