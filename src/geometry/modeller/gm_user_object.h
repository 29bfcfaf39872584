#pragma once
// The base of every object the modelling library hands out by id. The id is
// issued by the registry while this base is built, before the kind's own data
// is set, and withdrawn when the object is destroyed.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class GM_UserObject {
public:
    GM_UserObject();
    // A copy is a new object: it gets its own id and is not yet validated.
    GM_UserObject(const GM_UserObject& other);
    GM_UserObject& operator=(const GM_UserObject&) = delete;
    virtual ~GM_UserObject();

    virtual bool isUnreferenced() const { return isUnused(); }
    virtual bool isUnused() const { return true; }
    virtual int32_t typeCode() const = 0;
    virtual bool isOfType(int32_t code) const { return code == 0; }
    virtual std::string_view shortName() const = 0;
    virtual void printOn(std::ostream& os) const = 0;
    virtual int32_t memoryUse() const = 0;
    // Sets the state word.
    virtual void validate() = 0;
    virtual void reservedHook() {}

    int32_t id() const { return id_; }
    // The state word, validated first while it is 2 (not yet validated).
    int32_t state();
    // State 1 or 4.
    bool isValid();
    // The word as it stands, without validating.
    int32_t stateWord() const { return state_; }

    // " box12 ": a blank, the short name, the id, a blank.
    std::string name() const;
    // The name, then "[" memoryUse "] ".
    std::string nameWithMemory() const;

protected:
    void setState(int32_t state) { state_ = state; }

private:
    friend class GM_ObjectRegistry;

    int32_t state_ = 2;
    int32_t id_ = 0;
};

// The states every kind shares.
inline constexpr int32_t gm_state_unvalidated = 2;
inline constexpr int32_t gm_state_valid = 1;
inline constexpr int32_t gm_state_degenerate = 7;
