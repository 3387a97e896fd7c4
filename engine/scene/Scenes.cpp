#include "engine/scene/Scenes.h"

#include "engine/Runtime.h"
#include "engine/scene/World.h"

namespace Engine {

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
    _root = world.Build(load->_prefab, Runtime::Current().SceneLayer(), {});
    load->_done = true;
    world.BringToLife(_root);
    world.DestroyDoomed();
    world.AnnounceSceneLoaded();
    OnSceneLoaded.Raise(Active());
}

void Scenes::Reset() {
    _files.clear();
    _next.reset();
    _active = {};
}

} // namespace Engine
