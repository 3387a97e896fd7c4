#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "ui/meta/stadium/StadiumInfo.h"

namespace UI::Meta {

/// Shows how many fans the stadium holds, in the label "Value".
class StadiumCapacity : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render(const StadiumInfo& stadium) {
        Find<Engine::Label>("Value")->SetText(QString::number(stadium.Capacity()));
    }
};

} // namespace UI::Meta
