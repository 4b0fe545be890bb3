// The handle owner against a fake close function: each handle given back once, a null one never.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "OwnedHandle.h"

namespace {

std::vector<int> g_closed;

struct Fake {
    int id;
};
Fake g_a{1};
Fake g_b{2};
Fake g_c{3};

void FakeClose(Fake* handle) { g_closed.push_back(handle->id); }

using FakeOwned = BasicOwned<Fake*, &FakeClose>;

class OwnedHandle : public ::testing::Test {
protected:
    void SetUp() override { g_closed.clear(); }
};

TEST_F(OwnedHandle, GivesBackWhatItHeldOnceAndANullHandleNever)
{
    {
        FakeOwned none;
        EXPECT_FALSE(none);
        FakeOwned owned(&g_a);
        EXPECT_TRUE(owned);
        owned.Reset(&g_b);
        EXPECT_EQ(g_closed, std::vector<int>{1});
        owned.Reset();
        EXPECT_FALSE(owned);
        owned.Reset(&g_c);
    }
    EXPECT_EQ(g_closed, (std::vector<int>{1, 2, 3}));
}

TEST_F(OwnedHandle, MovingHandsTheHandleOverAndReleaseKeepsItOpen)
{
    {
        FakeOwned first(&g_a);
        FakeOwned second(std::move(first));
        EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): a moved-from owner holds nothing
        EXPECT_EQ(second.Get(), &g_a);
        FakeOwned third(&g_b);
        third = std::move(second);  // the handle third held is given back now
        EXPECT_EQ(g_closed, std::vector<int>{2});
        EXPECT_EQ(third.Get(), &g_a);
        FakeOwned fourth(&g_c);
        EXPECT_EQ(fourth.Release(), &g_c);
    }
    EXPECT_EQ(g_closed, (std::vector<int>{2, 1}));
}

}  // namespace
