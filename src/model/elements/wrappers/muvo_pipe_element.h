#pragma once
// MUVO_PipeElement: a piping component of a branch (elbow, bend, flange,
// valve, tee, attachment ...) as the graphics, handles and pipe editing see
// it: arrive and leave data in world co-ordinates, the checks of its
// permissible angles and radii, the choice of catalogue items from the
// branch's specification, bends and elbows made before or after it, moves
// and turns, and the walks along its branch: neighbours past the branch's
// head and tail, the ends and branches connected to it, the components
// linked to it end to end and the straight leg it lies in. Several
// operations also take a wrapper of a branch or a pipe, as stated. Every
// wrapper handed out is new and the caller's; failed reads give neutral
// values and no message.
// Implemented in muvo_pipe_geometry.cpp (world data, bores, checks),
// muvo_pipe_changes.cpp (selection, placing, creation),
// muvo_pipe_navigation.cpp (neighbours, ends, connections) and
// muvo_pipe_legs.cpp (linked runs and straight legs).
#include <vector>

#include "model/elements/wrappers/muvo_element.h"

class DB_Attribute;

class MUVO_PipeElement : public MUVO_Element {
public:
    MUVO_PipeElement();
    explicit MUVO_PipeElement(const DB_Element& element);
    MUVO_PipeElement(const MUVO_PipeElement& other);
    MUVO_PipeElement& operator=(const MUVO_PipeElement& other);

    // ---- virtual operations
    ~MUVO_PipeElement() override;
    // The neighbour in the branch, or past the last (first) component the
    // factory's end of the branch: its tail (head) wrapper or null.
    MUVO_Element* nextElement() const override;
    MUVO_Element* prevElement() const override;
    MUVO_Element* objectCopy() const override;
    // The elements BRCON names.
    void getConnected(MUVO_ElementList& list) override;
    // The branch's head and tail where they meet this component, then the
    // ends of the branches connected to it; always true.
    bool getAssociatedObjects(MUVO_ElementList& list) override;
    // The branches CREF and CRFA name; always true.
    virtual bool getAssociatedBranches(MUVO_ElementList& list);

    // ---- world data
    D3_Point getAPOS() const;
    D3_Point getLPOS() const;
    D3_Point getPPOS() const;
    D3_Vector getADIR() const;
    D3_Vector getLDIR() const;
    D3_Vector getPDIR() const;
    // Misalignment with the neighbours, degrees and millimetres; 0 unread.
    double getArriveAngle() const;
    double getLeaveAngle() const;
    double getArriveOffset() const;
    double getLeaveOffset() const;
    // Outside diameters: 0 for a pipe, the branch's tail or head diameter
    // for a branch, the component's own otherwise.
    double getAOD() const;
    double getLOD() const;
    // A placeholder, attachment or tube without a bore borrows the bore of
    // the next (previous) real component, or of the branch's tail (head).
    double getABOR() const;
    double getLBOR() const;
    double getRadius() const;
    double getInsulationThickness() const;
    // -1 when unset or unreadable.
    int getRLOCK() const;

    // ---- checks
    // Arrive along v and leave against it.
    bool isParallel(const D3_Vector& v) const;
    // Turns by more than half a radian.
    bool behavesAsElbow() const;
    // An unselected elbow or bend positioned and oriented by its connections.
    bool isBLOB() const;
    bool isSelected() const;
    bool getPermissibleAngles(std::vector<double>& angles) const;
    bool getPermissibleRadiuses(std::vector<double>& radii) const;
    bool isValidAngle(double angle) const;
    bool isValidRadius(double radius) const;
    // The smallest positive radius of the permitted ranges.
    bool getValidRadius(double& radius) const;

    // ---- the branch
    DB_Element getBranchEle() const;
    // Null for a pipe; a copy for a branch; else the owning branch.
    MUVO_PipeElement* getParentBranch() const;
    DB_Element getBranchRef(const DB_Attribute* attribute) const;

    // ---- changes (true on success)
    bool setRLOCK(int lock);
    bool setRadius(double radius);
    bool deselect();
    // The catalogue item, leave tube or head tube chosen from the
    // specification; a negative bore lets the choice find the bore.
    bool select(double bore);
    bool selectLSTU(double bore);
    bool selectHSTU(double bore);
    bool gotoElement() const;
    bool changeTypeTo(const DB_Noun* type);
    // Moves the component to p and turns its ends to the two directions,
    // given in world (or the owner's) co-ordinates.
    bool reposition(const D3_Point& p, const D3_Vector& arrive, const D3_Vector& leave, bool world);
    // A new elbow or bend after (before) this component; on a branch as its
    // first (after its last) member. Null when refused.
    MUVO_PipeElement* createBendOrElbowAfter(const DB_Noun* type, int rlock);
    MUVO_PipeElement* createBendOrElbowBefore(const DB_Noun* type, int rlock);
    // The same, then chosen, placed at p, turned and route-locked.
    MUVO_PipeElement* createBendOrElbowAfter(const DB_Noun* type, D3_Point p, D3_Vector arrive, const D3_Vector& leave,
                                             int rlock);
    MUVO_PipeElement* createBendOrElbowBefore(const DB_Noun* type, D3_Point p, D3_Vector arrive, const D3_Vector& leave,
                                              int rlock);

    // ---- walks
    // No previous (next) element in the owner's member list.
    bool isFirstComponent() const;
    bool isLastComponent() const;
    // The branch's head (tail) wrapper, for the first (last) component whose
    // end is free and in line.
    void getHeadObject(MUVO_ElementList& list) const;
    void getTailObject(MUVO_ElementList& list) const;
    // The ends, meeting this component, of the branches the attribute names.
    void getConnBranchObject(const DB_Attribute* attribute, MUVO_ElementList& list);
    // The branches the attribute names.
    void getConnBranch(const DB_Attribute* attribute, MUVO_ElementList& list);
    // May the wrapper be part of a run linked end to end.
    bool isAllowedConnectionObj(MUVO_Element* object);
    void getLinkedObjects(MUVO_ElementList& list);
    // The straight run between two changes of direction, with the bends or
    // elbows that bound it.
    void getLegItems(MUVO_ElementList& list);
    void getFollowingLegItems(bool forward, MUVO_ElementList& list, DB_Element start);
    // Connect the current element to its stored neighbour (or owner).
    void connectPrev();
    void connectNext();

private:
    // The branch's first (last) member when its HREF (TREF) is this element.
    DB_Element getHeadEle(DB_Element& branch);
    DB_Element getTailEle(DB_Element& branch);
    bool isBranchWritable(const DB_Element& branch);

    // The new element of a creation, wrapped, or null.
    MUVO_PipeElement* created(const DB_Noun* type, bool after);
    // A creation route-locked, or deleted and null.
    MUVO_PipeElement* locked(MUVO_PipeElement* made, int rlock);
    // A creation placed by the geometry steps, or null.
    MUVO_PipeElement* placed(MUVO_PipeElement* made, bool after, const D3_Point& p, const D3_Vector& arrive,
                             const D3_Vector& leave, int rlock);
    bool selected(const DB_Attribute& attribute, const DB_Element& target, double bore);
};
