// Another program's window for scripts/wayland-check: one solid colour, so that a
// screenshot tells where it shows. Prints the platform it runs on, and "active" each
// time the desktop makes it the active window; runs until killed.
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <cstdio>

namespace {

class SolidWindow : public QWidget {
protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
            std::printf("active\n");
            std::fflush(stdout);
        }
        QWidget::changeEvent(event);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    SolidWindow window;
    window.setWindowTitle(QStringLiteral("Solid"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(1100, 900);
    window.show();
    return application.exec();
}
