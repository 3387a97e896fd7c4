#include "engine/widgets/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PictureCache.h"
#include "tests/ui/kit/KitDriver.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace Testing {
namespace {

using namespace Engine;

class Pictures : public KitDriver {
protected:
    static QImage Plain(const QColor& color) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    static QColor DrawnAt(const Picture* picture, double x, double y) {
        const QPointF point = picture->mapToScene({picture->width() * x, picture->height() * y});
        return picture->window()->grabWindow().pixelColor(point.toPoint());
    }
};

TEST_F(Pictures, FillStartsAtItsOriginAndTakesTheTint) {
    Show("Picture { objectName: 'Picture'; width: 200; height: 200; color: 'red'; fillAmount: 0.4 }");
    auto* picture = Get<Picture>("Picture");
    picture->SetImage(Plain(Qt::white));
    const std::pair<Picture::Origin, QPointF> cases[] = {{Picture::FromLeft, {0.2, 0.5}},
                                                         {Picture::FromRight, {0.8, 0.5}},
                                                         {Picture::FromTop, {0.5, 0.2}},
                                                         {Picture::FromBottom, {0.5, 0.8}},
                                                         {Picture::Clockwise, {0.8, 0.2}}};
    for (const auto& [origin, filled] : cases) {
        picture->SetFillOrigin(origin);
        EXPECT_EQ(DrawnAt(picture, filled.x(), filled.y()), Qt::red) << origin;
        EXPECT_EQ(DrawnAt(picture, 1 - filled.x(), 1 - filled.y()), Qt::black) << origin;
    }
    picture->SetFillAmount(qQNaN());
    EXPECT_EQ(picture->FillAmount(), 0);
}

TEST_F(Pictures, LoadOnlyOnceSeenAndNeverFromTheNetwork) {
    Show(R"(Item { objectName: 'Screen'; opacity: 0
        Picture { width: 50; height: 50; source: 'http://127.0.0.1/logo.png' }
        Picture { objectName: 'Picture'; width: 200; height: 200 } })");
    Get<Picture>("Picture")->SetImage(Plain(Qt::green));
    Step();
    EXPECT_EQ(log.Count("logo.png"), 0);

    Get("Screen")->setOpacity(1);
    EXPECT_EQ(DrawnAt(Get<Picture>("Picture"), 0.5, 0.5), Qt::green);
    log.Expect("Cannot show the picture http://127.0.0.1/logo.png");
}

TEST_F(Pictures, ClearPixelsLetAPressThrough) {
    Show(R"(Button { objectName: 'Zone'; x: 100; y: 100; width: 400; height: 400; containmentMask: shape
        Picture { id: shape; objectName: 'Shape'; anchors.fill: parent; round: true; alphaHitTest: true } })");
    Get<Picture>("Shape")->SetImage(Plain(Qt::white));
    auto* zone = Get<Button>("Zone");
    for (const auto& [point, hits] : {std::pair{QPointF(20, 20), false}, std::pair{QPointF(200, 20), true}}) {
        PressAt(zone->mapToScene(point));
        EXPECT_EQ(zone->IsPressed(), hits);
        Release();
    }
}

TEST_F(Pictures, ALargeDrawingPaintedAheadOnAWorkerIsTheOnePaintedAtOnce) {
    const QTemporaryDir folder;
    const QByteArray drawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
      <defs>
        <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
          <stop offset="0" stop-color="#ffe066"/>
          <stop offset="1" stop-color="#b85c00"/>
        </radialGradient>
      </defs>
      <path d="M0 0h100v100h-100Z" fill="#1a3260"/>
      <path d="M10 60a30 30 0 1 1 60 0a30 30 0 1 1 -60 0Z" fill="url(#glow)"/>
    </svg>)svg";
    QList<QUrl> copies;
    for (const QString name : {"ahead.svg", "at-once.svg"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(drawing);
        copies.append(QUrl::fromLocalFile(file.fileName()));
    }

    // The tall one is painted in bands, which must join into the picture that one painter makes.
    for (const QSize large : {QSize(640, 480), QSize(320, 1100)}) {
        PictureCache::Foresee(copies[0], large);
        const QImage ahead = PictureCache::Render(copies[0], large);
        ASSERT_EQ(ahead.size(), large);
        EXPECT_EQ(ahead, PictureCache::Render(copies[1], large));
        QImage whole = PictureCache::Blank(large);
        QPainter painter(&whole);
        QSvgRenderer(drawing).render(&painter);
        painter.end();
        EXPECT_EQ(ahead, whole);
    }

    const QUrl missing = QUrl::fromLocalFile(folder.filePath("missing.svg"));
    PictureCache::Foresee(missing, {640, 480});
    EXPECT_TRUE(PictureCache::Render(missing, {640, 480}).isNull());
    log.Expect("Cannot show the picture " + missing.toString().toStdString());
}

} // namespace
} // namespace Testing
