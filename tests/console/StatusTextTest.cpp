/*
 * Checks the two status-line texts. Heard names side 0 left and side 1 right. Masking names
 * peripheral masking on the given side and central masking on the other; any other combination, or
 * a side outside 0 and 1, gives an empty string.
 */
#include "console/StatusText.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusTextTest, HeardNamesTheSide) {
    EXPECT_EQ(StatusText::Heard(0), "Heard on left");
    EXPECT_EQ(StatusText::Heard(1), "Heard on right");
}

TEST(StatusTextTest, MaskingNamesThePeripheralMaskingOfTheSideAndTheCentralMaskingOfTheOther) {
    constexpr std::int16_t Quiet = 0, Peripheral = 1, Central = 2;
    struct Case {
        std::int16_t Side;
        std::int16_t Left;
        std::int16_t Right;
        const char* Text;
    };
    const Case cases[] = {
        {0, Peripheral, Central, "Masking is peripheral left and central right"},
        {0, Peripheral, Quiet, "Masking is peripheral left"},
        {0, Quiet, Central, "Masking is central right"},
        {0, Central, Peripheral, ""},
        {0, Quiet, Quiet, ""},
        {1, Central, Peripheral, "Masking is peripheral right and central left"},
        {1, Central, Quiet, "Masking is central left"},
        {1, Quiet, Peripheral, "Masking is peripheral right"},
        {1, Peripheral, Central, ""},
        {2, Peripheral, Peripheral, ""},
        {-1, Central, Central, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "side " << c.Side << " L " << c.Left << " R " << c.Right);
        EXPECT_EQ(StatusText::Masking(c.Side, c.Left, c.Right), c.Text);
    }
}

} // namespace
