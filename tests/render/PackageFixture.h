// A temporary package folder on the search paths, for the table loaders' tests.
#pragma once

#include "formats/CczWriter.h"
#include "platform/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

class PackageFixture : public ::testing::Test {
protected:
    void SetUp() override { plat::files::SetSearchPaths({m_dir.Path()}); }
    void TearDown() override { plat::files::Reset(); }

    // Writes name + ".txt", or name + ".txt.ccz" holding the compressed text.
    void WriteTable(const std::string& name, const std::string& text, bool bCcz = false, bool bGzip = false) {
        if (bCcz)
            m_dir.Write(name + ".txt.ccz", formats::WriteCcz(text, bGzip));
        else
            m_dir.Write(name + ".txt", text);
    }

    testing_support::TempDir m_dir;
};
