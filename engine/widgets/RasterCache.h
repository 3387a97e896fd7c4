#pragma once

#include <QCache>
#include <QDataStream>

namespace Engine {

/// What `paint` gives, painted only when nothing with the same `look` was painted lately. Lists that are built anew
/// thus get their images back, and equal items share one texture. `look` is all that the image depends on.
template <class Paint, class... Look>
auto PaintedOnce(Paint paint, const Look&... look) {
    using Raster = decltype(paint());
    constexpr qsizetype kKeptBytes = 12 * 1024 * 1024;
    static QCache<QByteArray, Raster> painted(kKeptBytes);

    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    (stream << ... << look);
    if (const Raster* known = painted[key])
        return *known;
    Raster raster = paint();
    if (!raster.image.isNull())
        painted.insert(key, new Raster(raster), raster.image.sizeInBytes() + key.size());
    return raster;
}

} // namespace Engine
