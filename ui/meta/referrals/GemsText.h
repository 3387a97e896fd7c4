#pragma once

#include "ui/localization/format/SpritesInText.h"

namespace UI::Meta {

/// The markup of an amount followed by the gem icon.
inline QString GemsText(int gems) {
    return QString::number(gems) + SpritesInText::Get(TxtSprite::Gem);
}

} // namespace UI::Meta
