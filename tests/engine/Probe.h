#pragma once

#include "engine/scene/Component.h"

#include <QQmlEngine>

namespace Testing {

/// Writes its life-cycle calls into a diary, as "name.call".
class Probe : public Engine::Component {
    Q_OBJECT

public:
    static inline QStringList diary;

    static QStringList TakeDiary() { return std::exchange(diary, {}); }

    /// Makes `Probe {}` known to QML as part of the module "Probes".
    static void Register() {
        diary.clear();
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
    }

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

} // namespace Testing
