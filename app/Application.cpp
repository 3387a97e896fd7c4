#include "app/Application.h"

#include "config/Deployment.h"
#include "config/GameConfig.h"
#include "config/Product.h"
#include "engine/Guard.h"
#include "engine/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "network/StateManager.h"
#include "platform/Services.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/loading/LoadingScreenArt.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QTimer>

namespace App {
namespace {

/// How long the loading screen may show before the window's icon is painted anyway.
constexpr int kIconWaitMilliseconds = 1000;

QUrl SceneFile(const QString& name) {
    return {"qrc:/qml/Pitchhaven/Scenes/" + name + ".qml"};
}

/// Runs `action` once the loading is over, when a scene follows the entry scene or a new player's tutorial begins in
/// it: in the time that the next frame leaves once it is drawn, or as the frame after begins where none is drawn.
void OnceLoaded(Engine::Runtime& runtime, const std::function<void()>& action) {
    auto* waiting = new QObject(&runtime);
    const auto afterNextFrame = [&runtime, waiting, action] {
        Engine::Scenes::OnSceneLoaded.Unsubscribe(waiting);
        Network::StateManager::TriggerFtue.Unsubscribe(waiting);
        const auto once = [waiting, action, done = std::make_shared<bool>(false)] {
            if (std::exchange(*done, true))
                return;
            waiting->deleteLater();
            Engine::Guard(action);
        };
        QObject::connect(runtime.Window(), &QQuickWindow::frameSwapped, waiting, once,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        QObject::connect(&runtime, &Engine::Runtime::frameStarted, waiting, once, Qt::SingleShotConnection);
    };
    Engine::Scenes::OnSceneLoaded.Subscribe(waiting, [afterNextFrame](const Engine::Scene& scene) {
        if (scene.name != Config::Product::Name() + "Entry")
            afterNextFrame();
    });
    Network::StateManager::TriggerFtue.Subscribe(waiting, afterNextFrame);
}

/// What stands above every scene answers only what a player asks for, which the loading screen gives no chance to.
/// It goes beneath what was kept across scenes meanwhile, as if it had come first.
void MakeOverlay(QQuickItem* layer) {
    const QList<QQuickItem*> kept = layer->childItems();
    QQuickItem* overlay = Engine::Instantiate(SceneFile("Overlay"), layer);
    if (!kept.isEmpty())
        overlay->stackBefore(kept.first());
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
    OnceLoaded(*_runtime, [layer = _runtime->PersistentLayer()] { MakeOverlay(layer); });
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
        // Painting the drawing at the sizes that the window system asks for would hold up the loading, so it waits
        // until the loading is over, or until the loading screen has shown for a while, as where no server answers.
        const auto paintIcon = [done = std::make_shared<bool>(false)] {
            if (!std::exchange(*done, true))
                QGuiApplication::setWindowIcon(
                    QIcon(":/assets/art/" + Config::Product::Name().toLower() + "/app-icon.svg"));
        };
        OnceLoaded(application.Runtime(), paintIcon);
        QObject::connect(
            application.Runtime().Window(), &QQuickWindow::frameSwapped, qApp,
            [paintIcon] { QTimer::singleShot(kIconWaitMilliseconds, qApp, paintIcon); }, Qt::SingleShotConnection);
        status = application.Runtime().Run();
    });
    return status;
}

} // namespace App
