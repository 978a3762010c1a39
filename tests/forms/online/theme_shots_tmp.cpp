// throwaway: pictures of the windows before and after run-time theme changes
#include "tests/support/theme_change.h"
#include "zktools/forms/edit_form.h"
#include "zktools/forms/main_form.h"
#include "zktools/forms/online_form.h"
#include "zktools/forms/windows.h"
#include "zktools/platform/application_title.h"
#include "zktools/platform/exception_guard.h"
#include "zktools/platform/gui_application.h"
#include "zktools/platform/modal_hooks.h"
#include "zktools/platform/platform.h"
#include "zkcomm/sim/shared_drive.h"
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdio>

using zk::testing::ScopedThemeChange;
using zk::testing::ThemeChangeKind;

// Waits 100 ms before grabbing so pending repaints reach the widget; prints "saved" or "FAILED"
// with the path and carries on either way.
static void Save(QWidget& w, const QString& path) {
    QTest::qWait(100);
    std::printf("%s %s\n", w.grab().save(path) ? "saved" : "FAILED", qPrintable(path));
}

int main(int argc, char** argv) {
    zk::platform::GuiApplication app(argc, argv);
    // With a first argument "dark" the dark palette is set before any window exists, so the
    // pictures show windows started dark rather than switched while shown.
    const bool darkAtStart = argc > 1 && QString(argv[1]) == "dark";
    const QString dir = "/tmp/palshots/";
    zk::platform::SetApplicationTitle(QStringLiteral("VantorTools"));
    if (darkAtStart)
        QApplication::setPalette(zk::testing::DarkPalette());
    zk::platform::Guard([&] {
        zk::platform::Platform::Settings().WriteString(TOnlineForm::SettingsKey, "row1", "HVF");
        zk::platform::Platform::Settings().WriteString(TOnlineForm::SettingsKey, "row2", "Command");
        CreateWindows();
        MainForm->show();
        QTest::qWaitForWindowExposed(MainForm);
        const char* names[] = {"app-palette", "every-widget", "style"};
        const ThemeChangeKind kinds[] = {ThemeChangeKind::ApplicationPalette,
                                         ThemeChangeKind::EveryWidgetsPalette, ThemeChangeKind::Style};
        // Each modal form that starts runs this hook: pictures are taken while the form is open,
        // then the OK result closes it so the click that opened it can return and the next click
        // can run.
        zk::platform::SetModalStartHook([&](zk::platform::ModalForm& form) {
            QTest::qWaitForWindowExposed(&form);
            // The drive stays disconnected with data-in high through the 2.5 s wait and the
            // pictures, and is reconnected before the form closes.
            zkcomm::sim::SharedDrive().DisconnectDrive(zkcomm::sim::DataInLevel::High);
            QTest::qWait(2500);
            // The form opened by btnOnline is tagged "online"; the one opened by btnEdit gets
            // "nv".
            const QString tag = &form == OnlineForm ? "online" : "nv";
            if (darkAtStart) {
                Save(form, dir + tag + "-started-dark.png");
                Save(*MainForm, dir + "main-started-dark.png");
            } else {
                Save(form, dir + tag + "-before.png");
                // Each ScopedThemeChange is undone when its loop pass ends, so every picture shows
                // one change alone, applied to the light start.
                for (int i = 0; i < 3; ++i) {
                    ScopedThemeChange change(kinds[i]);
                    Save(form, dir + tag + "-" + names[i] + ".png");
                    Save(*MainForm, dir + "main-" + names[i] + ".png");
                }
            }
            zkcomm::sim::SharedDrive().ReconnectDrive();
            form.SetModalResult(zk::platform::kModalOk);
        });
        MainForm->btnOnline->click();
        MainForm->btnEdit->click();
        // The hook is cleared so that no later modal form is photographed and closed by it.
        zk::platform::SetModalStartHook({});
        MainForm->mnuExit->trigger();
    });
    zk::platform::Guard([] { DestroyWindows(); });
    return 0;
}
