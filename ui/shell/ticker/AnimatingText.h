#pragma once

#include "engine/scene/Component.h"

#include <QDateTime>

namespace Engine {
class Label;
class Picture;
class RectTransform;
} // namespace Engine

namespace UI::AnimatedText {

class TextMove;

/// Announces a floor's result on a news banner, which is the parent of this component's object.
class AnimatingText : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* textPrefab MEMBER _textPrefab)
    Q_PROPERTY(QString separatingSymbol MEMBER _separatingSymbol)
    Q_PROPERTY(double timeToHide MEMBER _timeToHide)
    Q_PROPERTY(double animTime MEMBER _animTime)

public:
    using onScoreShowed = std::function<void()>;
    using onEndOfTextShow = std::function<void()>;

    /// The banner has been shown or hidden.
    Engine::Event<> onActiveChanged;
    /// Raised by a strip that has left the banner.
    Engine::Event<> OnTextDestroyed;

    /// The text crosses between `start` and `end`, by the wall clock. `winner` is plain text. An empty callback leaves
    /// the earlier one in place; `onScoreShow` runs once, three quarters through, and `onEnd` as the banner hides.
    void StartText(qint64 floor, const QString& winner, int scoreHome, int scoreAway, const QDateTime& start,
                   const QDateTime& end, onScoreShowed onScoreShow = {}, onEndOfTextShow onEnd = {});
    void StartText();

    QString ActualText() const { return _actualText; }

private:
    void Created() override;
    void Enabled() override { onActiveChanged.Raise(); }
    void Disabled() override { onActiveChanged.Raise(); }
    void EveryFrame() override;

    Engine::Routine StartAnim();
    void SlideIn(double share);
    void GenerateText() { AddNewStrip(_actualText); }
    void AddNewStrip(const QString& text);
    void CheckScoreShown();
    Engine::Routine Blink3(double delay);
    Engine::Routine DelayedHide();

    QQmlComponent* _textPrefab = nullptr;
    QString _separatingSymbol;
    double _timeToHide = 1;
    double _animTime = 0.5;

    Engine::Picture* _banner = nullptr;
    Engine::RectTransform* _rtMainObj = nullptr;
    Engine::Picture* _imgLive = nullptr;
    Engine::Label* _txtLive = nullptr;
    QQuickItem* _lightUpObj = nullptr;
    double _restingY = 0;

    QString _actualText;
    QPointer<TextMove> _lastTextCreated;
    QDateTime _start;
    QDateTime _end;
    double _pulseProgress = 0;
    bool _blinking = false;
    bool _notDraw = false;
    onScoreShowed _onScoreShowed;
    onEndOfTextShow _onEndOfTextShow;
};

} // namespace UI::AnimatedText
