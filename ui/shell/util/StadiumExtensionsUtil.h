#pragma once

namespace UI::StadiumExtensionsUtil {

/// The first of a team's facilities, or of the settings' facilities, with that id; or none. It points into the list.
template <class List>
const typename List::value_type* GetById(const List& facilities, int id) {
    for (const auto& facility : facilities) {
        if (facility.id() == id)
            return &facility;
    }
    return nullptr;
}

} // namespace UI::StadiumExtensionsUtil
