/*
 * Lists the entry scene's three drawings with their sizes in canvas units, and passes that same
 * list to the picture painter ahead of time, so both uses agree on sizes and aspects.
 */
#include "ui/shell/loading/LoadingScreenArt.h"

#include "engine/Runtime.h"
#include "ui/kit/KitAssets.h"

#include <QGuiApplication>
#include <QScreen>

namespace UI::LoadingScreenArt {
namespace {

using Engine::Picture;

constexpr QSizeF kLogoSize(900, 360);

} // namespace

std::vector<Drawing> Of(const QSizeF& window) {
    const QSizeF scene = Engine::Runtime::CanvasSize(window);
    return {{KitAssets::art("backdrop"), scene, Picture::Crop},
            {KitAssets::art("title"), scene, Picture::Crop},
            {KitAssets::art("logo"), kLogoSize, Picture::Fit}};
}

void PaintAhead() {
    const QSizeF window = Engine::Runtime::FirstWindowSize();
    // Turns canvas units into physical pixels: a canvas scale of 0.5 on a screen with a ratio of 2
    // gives 1 pixel per unit.
    const double pixelsPerUnit =
        Engine::Runtime::CanvasScale(window) * QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const Drawing& drawing : Of(window))
        Picture::Foresee(drawing.source, drawing.size, drawing.aspect, pixelsPerUnit);
}

} // namespace UI::LoadingScreenArt
