// The platform the tool asks Qt for: xcb where Qt would take Wayland by itself and an X
// display answers; whatever the user chose otherwise; Qt's own choice without X. And the
// argument vector that carries it to the application object.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "zktools/platform/application_arguments.h"
#include "zktools/platform/platform_choice.h"
#include "zktools/platform/x_display.h"

namespace zk::platform {
namespace {

const std::optional<QString> kUnset;

struct ChoiceCase {
    const char* name;
    PlatformEnvironment environment; // session type, DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM
    QStringList typed;
    bool xDisplayOpens;
    bool onXcb;
    std::optional<QString> displayAsked;
};

void PrintTo(const ChoiceCase& row, std::ostream* out) {
    *out << row.name;
}

const PlatformEnvironment kDesktop{"wayland", ":0", "wayland-0", kUnset};

PlatformEnvironment WithPlatform(const QString& platform) {
    PlatformEnvironment environment = kDesktop;
    environment.qpaPlatform = platform;
    return environment;
}

const ChoiceCase kChoices[] = {
    // Where Qt would take Wayland by itself.
    {"WaylandDesktopWithXWayland", kDesktop, {}, true, true, ":0"},
    {"FactorySwitchTyped", kDesktop, {"-factory"}, true, true, ":0"},
    {"SessionTypeWithoutWaylandDisplay", {"wayland", ":1", kUnset, kUnset}, {}, true, true, ":1"},
    {"WaylandDisplayWithoutSessionType", {kUnset, ":0", "wayland-1", kUnset}, {}, true, true, ":0"},
    {"WaylandDisplaySetButEmpty", {"x11", ":0", "", kUnset}, {}, true, true, ":0"},
    {"EmptyPlatformVariableIsNoChoice", WithPlatform(""), {}, true, true, ":0"},
    // Options Qt does not take as a platform.
    {"PlatformWithEqualsSign", kDesktop, {"-platform=wayland"}, true, true, ":0"},
    {"TrailingPlatformWithoutName", kDesktop, {"-factory", "-platform"}, true, true, ":0"},
    {"PlatformInCapitals", kDesktop, {"-PLATFORM", "wayland"}, true, true, ":0"},
    {"PlatformThemeTyped", kDesktop, {"-platformtheme", "gtk3"}, true, true, ":0"},
    // Qt takes xcb by itself.
    {"X11Session", {"x11", ":0", kUnset, kUnset}, {}, true, false, kUnset},
    {"SessionTypeInCapitals", {"Wayland", ":0", kUnset, kUnset}, {}, true, false, kUnset},
    {"NoSessionAtAll", {kUnset, kUnset, kUnset, kUnset}, {}, true, false, kUnset},
    // The user's own choice.
    {"UserChoseWayland", WithPlatform("wayland"), {}, true, false, kUnset},
    {"UserChoseAList", WithPlatform("wayland;xcb"), {}, true, false, kUnset},
    {"UserChoseXcb", WithPlatform("xcb"), {}, true, false, kUnset},
    {"PlatformTyped", kDesktop, {"-platform", "wayland"}, true, false, kUnset},
    {"PlatformTypedWithTwoDashes", kDesktop, {"--platform", "wayland"}, true, false, kUnset},
    {"PlatformTypedAfterFactory",
     kDesktop,
     {"-factory", "-platform", "wayland"},
     true,
     false,
     kUnset},
    // No X display: Wayland as Qt chooses.
    {"NoDisplay", {"wayland", kUnset, "wayland-0", kUnset}, {}, true, false, kUnset},
    {"EmptyDisplay", {"wayland", "", "wayland-0", kUnset}, {}, true, false, kUnset},
    {"DisplayDoesNotOpen", kDesktop, {}, false, false, ":0"},
};

class PlatformChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PlatformChoice, XcbOnlyWhereQtWouldTakeWaylandUnaskedAndXAnswers) {
    const ChoiceCase& row = GetParam();
    std::optional<QString> asked;
    const bool onXcb = RunsOnXcb(row.environment, row.typed, [&](const QString& display) {
        EXPECT_FALSE(asked.has_value()) << "asked twice";
        asked = display;
        return row.xDisplayOpens;
    });
    EXPECT_EQ(onXcb, row.onXcb);
    EXPECT_EQ(asked, row.displayAsked);
}

INSTANTIATE_TEST_SUITE_P(Environments, PlatformChoice, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& row) {
                             return std::string(row.param.name);
                         });

// The positive answer is the end-to-end check's (scripts/wayland-check), with a real
// XWayland.
TEST(XDisplayProbe, ADisplayNobodyServesDoesNotOpen) {
    EXPECT_FALSE(XDisplayOpens(QStringLiteral(":987")));
    EXPECT_FALSE(XDisplayOpens(QStringLiteral("no display")));
}

std::vector<std::string> Words(ApplicationArguments& arguments) {
    std::vector<std::string> words;
    for (int i = 0; i < arguments.Count(); ++i)
        words.emplace_back(arguments.Values()[i]);
    EXPECT_EQ(arguments.Values()[arguments.Count()], nullptr);
    return words;
}

TEST(ApplicationArgumentVector, XcbGoesRightAfterTheProgramsNameAndTheRestStays) {
    const char* const argv[] = {"zktools", "-factory", "-platform", nullptr};
    ApplicationArguments onXcb(3, argv, true);
    EXPECT_EQ(Words(onXcb),
              (std::vector<std::string>{"zktools", "-platform", "xcb", "-factory", "-platform"}));
    ApplicationArguments asTyped(3, argv, false);
    EXPECT_EQ(Words(asTyped), (std::vector<std::string>{"zktools", "-factory", "-platform"}));
}

} // namespace
} // namespace zk::platform
