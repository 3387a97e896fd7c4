#pragma once

#include "engine/scene/Component.h"
#include "ui/localization/format/TrophyType.h"

namespace UI::Meta {

/// One cell of the trophy cabinet: a competition's trophy in one colour.
class TrophySlot : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Meta::TrophySlot::TrophySlotType slotType MEMBER SlotType)
    Q_PROPERTY(int trophyType READ TrophyNumber WRITE SetTrophyNumber)

public:
    enum class TrophySlotType { Unknown, Gold, Silver, Bronze };
    Q_ENUM(TrophySlotType)

    TrophySlotType SlotType = TrophySlotType::Unknown;
    UI::TrophyType TrophyType = UI::TrophyType::Unknown;

    void RenderTrophyCount(int trophyCount);

private:
    void FirstFrame() override;

    // The QML tools know no enum of another module as a property's type.
    int TrophyNumber() const { return static_cast<int>(TrophyType); }
    void SetTrophyNumber(int number) { TrophyType = static_cast<UI::TrophyType>(number); }
};

} // namespace UI::Meta
