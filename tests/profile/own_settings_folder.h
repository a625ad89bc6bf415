// A test fixture that gives every test a settings folder of its own, so that
// "nothing stored" holds at the start of each test and tests run side by
// side (CTest starts each case as its own process) never share a profile.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class OwnSettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* configHome = std::getenv("XDG_CONFIG_HOME");
        if (configHome)
            savedConfigHome = configHome;
        std::filesystem::path root = configHome && configHome[0] == '/'
            ? std::filesystem::path(configHome)
            : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override
    {
        if (savedConfigHome.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    std::string savedConfigHome;
};
