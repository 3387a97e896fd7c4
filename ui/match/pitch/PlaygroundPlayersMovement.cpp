/*
 * Holds one PitchFigure per slot and side, built once in Created and then updated mainly through
 * SetPower, which also decides anew who has the ball. Every frame it ends popouts that have run
 * their time and, while the pitch is shown, follows the progress bar's separator and slides the
 * background. A gain first waits as a routine in _comingPopouts, then takes an item from the
 * _popouts pool, where an end time of 0 marks a free one. The flag isLeftSideWinning steers both
 * background and ball, so set it before calling what reads it.
 */
#include "ui/match/pitch/PlaygroundPlayersMovement.h"

#include "config/GameConfig.h"
#include "engine/Runtime.h"
#include "engine/scene/Presence.h"
#include "engine/time/GameClock.h"
#include "engine/time/Random.h"
#include "engine/widgets/Label.h"
#include "ui/localization/format/SiNumberFormatter.h"

#include <QEasingCurve>

namespace UI::Match {
namespace {

constexpr double kWidestRatio = 0.585;
constexpr double kRestingDistance = 0.05;
constexpr double kSlideSeconds = 1;
constexpr double kPopoutDelaySeconds = 2;
/// As long as a popout's rise and fade take.
constexpr double kPopoutSeconds = 1.5;

} // namespace

void PlaygroundPlayersMovement::Created() {
    _rt = Find<Engine::RectTransform>();
    _hasBall = Config::GameConfig::Edition() != Config::GameType::Talsena;
    // Slots count from 0 but object names from 1: slot 0 is BluePlayer1 and RedPlayer1. Only slots
    // 0 and 1 can get a ball.
    for (int slot = 0; slot < NumberOfPairs; ++slot) {
        const bool withBall = _hasBall && slot < kOwnerSlots;
        _leftPlayers.emplace_back(Find(QStringLiteral("BluePlayer%1").arg(slot + 1)), withBall);
        _rightPlayers.emplace_back(Find(QStringLiteral("RedPlayer%1").arg(slot + 1)), withBall);
    }
    // Taken before any switch, while the figures still wear their own colours;
    // SetSwitchPlayerColors deals out these two sets later. At least one pair must exist, or at()
    // throws.
    _blue = _leftPlayers.at(0).CurrentColours();
    _red = _rightPlayers.at(0).CurrentColours();
    // Not in the first frame, which in the tutorial comes after the first render.
    ResetExtraPlayers();
    WantEveryFrame();
}

void PlaygroundPlayersMovement::FirstFrame() {
    ShowAsistTable = true;
    const QRectF safeArea = Engine::Runtime::Current().SafeArea();
    // A safe area 2400 high allows widths below 1404, so 1080 keeps the pitch; one of 1536 by 2048
    // has a limit of about 1198 and hides it.
    if (safeArea.width() < safeArea.height() * kWidestRatio)
        return;
    Engine::SetActive(Item(), false);
    NonAvailable.Raise();
}

void PlaygroundPlayersMovement::EveryFrame() {
    // Comes before the visibility check, so that popouts also run out while the pitch is not
    // shown.
    EndPopouts(false);
    if (!Engine::Presence::Of(Item())->Shown())
        return;
    if (_progressbarSeparator)
        FollowSeparator();
    if (_pitchBackground)
        SlideBackground();
}

void PlaygroundPlayersMovement::FollowSeparator() {
    const double separatorX = Engine::RectTransform::WorldPositionOf(_progressbarSeparator).x();
    const QPointF position = _rt->WorldPosition();
    if (std::abs(position.x() - separatorX) > kRestingDistance)
        _rt->SetWorldPosition({separatorX * _movementScale, position.y()});
}

/// Takes the first step of a slide that begins anew in every frame, and so eases in on the leading side's value.
void PlaygroundPlayersMovement::SlideBackground() {
    const double x = _pitchBackground->AnchoredX();
    const double target = isLeftSideWinning ? _leftSideValue : _rightSideValue;
    if (std::abs(target - x) <= kRestingDistance)
        return;
    // A frame of 0.02 s gives 1 - 0.98² = 0.0396, so about 4% of the remaining gap is closed. The
    // curve clamps its progress to 1, so a frame longer than the slide lands on the target without
    // overshooting.
    const double step =
        QEasingCurve(QEasingCurve::OutQuad).valueForProgress(Engine::GameClock::DeltaTime() / kSlideSeconds);
    _pitchBackground->SetAnchoredX(std::lerp(x, target, step));
}

const PitchFigure& PlaygroundPlayersMovement::Figure(int player, bool forHome) const {
    return (forHome ? _leftPlayers : _rightPlayers).at(player);
}

void PlaygroundPlayersMovement::SetSwitchPlayerColors(bool switched) {
    if (std::exchange(_switchPlayerColors, switched) == switched)
        return;
    for (const PitchFigure& figure : _leftPlayers)
        figure.Wear(switched ? _red : _blue);
    for (const PitchFigure& figure : _rightPlayers)
        figure.Wear(switched ? _blue : _red);
    emit switchPlayerColorsChanged();
}

void PlaygroundPlayersMovement::SetPower(int player, bool forHome, int power, bool isCaptain, bool activate) {
    PitchFigure& figure = (forHome ? _leftPlayers : _rightPlayers).at(player);
    // Stored even when the text stays as it is, because CalculateBalls compares this number and
    // not the label.
    figure.power = power;
    // Written only when it would read differently: formatting is slow beside the rest of a render.
    std::pair shown{power, Culture::Current()};
    // An empty shownPower differs from every pair, so the first call writes the text; a change of
    // culture rewrites it even at the same power.
    if (figure.shownPower != shown) {
        figure.powerText->SetText(SiNumberFormatter::ToSiFormat(power, shown.second));
        figure.shownPower = std::move(shown);
    }
    Engine::SetActive(figure.item, activate);
    Engine::SetActive(figure.captainBadge, isCaptain);
    if (_hasBall)
        CalculateBalls();
}

void PlaygroundPlayersMovement::CalculateBalls() {
    const PitchFigure& first = Figure(0, isLeftSideWinning);
    const PitchFigure& second = Figure(1, isLeftSideWinning);
    // A tie goes to the second owner: 500 against 500 picks slot 1, 700 against 500 picks slot 0.
    const PitchFigure* holder = second.power >= first.power ? &second : &first;
    for (const auto* side : {&_leftPlayers, &_rightPlayers}) {
        for (const PitchFigure& figure : *side) {
            // The holder is recognised by address, so exactly one ball is turned on and those of
            // the other owners, on both sides, are turned off.
            if (figure.ball)
                Engine::SetActive(figure.ball, &figure == holder);
        }
    }
}

void PlaygroundPlayersMovement::ResetExtraPlayers() {
    ShowExtraPlayers(true, 0);
    ShowExtraPlayers(false, 0);
}

void PlaygroundPlayersMovement::ShowExtraPlayers(bool forHome, int count) {
    // With four pairs and a count of 1, slot 2 is shown and slot 3 hidden. A count above the
    // number of assisting slots shows them all.
    for (int slot = kOwnerSlots; slot < NumberOfPairs; ++slot)
        Engine::SetActive(Figure(slot, forHome).item, slot - kOwnerSlots < count);
}

void PlaygroundPlayersMovement::PopoutPower(bool forHome, qint64 power) {
    if (!IsActiveAndEnabled())
        return;
    // Drops the handles of popouts that have already appeared, so the list does not grow with
    // every gain.
    std::erase_if(_comingPopouts, [](const Engine::RoutineHandle& coming) { return !coming.IsRunning(); });
    _comingPopouts.push_back(After(kPopoutDelaySeconds, [=, this] { ShowPopout(forHome, power); }));
}

void PlaygroundPlayersMovement::ClearPopouts() {
    // Stopping these matters as much as hiding the visible ones: a routine left waiting would pop
    // up the old floor's gain over the new one.
    for (const Engine::RoutineHandle& coming : std::exchange(_comingPopouts, {}))
        coming.Stop();
    EndPopouts(true);
}

void PlaygroundPlayersMovement::Disabled() {
    EndPopouts(true);
}

void PlaygroundPlayersMovement::ShowPopout(bool forHome, qint64 power) {
    const QSizeF half = _rt->Size() / 2;
    const double y = Engine::Random::Range(-half.height(), half.height());
    const double x = Engine::Random::Range(-half.width(), half.width());

    QQuickItem* popout = FreePopout();
    Engine::FindInChildren<Engine::Label>(popout)->SetText(QString::number(power));
    // The x is clamped to the side's half, not mirrored: a draw of 80 becomes 0 for home and stays
    // 80 for away.
    Engine::Find<Engine::RectTransform>(popout)->SetAnchoredPosition(
        {forHome ? std::min(x, 0.0) : std::max(x, 0.0), y});
}

/// A finished popout comes back on top of the others and rises from the start, as a new one would; only when all are
/// still rising is another made.
QQuickItem* PlaygroundPlayersMovement::FreePopout() {
    const double endsAt = Engine::GameClock::Time() + kPopoutSeconds;
    // Items destroyed elsewhere leave a null pointer behind; they must go first, or the search
    // below could hand one out as free.
    std::erase_if(_popouts, [](const Popout& popout) { return !popout.item; });
    const auto free = std::ranges::find_if(_popouts, [](const Popout& popout) { return popout.endsAt == 0; });
    if (free == _popouts.end()) {
        QQuickItem* made = Engine::Instantiate(_textPrefab, Item());
        _popouts.push_back({made, endsAt});
        return made;
    }
    QQuickItem* popout = free->item;
    free->endsAt = endsAt;
    const QList<QQuickItem*> siblings = Item()->childItems();
    // An item cannot be stacked after itself, so one that is already last is left in place. The
    // list is never empty, since the popout is in it.
    if (siblings.back() != popout)
        popout->stackAfter(siblings.back());
    Engine::SetActive(popout, true);
    QMetaObject::invokeMethod(popout, "play");
    return popout;
}

void PlaygroundPlayersMovement::EndPopouts(bool all) {
    const double now = Engine::GameClock::Time();
    for (Popout& popout : _popouts) {
        // Entries already at 0 are skipped, so a free popout is not deactivated again each frame.
        if (popout.endsAt != 0 && (all || popout.endsAt <= now) && popout.item) {
            Engine::SetActive(popout.item, false);
            popout.endsAt = 0;
        }
    }
}

} // namespace UI::Match
