/*
 * Drives LoadWindowSettings and SaveWindowSettings against a registry-export style text file under
 * a TempConfigHome. FakeMeterWindow stands in for the meter window: a 325 x 223 widget with three
 * size and two background radio buttons, which logs the 1-based number of each button that turns
 * checked. Load cases form a parameter table of stored lines, desktop, expected position, checks
 * and signal order. Save tests compare the exact file text built by values(). The last fixture
 * forks a LockHolder that takes settings.reg.lock, and checks that a save gives up or completes
 * within 10 s, writing all or nothing.
 */
#include "settings/WindowSettings.h"

#include "TempConfigHome.h"

#include <QGroupBox>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using settings::Desktop;
namespace fs = std::filesystem;

namespace {

// Every settings file starts with these lines, so the tests compare whole files as Head plus the
// seven value lines.
const std::string Head =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n";

// The first field says whether window positions are known; the second lists the available screen
// geometries.
const Desktop SingleScreen{true, {QRect(0, 0, 800, 800)}};
const Desktop LeftHandScreen{true, {QRect(0, 0, 800, 800), QRect(-1280, 0, 1280, 1024)}};
const Desktop Wayland{false, {QRect(0, 0, 800, 800)}};

// The persisting parts of the meter window as its definition creates them: "Weiß" checked
// before any handler is connected. Records which buttons turned checked, in order.
class FakeMeterWindow {
public:
    FakeMeterWindow()
    {
        // The position 7, 9 differs from the fallback 100, 100, so a load that leaves the position
        // alone shows up in the result.
        window.resize(325, 223);
        window.move(7, 9);
        auto* sizes = new QGroupBox(" Größe ", &window);
        auto* backgrounds = new QGroupBox(" Hintergrund ", &window);
        const char* captions[] = {"100%", "75%", "50%", "Weiß", "Pink"};
        for (int i = 0; i < 5; ++i)
            buttons[i] = new platform::RadioButton(captions[i], i < 3 ? sizes : backgrounds);
        // Weiß is checked before the connections below, so it logs nothing. A load that keeps Weiß
        // checked adds no entry either, as the "75 % and white" case shows by logging only 2.
        buttons[3]->setChecked(true);
        for (int i = 0; i < 5; ++i)
            QObject::connect(buttons[i], &platform::RadioButton::turnedChecked,
                             [this, i] { turned.push_back(i + 1); });
    }

    settings::PersistentWindow parts() { return {&window, buttons}; }
    std::array<bool, 5> checked() const
    {
        std::array<bool, 5> states{};
        for (int i = 0; i < 5; ++i)
            states[i] = buttons[i]->isChecked();
        return states;
    }

    QWidget window;
    std::array<platform::RadioButton*, 5> buttons{};
    std::vector<int> turned;
};

struct LoadCase {
    const char* what;
    std::string stored; // the lines of the key, empty for no file at all
    Desktop desktop;
    QPoint position;
    std::array<bool, 5> checked;
    std::vector<int> turned;
};

class WindowSettingsLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(WindowSettingsLoad, AppliesTheStoredValuesInOrder)
{
    const LoadCase& c = GetParam();
    TempConfigHome home;
    // An empty stored string writes nothing, so not even the Quorvel folder exists.
    if (!c.stored.empty())
        home.setContents(Head + c.stored);
    FakeMeterWindow meter;

    settings::LoadWindowSettings(meter.parts(), c.desktop);

