#include "runtime/NumberText.h"

#include <gtest/gtest.h>

namespace quirlex {
namespace {

TEST(NumberText, Smoke) {
    EXPECT_EQ(numberText(2.5), "2,5");
    EXPECT_EQ(numberText(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(1e20), "100000000000000000000");
    EXPECT_EQ(numberText(1.5e-5), "0,000015");
    EXPECT_EQ(singleText(0.3f), "0,3");
    EXPECT_EQ(numberText(static_cast<double>(0.3f)), "0,300000011920929");
}

} // namespace
} // namespace quirlex
