/*
 * Checks pictures by what reaches the window and the log. Many tests put QML on a canvas, set
 * images or file sources, grab the window and compare pixels; those about drawings ask
 * PictureCache directly and compare the result with what librsvg gives. A source that cannot be
 * shown serves as a probe: its warning tells that the picture was tried, and a count of zero that
 * it was left alone. Stepping draws nothing, so a test that needs painting has to grab the window
 * or call one of the driver's drawing methods.
 */
#include "engine/widgets/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PictureCache.h"
#include "engine/widgets/Rsvg.h"
#include "tests/ui/kit/KitDriver.h"

#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTemporaryDir>
#include <private/qquickitem_p.h>

#include <functional>
#include <latch>
#include <memory>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;

class Pictures : public KitDriver {
protected:
    // One colour throughout, so scaling cannot change what a sample finds, wherever it is taken.
    static QImage Plain(const QColor& color) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    /// As a drawing from outside the game's resources is painted whole: by librsvg.
    static QImage PaintedWhole(const QByteArray& drawing, const QSize& size) {
        QImage image = PictureCache::Blank(size);
        Rsvg::Document(drawing).Paint(image, size, 0);
        return image;
    }

    // Grabbing the window draws a new frame, so this shows the picture as it is now, without a
    // Step() before. The position is a fraction of the picture's size, and scene coordinates are
    // used as image pixels, which needs a device pixel ratio of 1.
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
    // With 0.4 filled from the left, a sample at 0.2 is inside and its mirror point at 0.8
    // outside. Counted clockwise from the top, 0.4 of a turn is 144 degrees: the point (0.8, 0.2)
    // lies at 45 and its mirror point at 225. White times the tint gives red, and the empty canvas
    // is black.
    for (const auto& [origin, filled] : cases) {
        picture->SetFillOrigin(origin);
        EXPECT_EQ(DrawnAt(picture, filled.x(), filled.y()), Qt::red) << origin;
        EXPECT_EQ(DrawnAt(picture, 1 - filled.x(), 1 - filled.y()), Qt::black) << origin;
    }
    // NaN compares false with everything, so a plain comparison against the limits could let it
    // through; it has to become 0.
    picture->SetFillAmount(qQNaN());
    EXPECT_EQ(picture->FillAmount(), 0);
}

TEST_F(Pictures, APictureThatLeftItsWindowShowsAgainOnReturn) {
    Show("Picture { objectName: 'Picture'; width: 200; height: 200; color: 'lime' }");
    auto* picture = Get<Picture>("Picture");
    picture->SetImage(Plain(Qt::white));
    // Qt::green is the pure (0, 255, 0) that QML calls 'lime'; the 'green' of QML is darker.
    ASSERT_EQ(DrawnAt(picture, 0.5, 0.5), Qt::green);

    // Its texture went with the window, and only that texture held what the picture looked like.
    QQuickItem* home = picture->parentItem();
    picture->setParentItem(nullptr);
    // A frame passes while the picture has no window, so that leaving and returning do not fall
    // together.
    Step();
    picture->setParentItem(home);
    EXPECT_EQ(DrawnAt(picture, 0.5, 0.5), Qt::green);
    // A change after the return must reach the new texture too: half filled from the left, 0.25 is
    // inside and 0.75 outside.
    picture->SetFillAmount(0.5);
    EXPECT_EQ(DrawnAt(picture, 0.25, 0.5), Qt::green);
    EXPECT_EQ(DrawnAt(picture, 0.75, 0.5), Qt::black);
}