    EXPECT_EQ(meter.window.pos(), c.position);
    EXPECT_EQ(meter.checked(), c.checked);
    EXPECT_EQ(meter.turned, c.turned);
    EXPECT_EQ(fs::exists(home.file()), !c.stored.empty()) << "a load must not create the file";
}

// Lines follow the save order Top, Left, 100p, 75p, 50p, WhiteBG, LimeBG, with LimeBG standing for
// the Pink button. Top comes first although QPoint takes x first, so values(40, 300, ...) matches
// QPoint(300, 40). Negative numbers print as 32-bit two's complement, e.g. -1200 as fffffb50.
std::string values(int top, int left, bool p100, bool p75, bool p50, bool white, bool pink)
{
    // The longest output, seven lines with eight hex digits each, takes 156 characters plus the
    // terminator.
    char text[256];
    std::snprintf(text, sizeof text,
                  "\"Top\"=dword:%08x\n\"Left\"=dword:%08x\n\"100p\"=dword:%08x\n"
                  "\"75p\"=dword:%08x\n\"50p\"=dword:%08x\n\"WhiteBG\"=dword:%08x\n"
                  "\"LimeBG\"=dword:%08x\n",
                  static_cast<unsigned>(top), static_cast<unsigned>(left), p100, p75, p50, white,
                  pink);
    return text;
}

// Values apply in file order: with 100p and 50p both set, 1 and then 3 turn checked and 50 %
// stays. A value of 0 leaves its button unchecked. A Top stored as text is not used, so y falls
// back to 100 while Left 0x12c = 300 still applies. Under Wayland the position stays 7, 9 while
// the buttons still load. On the 800-pixel screen, Top 790 is kept and 791 falls back.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSettingsLoad,
    testing::Values(LoadCase{"first start", "", SingleScreen, {100, 100}, {1, 0, 0, 1, 0}, {1}},
                    LoadCase{"50 % and pink",
                             values(40, 300, 0, 0, 1, 0, 1),
                             SingleScreen,
                             {300, 40},
                             {0, 0, 1, 0, 1},
                             {3, 5}},
                    LoadCase{"75 % and white",
                             values(40, 300, 0, 1, 0, 1, 0),
                             SingleScreen,
                             {300, 40},
                             {0, 1, 0, 1, 0},
                             {2}},
                    LoadCase{"no size",
                             values(40, 300, 0, 0, 0, 1, 0),
                             SingleScreen,
                             {300, 40},
                             {0, 0, 0, 1, 0},
                             {}},
                    LoadCase{"two sizes: the later wins",
                             values(40, 300, 1, 0, 1, 1, 0),
                             SingleScreen,
                             {300, 40},
                             {0, 0, 1, 1, 0},
                             {1, 3}},
                    LoadCase{"three sizes: the last wins",
                             values(40, 300, 1, 1, 1, 1, 0),
                             SingleScreen,
                             {300, 40},
                             {0, 0, 1, 1, 0},
                             {1, 2, 3}},
                    LoadCase{"both backgrounds: pink wins",
                             values(40, 300, 1, 0, 0, 1, 1),
                             SingleScreen,
                             {300, 40},
                             {1, 0, 0, 0, 1},
                             {1, 5}},
                    LoadCase{"no background",
                             values(40, 300, 1, 0, 0, 0, 0),
                             SingleScreen,
                             {300, 40},
                             {1, 0, 0, 0, 0},
                             {1}},
                    LoadCase{"Top stored as text",
                             "\"Top\"=\"40\"\n\"Left\"=dword:0000012c\n\"50p\"=dword:00000001\n"
                             "\"100p\"=dword:00000000\n\"LimeBG\"=dword:00000001\n",
                             SingleScreen,
                             {300, 100},
                             {0, 0, 1, 0, 1},
                             {3, 5}},
                    LoadCase{"on a left-hand screen",
                             values(40, -1200, 1, 0, 0, 1, 0),
                             LeftHandScreen,
                             {-1200, 40},
                             {1, 0, 0, 1, 0},
                             {1}},
                    LoadCase{"left-hand screen gone",
                             values(40, -1200, 1, 0, 0, 1, 0),
                             SingleScreen,
                             {100, 100},
                             {1, 0, 0, 1, 0},
                             {1}},
                    LoadCase{"far right of every screen",
                             values(40, 5000, 1, 0, 0, 1, 0),
                             SingleScreen,
                             {100, 100},
                             {1, 0, 0, 1, 0},
                             {1}},
                    LoadCase{"caption just reachable",
                             values(790, 760, 1, 0, 0, 1, 0),
                             SingleScreen,
                             {760, 790},
                             {1, 0, 0, 1, 0},
                             {1}},
                    LoadCase{"caption out of reach",
                             values(791, 760, 1, 0, 0, 1, 0),
                             SingleScreen,
                             {100, 100},
                             {1, 0, 0, 1, 0},
                             {1}},
                    LoadCase{"corner at the ends of the int range",
                             values(INT32_MAX, INT32_MIN, 1, 0, 0, 1, 0),
                             SingleScreen,
                             {100, 100},
                             {1, 0, 0, 1, 0},
                             {1}},
                    LoadCase{"position left to the compositor",
                             values(40, 300, 0, 0, 1, 0, 1),
                             Wayland,
                             {7, 9},
                             {0, 0, 1, 0, 1},
                             {3, 5}}),
    [](const testing::TestParamInfo<LoadCase>& info) {
        // Parameter names may hold only letters, digits and underscores, so every other character
        // becomes '_': "50 % and pink" turns into 50___and_pink.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(WindowSettingsSave, WritesAllSevenValuesInOrder)
{
    TempConfigHome home;
    FakeMeterWindow meter;
    meter.window.move(300, 40);
    // Checking 50 % and Pink leaves Weiß unchecked, so the expected file has only 50p and LimeBG
    // as 1.
    meter.buttons[2]->setChecked(true);
    meter.buttons[4]->setChecked(true);

    settings::SaveWindowSettings(meter.parts(), SingleScreen);
    EXPECT_EQ(home.contents(), Head + values(40, 300, 0, 0, 1, 0, 1));
}

TEST(WindowSettingsSave, WritesEverythingAlsoWhenNothingChanged)
{
    TempConfigHome home;
    FakeMeterWindow meter;
    // Without a file, the load moves the window to the fallback 100, 100 and checks 100 %. The
    // save still writes all seven values.
    settings::LoadWindowSettings(meter.parts(), SingleScreen);
    settings::SaveWindowSettings(meter.parts(), SingleScreen);
    EXPECT_EQ(home.contents(), Head + values(100, 100, 1, 0, 0, 1, 0));
}

TEST(WindowSettingsSave, KeepsTheSavedPositionWhereWindowsCannotKnowTheirs)
{
    TempConfigHome home;
    home.setContents(Head + values(40, 300, 1, 0, 0, 1, 0));
    FakeMeterWindow meter;
    settings::LoadWindowSettings(meter.parts(), Wayland);
    meter.buttons[1]->setChecked(true);
    meter.buttons[4]->setChecked(true);

    // Under Wayland the window stays at 7, 9 after the load, so the save must write back the
    // stored Top 40 and Left 300 together with the changed buttons.
    settings::SaveWindowSettings(meter.parts(), Wayland);
    EXPECT_EQ(home.contents(), Head + values(40, 300, 0, 1, 0, 0, 1));
}

TEST(WindowSettingsSave, RestoresWhatItSaved)
{
    TempConfigHome home;
    FakeMeterWindow first;
    first.window.move(-1200, 500);
    first.buttons[1]->setChecked(true);
    first.buttons[3]->setChecked(false);
    settings::SaveWindowSettings(first.parts(), LeftHandScreen);

    FakeMeterWindow second;
    settings::LoadWindowSettings(second.parts(), LeftHandScreen);
    EXPECT_EQ(second.window.pos(), QPoint(-1200, 500));
    EXPECT_EQ(second.checked(), first.checked());
}

TEST(WindowSettingsSave, GoesOnWhenNothingCanBeWritten)
{
    TempConfigHome home;
    // XDG_CONFIG_HOME now points below a regular file, so no folder can be created there and the
    // save must simply return. The guard inside `home` still restores the original variable at the
    // end.
    std::ofstream(home.path() / "file") << "x";
    setenv("XDG_CONFIG_HOME", (home.path() / "file" / "cfg").c_str(), 1);
    FakeMeterWindow meter;
    settings::SaveWindowSettings(meter.parts(), SingleScreen);

    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    EXPECT_FALSE(fs::exists(home.file()));
}

// Another process that holds the settings file's lock for `holdFor`, from construction on.
class LockHolder {
public:
    // The child opens the lock file, creating it if needed, takes an exclusive flock, writes one
    // byte to the pipe and then sleeps. The parent blocks on that byte, so held() being true means
    // the lock is taken before the test goes on. The child leaves with _exit so the test process's
    // exit handlers do not run a second time.
    LockHolder(const fs::path& lockFile, std::chrono::milliseconds holdFor)
    {
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(lockFile.c_str(), O_RDONLY | O_CREAT, 0600);
            if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], "x", 1) != 1)
                _exit(1);
            usleep(static_cast<useconds_t>(holdFor.count() * 1000));
            _exit(0);
        }
        // Closing the parent's write end lets read return 0 instead of blocking when the child
        // exits without writing, so held() becomes false.
        close(ready[1]);
        char byte = 0;
        held_ = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    ~LockHolder()
    {
        ::kill(pid_, SIGKILL);
        // Killing the child ends its lock early, and waitpid reaps the child.
        waitpid(pid_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

class WindowSettingsSaveAtClose : public testing::Test {
protected:
    void SetUp() override
    {
        // This stored file differs from what the meter will save, so an unchanged file afterwards
        // shows that nothing was partly written.
        home.setContents(Head + values(40, 300, 1, 0, 0, 1, 0));
        meter.window.move(220, 150);
        meter.buttons[4]->setChecked(true);
    }

    // Saves as the close does and says how long it took.
    std::chrono::duration<double> timedSave(bool& saved)
    {
        const auto start = std::chrono::steady_clock::now();
        saved = settings::SaveWindowSettings(meter.parts(), SingleScreen);
        return std::chrono::steady_clock::now() - start;
    }

    TempConfigHome home;
    FakeMeterWindow meter;
    // Initialised after home and meter by declaration order. SetUp creates the folder before any
    // LockHolder opens this path.
    const fs::path lockFile = home.folder() / "settings.reg.lock";
};

TEST_F(WindowSettingsSaveAtClose, GivesUpSoonWhileAnotherProcessHoldsTheLock)
{
    // The lock is held for a minute, far beyond the 10 s limit, so the save must give up and
    // return false.
    LockHolder holder(lockFile, std::chrono::minutes(1));
    ASSERT_TRUE(holder.held());
    bool saved = true;
    EXPECT_LT(timedSave(saved).count(), 10.0);
    EXPECT_FALSE(saved);
    EXPECT_EQ(home.contents(), Head + values(40, 300, 1, 0, 0, 1, 0)) << "all or nothing";
}

TEST_F(WindowSettingsSaveAtClose, SavesEverythingWhenTheLockComesFreeInTime)
{
    // The lock is freed after 500 ms, so the save that waits for it succeeds. No size was ever
    // checked, hence 100p, 75p and 50p are 0 next to Top 150 and Left 220.
    LockHolder holder(lockFile, std::chrono::milliseconds(500));
    ASSERT_TRUE(holder.held());
    bool saved = false;
    EXPECT_LT(timedSave(saved).count(), 10.0);
    EXPECT_TRUE(saved);
    EXPECT_EQ(home.contents(), Head + values(150, 220, 0, 0, 0, 0, 1));
}

TEST_F(WindowSettingsSaveAtClose, ALockFileThatIsNoRegularFileCannotStallIt)
{
    // With a FIFO at the lock path, the save must still return within 10 s, report failure and
    // leave the stored file as it was.
    ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0);
    bool saved = true;
    EXPECT_LT(timedSave(saved).count(), 10.0);
    EXPECT_FALSE(saved);
    EXPECT_EQ(home.contents(), Head + values(40, 300, 1, 0, 0, 1, 0));
}

} // namespace
