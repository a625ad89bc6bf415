// A test fixture that gives every test a settings folder of its own, so that
// "nothing stored" holds at the start of each test and tests run side by
// side (CTest starts each case as its own process) never share a profile.
#pragma once

#include "tests/support/process_environment.h"
#include "tests/support/unique_folder.h"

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
        folder = makeUniqueFolder(root, "profile").string();
        ASSERT_FALSE(folder.empty());
        setEnvironmentVariable("XDG_CONFIG_HOME", folder.c_str(), true);
    }
    void TearDown() override
    {
        if (savedConfigHome.empty())
            unsetEnvironmentVariable("XDG_CONFIG_HOME");
        else
            setEnvironmentVariable("XDG_CONFIG_HOME", savedConfigHome.c_str(), true);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    std::string savedConfigHome;
};
