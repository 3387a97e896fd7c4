// A window of the game's size that draws one turning picture, with the game's render settings.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);

    QQmlEngine engine;
    QQmlComponent scene(&engine);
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
    if (!quickWindow) {
        std::fprintf(stderr, "%s\n", qPrintable(scene.errorString()));
        return 1;
    }
    QObject::connect(
        quickWindow, &QQuickWindow::frameSwapped, quickWindow,
        [] { std::fprintf(stderr, "Showing the first frame.\n"); }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
