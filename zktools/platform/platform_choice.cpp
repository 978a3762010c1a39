#include "zktools/platform/platform_choice.h"

#include <QtGlobal>

namespace zk::platform {
namespace {

std::optional<QString> Variable(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

// Qt 6.4 takes "-platform x" and "--platform x", case-sensitive; "-platform=x" is no
// option to it, and a trailing "-platform" without a name leaves Qt's own choice.
bool PlatformTyped(const QStringList& arguments) {
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform"))
            return true;
    }
    return false;
}

// What makes Qt try its Wayland platform first; an empty QT_QPA_PLATFORM is no choice.
bool QtWouldTakeWayland(const PlatformEnvironment& environment) {
    return environment.sessionType == QLatin1String("wayland") ||
           environment.waylandDisplay.has_value();
}

} // namespace

PlatformEnvironment CurrentPlatformEnvironment() {
    return {Variable("XDG_SESSION_TYPE"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
            Variable("QT_QPA_PLATFORM")};
}

bool RunsOnXcb(const PlatformEnvironment& environment, const QStringList& typedArguments,
               const std::function<bool(const QString& display)>& xDisplayOpens) {
    if (!QtWouldTakeWayland(environment))
        return false;
    if (!environment.qpaPlatform.value_or(QString()).isEmpty())
        return false;
    if (PlatformTyped(typedArguments))
        return false;
    const QString display = environment.display.value_or(QString());
    // Without a reachable X server, xcb would abort the start; Qt's own choice stays.
    return !display.isEmpty() && xDisplayOpens(display);
}

} // namespace zk::platform
