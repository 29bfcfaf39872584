#pragma once
// The head and the tail of a branch (or hanger) as items of their own: the
// end's position, direction and connection attributes of the host, standing
// before the first and after the last component in a walk along the branch.
// Every wrapper they hand out is new and the caller's.
// Implemented in muvo_branch_ends.cpp.
#include "model/elements/wrappers/muvo_attr_element.h"

class MUVO_PipeElement;

class MUVO_HposElement : public MUVO_AttrElement {
public:
    explicit MUVO_HposElement(const DB_Element& host);
    MUVO_HposElement(const MUVO_HposElement& other);
    MUVO_HposElement& operator=(const MUVO_HposElement& other);

    ~MUVO_HposElement() override;
    // "HPOS of Branch " and the host's name.
    std::string getDBName() const override;
    // The branch's first member; nothing before the head.
    MUVO_Element* nextElement() const override;
    MUVO_Element* prevElement() const override;
    MUVO_Element* firstMember() const override;
    MUVO_Element* lastMember() const override;
    MUVO_Element* objectCopy() const override;
    bool getIsMovable() override;
    // The first component becomes current (the host when there is none).
    void setCE() const override;
    void setCE_NoUpdate() const override;

    D3_Point getHPOS() const;
    D3_Vector getHDIR() const;
    int getHCON() const;
    bool isConnected() const;
    bool isPositioned() const;
    bool isUnset() const;
    bool isFreeEnd() const;
    bool isFreeEndSet() const;
    // Null unless the host is a branch.
    MUVO_PipeElement* getBranch() const;
    double getLOD() const;
};

class MUVO_TposElement : public MUVO_AttrElement {
public:
    explicit MUVO_TposElement(const DB_Element& host);
    MUVO_TposElement(const MUVO_TposElement& other);
    MUVO_TposElement& operator=(const MUVO_TposElement& other);

    ~MUVO_TposElement() override;
    // "TPOS of Branch " and the host's name.
    std::string getDBName() const override;
    // Nothing after the tail; the branch's last member before it.
    MUVO_Element* nextElement() const override;
    MUVO_Element* prevElement() const override;
    MUVO_Element* firstMember() const override;
    MUVO_Element* lastMember() const override;
    MUVO_Element* objectCopy() const override;
    bool getIsMovable() override;
    // The last component becomes current (the host when there is none).
    void setCE() const override;
    void setCE_NoUpdate() const override;

    D3_Point getTPOS() const;
    D3_Vector getTDIR() const;
    int getTCON() const;
    bool isConnected() const;
    bool isPositioned() const;
    bool isUnset() const;
    bool isFreeEnd() const;
    bool isFreeEndSet() const;
    // Null unless the host is a branch.
    MUVO_PipeElement* getBranch() const;
    // The branch's tail outside diameter; 0 when the host is no branch.
    double getAOD() const;
};