TEST_F(Pictures, LoadOnlyOnceSeenAndNeverFromTheNetwork) {
    Show(R"(Item { objectName: 'Screen'; opacity: 0
        Picture { width: 50; height: 50; source: 'http://127.0.0.1/logo.png' }
        Picture { objectName: 'Picture'; width: 200; height: 200 } })");
    Get<Picture>("Picture")->SetImage(Plain(Qt::green));
    Step();
    // At opacity 0 the source has not been tried, or its warning would be here already.
    EXPECT_EQ(log.Count("logo.png"), 0);

    Get("Screen")->setOpacity(1);
    // The grab inside DrawnAt draws the first frame in which the screen can be seen, and with it
    // the other picture is tried and refused.
    EXPECT_EQ(DrawnAt(Get<Picture>("Picture"), 0.5, 0.5), Qt::green);
    log.Expect("Cannot show the picture http://127.0.0.1/logo.png");
}

TEST_F(Pictures, AHiddenPagePaintedAheadShowsWhatItPaintedThen) {
    // A file that does not exist leaves a warning when its picture is painted, so the log tells
    // which pictures were reached.
    const auto missing = [](const QString& name) {
        return QUrl::fromLocalFile(QDir::temp().filePath("no-such-picture-" + name + ".png")).toString();
    };
    Show(QString(R"(Item { objectName: 'Page'; anchors.fill: parent; opacity: 0
        Picture { width: 50; height: 50; source: '%1' }
        Picture { width: 50; height: 50; visible: false; source: '%2' }
        Picture { objectName: 'Picture'; y: 100; width: 200; height: 200 } })")
             .arg(missing("ahead"), missing("inactive")));
    Get<Picture>("Picture")->SetImage(Plain(Qt::green));
    RasterItem::PaintAhead(Get("Page"));
    // The first frame is the one that the next is timed from.
    Render();
    // The page is still at opacity 0 in this second frame, so the warning counted next can come
    // only from painting ahead. The picture with visible set to false is passed over.
    Get("Page")->window()->grabWindow();
    EXPECT_EQ(log.Count("no-such-picture-ahead"), 1);
    EXPECT_EQ(log.Count("no-such-picture-inactive"), 0);

    Get("Page")->setOpacity(1);
    EXPECT_EQ(DrawnAt(Get<Picture>("Picture"), 0.5, 0.5), Qt::green);
    log.Expect("Cannot show the picture " + missing("ahead").toStdString());
}

TEST_F(Pictures, WhatIsMadeAheadWaitsForAFrameWithNothingToPaintAndIsThenPaintedAhead) {
    const QString missing = QUrl::fromLocalFile(QDir::temp().filePath("no-such-picture-made.png")).toString();
    Show(QString(R"(Item { objectName: 'Page'; anchors.fill: parent; opacity: 0
        Picture { objectName: 'Made'; width: 50; height: 50; visible: false; source: '%1' } })")
             .arg(missing));
    // The owner is destroyed before a frame could run its work, and the work must then be dropped:
    // madeForTheGone stays 0 to the end.
    auto gone = std::make_unique<QObject>();
    int madeForTheGone = 0;
    RasterItem::MakeAhead(gone.get(), [&madeForTheGone] {
        ++madeForTheGone;
        return nullptr;
    });
    gone.reset();
    bool made = false;
    // Returns the item to be painted ahead next. The picture becomes visible only in here, so its
    // warning also proves that the painting came after the making.
    RasterItem::MakeAhead(Get("Page"), [this, &made] {
        made = true;
        Get("Page/Made")->setVisible(true);
        return Get("Page");
    });

    // Only a drawn frame tells whether there was anything to paint; the first is the one that the next is timed from.
    Step();
    EXPECT_FALSE(made);
    // A frame is quiet only when it begins soon after the last reached the screen; on a busy machine the first frames
    // may reach it late, and a frame may begin late.
    const auto drawUntil = [this](const std::function<bool()>& until) {
        // Gives up after 100 frames, so a failure shows in the expectations below instead of
        // hanging the test. The condition is asked again after the drawing, so that no further
        // frame is stepped once it holds.
        for (int frame = 0; frame < 100 && !until(); ++frame) {
            DrawQuietly();
            if (!until())
                Step();
        }
    };
    drawUntil([&made] { return made; });
    EXPECT_TRUE(made);
    EXPECT_EQ(madeForTheGone, 0);
    // Nobody raises the page's opacity, so this warning cannot come from ordinary drawing.
    drawUntil([this] { return log.Count("no-such-picture-made") > 0; });
    EXPECT_EQ(log.Count("no-such-picture-made"), 1) << "What was made is not painted ahead";
    log.Expect("Cannot show the picture " + missing.toStdString());
}

