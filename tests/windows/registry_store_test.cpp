// The settings store on the Windows registry: HKEY_CURRENT_USER\Software\<key>, REG_DWORD values.
#include "settings/MyFunctions.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

using namespace settings;

namespace {

// A key of this test's own under Software, removed before and after.
class RegistryStore : public ::testing::Test {
protected:
    // The process id in the name keeps test runs that happen at the same time in separate keys.
    const std::string keyName = "QuorvelTest" + std::to_string(GetCurrentProcessId());
    // Widening each char to wchar_t is enough because keyName holds only ASCII letters and digits.
    const std::wstring path = L"Software\\" + std::wstring(keyName.begin(), keyName.end());

    // Deleting the tree before each test clears anything left by an interrupted run. A failure
    // when the key is absent is ignored.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()); }

    // Opening the key read-only tells whether any call has created it, without creating it here.
    bool keyExists() const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // The value as the registry holds it: its type and bytes.
    std::pair<DWORD, std::vector<BYTE>> stored(const wchar_t* name) const
    {
        DWORD type = 0;
        // 64 bytes holds every value these tests write. RegGetValueW sets size to the number of
        // bytes actually stored, and the vector is cut to that. RRF_RT_ANY accepts every type, so
        // that the stored type itself can be checked.
        std::vector<BYTE> bytes(64);
        DWORD size = DWORD(bytes.size());
        EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND,
                               &type, bytes.data(), &size),
                  ERROR_SUCCESS);
        bytes.resize(size);
        return {type, bytes};
    }

    // Writes typed raw bytes straight to the registry, so the tests can store types and layouts
    // and then read them through the settings functions.
    void put(const wchar_t* name, DWORD type, std::vector<BYTE> bytes) const
    {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, type, bytes.data(),
                                  DWORD(bytes.size())),
                  ERROR_SUCCESS);
    }
};

TEST_F(RegistryStore, ReadsWithoutKeyGiveDefaultsAndCreateNothing)
{
    // Each default is returned as given, negative ones included.
    EXPECT_EQ(ReadIntegerSetting(keyName, "Top", 100), 100);
    EXPECT_EQ(ReadIntegerSetting(keyName, "Top", -7), -7);
    EXPECT_TRUE(ReadBoolSetting(keyName, "100p", true));
    EXPECT_FALSE(ReadBoolSetting(keyName, "LimeBG", false));
    const auto all = ReadDwordSettings(keyName, {"Top", "Left"});
    // A missing value comes back empty.
    EXPECT_FALSE(all[0] || all[1]);
    // Reading must not create the key as a side effect.
    EXPECT_FALSE(keyExists());
}

TEST_F(RegistryStore, IntegersAreSignedDwordsLeastSignificantByteFirst)
{
    EXPECT_TRUE(WriteIntegerSetting(keyName, "Left", -8));
    EXPECT_TRUE(keyExists());
    // -8 as a 32-bit two's complement value is 0xFFFFFFF8, stored least significant byte first as
    // F8 FF FF FF.
    EXPECT_EQ(stored(L"Left"),
              (std::pair<DWORD, std::vector<BYTE>>{REG_DWORD, {0xF8, 0xFF, 0xFF, 0xFF}}));
    EXPECT_EQ(ReadIntegerSetting(keyName, "Left", 100), -8);

    EXPECT_TRUE(WriteIntegerSetting(keyName, "Top", 0x12345678));
    // 0x12345678 stored least significant byte first gives 78 56 34 12.
    EXPECT_EQ(stored(L"Top").second, (std::vector<BYTE>{0x78, 0x56, 0x34, 0x12}));
}

TEST_F(RegistryStore, BooleansAreTheDwordsOneAndZero)
{
    EXPECT_TRUE(WriteBoolSetting(keyName, "50p", true));
    EXPECT_TRUE(WriteBoolSetting(keyName, "WhiteBG", false));
    EXPECT_EQ(stored(L"50p"), (std::pair<DWORD, std::vector<BYTE>>{REG_DWORD, {1, 0, 0, 0}}));
    EXPECT_EQ(stored(L"WhiteBG").second, (std::vector<BYTE>{0, 0, 0, 0}));
    EXPECT_EQ(ReadIntegerSetting(keyName, "50p", 7), 1);
    EXPECT_FALSE(ReadBoolSetting(keyName, "WhiteBG", true));

    // Any nonzero DWORD reads as true, not only 1.
    put(L"75p", REG_DWORD, {5, 0, 0, 0});
    EXPECT_TRUE(ReadBoolSetting(keyName, "75p", false));
}

TEST_F(RegistryStore, ValuesOfOtherTypesReadAsTheDefault)
{
    struct Case {
        const wchar_t* name;
        DWORD type;
        std::vector<BYTE> bytes;
    };
    // Each case holds a 1 in some form other than a little-endian REG_DWORD: the UTF-16 text "1"
    // or "100", four raw bytes, a QWORD, or a big-endian DWORD. All of them must read as the
    // default.
    const Case cases[] = {
        {L"text", REG_SZ, {'1', 0, 0, 0}},
        {L"hundred", REG_SZ, {'1', 0, '0', 0, '0', 0, 0, 0}},
        {L"binary", REG_BINARY, {1, 0, 0, 0}},
        {L"qword", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}},
        {L"bigEndian", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        put(c.name, c.type, c.bytes);
        // The names are ASCII, so narrowing each wide char gives the same text.
        const std::string name(c.name, c.name + wcslen(c.name));
        EXPECT_EQ(ReadIntegerSetting(keyName, name, 42), 42) << name;
        // Reading with both defaults shows that the boolean result comes from the default, not
        // from the stored bytes.
        EXPECT_FALSE(ReadBoolSetting(keyName, name, false)) << name;
        EXPECT_TRUE(ReadBoolSetting(keyName, name, true)) << name;
    }
}

TEST_F(RegistryStore, SeveralValuesAreWrittenAndReadInOrder)
{
    // uint32_t(-40) wraps to 0xFFFFFFD8. Read back and cast to int32_t, it is -40 again.
    EXPECT_TRUE(WriteDwordSettings(keyName, {{"Top", uint32_t(-40)}, {"Left", 300}, {"LimeBG", 1}},
                                   std::chrono::steady_clock::now()));
    // Results come back in the order of the requested names, with an empty entry for the name that
    // has no value.
    const auto values = ReadDwordSettings(keyName, {"Left", "missing", "Top", "LimeBG"});
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 300u);
    EXPECT_FALSE(values[1]);
    EXPECT_EQ(int32_t(*values[2]), -40);
    EXPECT_EQ(values[3], 1u);
}

TEST_F(RegistryStore, NamesThatAreNoUtf8FailCleanly)
{
    // Bytes that are not valid UTF-8, in a value name or in the key name, make writes return false
    // and reads return the default.
    EXPECT_FALSE(WriteIntegerSetting(keyName, "\xff\xfe", 1));
    EXPECT_EQ(ReadIntegerSetting(keyName, "\xff\xfe", 9), 9);
    EXPECT_FALSE(WriteIntegerSetting("\xc3", "Top", 1));
}

} // namespace
