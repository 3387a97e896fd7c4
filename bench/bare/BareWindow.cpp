// A window of the game's size that draws one turning picture, with the game's render settings.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    // Both variables are set before Qt starts, since it reads them while setting itself up. The
    // basic loop renders on the main thread, so the handlers below share the clock and the samples
    // without locks. An idle time of zero removes the pause before each update.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);

    QQmlEngine engine;
    QQmlComponent scene(&engine);
    // PICTURE is a string literal joined in between the two raw strings at compile time. The
    // endless rotation keeps new frames coming.
    scene.setData(R"(
        import QtQuick
        Window {
            width: 540; height: 960; visible: true; color: "black"
            Image {
                anchors.centerIn: parent
                width: 400; height: 400
                sourceSize: Qt.size(400, 400)
                source: "file://)" PICTURE R"("
                RotationAnimation on rotation { from: 0; to: 360; duration: 2000; loops: Animation.Infinite }
            }
        })",
                  QUrl("qrc:/bare.qml"));
    std::unique_ptr<QObject> window(scene.create());
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
    // Null both when the scene failed to load and when its root is not a window.
    if (!quickWindow) {
        std::fprintf(stderr, "%s\n", qPrintable(scene.errorString()));
        return 1;
    }
    QObject::connect(
        quickWindow, &QQuickWindow::frameSwapped, quickWindow,
        [] { std::fprintf(stderr, "Showing the first frame.\n"); }, Qt::SingleShotConnection);

    // What drawing a frame costs here, from the synchronisation to the swap: the floor for any scene's frames.
    constexpr std::size_t kFramesToTime = 300;
    std::vector<double> drawing;
    QElapsedTimer clock;
    // Restarted for each frame, so idle time between frames is not counted.
    QObject::connect(quickWindow, &QQuickWindow::beforeSynchronizing, quickWindow, [&] { clock.start(); });
    QObject::connect(quickWindow, &QQuickWindow::frameSwapped, quickWindow, [&] {
        // Once 300 samples are in, later frames return here, so the result is printed once.
        if (!clock.isValid() || drawing.size() == kFramesToTime)
            return;
        // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
        drawing.push_back(static_cast<double>(clock.nsecsElapsed()) * 1e-6);
        if (drawing.size() == kFramesToTime) {
            std::ranges::sort(drawing);
            // With 300 sorted samples the indices are 150 and 297, which leaves two samples above
            // the 99th percentile.
            std::fprintf(stderr, "Drawing a frame takes %.1f ms at the median and %.1f ms at the 99th percentile.\n",
                         drawing[drawing.size() / 2], drawing[drawing.size() * 99 / 100]);
        }
    });
    return QGuiApplication::exec();
}
