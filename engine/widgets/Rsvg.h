#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

/// Drawings painted by librsvg, which draws the whole of SVG where Qt SVG 6.4 misdraws clip paths and more. The library
/// and its own dependencies are loaded on first use rather than with the program, so that they cost nothing at start.
/// Every call reads the drawing into a handle of its own and lets it go before it returns, so calls on several threads
/// at once share nothing.
namespace Engine::Rsvg {

/// Whether librsvg could be loaded; warns once when it cannot.
bool Available();
/// Loads librsvg on a worker, unless it is loaded or loading, so that the first drawing that it paints need not wait.
void LoadAhead();
/// The size that the drawing states, in pixels; empty when it cannot be read.
QSizeF Size(const QByteArray& svg);
/// Paints the drawing stretched over an image of `whole` pixels into `rows`, which hold that image's rows from `top`
/// down. False when it cannot be read or painted.
bool Paint(const QByteArray& svg, QImage& rows, const QSize& whole, int top);

} // namespace Engine::Rsvg
