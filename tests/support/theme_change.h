// The desktop's colours changed while the windows are shown, in the ways a theme change
// reaches a running program: a new application palette, a whole palette set on every widget
// (as a theme tool such as qt6ct does), or another style. Each change is undone when its
// scope ends, so the tests after it see the application as it was.
#ifndef TESTS_SUPPORT_THEME_CHANGE_H
#define TESTS_SUPPORT_THEME_CHANGE_H

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Readable colours in failure messages.
inline void PrintTo(const QColor& colour, std::ostream* os) {
    *os << colour.name().toStdString();
}

namespace zk::testing {

// A dark scheme in which every role has a colour of its own, so that a widget painted from
// the wrong role (a grid cell in the button colour instead of the window colour) shows it.
// None is one of the tool's own colours, and its highlighted text is not the white of the
// light scheme.
inline QPalette DarkPalette() {
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x35, 0x35, 0x35)},
        {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
        {QPalette::Base, QColor(0x24, 0x24, 0x24)},
        {QPalette::AlternateBase, QColor(0x2c, 0x2c, 0x2c)},
        {QPalette::Button, QColor(0x3f, 0x3a, 0x46)},
        {QPalette::ButtonText, QColor(0xe0, 0xe6, 0xea)},
        {QPalette::Text, QColor(0xf4, 0xf0, 0xe8)},
        {QPalette::BrightText, QColor(0xff, 0xd0, 0xd0)},
        {QPalette::Light, QColor(0x50, 0x50, 0x50)},
        {QPalette::Midlight, QColor(0x45, 0x45, 0x45)},
        {QPalette::Mid, QColor(0x2f, 0x3b, 0x36)},
        {QPalette::Dark, QColor(0x20, 0x20, 0x20)},
        {QPalette::Shadow, QColor(0x14, 0x14, 0x14)},
        {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
        {QPalette::HighlightedText, QColor(0xf0, 0xe8, 0xd0)},
        {QPalette::Link, QColor(0x6f, 0xa8, 0xdc)},
        {QPalette::LinkVisited, QColor(0xb4, 0x8e, 0xad)},
        {QPalette::ToolTipBase, QColor(0x30, 0x30, 0x2a)},
        {QPalette::ToolTipText, QColor(0xde, 0xda, 0xd0)},
        {QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90)},
    };
    // Every role set, as a theme sets them all, also any role not named here.
    QPalette dark = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        dark.setColor(colourRole, dark.color(colourRole));
    }
    for (const auto& [role, colour] : roles)
        dark.setColor(role, colour);
    return dark;
}

// Another style that brings the dark scheme with it, as a desktop's dark style does.
class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
    QPalette standardPalette() const override { return DarkPalette(); }
    void polish(QPalette& palette) override { palette = DarkPalette(); }
    using QProxyStyle::polish;
};

enum class ThemeChangeKind { ApplicationPalette, EveryWidgetsPalette, Style };

struct ThemeChange {
    const char* name;
    ThemeChangeKind kind;
};

inline void PrintTo(const ThemeChange& change, std::ostream* os) {
    *os << change.name;
}

inline const ThemeChange kThemeChanges[] = {
    {"ApplicationPalette", ThemeChangeKind::ApplicationPalette},
    {"EveryWidgetsPalette", ThemeChangeKind::EveryWidgetsPalette},
    {"Style", ThemeChangeKind::Style},
};

class ScopedThemeChange {
public:
    explicit ScopedThemeChange(ThemeChangeKind kind)
        : palette_(QApplication::palette()), style_(QApplication::style()) {
        switch (kind) {
        case ThemeChangeKind::ApplicationPalette:
            QApplication::setPalette(DarkPalette());
            break;
        case ThemeChangeKind::EveryWidgetsPalette:
            for (QWidget* widget : QApplication::allWidgets()) {
                widgets_.emplace_back(widget, widget->palette());
                widget->setPalette(DarkPalette());
            }
            break;
        case ThemeChangeKind::Style:
            // Kept for the way back: the application deletes a style it owns when replaced.
            style_->setParent(nullptr);
            QApplication::setStyle(new DarkStyle);
            break;
        }
        // An application palette reaches the windows by posted events.
        QCoreApplication::processEvents();
    }
    ~ScopedThemeChange() {
        for (auto& [widget, palette] : widgets_) {
            if (widget != nullptr)
                widget->setPalette(palette);
        }
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
        QCoreApplication::processEvents();
    }
    ScopedThemeChange(const ScopedThemeChange&) = delete;
    ScopedThemeChange& operator=(const ScopedThemeChange&) = delete;

private:
    QPalette palette_;
    QStyle* style_;
    std::vector<std::pair<QPointer<QWidget>, QPalette>> widgets_;
};

// The widget as it paints itself now.
inline QImage Painted(QWidget& widget) {
    return widget.grab().toImage();
}

inline QColor PixelAt(QWidget& widget, QPoint at) {
    return Painted(widget).pixelColor(at);
}

} // namespace zk::testing

#endif
