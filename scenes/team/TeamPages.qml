import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Scenes
import Pitchhaven.Shell
import Pitchhaven.Team

ScreenFrame {
    objectName: "TeamScreen"

    TabbedPages {
        header: [
            TeamPanelView { editTeamScreen: editor.component; roster: players.list },
            PageTabs {
                PageTab { objectName: "TeamTab"; page: roster.subScreen; titleKey: "game.tabs.players" }
                PageTab {
                    objectName: "ChatTab"
                    page: chat.subScreen
                    titleKey: "game.tabs.chat"

                    Badge { id: chatBadge; objectName: "ChatNotification"; x: parent.width - width - Theme.gap; text: "!" }
                }
                PageTab { objectName: "StadiumTab"; page: stadium.subScreen; titleKey: "misc.stadium" }
            }
        ]

        ScreenPage {
            id: roster

            objectName: "TeamSubScreen"
            priority: -1

            RosterView { id: players; anchors.fill: parent }
        }

        ScreenPage {
            id: chat

            objectName: "ChatSubScreen"

            ChatView { anchors.fill: parent; badge: chatBadge }
        }

        StadiumPage { id: stadium }
    }

    EditTeamView { id: editor }
}
