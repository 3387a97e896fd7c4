#pragma once

#include "config/EmojiObject.h"
#include "engine/scene/Component.h"

#include <QUrl>

namespace Engine {
class Picture;
}
namespace UI {
class Screen;
}

namespace UI::Match {

class InningInfoTab;

/// The panel from which a player on the floor picks an emoji, and the catalogue of all emojis.
class EmojiPicker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Entries of the form `{ id: "Fire", animated: true }`.
    Q_PROPERTY(QVariantList emojis MEMBER _sceneEmojis)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER _buttonTemplate)
    Q_PROPERTY(QQuickItem* pickerBackground MEMBER _pickerBackground)
    Q_PROPERTY(QQuickItem* pickerEmojis MEMBER _pickerEmojis)
    Q_PROPERTY(QQuickItem* pickerButton MEMBER _pickerButton)
    Q_PROPERTY(QQuickItem* freeEmojiContentHolder MEMBER _freeEmojiContentHolder)
    Q_PROPERTY(QQuickItem* seasonPassEmojiContentHolder MEMBER _seasonPassEmojiContentHolder)
    Q_PROPERTY(QQuickItem* spLock MEMBER _spLock)
    Q_PROPERTY(QQuickItem* spUnlock MEMBER _spUnlock)
    Q_PROPERTY(QUrl spBuyPopup MEMBER _spBuyPopup)

public:
    bool IsOpen() const { return Engine::IsActiveSelf(_pickerBackground); }
    /// Opening hides the animated emojis on the pitch.
    void ToggleState();
    /// Removes the animated emojis and closes the picker.
    void CleanEmojis();

    /// The picture for a player's slot; none for an unknown id. An animated emoji plays in the slot in its place.
    QUrl GetEmojiSprite(const QString& emojiId, Engine::Picture* slot);

    void AddEmoji(const Config::EmojiObject& newEmoji);
    /// Adds nothing to an empty catalogue.
    void AddEmoji(const std::vector<Config::EmojiObject>& newEmoji);

    void ShowSeasonPassOffer();

private:
    void Created() override;
    void EveryFrame() override;

    void SafeStart();
    void AddSpecialEmojis();
    void AddButton(const std::string& emojiId, QQuickItem* holder);
    const Config::EmojiObject* FindEmoji(const QString& id) const;

    void SetOpen(bool open);
    void TurnOnEmoji();
    void EmojisController(Screen* screen);
    void DiscardHiddenAndClose();
    void RefreshEmojiList();
    void CleanEmojiList();
    QList<QQuickItem*> ShownAnimatedEmojis() const;

    QVariantList _sceneEmojis;
    QQmlComponent* _buttonTemplate = nullptr;
    QQuickItem* _pickerBackground = nullptr;
    QQuickItem* _pickerEmojis = nullptr;
    QQuickItem* _pickerButton = nullptr;
    QQuickItem* _freeEmojiContentHolder = nullptr;
    QQuickItem* _seasonPassEmojiContentHolder = nullptr;
    QQuickItem* _spLock = nullptr;
    QQuickItem* _spUnlock = nullptr;
    QUrl _spBuyPopup;

    InningInfoTab* _iit = nullptr;
    std::vector<Config::EmojiObject> _emojis;
    /// The one animated emoji that each slot may hold.
    QHash<const Engine::Picture*, QPointer<QQuickItem>> _animatedBySlot;
    /// The animated emojis that the open picker has hidden.
    QList<QPointer<QQuickItem>> _emojiList;
};

} // namespace UI::Match
