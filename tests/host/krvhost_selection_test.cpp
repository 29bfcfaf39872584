// Selection of specification components typed into krvhost on a fresh
// sample project: the answers a new element implies, the answers typed
// after WITH, components named directly or by a short code, the present
// component's answers read back, and what a refusal prints and leaves; what
// is saved is found by the next process.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class SelectionOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

// A new elbow after /EL2 meets the branch at bore 50; its own ANGL of 0
// rules out the long-radius selector, which only answers 90.
TEST_F(SelectionOnTheSample, TheElementsOwnAnswersAndTypedOnesChooseTheComponent) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/EL2", "/EL2\n"},
        {"NEW ELBO /EL3", "/EL3\n"},
        {"SELECT SPREF", ""},
        {"Q SPRE", "SPRE /A1-ELBO-50-SR\n"},
        {"Q STYP", "STYP SR\n"},
        {"Q LSTU", "LSTU Nulref\n"},
        {"SELECT SPREF AND TUBE", ""},
        {"Q LSTU", "LSTU /A1-TUBE-50\n"},
        {"SELECT SPREF WITH ANGL 90", ""},
        {"Q SPRE", "SPRE /A1-ELBO-50-LR\n"},
        {"Q ANGL", "ANGL 90\n"},
        {"Q STYP", "STYP LR\n"},
        // Nothing answers 120: the search says where it stopped, the
        // selection that nothing fits, and the element keeps its component.
        {"SELECT SPREF WITH ANGL 120",
         "(42,65)   Nothing in the specification is selected by ANGL 120\n"
         "(42,64)   No component of SPRE fits the answers given\n"
         " In line 16 of Command/Form Input\nSELECT SPREF WITH ANGL 120\n"},
        {"Q SPRE", "SPRE /A1-ELBO-50-LR\n"},
        {"Q ANGL", "ANGL 90\n"},
        // The present component's answers (its radius word) choose it again.
        {"SELECT SPREF RESELECT", ""},
        {"Q SPRE", "SPRE /A1-ELBO-50-LR\n"},
        // A search starting at a specification that is not one.
        {"SELECT SPREF WITH SPEC /A1-TUBE", "(61,29)   SELE /A1-TUBE is not a specification\n"
                                           " In line 21 of Command/Form Input\nSELECT SPREF WITH SPEC /A1-TUBE\n"},
        {"SELECT SPREF WITH SPEC /A1 ANGL 0", ""},
        {"Q SPRE", "SPRE /A1-ELBO-50-SR\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

TEST_F(SelectionOnTheSample, ComponentsNamedDirectlyOrByAShortCode) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // /A1 and 47 characters make 50, one more 51.
    const std::string fifty = "-" + std::string(46, 'X');
    const Exchange exchange{
        {"/T1", "/T1\n"},
        {"NEW TEE /T2", "/T2\n"},
        {"SELECT SPREF SHORT '-TEE-50'", ""},
        {"Q SPRE", "SPRE /A1-TEE-50\n"},
        {"SELECT SPREF SHORT '-XYZ'",
         "(61,31)   No specification component is named /A1-XYZ\n In line 8 of Command/Form Input\n"
         "SELECT SPREF SHORT '-XYZ'\n"},
        {"SELECT SPREF SHORT '" + fifty + "'",
         "(61,31)   No specification component is named /A1" + fifty + "\n In line 9 of Command/Form Input\n"
         "SELECT SPREF SHORT '" + fifty + "'\n"},
        {"SELECT SPREF SHORT '" + fifty + "Y'",
         "(61,32)   The short code " + fifty + "Y makes a name longer than 50 characters\n"
         " In line 10 of Command/Form Input\nSELECT SPREF SHORT '" + fifty + "Y'\n"},
        {"SELECT SPREF SPCOM /A1", "(61,30)   SPEC /A1 is not a specification component\n"
                                  " In line 11 of Command/Form Input\nSELECT SPREF SPCOM /A1\n"},
        {"Q SPRE", "SPRE /A1-TEE-50\n"},
        {"SELECT SPREF SPCOM /A1-TEE-80", ""},
        {"Q SPRE", "SPRE /A1-TEE-80\n"},
        // Targets the element does not have.
        {"/B1", "/B1\n"},
        {"SELECT SPREF", "(61,21)   BRAN /B1 is not a piping or hanger component: it has no SPREF to select\n"
                         " In line 16 of Command/Form Input\nSELECT SPREF\n"},
        {"SELECT LSROD", "(61,24)   BRAN /B1 is not a hanger component: it has no rod to select\n"
                         " In line 17 of Command/Form Input\nSELECT LSROD\n"},
        {"Q HSTU", "HSTU Nulref\n"},
        {"SELECT HSTUBE WITH BORE 80", ""},
        {"Q HSTU", "HSTU /A1-TUBE-80\n"},
        // A typed bore at a connection comes after the one the element
        // implies there, and decides.
        {"/T2", "/T2\n"},
        {"SELECT SPREF WITH TYPE REDU BORE 2 25", ""},
        {"Q SPRE", "SPRE /A1-REDU-50X25\n"},
        // No present component to read the answers from.
        {"NEW TEE /T3", "/T3\n"},
        {"SELECT SPREF RESELECT", "(61,80)   The present component of TEE /T3 cannot be reached\n"
                                  " In line 25 of Command/Form Input\nSELECT SPREF RESELECT\n"},
        {"Q SPRE", "SPRE Nulref\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

TEST_F(SelectionOnTheSample, TheNextProcessReadsTheSavedSelection) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange made{
        {"/EL2", "/EL2\n"}, {"NEW ELBO /EL3", "/EL3\n"}, {"SELECT SPREF AND TUBE", ""}, {"SAVEWORK", ""}};
    const HostRun first = run_on_design(project, typed_lines(made));
    EXPECT_EQ(first.status, 0) << first.err;
    expect_answers(first, made);
    const Exchange read{{"/EL3", "/EL3\n"}, {"Q SPRE", "SPRE /A1-ELBO-50-SR\n"}, {"Q LSTU", "LSTU /A1-TUBE-50\n"}};
    const HostRun second = run_on_design(project, typed_lines(read));
    EXPECT_EQ(second.status, 0) << second.err;
    expect_answers(second, read);
}

}  // namespace
}  // namespace krv::testing
