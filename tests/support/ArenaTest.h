// A test that runs units in the battlefield world: real GL and the demo package on the search path.
#pragma once

#include "platform/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace testing_support {

class ArenaTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::files::SetSearchPaths({PackageDir()});
    }
    void TearDown() override { plat::files::Reset(); }
    HeadlessGL m_gl;
};

} // namespace testing_support
