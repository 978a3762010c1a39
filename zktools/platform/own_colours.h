// Colours a widget chooses for itself, kept over whatever palette the application, a style or
// a desktop theme gives it later. Qt keeps a widget's explicitly set roles when only the
// application's palette changes, but a theme tool may set a whole palette on every widget,
// and a colour taken from another role (a grid's background from the window colour) goes
// stale when that role changes; so the colours are applied again after each such change.
#ifndef ZKTOOLS_PLATFORM_OWN_COLOURS_H
#define ZKTOOLS_PLATFORM_OWN_COLOURS_H

#include <QPalette>

#include <functional>

class QAbstractScrollArea;
class QWidget;

namespace zk::platform {

// Sets the widget's own roles on the palette it would have without them.
using ColourRule = std::function<void(QPalette&)>;

// Applies `rule` to `widget` now, and again whenever the widget's palette, the application's
// palette or the style changes, for as long as the widget lives.
void KeepOwnColours(QWidget& widget, ColourRule rule);

// A grid's cells in the window's colour: the area and its viewport, which paints the cells'
// background, take the window colour as their base colour.
void KeepWindowColouredCells(QAbstractScrollArea& area);

} // namespace zk::platform

#endif
