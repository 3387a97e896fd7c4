/*
 * Swaps the picture's sprite whenever a page is shown. The base class goes first, because the
 * choice reads the state it updates.
 */
#include "ui/shell/screens/TabButtonBackgrounded.h"

namespace UI {

void TabButtonBackgrounded::OnSubScreenShow(SubScreen* shown) {
    TabButton::OnSubScreenShow(shown);
    auto* image = Engine::Find<Engine::Picture>(_imageObject);
    image->SetSource(IsSelected() ? _spriteSelected : _spriteNonSelected);
    image->SetColor(QColor::fromRgbF(1, 1, 1, image->HasPicture() ? 1 : 0));
}

} // namespace UI
