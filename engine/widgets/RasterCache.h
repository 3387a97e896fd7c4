#pragma once

#include "engine/widgets/CacheFill.h"

#include <QCache>
#include <QDataStream>

#include <mutex>

namespace Engine {

/// What `paint` gives, painted only when nothing with the same `look` was painted lately. Lists that are built anew
/// thus get their images back, and equal items share one texture. `look` is all that the image depends on. Items paint
/// on several threads: the cache is locked to look and to keep, never while `paint` runs. Each call site keeps a cache
/// of its own, which `name` names in `CacheFill`.
template <class Paint, class... Look>
auto PaintedOnce(const char* name, Paint paint, const Look&... look) {
    using Raster = decltype(paint());
    constexpr qsizetype kKeptBytes = 12 * 1024 * 1024;
    static QCache<QByteArray, Raster> painted(kKeptBytes);
    static std::mutex mutex;
    [[maybe_unused]] static const bool registered =
        (CacheFill::Register(name, CacheFill::CostUnder(painted, mutex), kKeptBytes), true);

    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    (stream << ... << look);
    {
        const std::lock_guard lock(mutex);
        if (const Raster* known = painted[key])
            return *known;
    }
    Raster raster = paint();
    if (!raster.image.isNull()) {
        const std::lock_guard lock(mutex);
        painted.insert(key, new Raster(raster), raster.image.sizeInBytes() + key.size());
    }
    return raster;
}

} // namespace Engine
