#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <memory>

/// Drawings painted by librsvg, which draws the whole of SVG where Qt SVG 6.4 misdraws clip paths and more. The library
/// and its own dependencies are loaded on first use rather than with the program, so that they cost nothing at start.
/// A `Document` is read once and painted as often as needed, on one thread at a time; documents share nothing, so
/// several threads may each paint their own at once.
namespace Engine::Rsvg {

/// A drawing read by librsvg; empty when librsvg or the drawing cannot be read.
class Document {
public:
    explicit Document(const QByteArray& svg);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    /// The size that the drawing states, in pixels; empty when it cannot be read.
    QSizeF Size() const;
    /// Paints the drawing stretched over an image of `whole` pixels into `rows`, which hold that image's rows from
    /// `top` down. False when it cannot be painted.
    bool Paint(QImage& rows, const QSize& whole, int top) const;

private:
    struct Reading;
    std::unique_ptr<Reading> _reading;
};

/// Whether librsvg could be loaded; warns once when it cannot.
bool Available();
/// Loads librsvg on a worker, unless it is loaded or loading, so that the first drawing that it paints need not wait.
void LoadAhead();

} // namespace Engine::Rsvg
