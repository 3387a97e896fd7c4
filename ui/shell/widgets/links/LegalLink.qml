import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

// LegalLink { termId: "misc.termsOfUse"; type: TosAndPpLinksController.TermsOfUse }
Body {
    property alias termId: links.termId
    property alias type: links.type

    horizontalAlignment: Qt.AlignHCenter
    color: Theme.link

    TosAndPpLinksController { id: links }
    OpenHyperlinks {}
}
