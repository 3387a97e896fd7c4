#include "engine/scene/Scenes.h"

#include "engine/Runtime.h"
#include "engine/scene/World.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <private/qqmldata_p.h>

namespace Engine {
namespace {

/// Bounds the wait for objects that are still being made when the making stops.
constexpr int kFinishingMilliseconds = 60'000;

/// Puts the scene's top object in the nursery before its bindings run, as `World::Build` puts it in its layer.
class SceneIncubator : public QQmlIncubator {
public:
    explicit SceneIncubator(QQuickItem* nursery) : QQmlIncubator(Asynchronous), _nursery(nursery) {}

private:
    void setInitialState(QObject* object) override {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            SetParent(item, _nursery);
    }

    QQuickItem* _nursery;
};

} // namespace

SceneLoad::~SceneLoad() {
    Discard();
}

void SceneLoad::Abandon() {
    if (_done)
        return;
    _abandoned = true;
    Discard();
}

void SceneLoad::Discard() {
    // An incubator stops only when cleared, which deletes a part-made scene later; a whole one goes with the nursery.
    if (_making)
        _making->clear();
    _making.reset();
    if (!_nursery)
        return;
    QQmlData::markAsDeleted(_nursery.get());
    _nursery.reset();
    World::Get().HoldApart(false);
}

double SceneLoad::Progress() const {
    if (_done)
        return 1;
    if (!_prefab)
        return 0;
    return _prefab->isLoading() ? std::min(_prefab->progress(), 0.5) * kPrepared : kPrepared;
}

void Scenes::Register(const QString& name, const QUrl& file) {
    _files.insert(name, file);
}

void Scenes::Load(const QString& name) {
    Begin(name, QQmlComponent::PreferSynchronous);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const QString& name) {
    return Begin(name, QQmlComponent::Asynchronous);
}

void Scenes::CompileAhead(const QString& name) {
    if (_files.contains(name))
        Runtime::Current().Template(_files.value(name), QQmlComponent::Asynchronous);
}

void Scenes::KeepAcrossScenes(QQuickItem* item) {
    SetParent(item, Runtime::Current().PersistentLayer());
}

std::shared_ptr<SceneLoad> Scenes::Begin(const QString& name, QQmlComponent::CompilationMode mode) {
    auto load = std::make_shared<SceneLoad>();
    if (!_files.contains(name)) {
        Log::Error("There is no scene \"{0}\".", name);
        load->Abandon();
        return load;
    }
    load->_name = name;
    load->_inBackground = mode == QQmlComponent::Asynchronous;
    load->_prefab = Runtime::Current().Template(_files.value(name), mode);
    if (load->_prefab->isLoading()) {
        load->_compiling.emplace(std::chrono::minutes(2));
        QObject::connect(load->_prefab, &QQmlComponent::statusChanged, load.get(),
                         [load = load.get()] { load->_compiling.reset(); });
    }
    if (_next)
        _next->Abandon();
    _next = load;
    return load;
}

void Scenes::Prepare(int milliseconds) {
    if (_next && _next->_abandoned)
        _next.reset();
    SceneLoad* load = _next.get();
    if (!load || !load->_inBackground || !load->_prefab || !load->_prefab->isReady())
        return StopIncubating();
    QQmlEngine* engine = load->_prefab->engine();
    if (!load->_making) {
        // Only while a scene is made: without a controller, the engine makes every other object at once, as views
        // and loaders expect.
        _incubation = std::make_unique<QQmlIncubationController>();
        engine->setIncubationController(_incubation.get());
        const QQuickItem* layer = Runtime::Current().SceneLayer();
        load->_nursery = std::make_unique<QQuickItem>();
        load->_nursery->setSize(layer->size());
        // Unseen, as `Presence` tells the scene's items, so that what runs only while shown waits for the scene to
        // show.
        load->_nursery->setOpacity(0);
        World::Get().HoldApart(true);
        load->_making = std::make_unique<SceneIncubator>(load->_nursery.get());
        QQmlContext* context = load->_prefab->creationContext();
        load->_prefab->create(*load->_making, context ? context : engine->rootContext());
    }
    if (milliseconds > 0 && load->_making->isLoading())
        _incubation->incubateFor(milliseconds);
    if (!load->_making->isLoading())
        StopIncubating();
}

void Scenes::StopIncubating() {
    if (!_incubation)
        return;
    // Objects that others began making in the meantime are finished first, since nothing would finish them later.
    _incubation->incubateFor(kFinishingMilliseconds);
    if (_incubation->engine())
        _incubation->engine()->setIncubationController(nullptr);
    _incubation.reset();
}

QQuickItem* Scenes::Make(SceneLoad& load) {
    if (load._making) {
        load._making->forceCompletion();
        StopIncubating();
        QObject* object = load._making->isReady() ? load._making->object() : nullptr;
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            SetParent(item, Runtime::Current().SceneLayer());
            load.Discard();
            return item;
        }
        // The incubator now and then fails on a scene that is sound when made at once, as a list handed to an alias
        // of an object that it had not finished when its slice ended: what it made goes, and the scene is made whole.
        QStringList errors;
        for (const QQmlError& error : load._making->errors())
            errors.push_back(error.toString());
        Log::Info("{0} could not be made a slice a frame, and is made at once. {1}", load._prefab->url().toString(),
                  errors.join(u'\n'));
        delete object;
        load.Discard();
    }
    StopIncubating();
    return World::Get().Build(load._prefab, Runtime::Current().SceneLayer(), {});
}

void Scenes::ApplyChange() {
    if (_next && _next->_abandoned)
        _next.reset();
    if (!_next || !_next->_allowed || _next->_prefab->isLoading())
        return;
    const auto load = std::exchange(_next, nullptr);
    if (load->_prefab->isError()) {
        load->Abandon();
        return Log::Error("The scene \"{0}\" is faulty: {1}", load->_name, load->_prefab->errorString());
    }

    World& world = World::Get();
    Destroy(_root);
    world.DestroyDoomed();
    _active = {load->_name};
    _root = Make(*load);
    load->_done = true;
    world.BringToLife(_root);
    world.DestroyDoomed();
    world.AnnounceSceneLoaded();
    OnSceneLoaded.Raise(Active());
}

void Scenes::Reset() {
    _files.clear();
    _next.reset();
    StopIncubating();
    _active = {};
}

} // namespace Engine
