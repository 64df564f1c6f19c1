/*
 * Feeds one Term three texts to check bracket negation, fifteen-digit rounding and powers grouped
 * from the right.
 */
#include "term/Term.h"

#include <gtest/gtest.h>

namespace quirlex {
namespace {

TEST(Term, Smoke) {
    Term t;
    t.STerm("-(2+3)*4");
    EXPECT_TRUE(t.IstGueltig());
    EXPECT_EQ(t.Wert(), -20);
    t.STerm("1/3*3");
    EXPECT_EQ(t.Wert(), 0.999999999999999);
    t.STerm("2^3^2");
    EXPECT_EQ(t.Wert(), 512);
}

} // namespace
} // namespace quirlex
