// The settings store on Windows: values in the registry of the current
// user, REG_BINARY under the key path, read back whatever their stored type,
// refused when too long or badly named; and the player's profile kept there
// as one 1936-byte value, a bad one replaced by a fresh record.
#include "platform/settings_store.h"
#include "profile/player_profile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const key = "Software\\Ketterby\\Settings\\";

// The key the test main gives each test program in place of the top of
// HKEY_CURRENT_USER, with the key path below it.
std::wstring keyBelowTheRoot()
{
    const wchar_t* root = _wgetenv(L"UMBERGRID_REGISTRY_KEY");
    return std::wstring(root ? root : L"") + L"\\Software\\Ketterby\\Settings";
}

class RegistryStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(_wgetenv(L"UMBERGRID_REGISTRY_KEY"), nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, keyBelowTheRoot().c_str());
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, keyBelowTheRoot().c_str()); }

    // The value as the registry holds it: its type and bytes; false when
    // there is none.
    static bool rawValue(const wchar_t* name, DWORD& type, std::vector<unsigned char>& bytes)
    {
        DWORD size = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, keyBelowTheRoot().c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                         nullptr, &size) != ERROR_SUCCESS)
            return false;
        bytes.resize(size);
        return RegGetValueW(HKEY_CURRENT_USER, keyBelowTheRoot().c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                            bytes.data(), &size) == ERROR_SUCCESS;
    }

    static void storeRaw(const wchar_t* name, DWORD type, const void* data, DWORD size)
    {
        HKEY handle;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, keyBelowTheRoot().c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExW(handle, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        RegCloseKey(handle);
    }
};

TEST_F(RegistryStore, AValueRoundTripsAsRegBinaryUnderTheKeyPath)
{
    const unsigned char value[] = {2, 0, 1, 0, 0, 'A', 0, 0xFF};
    ASSERT_TRUE(writeStoredValue(key, "Game", value, sizeof value));
    DWORD type = 0;
    std::vector<unsigned char> raw;
    ASSERT_TRUE(rawValue(L"Game", type, raw));
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(raw, std::vector<unsigned char>(value, value + sizeof value));

    unsigned char back[16] = {};
    std::size_t got = 0;
    ASSERT_TRUE(readStoredValue(key, "Game", back, sizeof back, &got));
    EXPECT_EQ(got, sizeof value);
    EXPECT_EQ(std::memcmp(back, value, sizeof value), 0);
    std::size_t length = 0;
    ASSERT_TRUE(storedValueLength(key, "Game", length));
    EXPECT_EQ(length, sizeof value);

    // A second write replaces the value whole.
    const unsigned char shorter[] = {7, 7};
    ASSERT_TRUE(writeStoredValue(key, "Game", shorter, sizeof shorter));
    ASSERT_TRUE(rawValue(L"Game", type, raw));
    EXPECT_EQ(raw, std::vector<unsigned char>(shorter, shorter + sizeof shorter));
}

TEST_F(RegistryStore, MissingTooLongAndOtherTypesOfValueAreToldApart)
{
    unsigned char buffer[4] = {};
    std::size_t got = 0;
    bool tooLong = true;
    EXPECT_FALSE(readStoredValue(key, "Game", buffer, sizeof buffer, &got, &tooLong));
    EXPECT_FALSE(tooLong);
    std::size_t length = 0;
    EXPECT_FALSE(storedValueLength(key, "Game", length));

    const unsigned char five[] = {1, 2, 3, 4, 5};
    storeRaw(L"Game", REG_BINARY, five, sizeof five);
    EXPECT_FALSE(readStoredValue(key, "Game", buffer, sizeof buffer, &got, &tooLong));
    EXPECT_TRUE(tooLong);
    ASSERT_TRUE(storedValueLength(key, "Game", length));
    EXPECT_EQ(length, 5u);

    // The stored type is not asked: a string's bytes are read as they are.
    storeRaw(L"Game", REG_SZ, L"A", 4);
    ASSERT_TRUE(readStoredValue(key, "Game", buffer, sizeof buffer, &got, &tooLong));
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(buffer[0], 'A');
    EXPECT_EQ(buffer[2], 0);
}

TEST_F(RegistryStore, RefusedNamesTouchNoKey)
{
    const unsigned char value = 1;
    const struct {
        const char* keyPath;
        const char* valueName;
    } refused[] = {
        {"\\Software\\Ketterby", "Game"},
        {"Software\\..\\Ketterby", "Game"},
        {key, ".."},
        {key, "Sub\\Game"},
        {key, nullptr},
    };
    for (const auto& names : refused) {
        StoreFailure failure;
        EXPECT_FALSE(writeStoredValue(names.keyPath, names.valueName, &value, 1, &failure))
            << names.keyPath << " " << (names.valueName ? names.valueName : "(null)");
        EXPECT_EQ(failure.reason, "the value's name is refused");
    }
    HKEY handle;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, keyBelowTheRoot().c_str(), 0, KEY_READ, &handle), ERROR_SUCCESS);
}

TEST_F(RegistryStore, TheProfileIsOneBinaryValueOf1936Bytes)
{
    {
        PlayerProfile profile;
        profile.soundOption = 0;
        setProfileName(profile.playerName, "Zo\xC3\xAB");
        ASSERT_TRUE(profile.save());
    }
    DWORD type = 0;
    std::vector<unsigned char> raw;
    ASSERT_TRUE(rawValue(L"Umbergrid", type, raw));
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    ASSERT_EQ(raw.size(), 1936u);
    EXPECT_EQ(raw[0], 2);
    EXPECT_EQ(raw[2], 0);

    PlayerProfile loaded;
    EXPECT_EQ(loaded.soundOption, 0);
    EXPECT_STREQ(loaded.playerName, "Zo\xC3\xAB");
}

TEST_F(RegistryStore, AStoredRecordOfAnotherVersionGivesAFreshProfileAndIsKeptAside)
{
    std::vector<unsigned char> record(1936, 0);
    record[0] = 3;
    record[2] = 0;
    std::memcpy(&record[5], "Somebody", 9);
    storeRaw(L"Umbergrid", REG_BINARY, record.data(), static_cast<DWORD>(record.size()));
    ::testing::internal::CaptureStderr();
    PlayerProfile profile;
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(profile.version, 2);
    EXPECT_EQ(profile.soundOption, 1);
    EXPECT_STREQ(profile.playerName, "Anonymous");

    // One line names the value and where it went; every byte is kept there.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("\\Software\\Ketterby\\Settings\\Umbergrid.bad\""), std::string::npos) << errors;
    DWORD type = 0;
    std::vector<unsigned char> raw;
    ASSERT_TRUE(rawValue(L"Umbergrid.bad", type, raw));
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(raw, record);
    EXPECT_FALSE(rawValue(L"Umbergrid", type, raw)) << "the refused value is still in the way";
}

} // namespace
