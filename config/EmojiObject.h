#pragma once

#include <QString>

namespace Config {

/// One entry of the emoji catalogue. The templates are named by resource path, which the emoji picker resolves.
struct EmojiObject {
    QString Id;
    QString EmojiPrefab;
    bool isAnimated = false;
    QString AnimatedEmojiPrefab;
};

} // namespace Config
