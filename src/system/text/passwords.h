#pragma once
// Passwords as the system database keeps them: a salted one-way hash, made
// when a password is stored and checked when one is given. There is no way
// back from the stored form to the password.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The field a stored form needs (trailing blanks pad it).
inline constexpr std::size_t password_stored_length = 128;

enum class PasswordAction {
    store,   // hash the password into the stored field
    verify,  // true when the password matches the stored field
};

// store: writes the stored form of password (trailing blanks ignored) into
// stored, blank-padded; false when the field is too short or hashing fails.
// verify: true only when password matches the stored form in stored.
bool PWCODE(PasswordAction action, std::string_view password, std::span<char> stored);

// Whether the stored field holds a stored form at all (one that store
// writes), whatever password it was made from; false for a damaged one.
bool password_stored_form_sound(std::span<const char> stored);

// Why a password cannot be one a user logs in with, as the end of a sentence
// that names where it came from ("is empty or blank", "holds a line end"); an
// empty answer for a password that can be. A password is kept on one line of
// a file, and trailing blanks are padding, so blanks alone are no password.
std::string_view password_fault(std::string_view password);

// Overwrites a password (or its stored form) held in memory, in a way the
// compiler does not drop as a dead store; the text keeps its length.
void wipe_secret(std::span<char> text);
void wipe_secret(std::string& text);
// A text held one character per word.
void wipe_secret(std::span<int32_t> words);

}  // namespace krv
