// Whether an X server answers on a display, asked as Qt's xcb platform will ask it.
#ifndef ZKTOOLS_PLATFORM_X_DISPLAY_H
#define ZKTOOLS_PLATFORM_X_DISPLAY_H

#include <QString>

namespace zk::platform {

// Connects and leaves again: a display that is named but not served (XWayland not
// running, a stale DISPLAY) gives false.
bool XDisplayOpens(const QString& display);

} // namespace zk::platform

#endif
