// Which of Qt's platforms the tool runs on. Left to itself, Qt takes its Wayland
// platform whenever the session is Wayland, and there the windows lose what the desktop
// is asked for: staying on top, modal dialogs without minimise, the tool's own
// placement, no maximise on fixed-size windows. Through XWayland the desktop's window
// manager honours all of it, so with an X display at hand the tool asks for xcb. A
// platform the user chose (QT_QPA_PLATFORM, -platform) is left alone.
#ifndef ZKTOOLS_PLATFORM_PLATFORM_CHOICE_H
#define ZKTOOLS_PLATFORM_PLATFORM_CHOICE_H

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zk::platform {

// The variables that decide it; nullopt when unset (an empty value is still set).
struct PlatformEnvironment {
    std::optional<QString> sessionType;    // XDG_SESSION_TYPE
    std::optional<QString> display;        // DISPLAY
    std::optional<QString> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<QString> qpaPlatform;    // QT_QPA_PLATFORM
};

PlatformEnvironment CurrentPlatformEnvironment();

// True when the application object is to be given "-platform xcb". `typedArguments`
// leaves out the program's name; `xDisplayOpens` is asked only when it matters.
bool RunsOnXcb(const PlatformEnvironment& environment, const QStringList& typedArguments,
               const std::function<bool(const QString& display)>& xDisplayOpens);

} // namespace zk::platform

#endif
