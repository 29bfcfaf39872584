#pragma once
// The reference of one element: the two words under which the kernel stores
// and finds it, and the type of a pseudo element (one computed, not stored).
// A plain value: copied freely, nothing allocated.
// Implemented in db_ref.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

class DB_Noun;
class DB_Object;

class DB_Ref {
public:
    DB_Ref() = default;
    // Two words, as the kernel and the routine layer hand them over.
    explicit DB_Ref(const int32_t* words) : words_{words[0], words[1]} {}
    DB_Ref(int32_t first, int32_t second) : words_{first, second} {}
    // The type is kept only when it is a pseudo element type (defined() 4):
    // a stored type must not make the reference differ from its plain form.
    DB_Ref(int32_t first, int32_t second, const DB_Noun* type);
    // As above, the type found by its key; a key naming nothing gives none.
    DB_Ref(int32_t first, int32_t second, int type_key);

    int32_t operator[](int i) const { return words_[static_cast<std::size_t>(i)]; }
    const int32_t* asPointer() const { return words_.data(); }
    int32_t* asPointer() { return words_.data(); }
    // The pseudo type; null for every stored element.
    const DB_Noun* type() const { return pseudo_type_; }
    void setType(const DB_Noun* type) { pseudo_type_ = type; }
    void null() {
        words_ = {};
        pseudo_type_ = nullptr;
    }
    // Nullness is the two words alone, whatever the pseudo type.
    bool isNull() const { return words_[0] == 0 && words_[1] == 0; }
    bool isPseudo() const { return pseudo_type_ != nullptr; }

    // Word by word: std::array's comparison becomes a call of memcmp, and
    // references are compared on every cache lookup.
    friend bool operator==(const DB_Ref& a, const DB_Ref& b) {
        return a.words_[0] == b.words_[0] && a.words_[1] == b.words_[1] && a.pseudo_type_ == b.pseudo_type_;
    }
    friend bool operator!=(const DB_Ref& a, const DB_Ref& b) { return !(a == b); }
    // Word by word too: ordered by the first word, then the second, then the
    // pseudo type.
    friend bool operator<(const DB_Ref& a, const DB_Ref& b) {
        if (a.words_[0] != b.words_[0]) return a.words_[0] < b.words_[0];
        if (a.words_[1] != b.words_[1]) return a.words_[1] < b.words_[1];
        return std::less<const DB_Noun*>()(a.pseudo_type_, b.pseudo_type_);
    }

    // Keeps the element current now in this reference, to be made current
    // again later, and makes the object's element current; false when that
    // cannot be made current. Defined with the object family
    // (model/elements/objects/db_object.cpp).
    bool fromObject(const DB_Object* object);

    // "=" word 0 "/" word 1, the implied tube led by "ileave Tube of ".
    std::string asPrintString() const;

private:
    std::array<int32_t, 2> words_{};
    const DB_Noun* pseudo_type_ = nullptr;
};

// The words alone, without the implied-tube prefix.
std::ostream& operator<<(std::ostream& out, const DB_Ref& reference);
// The same: "=" word 0 "/" word 1.
std::ostream& write_db_ref(std::ostream& out, const DB_Ref& reference);
