#include "WindowSettings.h"

#include "settings/MyFunctions.h"

#include <chrono>
#include <vector>

namespace settings {

namespace {

constexpr const char* KeyName = "Quorvel";
constexpr int32_t DefaultTop = 100;
constexpr int32_t DefaultLeft = 100;

// The close waits this long at most for another copy of the program to finish its write.
constexpr auto SaveTimeout = std::chrono::seconds(2);

struct ButtonValue {
    const char* name;
    bool defaultValue;
};

// The checked states of RadioButton1 to RadioButton5, read and written after Top and Left.
constexpr std::array<ButtonValue, 5> ButtonValues{{
    {"100p", true},
    {"75p", false},
    {"50p", false},
    {"WhiteBG", true},
    {"LimeBG", false},
}};

} // namespace

void LoadWindowSettings(const PersistentWindow& target, const Desktop& desktop)
{
    // One reading of the file for all seven values, applied in their order.
    std::vector<std::string> names = {"Top", "Left"};
    for (const ButtonValue& value : ButtonValues)
        names.push_back(value.name);
    const auto stored = ReadDwordSettings(KeyName, names);

    QWidget* window = target.window;
    if (desktop.windowPositionsKnown) {
        const auto integer = [&](size_t i, int32_t defaultValue) {
            return stored[i] ? static_cast<int32_t>(*stored[i]) : defaultValue;
        };
        window->move(window->x(), integer(0, DefaultTop));
        const QPoint saved(integer(1, DefaultLeft), window->y());
        window->move(reachablePosition(saved, window->frameGeometry().width(),
                                       desktop.availableGeometries,
                                       QPoint(DefaultLeft, DefaultTop)));
    }
    for (size_t i = 0; i < ButtonValues.size(); ++i) {
        const auto& value = stored[2 + i];
        target.radioButtons[i]->setChecked(value ? *value != 0 : ButtonValues[i].defaultValue);
    }
}

bool SaveWindowSettings(const PersistentWindow& source, const Desktop& desktop)
{
    std::vector<NamedDword> values;
    if (desktop.windowPositionsKnown) {
        values.push_back({"Top", static_cast<uint32_t>(source.window->y())});
        values.push_back({"Left", static_cast<uint32_t>(source.window->x())});
    }
    for (size_t i = 0; i < ButtonValues.size(); ++i)
        values.push_back({ButtonValues[i].name, source.radioButtons[i]->isChecked() ? 1u : 0u});
    return WriteDwordSettings(KeyName, values, std::chrono::steady_clock::now() + SaveTimeout);
}

} // namespace settings
