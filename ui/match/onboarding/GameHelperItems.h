#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class Button;
}

namespace UI::Onboarding {

/// Walks a player who has joined a team through the real match screens, once: open the match, open a floor, spin.
/// A tap on a hint does what the control under it does. The popups stay hidden while a hint is on display.
class GameHelperItems : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of the page on display; a hint shows only over its own page.
    Q_PROPERTY(QString shownPage MEMBER _shownPage NOTIFY shownPageChanged)

signals:
    void shownPageChanged();

private:
    struct Step {
        int number = 0;
        /// The stored key, which is also the name of the hint.
        QString marker;
        void (GameHelperItems::*complete)() = nullptr;
    };

    void Created() override;
    void FirstFrame() override;

    void Activate();
    void Deactivate();
    void SanityCheck();
    void Check();
    void HideHints();
    /// Hides the popup layer while the open step's hint is over its page, and shows it elsewhere.
    void HidePopupsUnderHint();

    void RecalculateOnMatches();
    void RecalcualteOnInnings();
    void Realign();
    qsizetype FindActiveMatchIndex(const QList<QQuickItem*>& tiles);
    Engine::Routine ProcessStepAlign(QQuickItem* source, QPointer<QQuickItem> target, double alignY);

    void CompleteStep1();
    void CompleteStep2();
    void CompleteStep3();
    void Complete(const Step& step);

    const Step* FirstOpenStep() const;
    Engine::Button* Pointer(const Step& step) const;

    std::array<Step, 3> _steps;
    qsizetype activeMatchIndex = 0;
    QString _shownPage;
};

} // namespace UI::Onboarding