TEST_F(Pictures, ClearPixelsLetAPressThrough) {
    Show(R"(Button { objectName: 'Zone'; x: 100; y: 100; width: 400; height: 400; containmentMask: shape
        Picture { id: shape; objectName: 'Shape'; anchors.fill: parent; round: true; alphaHitTest: true } })");
    Get<Picture>("Shape")->SetImage(Plain(Qt::white));
    auto* zone = Get<Button>("Zone");
    // The shape is a circle of radius 200 about (200, 200). The point (20, 20) is some 255 away
    // from the centre, in the clear corner; (200, 20) is 180 away and hits.
    for (const auto& [point, hits] : {std::pair{QPointF(20, 20), false}, std::pair{QPointF(200, 20), true}}) {
        // Presses at a bare window point, since the first press is meant to miss the button.
        PressAt(zone->mapToScene(point));
        EXPECT_EQ(zone->IsPressed(), hits);
        Release();
    }
}

TEST_F(Pictures, AnOpaqueImageHidesWhatLiesBeneathAndAnyOtherIsBlendedOverIt) {
    Show(R"(Rectangle { width: 200; height: 200; color: 'lime' }
        Picture { objectName: 'Picture'; width: 200; height: 200 })");
    auto* picture = Get<Picture>("Picture");
    // Reads the flag from the node that the last frame left behind, so a frame must be drawn
    // before the call. It also gives false when there is no image node, which is why the pixels
    // are checked beside it.
    const auto textureHasAlpha = [picture] {
        const QSGNode* node = QQuickItemPrivate::get(picture)->paintNode;
        const auto* quad = node ? dynamic_cast<const QSGImageNode*>(node->firstChild()) : nullptr;
        return quad && quad->texture() && quad->texture()->hasAlphaChannel();
    };
    // Four of the eight columns are clear, so the lime rectangle beneath must show on the left.
    QImage halfClear = Plain(Qt::red);
    for (int y = 0; y < halfClear.height(); ++y) {
        for (int x = 0; x < halfClear.width() / 2; ++x)
            halfClear.setPixelColor(x, y, Qt::transparent);
    }
    // Half of red over half of lime: (1, 0, 0) and (0, 1, 0) mix to (0.5, 0.5, 0).
    const QColor halfRed = QColor::fromRgbF(0.5, 0.5, 0);
    const struct {
        const char* name;
        QImage image;
        QColor tint;
        QColor left, right;
        bool blended;
        bool round = false;
    } cases[] = {
        {"opaque", Plain(Qt::red), Qt::white, Qt::red, Qt::red, false},
        {"half clear", halfClear, Qt::white, Qt::green, Qt::red, true},
        // A faded picture is blended whatever its image, and the texture stays shared with its unfaded twins.
        {"opaque but faded", Plain(Qt::red), QColor::fromRgbF(1, 1, 1, 0.5), halfRed, halfRed, false},
        // Clear only at its edges, where the corners are cut and smoothed.
        {"opaque but round", Plain(Qt::red), Qt::white, Qt::red, Qt::red, true, true},
    };
    for (const auto& each : cases) {
        // One picture serves all the cases, so shape, image and tint are set anew in each pass and
        // nothing carries over.
        picture->setProperty("round", each.round);
        picture->SetImage(each.image);
        picture->SetColor(each.tint);
        const QImage drawn = picture->window()->grabWindow();
        // Half of 255 is no whole number, so blending may land on either side of it; a difference
        // of 2 is let pass.
        const auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
                   std::abs(a.blue() - b.blue()) <= 2;
        };
        // The points lie 80 to either side of the centre. That is inside the round case's radius
        // of 100, and well away from the middle, where the half clear image changes over.
        EXPECT_TRUE(near(drawn.pixelColor(picture->mapToScene({20, 100}).toPoint()), each.left)) << each.name;
        EXPECT_TRUE(near(drawn.pixelColor(picture->mapToScene({180, 100}).toPoint()), each.right)) << each.name;
        EXPECT_EQ(textureHasAlpha(), each.blended) << each.name;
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
    // Two files with the same content, so that the second is not answered with the image foreseen
    // for the first.
    QList<QUrl> copies;
    for (const QString name : {"ahead.svg", "at-once.svg"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(drawing);
        copies.append(QUrl::fromLocalFile(file.fileName()));
    }

    // The tall one is painted in bands, which must join into the picture that one painter makes.
    for (const QSize large : {QSize(640, 480), QSize(320, 1100)}) {
        // Rendering follows at once, whether or not the foreseen work is done, and must still give
        // the finished image at full size.
        PictureCache::Foresee(copies[0], large);
        const QImage ahead = PictureCache::Render(copies[0], large);
        ASSERT_EQ(ahead.size(), large);
        EXPECT_EQ(ahead, PictureCache::Render(copies[1], large));
        EXPECT_EQ(ahead, PaintedWhole(drawing, large));
    }

    const QUrl missing = QUrl::fromLocalFile(folder.filePath("missing.svg"));
    // A failure while working ahead must come out as a null image and a warning, not as an
    // exception or a wait without end.
    PictureCache::Foresee(missing, {640, 480});
    EXPECT_TRUE(PictureCache::Render(missing, {640, 480}).isNull());
    log.Expect("Cannot show the picture " + missing.toString().toStdString());
}

TEST_F(Pictures, ADrawingPaintedLargerIsScaledDownAndAnyOtherShapeIsPaintedAnew) {
    const QTemporaryDir folder;
    const QByteArray drawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="250" height="100">
      <path d="M0 0h250v100h-250Z" fill="#1a3260"/>
      <path d="M20 50a30 30 0 1 1 60 0a30 30 0 1 1 -60 0Z" fill="#ffa41b" stroke="#0a1730" stroke-width="9"/>
    </svg>)svg";
    const auto painted = [&drawing](const QSize& size) { return PaintedWhole(drawing, size); };
    QFile file(folder.filePath("banner.svg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(drawing);
    // The file object lives on to the end of the test, so without this the text could still be in
    // its buffer when the drawing is read.
    file.close();
    const QUrl banner = QUrl::fromLocalFile(file.fileName());

    const QSize large(900, 360);
    // Has to come first: the smaller sizes below can be scaled only from a larger image that was
    // already painted.
    const QImage finest = PictureCache::Render(banner, large);
    ASSERT_EQ(finest, painted(large));
    // Smaller sizes of the same shape, rounded, take the large image; a taller one, a squarer one and one far smaller
    // are painted, and so is one that only a scaled image would be larger than.
    const std::pair<QSize, bool> cases[] = {
        {{425, 170}, true}, {{426, 170}, true}, {{900, 361}, false}, {{425, 200}, false}, {{300, 120}, false}};
    // The shape is 5 to 2. A width of 425 gives 170 exactly, and 426 gives 170.4, which rounds to
    // 170, so both are scaled from 900 by 360. The size 300 by 120 has the same shape but is a
    // third of the large one. It comes last, when the scaled images have been made, and must not
    // be taken from those either.
    for (const auto& [size, scaled] : cases) {
        const QImage image = PictureCache::Render(banner, size);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image, scaled ? finest.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : painted(size))
            << size.width() << "x" << size.height();
    }
}

TEST_F(Pictures, ADrawingAskedForOnSeveralThreadsAtOnceIsPaintedOnce) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("grass.svg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
      <path d="M0 0h100v100h-100Z" fill="#22b455" stroke="#0f6f33" stroke-width="12"/></svg>)svg");
    file.close();
    const QUrl grass = QUrl::fromLocalFile(file.fileName());

    constexpr int kThreads = 6;
    std::vector<QImage> images(kThreads);
    // Holds the threads until all six have arrived, so that their requests overlap instead of
    // finding the first one's finished image.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (QImage& image : images) {
        // Here image is a reference, so the capture binds to the element of the vector and not to
        // the loop's variable. Each thread writes its own element, and the vector is not resized
        // while they run.
        threads.emplace_back([&] {
            start.arrive_and_wait();
            image = PictureCache::Render(grass, {1000, 1000});
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // One painting, shared by all.
    for (const QImage& image : images) {
        // Null images would share the key 0, so the size is checked first. Equal keys then mean
        // the same pixel data; a second painting, however alike, would have a key of its own.
        EXPECT_EQ(image.size(), QSize(1000, 1000));
        EXPECT_EQ(image.cacheKey(), images.front().cacheKey());
    }
}

TEST_F(Pictures, ADrawingHasTheSizeThatItsPainterGivesIt) {
    const QTemporaryDir folder;
    const auto written = [&folder](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    };
    // Begins by closing the <svg> tag that the texts below leave open after their attributes.
    const QByteArray shape = R"(><path d="M0 0h10v10z"/></svg>)";
    // The comment holds an <svg> tag of 1 by 1, which must not be taken for the root.
    const QByteArray prolog = R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><!DOCTYPE svg>)";
    // The size may be given in plain numbers, in units, as fractions, as a share of the view box
    // or by the view box alone. No expected sizes are written down, as librsvg is asked for them
    // below.
    QStringList drawings{
        written("plain.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="48" viewBox="0 0 60 24")" + shape),
        written("prolog.svg", prolog + R"(<svg xmlns="http://www.w3.org/2000/svg" height="30" width="40")" + shape),
        written("units.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="1in")" + shape),
        written("fraction.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12.7" height="9.5")" + shape),
        written("share.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="100%" viewBox="0 0 80 40")" + shape),
        written("box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32")" + shape),
    };
    // Every drawing of the game, and the flags that it shows.
    for (const QString& top : {QStringLiteral(SOURCE_FOLDER), QStringLiteral("/usr/share/iso-flags-svg")}) {
        for (QDirIterator found(top, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
            const QString path = found.next();
            // Compares the path below the top folder, so a "build" further up does not leave out
            // everything.
            if (!path.mid(top.size()).startsWith(u"/build"))
                drawings.append(path);
        }
    }
    // Without this a missing folder would leave little more than the six texts above to check, and
    // the test would still pass.
    ASSERT_GT(drawings.size(), 300);
    // Read from files of their own, all of them are painted by librsvg.
    for (const QString& path : drawings) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        const QSizeF rendered = Rsvg::Document(file.readAll()).Size();
        // Two empty sizes would compare equal and prove nothing.
        ASSERT_FALSE(rendered.isEmpty()) << qPrintable(path);
        EXPECT_EQ(PictureCache::NaturalSize(QUrl::fromLocalFile(path)), rendered) << qPrintable(path);
    }
}

TEST_F(Pictures, ImagesThatComeDueTogetherShowInTheirFrameAsIfPaintedOneByOne) {
    // Copies of one drawing share no cached image, so each is painted anew; the shared one is painted at many sizes.
    const QTemporaryDir folder;
    const QByteArray drawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
      <path d="M0 0h100v100h-100Z" fill="#1a3260"/>
      <path d="M20 50a30 30 0 1 1 60 0a30 30 0 1 1 -60 0Z" fill="#ffa41b" stroke="#0a1730" stroke-width="6"/>
    </svg>)svg";
    // The file closes as it goes out of scope, so its text is on disk before a picture asks for
    // it.
    const auto write = [&](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(drawing);
        return QUrl::fromLocalFile(file.fileName()).toString();
    };
    constexpr int kCopies = 24;
    constexpr int kSizes = 8;
    constexpr int kLabels = 12;
    constexpr int kCell = 160;
    QString screen = "Item { objectName: 'Screen'; anchors.fill: parent; opacity: 0\n";
    for (int copy = 0; copy < kCopies; ++copy) {
        // Six to a row in cells of 160: copy 7 lands at x 160 and y 320. The last row ends at 760,
        // above the sized pictures at 840 and the labels from 1000, so nothing overlaps and every
        // area can be cut out alone.
        screen += QString("Picture { objectName: 'Copy%1'; x: %2; y: %3; width: 120; height: 120; source: '%4' }\n")
                      .arg(copy)
                      .arg(copy % 6 * kCell)
                      .arg(kCell + copy / 6 * kCell)
                      .arg(write(QString("copy-%1.svg").arg(copy)));
    }
    const QString shared = write("shared.svg");
    for (int size = 0; size < kSizes; ++size) {
        // The widths run from 60 to 116, which fits the step of 130.
        screen += QString("Picture { objectName: 'Sized%1'; x: %2; y: 840; width: %3; height: %3; source: '%4' }\n")
                      .arg(size)
                      .arg(size * 130)
                      .arg(60 + 8 * size)
                      .arg(shared);
    }
    for (int label = 0; label < kLabels; ++label) {
        screen += QString("Label { objectName: 'Label%1'; x: %2; y: %3; width: 240; height: 60; text: 'Row %1' }\n")
                      .arg(label)
                      .arg(label % 4 * 260)
                      .arg(1000 + label / 4 * 80);
    }
    Show("Picture { objectName: 'Alone'; width: 120; height: 120; source: '" + write("alone.svg") + "' }\n" + screen +
         "}");
    auto* alone = Get<Picture>("Alone");
    // Draws Alone while the screen is still at opacity 0, which makes it the reference for a
    // picture painted by itself.
    const QImage first = alone->window()->grabWindow();
    const auto area = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()).toRect(); };
    const QImage reference = first.copy(area(alone));

    // All of them come due in one frame, and every one shows in it.
    Get("Screen")->setOpacity(1);
    // The checks below read this one frame, so a picture that came a frame late would fail.
    const QImage frame = alone->window()->grabWindow();
    for (int copy = 0; copy < kCopies; ++copy)
        EXPECT_EQ(frame.copy(area(Get(QString("Copy%1").arg(copy)))), reference) << copy;
    for (int size = 0; size < kSizes; ++size) {
        const QQuickItem* sized = Get(QString("Sized%1").arg(size));
        // The circle with its stroke begins at 17 percent of the width, about 10 pixels in the
        // smallest picture. The point (4, 4) is therefore background at every size, and the middle
        // is the circle's fill.
        EXPECT_EQ(frame.pixelColor(sized->mapToScene({4, 4}).toPoint()), QColor("#1a3260")) << size;
        EXPECT_EQ(frame.pixelColor(sized->mapToScene({sized->width() / 2, sized->height() / 2}).toPoint()),
                  QColor("#ffa41b"))
            << size;
    }
    for (int label = 0; label < kLabels; ++label) {
        // Looks for one bright pixel on the dark canvas, which is enough to tell that the label's
        // text was drawn, and stops at the first.
        const QImage ink = frame.copy(area(Get(QString("Label%1").arg(label))));
        bool inked = false;
        for (int y = 0; y < ink.height() && !inked; ++y) {
            for (int x = 0; x < ink.width() && !inked; ++x)
                inked = ink.pixelColor(x, y).lightness() > 200;
        }
        EXPECT_TRUE(inked) << label;
    }
}

} // namespace
} // namespace Testing
