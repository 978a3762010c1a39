#include "zktools/platform/own_colours.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace zk::platform {

namespace {

class ColourKeeper : public QObject {
public:
    ColourKeeper(QWidget& widget, ColourRule rule)
        : QObject(&widget), widget_(widget), rule_(std::move(rule)) {
        Apply();
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every change of the widget's palette ends in this event, sent once the new palette is
        // in place: one set on the widget or an ancestor, or a new application palette or
        // style taken in by the widget. (The application-palette and style events come before
        // the widget has taken in anything, so they need nothing here.)
        if (event->type() == QEvent::PaletteChange)
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply() {
        if (applying_)
            return;
        const QPalette current = widget_.palette();
        QPalette own = current;
        rule_(own);
        // Setting an equal palette would only send another change.
        if (own == current && own.resolveMask() == current.resolveMask())
            return;
        applying_ = true;
        widget_.setPalette(own);
        applying_ = false;
    }

    QWidget& widget_;
    ColourRule rule_;
    bool applying_ = false;
};

void BaseAsWindow(QPalette& palette) {
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
}

} // namespace

void KeepOwnColours(QWidget& widget, ColourRule rule) {
    new ColourKeeper(widget, std::move(rule));
}

void KeepWindowColouredCells(QAbstractScrollArea& area) {
    KeepOwnColours(area, BaseAsWindow);
    KeepOwnColours(*area.viewport(), BaseAsWindow);
}

} // namespace zk::platform
