/*
 * Runs an announcement on the banner from its entrance to its hiding. `StartText` stores the
 * result and the times, then slides the banner in or, if it is late, sends the text strip off at
 * once. While the strip crosses, `EveryFrame` pulses the live sign and watches the strip's
 * progress, which triggers the score callback and, unless it is a draw, the blinking. The strip's
 * leaving raises `OnTextDestroyed`, and the delayed hide then calls the end callback and clears
 * the banner for the next announcement.
 */
#include "ui/shell/ticker/AnimatingText.h"

#include "engine/geometry/RectTransform.h"
#include "engine/scene/Presence.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Times.h"
#include "ui/shell/ticker/TextMove.h"

namespace UI::AnimatedText {
namespace {

constexpr double kLatestSlideInSeconds = 2;
constexpr double kSlideStepSeconds = 0.02;
constexpr double kUnitsPerCharacter = 17;
constexpr double kStripPadding = 34;
constexpr double kScoreShownProgress = 0.75;
constexpr double kPulseSpeed = 7;
constexpr double kBlinkSeconds = 0.2;
constexpr int kBlinkToggles = 6;

QString Announcement(qint64 floor, const QString& winner, int scoreHome, int scoreAway) {
    const QString ordinal =
        QString::number(floor) + LocalizationManager::Instance().getPositionSuffix(static_cast<int>(floor));
    const QString score = Format("{0}:{1}.", scoreHome, scoreAway);
    // A draw names no winner: 2:2 gives the ordinal, the draw term and "2:2.", while 2:1 puts the
    // winner between two terms.
    if (scoreHome == scoreAway)
        return QStringList{ordinal, Term("misc.liveText.draw"), score}.join(' ');
    // The winner's name is plain text inside a line that is read as markup, so it goes in as a
    // literal.
    return QStringList{ordinal, Term("misc.liveText.scoring0"), Engine::RichText::Literal(winner),
                       Term("misc.liveText.scoring1"), score}
        .join(' ');
}

} // namespace

void AnimatingText::Created() {
    _banner = Engine::Find<Engine::Picture>(Engine::NamedParent(Item()));
    _rtMainObj = Engine::Find<Engine::RectTransform>(_banner);
    _imgLive = Engine::Find<Engine::Picture>(_banner, "LiveText");
    _txtLive = Engine::Find<Engine::Label>(_imgLive, "Text");
    _lightUpObj = Engine::Find(_banner, "LightUp");
    // Read before any slide moves the banner, because each slide counts its offset from here.
    _restingY = _rtMainObj->AnchoredY();
    Engine::SetActive(_lightUpObj, false);

    OnTextDestroyed.Subscribe(this, [this] {
        // After a pause the strip can pass the mark and leave within one frame.
        CheckScoreShown();
        StartRoutine(DelayedHide());
    });
    WantEveryFrame();
}

void AnimatingText::StartText(qint64 floor, const QString& winner, int scoreHome, int scoreAway, const QDateTime& start,
                              const QDateTime& end, onScoreShowed onScoreShow, onEndOfTextShow onEnd) {
    Engine::Log::Info("Starting live text...");
    Network::StateManager::bypassRewardCheck = 1;
    _start = start;
    _end = end;
    // Allows this announcement to blink once, and lets the live sign pulse until then.
    _blinking = false;
    _notDraw = scoreHome != scoreAway;
    _actualText = Announcement(floor, winner, scoreHome, scoreAway);
    if (onScoreShow)
        _onScoreShowed = std::move(onScoreShow);
    if (onEnd)
        _onEndOfTextShow = std::move(onEnd);
    StartText();
}

void AnimatingText::StartText() {
    Engine::SetActive(_banner, true);
    // A start 1.5 seconds ago, or still to come, gets the slide; from 2 seconds on the strip is
    // made at once.
    if (TimeSpan::Between(_start, Engine::WallClock::Now()).totalSeconds < kLatestSlideInSeconds)
        StartRoutine(StartAnim());
    else
        GenerateText();
}

Engine::Routine AnimatingText::StartAnim() {
    SlideIn(0);
    for (double animProgress = 0; animProgress < _animTime;) {
        co_await Engine::Seconds(kSlideStepSeconds);
        animProgress += kSlideStepSeconds;
        // With the default half second the share grows by 0.04 a step. Rounding can carry the sum
        // past the end, so it is capped at 1.
        SlideIn(std::min(animProgress / _animTime, 1.0));
    }
    GenerateText();
}

void AnimatingText::SlideIn(double share) {
    // With a banner 60 high, a share of 0.25 leaves it 45 units short of its resting place.
    _rtMainObj->SetAnchoredY(_restingY - (1 - share) * _banner->height());
    _banner->SetFillAmount(share);
    _imgLive->SetFillAmount(share);
    _txtLive->SetAlpha(share);
}

void AnimatingText::AddNewStrip(const QString& text) {
    auto* strip = Engine::Instantiate<TextMove>(_textPrefab, Item());
    Engine::FindInChildren<Engine::Label>(strip->Item())
        ->SetText(QStringList{_separatingSymbol, text, _separatingSymbol}.join(' '));
    // Counts the visible characters only, as markup takes no room. 40 of them with a separator of
    // one character make 42, and a width of 42 * 17 + 34 = 748.
    const auto characters =
        static_cast<double>(Engine::RichText::Parse(text).text.size() + 2 * _separatingSymbol.size());
    strip->Item()->setWidth(characters * kUnitsPerCharacter + kStripPadding);
    strip->Cross(_banner->width(), _start, _end);
    _lastTextCreated = strip;
}

void AnimatingText::EveryFrame() {
    CheckScoreShown();
    // The blinking and the pulse do not run together, and a banner that is not shown needs no new
    // colour.
    if (_blinking || !Engine::Presence::Of(Item())->Shown())
        return;
    _pulseProgress += Engine::GameClock::DeltaTime() * kPulseSpeed;
    // Only red changes, between cyan at 0 and white at 1. The negative half of the sine is cut to
    // 0, so the sign rests on cyan for half of each cycle of about 0.9 seconds.
    _imgLive->SetColor(QColor::fromRgbF(static_cast<float>(std::max(std::sin(_pulseProgress), 0.0)), 1, 1));
}

void AnimatingText::CheckScoreShown() {
    // The pointer turns null when the strip is destroyed, so a finished announcement stops here.
    if (!_lastTextCreated || _lastTextCreated->getProgress() <= kScoreShownProgress)
        return;
    // Emptied before the call, because this check runs again each frame while the strip is past
    // the mark.
    if (const auto callback = std::exchange(_onScoreShowed, nullptr))
        callback();
    if (_notDraw && !_blinking)
        StartRoutine(Blink3(kBlinkSeconds));
}

Engine::Routine AnimatingText::Blink3(double delay) {
    // Stays set after the last toggle, until the next `StartText`; otherwise the strip, still past
    // the mark, would start the blinking anew.
    _blinking = true;
    // Six toggles light the object three times within 1.2 seconds; the even number leaves it as it
    // was before.
    for (int toggle = 0; toggle < kBlinkToggles; ++toggle) {
        Engine::SetActive(_lightUpObj, !Engine::IsActiveSelf(_lightUpObj));
        co_await Engine::Seconds(delay);
    }
}

Engine::Routine AnimatingText::DelayedHide() {
    co_await Engine::Seconds(_timeToHide);
    // Called through a copy, since the callback may set a new one, and guarded, so that an
    // exception does not keep the banner from being cleared and hidden.
    if (const auto callback = _onEndOfTextShow)
        Engine::Guard(callback);

    // Nothing of this announcement may be left over for the next one.
    Engine::DestroyChildren(Item());
    Engine::SetActive(_lightUpObj, false);
    Engine::SetActive(_banner, false);
}

} // namespace UI::AnimatedText
