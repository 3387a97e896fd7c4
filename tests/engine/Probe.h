#pragma once

#include "engine/scene/Component.h"

#include <QQmlEngine>

namespace Testing {

/// Writes its life-cycle calls into a diary, as "name.call".
class Probe : public Engine::Component {
    Q_OBJECT

public:
    static inline QStringList diary;
    /// Probes that exist, whether or not they have come to life.
    static inline int alive = 0;
    /// Every probe made since `Register`, in the order made.
    static inline QList<QPointer<Probe>> made;

    explicit Probe(QObject* parent = nullptr) : Component(parent) {
        ++alive;
        made.append(this);
    }
    ~Probe() override { --alive; }

    static QStringList TakeDiary() { return std::exchange(diary, {}); }

    /// Makes `Probe {}` and `Fickle {}` known to QML as part of the module "Probes".
    static void Register();

    using Component::WantAfterFrame;
    using Component::WantChildrenChanged;
    using Component::WantEveryFrame;

protected:
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void SceneLoaded() override { Note("loaded"); }
    void FirstFrame() override { Note("first"); }
    void EveryFrame() override { Note("every"); }
    void AfterFrame() override { Note("after"); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }
    void ChildrenChanged() override { Note("children"); }

private:
    void Note(const char* call) const {
        diary.append(Name() + "." + call);
        if (Name() == "faulty")
            throw std::runtime_error("probe fault");
    }
};

/// Takes objects into its list only while it is open: closed, it fails the making of whatever hands it a list, as a
/// list handed to an alias of an object not yet made does.
class Fickle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> things READ Things)

public:
    static inline bool open = true;

    QQmlListProperty<QObject> Things() {
        return open ? QQmlListProperty<QObject>(this, &_things) : QQmlListProperty<QObject>();
    }

private:
    QList<QObject*> _things;
};

inline void Probe::Register() {
    diary.clear();
    made.clear();
    qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
    qmlRegisterType<Fickle>("Probes", 1, 0, "Fickle");
}

} // namespace Testing
