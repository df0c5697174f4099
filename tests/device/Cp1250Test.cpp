#include <gtest/gtest.h>

#include "device/Cp1250.h"

TEST(Cp1250Test, PolishLettersCrossAsWindows1250Bytes) {
    EXPECT_EQ(ToCp1250(L"łśżŁŚŻąćęńóź"), "\xB3\x9C\xBF\xA3\x8C\xAF\xB9\xE6\xEA\xF1\xF3\x9F");
    EXPECT_EQ(FromCp1250("Dop\xB3. %"), L"Dopł. %");
    EXPECT_EQ(ToCp1250(L"€ ж"), "\x80 ?");   // the euro sign exists in 1250, Cyrillic does not
    EXPECT_EQ(ToCp1250(L"ñ１2"), "??2");     // no look-alikes: a typed text never turns into another
    EXPECT_EQ(ToCp1250(L""), "");
}
