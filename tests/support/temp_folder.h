// A test fixture that gives each test a fresh folder of its own, removed with
// everything in it when the test ends, and small helpers for the files in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // NAME inside the test's folder.
    std::string path(const std::string& name) const;
    // Writes BYTES as the whole file NAME.
    void put_file(const std::string& name, const std::string& bytes) const;
    // The bytes of the file NAME (empty when it cannot be read).
    std::string file_bytes(const std::string& name) const;

    std::filesystem::path dir_;
};
