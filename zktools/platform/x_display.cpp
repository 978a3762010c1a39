/*
 * Probes an X display by opening an xcb connection and closing it again at once.
 */
#include "zktools/platform/x_display.h"

#include <xcb/xcb.h>

namespace zk::platform {

bool XDisplayOpens(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns a connection object even when it fails, so it is freed either way.
    xcb_disconnect(connection);
    return opens;
}

} // namespace zk::platform
