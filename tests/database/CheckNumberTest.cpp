#include "patient/Patient.h"

#include <gtest/gtest.h>

namespace {

std::int32_t CheckNumberOf(const std::string& Password) {
    Patient patient;
    patient.SetCheckNumber(Password);
    return patient.GetCheckNumber();
}

bool Accepts(std::int32_t CheckNumber, const std::string& Password) {
    Patient patient;
    patient.SetCheckNumberDirect(CheckNumber);
    return patient.ValidPassword(Password);
}

TEST(CheckNumber, CurrentSchemeSumsPositionWeightedTerms) {
    EXPECT_EQ(CheckNumberOf(""), 256);
    EXPECT_EQ(CheckNumberOf("abc"), 318);
    // M O L T A: (77 mod 22) x 1 + (79 mod 22) x 2 + (76 mod 22) x 3 + (84 mod 22) x 4
    // + (65 mod 22) x 5 = 11 + 26 + 30 + 72 + 105.
    EXPECT_EQ(CheckNumberOf("MOLTA"), 256 + 244);
    // Each term is taken mod 256: "z" (122 mod 22 = 12) at position 30 gives 360 mod 256 = 104.
    EXPECT_EQ(CheckNumberOf(std::string(29, '\x16') + "z"), 256 + 104);
}

TEST(CheckNumber, SetPasswordsOfUpToThirtyTwoCharactersAreAccepted) {
    for (const std::string& password :
         {std::string(), std::string("abc"), std::string("MOLTA"), std::string(32, 'q'),
          std::string("P\xC3\xA4ss w\xC3\xB6rd"), std::string("x\xE4\xB8\xAD")}) {
        Patient patient;
        patient.SetCheckNumber(password);
        EXPECT_TRUE(patient.ValidPassword(password)) << password;
        EXPECT_FALSE(patient.ValidPassword("!" + password)) << password;
    }
}

TEST(CheckNumber, ValidationLooksAtNoMoreThanThirtyTwoCharacters) {
    const std::string forty = std::string(32, 'a') + std::string(8, 'b');
    Patient patient;
    patient.SetCheckNumber(forty);
    EXPECT_FALSE(patient.ValidPassword(forty));
    // Characters 33 to 40 whose terms are all 0 (codes that are multiples of 22) do not count.
    const std::string zeroTail = std::string(32, 'a') + std::string(8, 'B'); // 66 = 3 x 22
    patient.SetCheckNumber(zeroTail);
    EXPECT_TRUE(patient.ValidPassword(zeroTail));
    EXPECT_TRUE(patient.ValidPassword(std::string(32, 'a')));
}

TEST(CheckNumber, OlderSchemeBelow256) {
    EXPECT_TRUE(Accepts(0, ""));    // a new patient
    EXPECT_TRUE(Accepts(9, "abc")); // 6 + 0 + 3
    EXPECT_FALSE(Accepts(9, "abd"));
    EXPECT_FALSE(Accepts(255, ""));
    EXPECT_TRUE(Accepts(256, "")); // saved without a password
}

TEST(CheckNumber, CaseMattersAndCodesAMultipleOf22ApartCollide) {
    EXPECT_NE(CheckNumberOf("molta"), CheckNumberOf("MOLTA"));
    EXPECT_EQ(CheckNumberOf("A"), CheckNumberOf("W")); // 65 and 87
    EXPECT_TRUE(Accepts(CheckNumberOf("xAy"), "xWy"));
}

TEST(CheckNumber, CharactersCountWithTheirWindows1252Codes) {
    // é is E9 (233, 233 mod 22 = 13); € is 80 (128, 128 mod 22 = 18).
    EXPECT_EQ(CheckNumberOf("\xC3\xA9"), 256 + 13);
    EXPECT_EQ(CheckNumberOf("\xE2\x82\xAC"), 256 + 18);
}

TEST(CheckNumber, DirectSetCarriesAnyValue) {
    Patient patient;
    patient.SetCheckNumberDirect(-7);
    EXPECT_EQ(patient.GetCheckNumber(), -7);
    EXPECT_FALSE(patient.ValidPassword(""));
}

} // namespace
