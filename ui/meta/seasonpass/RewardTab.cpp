/*
 * Fills one row of the reward track and turns a reward's wire type into rich text. The owner first
 * sets the level, points, completion and the public flags, then calls Render, which reads the
 * flags and draws both rewards, the status marks and the row's colours. Two of the four pictures
 * come from properties, and the other two are taken from the row's own widgets at creation.
 */
#include "ui/meta/seasonpass/RewardTab.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/RichText.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/SpritesInText.h"

namespace UI::Meta {

namespace {

using Engine::Label;
using Engine::Picture;

struct RowColours {
    QColor gold;
    QColor silver;
    QColor divider;
};

constexpr RowColours kNormalRow{{82, 58, 33}, {26, 26, 26}, {52, 73, 93}};
constexpr RowColours kDarkRow{{63, 44, 26}, {19, 20, 19}, {40, 56, 71}};
constexpr quint32 kGreyText = 0xBBBBBBFF;
constexpr quint32 kGreySprite = 0x454545AA;

// Pads to eight digits, so a colour whose first byte is small keeps its leading zeros: 0x0A0B0CFF
// becomes 0A0B0CFF.
QString Hex(quint32 colour) {
    return QString::asprintf("%08X", colour);
}

const char* AlignmentName(Qt::AlignmentFlag alignment) {
    if (alignment == Qt::AlignLeft)
        return "left";
    return alignment == Qt::AlignRight ? "right" : "center";
}

} // namespace

// Each known type has its own layout. Alignment matters only to the recharge and cap rewards; the
// others ignore it. A grayed SP_POWER_VALUE of 20 gives the text 20 in BBBBBBFF, followed by the
// power sprite tinted 454545AA.
QString RewardTab::GenerateRewardText(int reward, const QString& type, bool grayed, Qt::AlignmentFlag alignment) {
    static const QHash<QString, TxtSprite> kAmountSprites = {{"SP_ENERGY_VALUE", TxtSprite::Energy},
                                                             {"SP_HARD_CURRENCY", TxtSprite::Gem},
                                                             {"SP_POWER_VALUE", TxtSprite::Power},
                                                             {"SP_EXP_PERCENTAGE", TxtSprite::xpBlue}};
    const QString colour = Hex(grayed ? kGreyText : SpritesInText::kOpaqueWhite);
    const quint32 tint = grayed ? kGreySprite : SpritesInText::kOpaqueWhite;

    if (type == "SP_ENERGY_RECHARGE") {
        // The sprite sits on a second line. Left-aligned text needs one tab before it; for other
        // alignments that line is switched to left and pushed in by tabs and spaces.
        return Format("<color=#{0}><align={1}><size=30>{2}{3} \n{4}"
                      R"(<sprite="EnergyRechargeIconSmall" name="EnergyRechargeIconSmall" color=#{5}>)",
                      colour, AlignmentName(alignment), reward, Term("game.seasonPassScreen.rewards.fasterEnergy"),
                      alignment == Qt::AlignLeft ? "\t" : "<align=left>\t\t\t\t\t  ", Hex(tint));
    }
    if (type == "SP_ENERGY_CAP") {
        return Format("<color=#{0}><align={1}><size=30>{2}\n+{3}       "
                      R"(<sprite="ExtendedEnergyBar0" name="ExtendedEnergyBar0" color=#{4}>)",
                      colour, AlignmentName(alignment), Term("game.seasonPassScreen.rewards.extendedEnergyCap"), reward,
                      Hex(tint));
    }
    if (type == "SP_LEVEL_UP")
        return Format("<color=#{0}>+{1} {2}", colour, reward, SpritesInText::Get(TxtSprite::LevelStar, tint));
    if (kAmountSprites.contains(type))
        return Format("<color=#{0}>{1}{2}", colour, reward, SpritesInText::Get(kAmountSprites[type], tint));
    // An unlisted type, and also the empty type of a missing reward, comes out as its own name,
    // without value or colour.
    return Engine::RichText::Literal(type);
}

// Has to run before SetCompleded, which overwrites the picture of "Level"; the silver one could
// not be read back afterwards.
void RewardTab::Created() {
    _sprSilver = Find<Picture>("Level")->Source();
    _sprChecked = Find<Picture>("StatusFree")->Source();
}

void RewardTab::SetCompleded(bool completed) {
    _completed = completed;
    Find<Picture>("Level")->SetSource(completed ? _sprGold : _sprSilver);
}

void RewardTab::SetOrder(int order) {
    Find<Label>("Level/Text")->SetText(QString::number(order));
}

void RewardTab::SetQuestPoints(int points) {
    Find<Label>("Level/QPs")->SetText(Format("{0} QP", points));
}

void RewardTab::Render(const Reward& free, const Reward& premium, bool dark) {
    Find<Label>("RewardFree")->SetText(GenerateRewardText(free.value, free.type, Qt::AlignLeft));
    Find<Label>("Gold/Reward")->SetText(GenerateRewardText(premium.value, premium.type, Qt::AlignLeft));

    auto* premiumStatus = Find<Picture>("Gold/Status");
    // The lock wins over the check mark: a completed level still shows the lock while the pass is
    // not owned. An unlocked level that is not completed shows neither.
    premiumStatus->SetSource(PremiumLocked ? _sprLock : _sprChecked);
    Engine::SetActive(premiumStatus, PremiumLocked || CompletedPremium);
    Engine::SetActive(Find("StatusFree"), CompletedFree);

    const RowColours& colours = dark ? kDarkRow : kNormalRow;
    Find<Picture>("Gold")->SetColor(colours.gold);
    Find<Picture>("Silver")->SetColor(colours.silver);
    Find<Picture>("Divider")->SetColor(colours.divider);
}

} // namespace UI::Meta
