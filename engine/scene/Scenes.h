#pragma once

#include "engine/Event.h"
#include "engine/async/PendingWork.h"

#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>

#include <optional>

namespace Engine {

struct Scene {
    QString name;
};

/// A scene that is being prepared in the background. It replaces the current one at the end of the first frame in
/// which it is prepared and allowed to. A later load abandons it. Once compiled, its objects are made a slice a frame
/// while the current scene still shows, apart from it and not yet alive; what is left is made when it replaces it.
class SceneLoad : public QObject {
public:
    ~SceneLoad() override;

    static constexpr double kPrepared = 0.9;

    /// Rises to `kPrepared`, and is 1 once the scene is shown.
    double Progress() const;
    bool IsDone() const { return _done; }
    bool IsAbandoned() const { return _abandoned; }
    void AllowActivation(bool allowed) { _allowed = allowed; }
    void Abandon();

private:
    friend class Scenes;

    void Discard();

    QString _name;
    QPointer<QQmlComponent> _prefab;
    std::optional<PendingWork> _compiling;
    /// Holds the objects being made, outside the window, so that no frame draws them and no lookup finds them.
    std::unique_ptr<QQuickItem> _nursery;
    std::unique_ptr<QQmlIncubator> _making;
    bool _inBackground = false;
    bool _allowed = true;
    bool _abandoned = false;
    bool _done = false;
};

/// One scene is loaded at a time; persistent objects stand above it and outlive it.
class Scenes {
public:
    /// Raised after the new scene's components have been created and enabled, before their first frame.
    static inline Event<const Scene&> OnSceneLoaded;

    static void Register(const QString& name, const QUrl& file);

    /// Replaces the current scene at the end of the frame. An unknown or faulty scene is logged.
    static void Load(const QString& name);
    static std::shared_ptr<SceneLoad> LoadInBackground(const QString& name);
    /// Starts compiling a scene on the loader's thread, so that a later load of it finds it ready.
    static void CompileAhead(const QString& name);

    /// Its name is empty until the first scene has been loaded.
    static Scene Active() { return _active; }
    static QQuickItem* ActiveRoot() { return _root; }

    /// Takes an object out of its scene, so that it survives scene loads.
    static void KeepAcrossScenes(QQuickItem* item);

private:
    friend class Runtime;

    static std::shared_ptr<SceneLoad> Begin(const QString& name, QQmlComponent::CompilationMode mode);
    /// Spends up to this many milliseconds on making the objects of the scene that is loading in the background.
    static void Prepare(int milliseconds);
    static void StopIncubating();
    static QQuickItem* Make(SceneLoad& load);
    static void ApplyChange();
    static void Reset();

    static inline QHash<QString, QUrl> _files;
    static inline std::shared_ptr<SceneLoad> _next;
    static inline Scene _active;
    static inline QPointer<QQuickItem> _root;
    static inline std::unique_ptr<QQmlIncubationController> _incubation;
};

} // namespace Engine
