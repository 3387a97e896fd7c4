#include "app/Application.h"

#include "config/Deployment.h"
#include "config/GameConfig.h"
#include "config/Product.h"
#include "engine/Guard.h"
#include "engine/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/time/GameClock.h"
#include "platform/Services.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/loading/LoadingScreenArt.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

namespace App {
namespace {

QUrl SceneFile(const QString& name) {
    return {"qrc:/qml/Pitchhaven/Scenes/" + name + ".qml"};
}

/// What stands above every scene answers only what the player asks for, so it is made once the entry scene has been
/// drawn, in the time that the first frame leaves before the next, or as the second frame begins where none is drawn.
/// It goes beneath what was kept across scenes meanwhile, as if it had come first.
void MakeOverlayAfterFirstFrame(Engine::Runtime& runtime) {
    const auto make = [made = std::make_shared<bool>(false), layer = runtime.PersistentLayer()] {
        if (std::exchange(*made, true))
            return;
        Engine::Guard([layer] {
            const QList<QQuickItem*> kept = layer->childItems();
            QQuickItem* overlay = Engine::Instantiate(SceneFile("Overlay"), layer);
            if (!kept.isEmpty())
                overlay->stackBefore(kept.first());
        });
    };
    QObject::connect(runtime.Window(), &QQuickWindow::frameSwapped, &runtime, make,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    const auto secondFrame = std::make_shared<QMetaObject::Connection>();
    *secondFrame = QObject::connect(&runtime, &Engine::Runtime::frameStarted, &runtime, [make, secondFrame] {
        if (Engine::GameClock::Frame() == 0)
            return;
        QObject::disconnect(*secondFrame);
        make();
    });
}

} // namespace

Application::Application(Config::GameType edition) {
    Config::GameConfig::SelectEdition(edition);
    const QString product = Config::Product::Name();
    _services = std::make_unique<Platform::Services>(
        Platform::Services::Options{.productName = product, .adRewardUrl = Config::Deployment::AdRewardUrl()});
    // The first sign-in loads them; the engine's set-up is time enough to fetch them.
    _languagePacks = UI::LocalizationManager::PrefetchPacks(Config::GameConfig::Current());
    // Reading the system's fonts takes a while, which the first label would otherwise wait for.
    _fontsRead = std::async(std::launch::async, [] { QFontDatabase::families(); });
    UI::LoadingScreenArt::PaintAhead();
    _runtime = std::make_unique<Engine::Runtime>();
    _runtime->Window()->setTitle(product);

    for (const char* scene : {"Entry", "Registration", "Game"})
        Engine::Scenes::Register(product + scene, SceneFile(QString(scene) + "Scene"));
    MakeOverlayAfterFirstFrame(*_runtime);
    QQuickItem* surround =
        Engine::Instantiate(QUrl("qrc:/qml/Pitchhaven/Shell/loading/Surround.qml"), _runtime->Window()->contentItem(),
                            {{"canvas", QVariant::fromValue<QObject*>(_runtime->Canvas())}});
    surround->stackBefore(_runtime->Canvas());
    Engine::Scenes::Load(product + "Entry");
    // Signing in and the loading screen leave time to compile the game scene, which is otherwise waited for.
    Engine::Scenes::CompileAhead(product + "Game");
}

Application::~Application() = default;

int Main(int argc, char** argv, Config::GameType edition) {
    Engine::Runtime::PrepareProcess();
    const QGuiApplication qt(argc, argv);
    int status = EXIT_FAILURE;
    Engine::Guard([&] {
        const Application application(edition);
        // Painting the drawing at the sizes that the window system asks for would hold up the first frame.
        QObject::connect(
            application.Runtime().Window(), &QQuickWindow::frameSwapped, qApp,
            [] {
                QGuiApplication::setWindowIcon(
                    QIcon(":/assets/art/" + Config::Product::Name().toLower() + "/app-icon.svg"));
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        status = application.Runtime().Run();
    });
    return status;
}

} // namespace App
