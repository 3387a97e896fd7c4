import QtQuick
import Pitchhaven.Scenes
import Pitchhaven.Shell

ScreenFrame {
    objectName: "TeamScreen"

    TabbedPages {
        header: [
            PageTabs {
                PageTab { objectName: "TeamTab"; page: roster.subScreen; titleKey: "game.tabs.players" }
                PageTab { objectName: "ChatTab"; page: chat.subScreen; titleKey: "game.tabs.chat" }
                PageTab { objectName: "StadiumTab"; page: stadium.subScreen; titleKey: "misc.stadium" }
            }
        ]

        ScreenPage {
            id: roster

            objectName: "TeamSubScreen"
            priority: -1
        }

        ScreenPage {
            id: chat

            objectName: "ChatSubScreen"
        }

        StadiumPage { id: stadium }
    }
}
