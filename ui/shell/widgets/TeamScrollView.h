#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/ScrollView.h"

namespace UI {

/// Lets a drag on its pointer area move a list that lies elsewhere, without the list's inertia or bounds.
class TeamScrollView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollView* sc MEMBER sc)

public:
    Engine::ScrollView* sc = nullptr;

private:
    void Created() override;

    QQuickItem* Viewport() const { return Engine::Find<Engine::ScrollView>(sc)->Viewport(); }
};

} // namespace UI
