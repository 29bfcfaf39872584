#pragma once
// Element references and element handles.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class DB_Attribute;
class DB_Noun;

// The two-word reference of an element: the database-number word and the
// sequence word; both zero is the null reference. A reference may carry a
// pseudo element type (the tube pieces).
class DB_Ref {
public:
    DB_Ref() = default;
    DB_Ref(int32_t first, int32_t second) : words_{first, second} {}
    DB_Ref(int32_t first, int32_t second, const DB_Noun* pseudo_type)
        : words_{first, second}, pseudo_type_(pseudo_type) {}

    int32_t first() const { return words_[0]; }
    int32_t second() const { return words_[1]; }
    const int32_t* words() const { return words_.data(); }
    const DB_Noun* pseudoType() const { return pseudo_type_; }
    bool isNull() const { return words_[0] == 0 && words_[1] == 0; }

    // "=" first "/" second.
    std::string asPrintString() const;

private:
    std::array<int32_t, 2> words_{};
    const DB_Noun* pseudo_type_ = nullptr;
};

// The pooled record of one element that handles share.
class DB_ElementActual {
public:
    explicit DB_ElementActual(const DB_Ref& reference) : reference_(reference) {}

    // True when the handle names an existing element.
    bool isValid() const;
    // The attribute's value as text; false when the element has no such value.
    bool getString(const DB_Attribute& attribute, std::string& text) const;
    // The element's type; for a reference that is no element, its pseudo type
    // or none.
    const DB_Noun* type() const;
    // The element's two-word reference.
    const int32_t* asPointer() const { return reference_.words(); }
    const DB_Ref& reference() const { return reference_; }

private:
    DB_Ref reference_;
};

// A counted handle on an element record; the default handle is the null element.
class DB_Element {
public:
    DB_Element();
    explicit DB_Element(const DB_Ref& reference);

    const DB_ElementActual* operator->() const { return actual_.get(); }
    const DB_ElementActual& actual() const { return *actual_; }
    bool isNull() const { return actual_->reference().isNull(); }

private:
    std::shared_ptr<const DB_ElementActual> actual_;
};
