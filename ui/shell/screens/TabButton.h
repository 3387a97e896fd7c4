#pragma once

#include "ui/shell/screens/SubScreen.h"

namespace UI {

/// Makes its button open a page of the shown screen. The button's look follows `selected`.
class TabButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::SubScreen* boundSubScreen MEMBER boundSubScreen)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    static inline Engine::Event<SubScreen*> OnTabClicked;

    SubScreen* boundSubScreen = nullptr;

    /// Its page is the last one shown, of all screens.
    bool IsSelected() const { return _selected; }

signals:
    void selectedChanged();

protected:
    void Created() override;
    virtual void OnSubScreenShow(SubScreen* shown);

private:
    void OnClick();

    bool _selected = false;
};

} // namespace UI
